// "Match smoothed spectrum" on the resonance page of the program's tone generator window, and how
// the page's edits reach a sounding generator.
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "EngineDoubles.h"
#include "Profiles/ActionID.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "TestSupport/SungVowel.h"
#include "TestSupport/WavFixture.h"
#include "ToneGenerator/Table/FilterParamEditor.h"
#include "ToneGenerator/Window/Resonances/ToneGeneratorResonances.h"
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"
#include "Widgets/Tabs/CustomTabWidget.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A low rate and a short transform keep the fit's least-squares problem small.
constexpr int kRate = 8000;
// The resonances expected in the sung vowel, whose voice keeps its default formants in openVowel.
// All lie below 4000 Hz, half the sample rate, so the recording can hold them.
const double kFormants[] = { 700.0, 1220.0, 2600.0 };

class ResonanceMatchWindow : public ProgramWindowFixture {
protected:
    // Closes the generator window while the engine and program window of the base fixture still
    // exist.
    ~ResonanceMatchWindow() override { delete ToneGeneratorDialogBase::openInstance(); }

    // Both accessors return references to the engine's live options, so a test sees at once what
    // the page changes.
    Options::ToneGeneratorOptions& tone() { return engine.implementation()->toneGenerator().settings(); }
    Options::AnalyzerDisplayType& display() { return engine.getOptions().analyzerDisplayType(); }

    SessionHandle* openVowel()
    {
        // Set before the document is opened, so that its analysis starts with the short transform.
        engine.getOptions().analyzerData.setNumPointsPerHDTransform(1024);
        TestSupport::SungVowel::Voice voice;
        voice.notes = { { 140.0, 1.5 } };
        voice.sampleRate = kRate;
        const auto wav = temp.file("a.wav");
        TestSupport::writeWav(
            wav, TestSupport::SungVowel(voice).samples(), 1, kRate, TestSupport::SampleFormat::Float32);
        return openDocument(wav);
    }

    // Opens the generator window on its resonance page.
    ToneGeneratorResonances* openPage()
    {
        // Returns null if the window or the page does not appear, so callers must check the
        // result. The tab is switched before the wait because a page behind another tab stays
        // hidden.
        window->getAction(ActionID::ID_EDIT_GENERATESOUND)->trigger();
        ToneGeneratorDialogBase* generator = ToneGeneratorDialogBase::openInstance();
        if (!generator || !QTest::qWaitForWindowExposed(generator))
            return nullptr;
        generator->tabWidget()->setCurrentWidget(generator->resonancesPage());
        ToneGeneratorResonances* page = generator->resonancesPage();
        if (!ProgramWindowTest::waitFor([&] { return page->isVisible(); }))
            return nullptr;
        return page;
    }

    // Two enabled rows the match is to replace.
    void twoResonances()
    {
        // With no path nodes and none selected, the edits and the match are expected in the
        // default node, which the tests read back.
        tone().currentNodeIndex = -1;
        tone().nodes.clear();
        tone().defaultNode.filters.assign(2, Options::FilterParam());
        tone().defaultNode.filters[0].setFrequency(500.0);
        tone().defaultNode.filters[1].setFrequency(1500.0);
        for (Options::FilterParam& row : tone().defaultNode.filters)
            row.enabled = true;
    }
};

} // namespace

TEST_F(ResonanceMatchWindow, MatchingFillsThePageWithTheVowelsResonancesAndShowsTheirCurve)
{
    start();
    ASSERT_NE(openVowel(), nullptr);
    twoResonances();
    // Switched off before the page opens, so the box starts unchecked and a later check mark can
    // only come from the match.
    display().setResonanceCurve(false);
    ToneGeneratorResonances* page = openPage();
    ASSERT_NE(page, nullptr);
    auto* curveBox = page->findChild<QCheckBox*>(QStringLiteral("m_showSpectralEnvelope"));
    ASSERT_NE(curveBox, nullptr);
    EXPECT_FALSE(curveBox->isChecked());

    page->matchSpectrumAction()->trigger();

    // A reference to the live rows, read straight after the trigger without waiting: the match
    // must be complete when trigger returns.
    const std::vector<Options::FilterParam>& rows = tone().defaultNode.filters;
    // Two rows were there before, so three or more show that the match replaced them and has room
    // for the three formants.
    ASSERT_GE(rows.size(), 3u);
    const std::vector<Options::FilterParam>& shown = page->editorData().filterParams;
    ASSERT_EQ(shown.size(), rows.size()) << "the table shows the fitted rows";
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_DOUBLE_EQ(shown[i].frequency, rows[i].frequency) << i;
    for (const double formant : kFormants) {
        // Starts far above any frequency here, so the first row already replaces it.
        double nearest = 1e9;
        for (const Options::FilterParam& row : rows)
            nearest = std::min(nearest, std::fabs(row.frequency - formant));
        // The allowed distance grows with the formant: 56 Hz at 700, 97.6 Hz at 1220 and 208 Hz at
        // 2600. Extra rows elsewhere do no harm, as only the nearest one counts.
        EXPECT_LT(nearest, 0.08 * formant) << formant << " Hz";
    }
    EXPECT_TRUE(display().getResonanceCurve());
    EXPECT_TRUE(curveBox->isChecked()) << "the page shows the switched-on curve";
    QScrollBar* bar = page->filterTable()->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum()) << "the table is scrolled to its bottom";

    // For a look at the page: TSV_KEEP_GRABS names a folder for the grab.
    if (const char* keep = std::getenv("TSV_KEEP_GRABS"))
        page->grab().save(QString::fromUtf8(keep) + QStringLiteral("/resonance-match.png"));
}

TEST_F(ResonanceMatchWindow, WithoutADocumentMatchingChangesNothing)
{
    start();
    twoResonances();
    display().setResonanceCurve(false);
    ToneGeneratorResonances* page = openPage();
    ASSERT_NE(page, nullptr);
    // The page is opened first and the sessions closed afterwards, so the action is triggered on a
    // page that is still open. The wait is for the engine to have no active session left.
    ASSERT_TRUE(window->closeSessions(true));
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return engine.getActiveSession() == nullptr; }));

    page->matchSpectrumAction()->trigger();

    // The two rows, their frequency, the curve setting and the table must all be as they were
    // before the trigger.
    ASSERT_EQ(tone().defaultNode.filters.size(), 2u);
    EXPECT_DOUBLE_EQ(tone().defaultNode.filters[1].frequency, 1500.0);
    EXPECT_FALSE(display().getResonanceCurve());
    EXPECT_EQ(page->editorData().filterParams.size(), 2u);
}

TEST_F(ResonanceMatchWindow, ASoundingGeneratorTakesThePagesEditsWithoutStartingOver)
{
    start();
    ASSERT_NE(openVowel(), nullptr);
    twoResonances();
    ToneGeneratorPlayerDouble* sounding = nullptr;
    // The maker has to be in place before the start. The pointer only observes the double, which
    // the generator owns.
    engine.implementation()->toneGenerator().setPlayerMaker([&](DeviceOptionsManager& options) {
        auto made = std::make_unique<ToneGeneratorPlayerDouble>(options);
        sounding = made.get();
        return made;
    });
    ASSERT_TRUE(engine.startToneGenerator(2));
    ASSERT_NE(sounding, nullptr);
    ToneGeneratorResonances* page = openPage();
    ASSERT_NE(page, nullptr);
    // Counted from here, so that whatever starting the tone and opening the page did is left out.
    const int starts = sounding->starts;
    const int stops = sounding->stops;
    const int updates = sounding->resonanceUpdates;

    // Index 1 is the second row. Unchecking its box must reach both the settings and the sounding
    // player.
    page->filterEditor()->enabledBox(1)->setChecked(false);
    EXPECT_FALSE(tone().defaultNode.filters[1].enabled);
    // Only an increase is asked for, because one edit may lead to more than one update.
    EXPECT_GT(sounding->resonanceUpdates, updates);
    // A new baseline, so that the match has to cause an update of its own and cannot pass on the
    // one from the edit.
    const int afterEdit = sounding->resonanceUpdates;
    page->matchSpectrumAction()->trigger();
    EXPECT_GT(sounding->resonanceUpdates, afterEdit);
    EXPECT_GE(tone().defaultNode.filters.size(), 3u);

    // Neither the edit nor the match may restart the player; both have to arrive as resonance
    // updates.
    EXPECT_EQ(sounding->starts, starts) << "the tone goes on";
    EXPECT_EQ(sounding->stops, stops);
}
