// Display option commands: each changes one option of the engine's option set and asks the
// engine for an update; the update operations take their check marks from the same options, so
// they follow changes made anywhere else.
#include "Engine/Facade/AppEngine.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QAction>

namespace {

using Layout = Options::WindowLayout;

// Writes a command's on or off state to its action. A check mark shows only on a checkable action,
// so that property is set before the state. Setting the state this way does not emit the triggered
// signal, so a refresh is not taken for a user's command.
void showCheck(QAction* action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
}

// Gives the current engine only if it also has an implementation, else null, so the helpers below
// need a single null test before they touch the options.
AppEngine* liveEngine()
{
    AppEngine* e = AppEngine::current();
    return e && e->implementation() ? e : nullptr;
}

// Changes the options and asks for the update level (none for 0).
template <typename Change> void changeOptions(int level, Change change)
{
    AppEngine* e = liveEngine();
    // Without an engine the change is dropped as a whole: the callback does not run and no update
    // is asked for.
    if (!e)
        return;
    // The callback edits the engine's options in place, and it runs before the request so that the
    // update works from the new values.
    change(e->getOptions());
    // Level 0 leaves the announcement to the callback, as onSlidersPianoSetsSlider and
    // onViewResetAmplitudeZoom do with their own notify calls.
    if (level > 0)
        e->requestUpdate(level, false);
}

void toggle(bool& flag)
{
    flag = !flag;
}

// Takes a pointer to the member, so one helper can flip whichever EGG flag the command names; the
// caller picks the update level that goes with it.
void toggleFlag(int level, bool Options::EggDisplaySettings::*field)
{
    changeOptions(level, [field](Options::KalventGraphOptions& o) { toggle(o.eggDisplaySettings.*field); });
}

// The counterpart of toggleFlag for flags of the display type, which is reached through its
// accessor on the options at the moment the change runs.
void toggleDisplay(int level, bool Options::AnalyzerDisplayType::*field)
{
    changeOptions(
        level, [field](Options::KalventGraphOptions& o) { toggle(o.analyzerDisplayType().*field); });
}

// Switches the given bits off and leaves the others alone: visibility 7 with bits 2 becomes 5, and
// a second call keeps 5. The update is requested even if nothing changed.
void clearBits(int level, uint32_t bits)
{
    changeOptions(
        level, [bits](Options::KalventGraphOptions& o) { o.windowLayout.windowVisibility &= ~bits; });
}

// Flips every given bit by itself, so a mask of several bits would swap a mixed state rather than
// level it: visibility 1 with bits 3 becomes 2. The callers here pass one layout constant at a
// time.
void toggleBits(int level, uint32_t bits)
{
    changeOptions(
        level, [bits](Options::KalventGraphOptions& o) { o.windowLayout.windowVisibility ^= bits; });
}

// The value of a field, false without an engine.
template <typename Read> bool optionValue(Read read)
{
    AppEngine* e = liveEngine();
    // The test for the engine comes first and stops the expression there, so the reader never runs
    // on missing options and the check mark simply stays off.
    return e && read(e->getOptions());
}

bool eggFlag(bool Options::EggDisplaySettings::*field)
{
    return optionValue([field](Options::KalventGraphOptions& o) { return o.eggDisplaySettings.*field; });
}

bool displayFlag(bool Options::AnalyzerDisplayType::*field)
{
    return optionValue([field](Options::KalventGraphOptions& o) { return o.analyzerDisplayType().*field; });
}

// One set bit out of the mask is enough: visibility 5 with bits 6 leaves 4 and gives true.
bool layoutBits(uint32_t bits)
{
    return optionValue(
        [bits](Options::KalventGraphOptions& o) { return (o.windowLayout.windowVisibility & bits) != 0; });
}

// The cursor information counts as shown only if the main switch and at least one of its three
// details are on. With the switch on and all details off there is nothing to write, so that state
// is treated as off.
bool cursorInfoShown(const Options::AnalyzerDisplayType& type)
{
    return type.writeCursorInfo
        && (type.trackPitchOn2ndSpectrum || type.showFreqOn2ndSpectrum || type.showIntensityOn2ndSpectrum);
}

// Hands the new state to the engine's own operation instead of editing the flag and requesting an
// update here; without an engine it does nothing.
void setResonanceCurve(bool on)
{
    if (AppEngine* e = liveEngine())
        e->setResonanceCurve(on);
}

} // namespace

// Short-term audio and EGG views, EGG history.
void MainWindow::onEggDisplayAudio()
{
    toggleFlag(3, &Options::EggDisplaySettings::displayShortTermAudio);
}
void MainWindow::onUpdateEggDisplayAudio(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::displayShortTermAudio));
}
void MainWindow::onEggDisplayDAudio()
{
    toggleFlag(3, &Options::EggDisplaySettings::displayShortTermDAudio);
}
void MainWindow::onUpdateEggDisplayDAudio(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::displayShortTermDAudio));
}
void MainWindow::onEggDisplayEgg()
{
    toggleFlag(3, &Options::EggDisplaySettings::displayShortTermEgg);
}
void MainWindow::onUpdateEggDisplayEgg(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::displayShortTermEgg));
}
void MainWindow::onEggDisplayDEgg()
{
    toggleFlag(3, &Options::EggDisplaySettings::displayShortTermDEgg);
}
void MainWindow::onUpdateEggDisplayDEgg(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::displayShortTermDEgg));
}
void MainWindow::onEggDisplayEggTangent()
{
    toggleFlag(3, &Options::EggDisplaySettings::displayShortTermEggTangent);
}
void MainWindow::onUpdateEggDisplayEggTangent(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::displayShortTermEggTangent));
}
void MainWindow::onEggCqUseDeggPeaks()
{
    // This flag lives in the tq options, outside the two structures the member pointer helpers
    // cover, so the change is written out.
    changeOptions(4, [](Options::KalventGraphOptions& o) { toggle(o.tqOptions.useDEGGPeaks); });
}
void MainWindow::onUpdateEggCqUseDeggPeaks(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) { return o.tqOptions.useDEGGPeaks; }));
}
// The window shows no secondary short-term EGG: the command does nothing.
void MainWindow::onEggShowSecondaryShorttermEgg() { }
void MainWindow::onUpdateEggShowSecondaryShorttermEgg(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::showSecondaryShortTermEgg));
}
void MainWindow::onEggHistoryCq()
{
    // The CQ, maximum and minimum curves of the history ask for level 2, while the two wavegram
    // commands below ask for level 3.
    toggleFlag(2, &Options::EggDisplaySettings::eggHistoryShowCQ);
}
void MainWindow::onUpdateEggHistoryCq(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::eggHistoryShowCQ));
}
void MainWindow::onEggHistoryDeggMax()
{
    toggleFlag(2, &Options::EggDisplaySettings::eggHistoryShowMax);
}
void MainWindow::onUpdateEggHistoryDeggMax(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::eggHistoryShowMax));
}
void MainWindow::onEggHistoryDeggMin()
{
    toggleFlag(2, &Options::EggDisplaySettings::eggHistoryShowMin);
}
void MainWindow::onUpdateEggHistoryDeggMin(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::eggHistoryShowMin));
}
void MainWindow::onEggHistoryEggWavegram()
{
    toggleFlag(3, &Options::EggDisplaySettings::eggHistoryShowWavegram);
}
void MainWindow::onUpdateEggHistoryEggWavegram(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::eggHistoryShowWavegram));
}
void MainWindow::onEggHistoryDeggWavegram()
{
    toggleFlag(3, &Options::EggDisplaySettings::eggHistoryShowDEggWavegram);
}
void MainWindow::onUpdateEggHistoryDeggWavegram(QAction* a)
{
    showCheck(a, eggFlag(&Options::EggDisplaySettings::eggHistoryShowDEggWavegram));
}

// Vibrato view: rate and extent keep at least one of them shown.
void MainWindow::onVibratoRate()
{
    changeOptions(4, [](Options::KalventGraphOptions& o) {
        Options::VibratoDisplaySettings& vibrato = o.vibratoDisplaySettings;
        // The new value goes through the setter, and the field is read again afterwards to decide
        // about the other one. With only the rate shown, the command ends with only the extent
        // shown; with only the extent shown, it ends with both.
        vibrato.setShowRate(!vibrato.showRate);
        if (!vibrato.showRate)
            vibrato.setShowExtent(true);
    });
}
void MainWindow::onUpdateVibratoRate(QAction* a)
{
    showCheck(
        a, optionValue([](Options::KalventGraphOptions& o) { return o.vibratoDisplaySettings.showRate; }));
}
void MainWindow::onVibratoExtent()
{
    changeOptions(4, [](Options::KalventGraphOptions& o) {
        Options::VibratoDisplaySettings& vibrato = o.vibratoDisplaySettings;
        vibrato.setShowExtent(!vibrato.showExtent);
        // The mirror of the rule in onVibratoRate: switching the extent off brings the rate on, so
        // the two cannot both end up off through these commands.
        if (!vibrato.showExtent)
            vibrato.setShowRate(true);
    });
}
void MainWindow::onUpdateVibratoExtent(QAction* a)
{
    showCheck(
        a, optionValue([](Options::KalventGraphOptions& o) { return o.vibratoDisplaySettings.showExtent; }));
}
void MainWindow::onVibratoCycles()
{
    // The cycles flag belongs to the display type, not to the vibrato settings, so the rule for
    // rate and extent does not touch it.
    toggleDisplay(4, &Options::AnalyzerDisplayType::showVibratoCycles);
}
void MainWindow::onUpdateVibratoCycles(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::showVibratoCycles));
}

// Spectrum, spectrogram and vowel chart.
void MainWindow::onSpectrumcontextLabelharmonics()
{
    toggleDisplay(3, &Options::AnalyzerDisplayType::harmonicsLabel);
}
void MainWindow::onUpdateSpectrumcontextLabelharmonics(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::harmonicsLabel));
}
void MainWindow::onSpectrumcontextWritecursorinfo()
{
    changeOptions(3, [](Options::KalventGraphOptions& o) {
        Options::AnalyzerDisplayType& type = o.analyzerDisplayType();
        // Switching off clears the main switch alone. The three details keep their values, so the
        // next use brings back the same selection.
        if (cursorInfoShown(type)) {
            type.writeCursorInfo = false;
            return;
        }
        type.writeCursorInfo = true;
        // Switching on with no detail chosen would still show nothing, so all three are set then.
        // If only the frequency detail is on, it stays the only one.
        if (!type.trackPitchOn2ndSpectrum && !type.showFreqOn2ndSpectrum && !type.showIntensityOn2ndSpectrum)
            type.trackPitchOn2ndSpectrum = type.showFreqOn2ndSpectrum = type.showIntensityOn2ndSpectrum
                = true;
    });
}
void MainWindow::onUpdateSpectrumcontextWritecursorinfo(QAction* a)
{
    // Uses the same test as the command, so the check mark always tells which way the next use
    // will go.
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return cursorInfoShown(o.analyzerDisplayType());
    }));
}
void MainWindow::onDisplaySmoothedSpectrum()
{
    toggleDisplay(3, &Options::AnalyzerDisplayType::displaySmoothedCurve);
}
void MainWindow::onUpdateDisplaySmoothedSpectrum(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::displaySmoothedCurve));
}
void MainWindow::onDisplaySmoothedAverageSpectra()
{
    toggleDisplay(3, &Options::AnalyzerDisplayType::displaySmoothedAverageSpectra);
}
void MainWindow::onUpdateDisplaySmoothedAverageSpectra(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::displaySmoothedAverageSpectra));
}
void MainWindow::onDisplayUnfilteredSpectrum()
{
    toggleDisplay(3, &Options::AnalyzerDisplayType::unfilteredSpectrum);
}
void MainWindow::onUpdateDisplayUnfilteredSpectrum(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::unfilteredSpectrum));
}
void MainWindow::onDisplayResonanceCurve()
{
    // Reads the present state and asks the engine for the opposite. Without an engine the flag
    // reads false and the request for true is dropped in setResonanceCurve.
    setResonanceCurve(!displayFlag(&Options::AnalyzerDisplayType::resonanceCurve));
}
void MainWindow::onUpdateDisplayResonanceCurve(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::resonanceCurve));
}
void MainWindow::onVowelchartcontextDisplayResonanceCurve()
{
    // The vowel chart entry shares the state of the spectrum command, so both entries show the
    // same check mark.
    onDisplayResonanceCurve();
}
void MainWindow::onUpdateVowelchartcontextDisplayResonanceCurve(QAction* a)
{
    onUpdateDisplayResonanceCurve(a);
}
// Its state is fixed to false, so the command always switches the line on and never shows a check.
void MainWindow::onDisplayMeanPitch()
{
    changeOptions(3, [](Options::KalventGraphOptions& o) {
        Options::AnalyzerDisplayType& type = o.analyzerDisplayType();
        type.setShowMeanPitchLine(!type.fixedFalseFlag());
    });
}
void MainWindow::onUpdateDisplayMeanPitch(QAction* a)
{
    showCheck(a, false);
}
void MainWindow::onDisplaySpectrogramPeaks()
{
    toggleDisplay(3, &Options::AnalyzerDisplayType::displaySpectrogramPeaks);
}
void MainWindow::onUpdateDisplaySpectrogramPeaks(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::displaySpectrogramPeaks));
}
void MainWindow::onDisplaySpectrogramGeneratorResonances()
{
    toggleDisplay(3, &Options::AnalyzerDisplayType::displaySpectrogramGeneratorResonances);
}
void MainWindow::onUpdateDisplaySpectrogramGeneratorResonances(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::displaySpectrogramGeneratorResonances));
}
void MainWindow::onShowCurrentNote()
{
    toggleDisplay(2, &Options::AnalyzerDisplayType::trackPitchNoteDispatch);
}
void MainWindow::onUpdateShowCurrentNote(QAction* a)
{
    showCheck(a, displayFlag(&Options::AnalyzerDisplayType::trackPitchNoteDispatch));
}

// Visibility of view elements.
void MainWindow::onViewColorlegend()
{
    // Works on the same bit that onViewHideColorLegend clears, so this command can bring the
    // legend back after it was hidden there.
    toggleBits(3, Layout::ColorLegendBit);
}
void MainWindow::onUpdateViewColorlegend(QAction* a)
{
    showCheck(a, layoutBits(Layout::ColorLegendBit));
}
void MainWindow::onViewTimelineAmplitudescale()
{
    toggleBits(3, Layout::PanelBit15);
}
void MainWindow::onUpdateViewTimelineAmplitudescale(QAction* a)
{
    showCheck(a, layoutBits(Layout::PanelBit15));
}
void MainWindow::onViewHideColorLegend()
{
    // Hide commands clear their bit instead of flipping it, so using one on an element that is
    // already hidden does not bring it back.
    clearBits(3, Layout::ColorLegendBit);
}
void MainWindow::onViewHideStaffView()
{
    clearBits(3, Layout::AmbitusViewBit);
}
void MainWindow::onViewHideSpectrumStaffView()
{
    clearBits(3, Layout::SpectrumAmbitusViewBit);
}
void MainWindow::onViewHidePiano()
{
    clearBits(3, Layout::PianoBit);
}
void MainWindow::onViewHideSpectrumPiano()
{
    clearBits(3, Layout::SpectrumPianoBit);
}
void MainWindow::onViewHideVibratoView()
{
    // Hiding the vibrato view or the waveform asks for level 4; the other hide commands use level
    // 3.
    clearBits(4, Layout::VibratoViewBit);
}
void MainWindow::onViewHideWaveform()
{
    clearBits(4, Layout::WaveViewBit);
}
void MainWindow::onViewHideTimeline()
{
    clearBits(3, Layout::TimeRulerBit);
}
void MainWindow::onViewHideShorttermEgg()
{
    // Clears both bits in one change, so the short-term audio and EGG go together whichever of
    // them was on, with a single update request.
    clearBits(3, Layout::ShortTermAudioBit | Layout::ShortTermEggBit);
}
void MainWindow::onViewHideMiniShorttermEgg()
{
    // This element is governed by an EGG flag and not by a visibility bit. It is assigned false
    // rather than toggled, so repeating the command keeps it hidden.
    changeOptions(
        3, [](Options::KalventGraphOptions& o) { o.eggDisplaySettings.showSecondaryShortTermEgg = false; });
}
void MainWindow::onViewHideEggHistory()
{
    clearBits(3, Layout::EggHistoryBit);
}
void MainWindow::onViewHideFrequencyScale()
{
    clearBits(3, Layout::FrequencyScaleBit);
}
void MainWindow::onViewHideSpectrumIntensityScale()
{
    clearBits(3, Layout::IntensityScaleBit);
}
void MainWindow::onViewHideSpectrogramTimeScale()
{
    clearBits(3, Layout::FrequencyViewScaleBit);
}
void MainWindow::onViewHideTimelineTimeScale()
{
    clearBits(3, Layout::TimelineTimeScaleBit);
}
void MainWindow::onViewHideSecondaryTimeScale()
{
    clearBits(3, Layout::WaveViewScaleBit);
}
void MainWindow::onViewHideMarkersSpectrogram()
{
    clearBits(3, Layout::PanelBit17);
}
void MainWindow::onViewHideMarkersTimeline()
{
    clearBits(3, Layout::PanelBit18);
}
// Only a shown pane is hidden; the pane rule then keeps the other one on.
void MainWindow::onViewHideShorttermView()
{
    // The pane operation is a toggle, so bit 1 of the mode is tested first. Mode 3 goes on to the
    // toggle; mode 2 ends here with no change and no update.
    if (AppEngine* e = liveEngine(); e && (e->getOptions().analyzerDisplayMode & 1u))
        changeOptions(3, [](Options::KalventGraphOptions& o) { o.toggleSpectrumPane(); });
}
void MainWindow::onViewHideLongtermView()
{
    // The same guard with bit 2: mode 3 goes on to the toggle, while mode 1 is left as it is.
    if (AppEngine* e = liveEngine(); e && (e->getOptions().analyzerDisplayMode & 2u))
        changeOptions(3, [](Options::KalventGraphOptions& o) { o.toggleSpectrogramPane(); });
}
// The window has no marker list to hide.
void MainWindow::onViewHideMarkerlist() { }

// Other option commands.
void MainWindow::onSlidersPianoSetsSlider()
{
    changeOptions(0, [](Options::KalventGraphOptions& o) {
        toggle(o.pianoSetsActiveSlider);
        // The notice comes after the flip so that its receivers find the new value; it stands in
        // for the update request that level 0 leaves out.
        o.notifyOptionsChanged(nullptr);
    });
}
void MainWindow::onUpdateSlidersPianoSetsSlider(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) { return o.pianoSetsActiveSlider; }));
}
void MainWindow::onRulersSyncAllWindows()
{
    // The engine is given the opposite of the stored option and carries out the switch itself, so
    // no change or update request is made here.
    if (AppEngine* e = liveEngine())
        e->setSharedRulers(!e->getOptions().syncRulersAcrossWindows);
}
void MainWindow::onUpdateRulersSyncAllWindows(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) { return o.syncRulersAcrossWindows; }));
}
void MainWindow::onViewResetAmplitudeZoom()
{
    changeOptions(0, [](Options::KalventGraphOptions& o) {
        // The reset must come before the notice, or receivers would still read the old zoom.
        o.resetAmplitudeZoom();
        o.notifyAmplitudeChanged();
    });
}
// Commands of views and traces this window does not have: they do nothing.
void MainWindow::onRestartMiniShorttermEggMorph() { }
void MainWindow::onFilterCreateLtasFilters() { }
void MainWindow::onTracesSetpeakdistances() { }
void MainWindow::onTracesCut() { }
