// The formant path timeline on the program's tone generator window: it shows the engine's
// resonance path, a click on a node selects it for the resonance page, and a scrub on empty
// space hands the path's resonances to the generator's default node.
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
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

namespace {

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

class FormantPathTimelineWindow : public ProgramWindowFixture {
protected:
    ~FormantPathTimelineWindow() override { delete ToneGeneratorDialogBase::openInstance(); }
};

TEST_F(FormantPathTimelineWindow, TheGeneratorWindowEditsTheEnginesResonancePath)
{
    start();
    Options::ToneGeneratorOptions& tone = engine.implementation()->toneGenerator().settings();
    tone.defaultNode.filters.resize(2);
    tone.defaultNode.filters[0].enabled = 1;
    tone.defaultNode.filters[1].enabled = 1;
    tone.nodes = { resonance(0.0, 300, 2300), resonance(0.5, 750, 1200) };
    tone.currentNodeIndex = -1;

    window->getAction(ActionID::ID_EDIT_GENERATESOUND)->trigger();
    ToneGeneratorDialogBase* generator = ToneGeneratorDialogBase::openInstance();
    ASSERT_NE(generator, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(generator));
    auto* timeline = generator->findChild<FormantPathTimeline2*>(QStringLiteral("m_formantPathTimeline"));
    ASSERT_NE(timeline, nullptr);
    generator->tabWidget()->setCurrentWidget(generator->resonancesPage());
    ASSERT_TRUE(ProgramWindowTest::waitFor([&] { return timeline->isVisible() && timeline->width() > 100; }));
    ASSERT_EQ(timeline->resonanceNodes().size(), 2);
    EXPECT_EQ(timeline->toneGeneratorOptions(), &tone);

    const Node* second = timeline->resonanceNodes()[1];
    const QPoint at = timeline->mapFromScene(second->pos());
    QTest::mouseClick(timeline->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(tone.currentNodeIndex, 1);
    auto* swatch = generator->findChild<SelectedPathNodeImage*>(QStringLiteral("m_selectedNodeImage"));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->m_color, QColor(0x30a050));

    // A press beside the row clears the selection and scrubs: the default node takes the path's
    // resonances at that moment.
    QTest::mousePress(timeline->viewport(), Qt::LeftButton, {}, { 20, timeline->height() - 2 });
    EXPECT_EQ(tone.currentNodeIndex, -1);
    EXPECT_NEAR(tone.defaultNode.filters[0].frequency, 300.0, 1e-6);
    EXPECT_NEAR(tone.defaultNode.filters[1].frequency, 2300.0, 1e-6);
    QTest::mouseRelease(timeline->viewport(), Qt::LeftButton, {}, { 20, timeline->height() - 2 });
}

} // namespace
