// The formant path timeline on the program's tone generator window: it shows the engine's
// resonance path, a click on a node selects it for the resonance page, and a scrub on empty
// space hands the path's resonances to the generator's default node.
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "EngineDoubles.h"
#include "Guides/PathTimeline/FormantPathTimeline2.h"
#include "Guides/PathTimeline/SelectedPathNodeImage.h"
#include "Guides/VowelChart/Node.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Window/Resonances/ToneGeneratorResonances.h"
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"
#include "Widgets/Tabs/CustomTabWidget.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a path node with two filters; the fraction places it along the duration. The colour is
// the one that the swatch is later compared with.
Options::ToneGeneratorOptions::Node resonance(double fraction, double f1, double f2)
{
    Options::ToneGeneratorOptions::Node node;
    node.timeFraction = fraction;
    node.filters.resize(2);
    node.filters[0].frequency = f1;
    node.filters[1].frequency = f2;
    node.color = 0xff30a050u;
    return node;
}

// A sounding generator that also keeps the default node's first resonance at each resonance
// update.
struct GeneratorDouble : ToneGeneratorPlayerDouble {
    // The member is bound to the engine's live settings and not to a copy, so each update reads
    // the value that holds at that moment.
    GeneratorDouble(DeviceOptionsManager& options, const Options::ToneGeneratorOptions& settings)
        : ToneGeneratorPlayerDouble(options)
        , settings(settings)
    {
    }
    // Reads the first filter without a check, so the default node needs at least one; twoNodePath
    // gives it two.
    void updateResonances() override { firstResonances.push_back(settings.defaultNode.filters[0].frequency); }

    const Options::ToneGeneratorOptions& settings;
    std::vector<double> firstResonances;
};

class FormantPathTimelineWindow : public ProgramWindowFixture {
protected:
    // This runs before the base fixture is destroyed, so the generator window goes while the
    // engine and the program window are still there. Deleting null is harmless when no window was
    // opened.
    ~FormantPathTimelineWindow() override { delete ToneGeneratorDialogBase::openInstance(); }

    // The engine's generator settings with two resonance nodes, at 0 and half the duration.
    Options::ToneGeneratorOptions& twoNodePath()
    {
        // A reference to the engine's own settings: what the tests change or read through it is
        // what the window and the generator work on. Between the nodes the first resonance rises
        // from 300 to 750 and the second falls from 2300 to 1200.
        Options::ToneGeneratorOptions& tone = engine.implementation()->toneGenerator().settings();
        tone.defaultNode.filters.resize(2);
        tone.defaultNode.filters[0].enabled = 1;
        tone.defaultNode.filters[1].enabled = 1;
        tone.nodes = { resonance(0.0, 300, 2300), resonance(0.5, 750, 1200) };
        tone.currentNodeIndex = -1;
        return tone;
    }

    // Opens the generator window on its resonance page; the timeline once it is laid out.
    FormantPathTimeline2* openTimeline()
    {
        // Returns null if the window, the timeline or its layout does not come about, so callers
        // must check the result before using it.
        window->getAction(ActionID::ID_EDIT_GENERATESOUND)->trigger();
        ToneGeneratorDialogBase* generator = ToneGeneratorDialogBase::openInstance();
        if (!generator || !QTest::qWaitForWindowExposed(generator))
            return nullptr;
        auto* timeline = generator->findChild<FormantPathTimeline2*>(QStringLiteral("m_formantPathTimeline"));
        // The page has to be the current tab before the wait below, since a widget on a hidden
        // page never becomes visible. The width is awaited too because the tests turn scene
        // positions into pixels, which needs the final layout.
        generator->tabWidget()->setCurrentWidget(generator->resonancesPage());
        if (!timeline
            || !ProgramWindowTest::waitFor([&] { return timeline->isVisible() && timeline->width() > 100; }))
            return nullptr;
        return timeline;
    }
};

TEST_F(FormantPathTimelineWindow, TheGeneratorWindowEditsTheEnginesResonancePath)
{
    start();
    Options::ToneGeneratorOptions& tone = twoNodePath();
    FormantPathTimeline2* timeline = openTimeline();
    ASSERT_NE(timeline, nullptr);
    ToneGeneratorDialogBase* generator = ToneGeneratorDialogBase::openInstance();
    ASSERT_EQ(timeline->resonanceNodes().size(), 2);
    // The addresses are compared: the timeline must edit the engine's settings themselves, not a
    // copy of them.
    EXPECT_EQ(timeline->toneGeneratorOptions(), &tone);

    const Node* second = timeline->resonanceNodes()[1];
    // Node positions are in scene coordinates, while the mouse events go to the viewport, so the
    // point is converted first.
    const QPoint at = timeline->mapFromScene(second->pos());
    QTest::mouseClick(timeline->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(tone.currentNodeIndex, 1);
    auto* swatch = generator->findChild<SelectedPathNodeImage*>(QStringLiteral("m_selectedNodeImage"));
    ASSERT_NE(swatch, nullptr);
    // The node's colour carries an alpha byte of ff; this QColor constructor ignores alpha and
    // makes an opaque colour, so the two are equal.
    EXPECT_EQ(swatch->m_color, QColor(0x30a050));

    // A press beside the row clears the selection and scrubs: the default node takes the path's
    // resonances at that moment.
    QTest::mousePress(timeline->viewport(), Qt::LeftButton, {}, { 20, timeline->height() - 2 });
    EXPECT_EQ(tone.currentNodeIndex, -1);
    // The press is near the left end, where the path has the values of its first node, 300 and
    // 2300.
    EXPECT_NEAR(tone.defaultNode.filters[0].frequency, 300.0, 1e-6);
    EXPECT_NEAR(tone.defaultNode.filters[1].frequency, 2300.0, 1e-6);
    QTest::mouseRelease(timeline->viewport(), Qt::LeftButton, {}, { 20, timeline->height() - 2 });
}

TEST_F(FormantPathTimelineWindow, ScrubbingASoundingGeneratorGlidesToThePathWithoutStartingItOver)
{
    start();
    Options::ToneGeneratorOptions& tone = twoNodePath();
    GeneratorDouble* sounding = nullptr;
    // The maker is set before the start, so that the generator is created as the double. The raw
    // pointer only observes it; ownership passes on with the returned unique_ptr.
    engine.implementation()->toneGenerator().setPlayerMaker([&](DeviceOptionsManager& options) {
        auto made = std::make_unique<GeneratorDouble>(options, tone);
        sounding = made.get();
        return made;
    });
    ASSERT_TRUE(engine.startToneGenerator(2));
    ASSERT_NE(sounding, nullptr);
    FormantPathTimeline2* timeline = openTimeline();
    ASSERT_NE(timeline, nullptr);
    // Taken after the window has opened, so that only starts and stops caused by the scrub count.
    const int starts = sounding->starts;
    const int stops = sounding->stops;

    const int y = timeline->height() - 2;
    ASSERT_EQ(timeline->resonanceNodes().size(), 2);
    // Halfway between the two nodes in viewport pixels. With y near the bottom edge, the presses
    // and moves miss the nodes and scrub instead of selecting.
    const int between = (timeline->mapFromScene(timeline->resonanceNodes()[0]->pos()).x()
                            + timeline->mapFromScene(timeline->resonanceNodes()[1]->pos()).x())
        / 2;
    QTest::mousePress(timeline->viewport(), Qt::LeftButton, {}, { 20, y });
    QTest::mouseMove(timeline->viewport(), { between, y });
    QTest::mouseMove(timeline->viewport(), { timeline->width() - 4, y });
    QTest::mouseRelease(timeline->viewport(), Qt::LeftButton, {}, { timeline->width() - 4, y });

    EXPECT_EQ(sounding->starts, starts) << "the tone goes on";
    EXPECT_EQ(sounding->stops, stops);
    // The list has not been cleared since the player was made, so three entries also mean that
    // neither opening the window nor the release sent an update.
    ASSERT_EQ(sounding->firstResonances.size(), 3u) << "one update for the press and each move";
    EXPECT_NEAR(sounding->firstResonances.front(), 300.0, 1.0);
    // Only the range is fixed, not the way the path blends: a linear blend would give 525 halfway,
    // but other courses between 300 and 750 pass too.
    EXPECT_GE(sounding->firstResonances[1], 300.0);
    EXPECT_LE(sounding->firstResonances[1], 750.0);
    // The last move ends far beyond the second node at half the duration, where the path keeps
    // that node's 750.
    EXPECT_NEAR(sounding->firstResonances.back(), 750.0, 1e-6);

    // Off, the generator hears of nothing.
    engine.stopToneGenerator();
    QTest::mousePress(timeline->viewport(), Qt::LeftButton, {}, { 20, y });
    QTest::mouseRelease(timeline->viewport(), Qt::LeftButton, {}, { 20, y });
    // Still the three entries from before: a press after the stop must not add a fourth.
    EXPECT_EQ(sounding->firstResonances.size(), 3u);
}

} // namespace
