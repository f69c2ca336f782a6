/*
 * Triggers display commands through the main window's actions and checks what they leave behind:
 * the changed option, the update level pending in the engine, and often the check mark of the
 * action. Tests call startQuiet first, then set the options to a known state, trigger an id and
 * compare. The simple toggles run from one parameter table; commands with extra rules have a test
 * of their own. The engine's options are the shared state: a test writes them directly and the
 * commands change the same object.
 */
#include "../Window/MainWindowFixture.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Profiles/ActionID.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <functional>

using namespace ActionID;
using Options::KalventGraphOptions;
using Layout = Options::WindowLayout;

namespace {

// One command that toggles one flag: the flag, the update level it asks for, and whether its
// action shows the flag as its check mark.
struct ToggleCase {
    int id;
    // Looks the flag up in the options it is given, because the table of cases is built before the
    // engine of a test exists, so a row cannot hold a pointer to the flag itself.
    std::function<bool&(KalventGraphOptions&)> flag;
    int level;
    // False would skip the check mark test for the row; the rows below set it to true.
    bool checkFollows;
};

// Lets a bit of the visibility mask be used where a ToggleCase needs a bool reference. The static
// is shared by all masks and overwritten at each call, so the result has to be copied or compared
// before the next call, and the function must be called again to see a change.
bool& bit(KalventGraphOptions& o, uint32_t mask)
{
    // A copy of the bit; the cases only read it.
    static bool value;
    value = (o.windowLayout.windowVisibility & mask) != 0;
    return value;
}

} // namespace

// Gives the tests short access to the options and the pending level. The options come back by
// reference, so a write in a test is what the next command works on.
class DisplayCommandsTest : public MainWindowTest {
protected:
    KalventGraphOptions& options() { return engine.getOptions(); }
    int pendingLevel() { return engine.implementation()->pendingUpdateLevel(); }
    // Started with the engine's updates held back, so that the level a command asks for stays
    // pending for the test to read.
    void startQuiet()
    {
        start();
        engine.setUpdatesSuspended(true);
    }
    void trigger(int id) { window->getAction(id)->trigger(); }
    // Calls updateActions before reading the action, so that the answer fits the current options.
    // False has two meanings: the action is unchecked, or it cannot be checked at all. The id must
    // have an action, as the pointer is used without a test.
    bool checked(int id)
    {
        window->updateActions();
        QAction* action = window->getAction(id);
        return action->isCheckable() && action->isChecked();
    }
};

class ToggleCommandTest : public DisplayCommandsTest, public ::testing::WithParamInterface<ToggleCase> { };

// Each case has an engine of its own, so the pending level is the one its command asked for.
TEST_P(ToggleCommandTest, TogglesItsFlagAsksForItsLevelAndShowsTheCheckMark)
{
    const ToggleCase& c = GetParam();
    startQuiet();
    // Has to be a copy. A reference would follow the flag through the trigger, and the comparison
    // with !before would then fail even for a working command.
    const bool before = c.flag(options());
    trigger(c.id);
    // The flag is looked up anew, since a row that goes through bit() sees the mask only as it was
    // at the call.
    EXPECT_EQ(c.flag(options()), !before);
    EXPECT_EQ(pendingLevel(), c.level);
    if (c.checkFollows)
        EXPECT_EQ(checked(c.id), !before);
    // The second trigger shows that the command toggles and does not just set: a flag that was
    // false has gone to true and must now be false again. Level and check mark are not read a
    // second time.
    trigger(c.id);
    EXPECT_EQ(c.flag(options()), before);
}

// The number in a row is the level expected from pendingUpdateLevel after one trigger. The lambdas
// need their "-> bool&", because a deduced return type would be a plain bool, which cannot serve
// as a reference to the flag. The last three rows use bit(), as their flags are bits of
// windowVisibility. Test names carry the position of the row, counted from 0, so
// ID_VIEW_COLORLEGEND is number 11 and a row put in before it shifts that number.
INSTANTIATE_TEST_SUITE_P(Flags, ToggleCommandTest,
    ::testing::Values(
        ToggleCase { ID_EGG_DISPLAY_AUDIO,
            [](KalventGraphOptions& o) -> bool& { return o.eggDisplaySettings.displayShortTermAudio; }, 3,
            true },
        ToggleCase { ID_EGG_DISPLAY_D_EGG,
            [](KalventGraphOptions& o) -> bool& { return o.eggDisplaySettings.displayShortTermDEgg; }, 3,
            true },
        ToggleCase { ID_EGG_CQ_USE_DEGG_PEAKS,
            [](KalventGraphOptions& o) -> bool& { return o.tqOptions.useDEGGPeaks; }, 4, true },
        ToggleCase { ID_EGG_HISTORY_CQ,
            [](KalventGraphOptions& o) -> bool& { return o.eggDisplaySettings.eggHistoryShowCQ; }, 2, true },
        ToggleCase { ID_EGG_HISTORY_DEGG_WAVEGRAM,
            [](KalventGraphOptions& o) -> bool& { return o.eggDisplaySettings.eggHistoryShowDEggWavegram; },
            3, true },
        ToggleCase { ID_VIBRATO_CYCLES,
            [](KalventGraphOptions& o) -> bool& { return o.analyzerDisplayType().showVibratoCycles; }, 4,
            true },
        ToggleCase { ID_SPECTRUMCONTEXT_LABELHARMONICS,
            [](KalventGraphOptions& o) -> bool& { return o.analyzerDisplayType().harmonicsLabel; }, 3, true },
        ToggleCase { ID_DISPLAY_UNFILTERED_SPECTRUM,
            [](KalventGraphOptions& o) -> bool& { return o.analyzerDisplayType().unfilteredSpectrum; }, 3,
            true },
        ToggleCase { ID_DISPLAY_SPECTROGRAM_PEAKS,
            [](KalventGraphOptions& o) -> bool& { return o.analyzerDisplayType().displaySpectrogramPeaks; },
            3, true },
        ToggleCase { ID_SHOW_CURRENT_NOTE,
            [](KalventGraphOptions& o) -> bool& { return o.analyzerDisplayType().trackPitchNoteDispatch; }, 2,
            true },
        ToggleCase { ID_DISPLAY_RESONANCE_CURVE,
            [](KalventGraphOptions& o) -> bool& { return o.analyzerDisplayType().resonanceCurve; }, 3, true },
        ToggleCase { ID_VIEW_COLORLEGEND,
            [](KalventGraphOptions& o) -> bool& { return bit(o, Layout::ColorLegendBit); }, 3, true },
        ToggleCase { ID_VIEW_TIMELINE_AMPLITUDESCALE,
            [](KalventGraphOptions& o) -> bool& { return bit(o, Layout::PanelBit15); }, 3, true },
        ToggleCase { ID_VIEW_SECONDARYTIMESCALES,
            [](KalventGraphOptions& o) -> bool& { return bit(o, Layout::WaveViewScaleBit); }, 3, true }));

// A hide command clears its bits whatever they were before and asks for its level.
TEST_F(DisplayCommandsTest, HideCommandsClearTheirBits)
{
    struct Case {
        int id;
        // A mask that may hold several bits; the command has to clear every one of them.
        uint32_t bits;
    };
    const Case cases[] = {
        { ID_VIEW_HIDE_COLOR_LEGEND, Layout::ColorLegendBit },
        { ID_VIEW_HIDE_STAFF_VIEW, Layout::AmbitusViewBit },
        { ID_VIEW_HIDE_SPECTRUM_STAFF_VIEW, Layout::SpectrumAmbitusViewBit },
        { ID_VIEW_HIDE_PIANO, Layout::PianoBit },
        { ID_VIEW_HIDE_SPECTRUM_PIANO, Layout::SpectrumPianoBit },
        { ID_VIEW_HIDE_VIBRATO_VIEW, Layout::VibratoViewBit },
        { ID_VIEW_HIDE_WAVEFORM, Layout::WaveViewBit },
        { ID_VIEW_HIDE_TIMELINE, Layout::TimeRulerBit },
        { ID_VIEW_HIDE_EGG_HISTORY, Layout::EggHistoryBit },
        { ID_VIEW_HIDE_FREQUENCY_SCALE, Layout::FrequencyScaleBit },
        { ID_VIEW_HIDE_SPECTRUM_INTENSITY_SCALE, Layout::IntensityScaleBit },
        { ID_VIEW_HIDE_SPECTROGRAM_TIME_SCALE, Layout::FrequencyViewScaleBit },
        { ID_VIEW_HIDE_TIMELINE_TIME_SCALE, Layout::TimelineTimeScaleBit },
        { ID_VIEW_HIDE_SECONDARY_TIME_SCALE, Layout::WaveViewScaleBit },
        { ID_VIEW_HIDE_MARKERS_SPECTROGRAM, Layout::PanelBit17 },
        { ID_VIEW_HIDE_MARKERS_TIMELINE, Layout::PanelBit18 },
        // Both short-term bits go, also when only one was set.
        { ID_VIEW_HIDE_SHORTTERM_EGG, Layout::ShortTermAudioBit | Layout::ShortTermEggBit },
    };
    startQuiet();
    for (const Case& c : cases) {
        uint32_t& visibility = options().windowLayout.windowVisibility;
        // Starts each turn from the same mask, so no command sees the result of the one before.
        // The single bit left off gives the short-term row its case of one bit set and one clear.
        visibility = 0xFFFFFFFFu & ~Layout::ShortTermAudioBit;
        trigger(c.id);
        EXPECT_EQ(visibility & c.bits, 0u) << c.id;
        // Puts back the bits that may be off, namely those of the case and the one cleared at the
        // start; if the result is all ones, nothing else was lost. With eight bits, a start of
        // 0xFE and a case bit 0x10, a correct command leaves 0xEE, which becomes 0xFF. Had it also
        // cleared 0x20, the result would be 0xDF.
        EXPECT_EQ(visibility | c.bits | Layout::ShortTermAudioBit, 0xFFFFFFFFu) << "other bits stay " << c.id;
    }
    // Read once after the loop, so this is the level left pending by the whole table.
    EXPECT_EQ(pendingLevel(), 4);
}

// Rate and extent may not both be off: switching off the last one shown switches the other one on.
// Written as (rate, extent), the three triggers go from (on, off) to (off, on), then to (on, off),
// then to (on, on).
TEST_F(DisplayCommandsTest, VibratoRateAndExtentKeepOneShown)
{
    startQuiet();
    Options::VibratoDisplaySettings& vibrato = options().vibratoDisplaySettings;
    vibrato.showRate = true;
    vibrato.showExtent = false;
    // Kept for the end of the test, where it shows that these commands leave the window's
    // visibility bits alone.
    const uint32_t visibility = options().windowLayout.windowVisibility;
    trigger(ID_VIBRATO_RATE);
    EXPECT_FALSE(vibrato.showRate);
    EXPECT_TRUE(vibrato.showExtent);
    EXPECT_FALSE(checked(ID_VIBRATO_RATE));
    EXPECT_TRUE(checked(ID_VIBRATO_EXTENT));
    trigger(ID_VIBRATO_EXTENT);
    EXPECT_TRUE(vibrato.showRate);
    EXPECT_FALSE(vibrato.showExtent);
    // Extent is off at this point, so the same command that just swapped the two now simply adds
    // it, and rate stays on.
    trigger(ID_VIBRATO_EXTENT);
    EXPECT_TRUE(vibrato.showRate);
    EXPECT_TRUE(vibrato.showExtent);
    EXPECT_EQ(options().windowLayout.windowVisibility, visibility);
    EXPECT_EQ(pendingLevel(), 4);
}

// The check mark depends on the switch and on the three items it can show. The command follows the
// check mark and not the bare switch, which is why the first trigger leaves writeCursorInfo true
// instead of clearing it.
TEST_F(DisplayCommandsTest, CursorInformationOnTheSecondSpectrum)
{
    startQuiet();
    Options::AnalyzerDisplayType& type = options().analyzerDisplayType();
    type.writeCursorInfo = true;
    type.trackPitchOn2ndSpectrum = type.showFreqOn2ndSpectrum = type.showIntensityOn2ndSpectrum = false;
    // On, but nothing to show: no check mark, and the command switches it on with all three.
    EXPECT_FALSE(checked(ID_SPECTRUMCONTEXT_WRITECURSORINFO));
    trigger(ID_SPECTRUMCONTEXT_WRITECURSORINFO);
    EXPECT_TRUE(type.writeCursorInfo);
    EXPECT_TRUE(
        type.trackPitchOn2ndSpectrum && type.showFreqOn2ndSpectrum && type.showIntensityOn2ndSpectrum);
    EXPECT_TRUE(checked(ID_SPECTRUMCONTEXT_WRITECURSORINFO));
    // Off again clears only the switch.
    trigger(ID_SPECTRUMCONTEXT_WRITECURSORINFO);
    EXPECT_FALSE(type.writeCursorInfo);
    // The three items keep their values, so they are still chosen while the switch is off.
    EXPECT_TRUE(
        type.trackPitchOn2ndSpectrum && type.showFreqOn2ndSpectrum && type.showIntensityOn2ndSpectrum);
    EXPECT_FALSE(checked(ID_SPECTRUMCONTEXT_WRITECURSORINFO));
}

TEST_F(DisplayCommandsTest, BothResonanceCurveCommandsShareOneFlag)
{
    startQuiet();
    bool& curve = options().analyzerDisplayType().resonanceCurve;
    curve = false;
    trigger(ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE);
    EXPECT_TRUE(curve);
    // Both actions must show the mark although only one of them was triggered.
    EXPECT_TRUE(checked(ID_DISPLAY_RESONANCE_CURVE));
    EXPECT_TRUE(checked(ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE));
    // Uses the other action to clear what the first one set, so neither can be keeping a state of
    // its own.
    trigger(ID_DISPLAY_RESONANCE_CURVE);
    EXPECT_FALSE(curve);
    EXPECT_FALSE(checked(ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE));
}

TEST_F(DisplayCommandsTest, MeanPitchLineIsAlwaysSwitchedOnAndNeverChecked)
{
    startQuiet();
    options().analyzerDisplayType().showMeanPitchLine = false;
    // Two passes are needed: the first starts with the line off, the second with it on, where a
    // toggle would switch it off again.
    for (int i = 0; i < 2; ++i) {
        trigger(ID_DISPLAY_MEAN_PITCH);
        EXPECT_TRUE(options().analyzerDisplayType().showMeanPitchLine);
        EXPECT_FALSE(checked(ID_DISPLAY_MEAN_PITCH));
    }
}

TEST_F(DisplayCommandsTest, ResetAmplitudeZoomRestoresTheBuiltInRange)
{
    startQuiet();
    // The three start values differ from the expected ones, so a value the command failed to
    // restore would be noticed.
    options().maxAmplitude = 0.25;
    options().dbFloor = -90.0;
    options().dbRange = 20.0;
    trigger(ID_VIEW_RESET_AMPLITUDE_ZOOM);
    EXPECT_DOUBLE_EQ(options().maxAmplitude, 1.0);
    EXPECT_DOUBLE_EQ(options().dbFloor, -60.0);
    EXPECT_DOUBLE_EQ(options().dbRange, 55.0);
}

TEST_F(DisplayCommandsTest, HidingAnAnalysisPaneOnlyActsOnAShownPane)
{
    startQuiet();
    // Only the spectrogram pane: hiding the short-term view changes nothing, asks nothing.
    options().setAnalyzerDisplayMode(2);
    trigger(ID_VIEW_HIDE_SHORTTERM_VIEW);
    EXPECT_EQ(options().analyzerDisplayMode, 2u);
    // Has to be read before the next trigger, which leaves a level of its own. Zero means that no
    // update was asked for, by the command or by setting the mode above.
    EXPECT_EQ(pendingLevel(), 0);
    // Hiding the only shown pane shows the other one instead.
    trigger(ID_VIEW_HIDE_LONGTERM_VIEW);
    // The two low bits stand for the panes: 2 is the long-term one, 1 the short-term one. Hiding
    // the long-term pane turns 2 into 1, never into 0. The mask keeps higher bits of the mode out
    // of the comparison.
    EXPECT_EQ(options().analyzerDisplayMode & 3u, 1u);
    EXPECT_EQ(pendingLevel(), 3);
}

// Three independent options, each first set to the opposite of what its command should leave.
TEST_F(DisplayCommandsTest, OtherOptionCommands)
{
    startQuiet();
    options().pianoSetsActiveSlider = true;
    trigger(ID_SLIDERS_PIANO_SETS_SLIDER);
    EXPECT_FALSE(options().pianoSetsActiveSlider);
    EXPECT_FALSE(checked(ID_SLIDERS_PIANO_SETS_SLIDER));

    options().syncRulersAcrossWindows = false;
    trigger(ID_RULERS_SYNC_ALL_WINDOWS);
    EXPECT_TRUE(options().syncRulersAcrossWindows);
    EXPECT_TRUE(checked(ID_RULERS_SYNC_ALL_WINDOWS));

    options().eggDisplaySettings.showSecondaryShortTermEgg = true;
    trigger(ID_VIEW_HIDE_MINI_SHORTTERM_EGG);
    EXPECT_FALSE(options().eggDisplaySettings.showSecondaryShortTermEgg);
    // The check mark belongs to a different action from the one triggered; both work on the same
    // option.
    EXPECT_FALSE(checked(ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG));
}
