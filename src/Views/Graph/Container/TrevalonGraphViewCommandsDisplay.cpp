// The display commands of a document window: analyzer panes and what they draw, the visibility
// toggles of the window layout, snapping, the waveform style, the scale texts and the staff.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Core/Listeners/CustomUIListenerList.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/ViewCommandsHost.h"

#include <QAction>

#include <algorithm>

using Options::WindowLayout;

namespace {

// Changes how a document window is drawn: which panes and scales show, what the analyzer draws,
// snapping, the waveform style and the staff. A command handler writes a flag or mode into shared
// settings, reached through engine(), windowLayout() or the active staff data, and then asks for a
// layout update, a redraw or an options notification, depending on what the setting affects. The
// matching update handler turns the same setting into its action's check mark and, for some, its
// enabled state. The settings are written before anyone is notified, so whoever reacts already
// reads the new values. A missing engine or layout leaves an action unchecked.
constexpr int kRedrawViews = 3;
// Of the update requests made here, only the spectrogram toggle passes this value.
constexpr int kRecomputeViews = 4;

// snapMode: 1 on to notes, 3 off with notes kept, 2 on to peaks, 0 off with peaks kept.
constexpr int kSnapNotes = 1;
constexpr int kSnapPeaks = 2;
constexpr int kSnapOffNotes = 3;
constexpr int kSnapOffPeaks = 0;

// Makes the action checkable first, because a QAction shows no check mark until it is. Setting the
// mark from code can emit toggled() but not triggered(), so a command connected to triggered()
// does not run again when its action is merely brought up to date.
void setChecked(QAction* action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
}

} // namespace

// The current host gets the request together with its reason. With no host, the window invalidates
// and updates its own layout at once, and the reason goes unused.
void TrevalonGraphView::requestViewLayoutUpdate(const char* reason)
{
    if (ViewCommandsHost* host = ViewCommandsHost::current()) {
        host->requestViewLayoutUpdate(reason);
        return;
    }
    invalidateLayout();
    updateLayout(true);
}

// Exclusive or flips the one given bit and leaves the other panes alone: with visibility 0101 and
// bit 0100 the result is 0001, and a second call brings back 0101. The bit must be a single-bit
// mask, since each set bit in it would be flipped.
void TrevalonGraphView::toggleVisibility(uint32_t bit, const char* reason)
{
    Options::WindowLayout* layout = windowLayout();
    if (!layout)
        return;
    layout->windowVisibility ^= bit;
    requestViewLayoutUpdate(reason);
}

// Tests the same bit that toggleVisibility flips. Without a layout the action is unchecked but
// stays enabled.
void TrevalonGraphView::updateVisibility(QAction* action, uint32_t bit)
{
    const Options::WindowLayout* layout = windowLayout();
    setChecked(action, layout && (layout->windowVisibility & bit) != 0);
}

void TrevalonGraphView::OnViewTimeRuler()
{
    toggleVisibility(WindowLayout::TimeRulerBit, "time ruler visibility changed");
}

void TrevalonGraphView::OnUpdateViewTimeRuler(QAction* action)
{
    updateVisibility(action, WindowLayout::TimeRulerBit);
}

void TrevalonGraphView::OnViewWaveView()
{
    toggleVisibility(WindowLayout::WaveViewBit, "wave view visibility changed");
}

void TrevalonGraphView::OnUpdateViewWaveView(QAction* action)
{
    updateVisibility(action, WindowLayout::WaveViewBit);
}

void TrevalonGraphView::OnViewVideo()
{
    toggleVisibility(WindowLayout::VideoViewBit, "video visibility changed");
    // The live preview is refreshed after the visibility bit has changed. Both the engine and its
    // implementation may be absent, so both are tested before the call.
    if (AppEngine* app = engine(); app && app->implementation())
        app->implementation()->updateLivePreview();
}

void TrevalonGraphView::OnUpdateViewVideo(QAction* action)
{
    updateVisibility(action, WindowLayout::VideoViewBit);
}

void TrevalonGraphView::OnViewFrequencyScale()
{
    toggleVisibility(WindowLayout::FrequencyScaleBit, "frequency scale visibility changed");
}

void TrevalonGraphView::OnUpdateViewFrequencyScale(QAction* action)
{
    updateVisibility(action, WindowLayout::FrequencyScaleBit);
}

void TrevalonGraphView::OnViewIntensityScale()
{
    toggleVisibility(WindowLayout::IntensityScaleBit, "intensity scale visibility changed");
}

void TrevalonGraphView::OnUpdateViewIntensityScale(QAction* action)
{
    updateVisibility(action, WindowLayout::IntensityScaleBit);
    AppEngine* app = engine();
    // Enabled only while bit 0 of the display mode is set, so in modes 1 and 3 but not in 0 or 2.
    // The check mark above does not depend on this: a scale that was switched on keeps its mark
    // while its action is disabled.
    action->setEnabled(app && (app->getOptions().analyzerDisplayMode & 1u) != 0);
}

void TrevalonGraphView::OnViewFreqViewScale()
{
    toggleVisibility(WindowLayout::FrequencyViewScaleBit, "frequency view scale visibility changed");
}

void TrevalonGraphView::OnUpdateViewFreqViewScale(QAction* action)
{
    updateVisibility(action, WindowLayout::FrequencyViewScaleBit);
    AppEngine* app = engine();
    // Tests bit 1 of the display mode, so the action is enabled in modes 2 and 3. In mode 3 this
    // action and the intensity scale's are both enabled; in mode 0 neither is.
    action->setEnabled(app && (app->getOptions().analyzerDisplayMode & 2u) != 0);
}

void TrevalonGraphView::OnViewTimelineTimeScale()
{
    toggleVisibility(WindowLayout::TimelineTimeScaleBit, "timeline time scale visibility changed");
}

void TrevalonGraphView::OnUpdateViewTimelineTimeScale(QAction* action)
{
    updateVisibility(action, WindowLayout::TimelineTimeScaleBit);
}

// The mode is a set of two bits: 1 is the spectrum alone, 2 the spectrogram alone, 3 is both and 0
// turns the analyzer off. Choosing the mode already in force returns early, without a redraw.
void TrevalonGraphView::setAnalyzerDisplayMode(unsigned mode)
{
    AppEngine* app = engine();
    if (!app || app->getOptions().analyzerDisplayMode == mode)
        return;
    app->getOptions().setAnalyzerDisplayMode(mode);
    app->requestUpdate(kRedrawViews, false);
    // The enabled state of the intensity scale and frequency view scale actions depends on the
    // mode, so the actions are refreshed once the new mode is stored.
    refreshActions();
}

void TrevalonGraphView::OnDisplayAnalyzerOff()
{
    setAnalyzerDisplayMode(0);
}

void TrevalonGraphView::OnDisplayShowOnlySpectrogram()
{
    setAnalyzerDisplayMode(2);
}

void TrevalonGraphView::OnDisplayShowOnlySpectrum()
{
    setAnalyzerDisplayMode(1);
}

void TrevalonGraphView::OnDisplayShowSpectrogramSpectrum()
{
    setAnalyzerDisplayMode(3);
}

// Flips what is drawn through the options and leaves the pane mode of setAnalyzerDisplayMode
// alone. The redraw request follows the toggle, so the views are asked to draw only once the
// setting has changed.
void TrevalonGraphView::OnDisplaySpectrum()
{
    if (AppEngine* app = engine()) {
        app->getOptions().toggleDisplaySpectrum();
        app->requestUpdate(kRedrawViews, false);
    }
}

void TrevalonGraphView::OnUpdateDisplaySpectrum(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().analyzerDisplayType().getDisplaySpectrum());
}

void TrevalonGraphView::OnDisplayAverageSpectrum()
{
    if (AppEngine* app = engine()) {
        app->getOptions().showAverageSpectrum(true);
        app->requestUpdate(kRedrawViews, false);
    }
}

void TrevalonGraphView::OnUpdateDisplayAverageSpectrum(QAction* action)
{
    action->setEnabled(false);
    action->setChecked(false);
}

void TrevalonGraphView::OnDisplayPitchOnSpectrum()
{
    if (AppEngine* app = engine()) {
        app->getOptions().toggleSpectrumPitch();
        app->requestUpdate(kRedrawViews, false);
    }
}

void TrevalonGraphView::OnUpdateDisplayPitchOnSpectrum(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().analyzerDisplayType().isPitchInSpectrum());
}

void TrevalonGraphView::OnDisplaySpectrogram()
{
    if (AppEngine* app = engine()) {
        app->getOptions().toggleDisplaySpectrogram();
        // Unlike the spectrum and pitch toggles, which only ask for a redraw, this one passes the
        // recompute value.
        app->requestUpdate(kRecomputeViews, false);
    }
}

void TrevalonGraphView::OnUpdateDisplaySpectrogram(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().analyzerDisplayType().getDisplaySpectrogram());
}

void TrevalonGraphView::OnDisplayPitchOnSpectrogram()
{
    if (AppEngine* app = engine()) {
        app->getOptions().toggleSpectrogramPitch();
        app->requestUpdate(kRedrawViews, false);
    }
}

void TrevalonGraphView::OnUpdateDisplayPitchOnSpectrogram(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().analyzerDisplayType().isPitchInSpectrogram());
}

// Flips the same flag as the spectrum's context menu command, so using one after the other
// restores the first state. This command also tells the listeners of the colour map range.
void TrevalonGraphView::OnNormalizeSpectrum()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::AnalyzerDisplayType& type = app->getOptions().analyzerDisplayType();
    type.normalizeSpectrum = !type.normalizeSpectrum;
    app->requestUpdate(2, false);
    app->getOptions().notifyColorMapRangeChanged();
}

void TrevalonGraphView::OnSpectrumContextNormalizeSpectrum()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::AnalyzerDisplayType& type = app->getOptions().analyzerDisplayType();
    type.normalizeSpectrum = !type.normalizeSpectrum;
    app->requestUpdate(kRedrawViews, false);
}

// Reads the flag that both normalize commands flip, so the mark is right whichever of them was
// used last.
void TrevalonGraphView::OnUpdateSpectrumContextNormalizeSpectrum(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().analyzerDisplayType().getNormalizeSpectrum());
}

void TrevalonGraphView::OnVerticalScaleText()
{
    Options::WindowLayout* layout = windowLayout();
    if (!layout)
        return;
    layout->useVerticalScaleText = !layout->useVerticalScaleText;
    CustomUIListenerList::notifyCurrent();
    engine()->requestUpdate(kRedrawViews, false);
}

void TrevalonGraphView::OnUpdateVerticalScaleText(QAction* action)
{
    const Options::WindowLayout* layout = windowLayout();
    setChecked(action, layout && layout->useVerticalScaleText);
}

// The staff comes from the active ambitus data and not from the engine, so the flag flips and the
// listeners are told even when there is no engine; only the redraw is then left out.
void TrevalonGraphView::OnRepeatAllOctaves()
{
    Options::AmbitusData& staff = Options::AmbitusData::active();
    staff.repeatAllOctaves = !staff.repeatAllOctaves;
    CustomUIListenerList::notifyCurrent();
    if (AppEngine* app = engine())
        app->requestUpdate(kRedrawViews, false);
}

// The check mark shows the stored flag even when the action is disabled. With no ranges at all,
// any_of yields false, so an empty staff disables the action.
void TrevalonGraphView::OnUpdateRepeatAllOctaves(QAction* action)
{
    const Options::AmbitusData& staff = Options::AmbitusData::active();
    setChecked(action, staff.repeatAllOctaves);
    // Only ranges with a centre repeat in other octaves.
    action->setEnabled(std::any_of(staff.ranges.begin(), staff.ranges.end(),
        [](const Options::AmbitusData::Range& range) { return range.center > 0.0; }));
}

void TrevalonGraphView::OnDisplayStaffLinesAndClef()
{
    Options::AmbitusData& staff = Options::AmbitusData::active();
    staff.displayNoteLines = !staff.displayNoteLines;
    // The flag is already flipped here, so an action refreshed by this call shows the new state.
    refreshActions();
    CustomUIListenerList::notifyCurrent();
    if (AppEngine* app = engine())
        app->requestUpdate(kRedrawViews, false);
}

void TrevalonGraphView::OnUpdateDisplayStaffLinesAndClef(QAction* action)
{
    setChecked(action, Options::AmbitusData::active().displayNoteLines);
}

void TrevalonGraphView::OnSnapOptionsSnapToMusicNotes()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    // Mode 1 goes to 3; 0, 2 and 3 all go to 1. Turning on note snapping while peaks are active
    // (2) therefore replaces the target instead of combining the two.
    options.snapMode = options.snapMode == kSnapNotes ? kSnapOffNotes : kSnapNotes;
    options.notifyOptionsChanged(nullptr);
}

void TrevalonGraphView::OnUpdateSnapOptionsSnapToMusicNotes(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().snapMode == kSnapNotes);
}

void TrevalonGraphView::OnSnapOptionsSnapToSpectralPeaks()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    // The mirror of the notes command: mode 2 goes to 0, and 0, 1 and 3 all go to 2. Going from 2
    // to 0 rather than 3 records that peaks were the last target, which the toolbar switch relies
    // on.
    options.snapMode = options.snapMode == kSnapPeaks ? kSnapOffPeaks : kSnapPeaks;
    options.notifyOptionsChanged(nullptr);
}

void TrevalonGraphView::OnUpdateSnapOptionsSnapToSpectralPeaks(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().snapMode == kSnapPeaks);
}

void TrevalonGraphView::OnToolbarSnapToTempered()
{
    AppEngine* app = engine();
    if (!app)
        return;
    // On and off with the target kept; values outside 0..3 stay.
    Options::KalventGraphOptions& options = app->getOptions();
    // The target is held in the mode itself, so no separate field remembers it: notes alternate 1,
    // 3, 1 and peaks alternate 2, 0, 2. A new snap target would need its own on and off values
    // here.
    switch (options.snapMode) {
    case kSnapOffPeaks: options.snapMode = kSnapPeaks; break;
    case kSnapNotes: options.snapMode = kSnapOffNotes; break;
    case kSnapPeaks: options.snapMode = kSnapOffPeaks; break;
    case kSnapOffNotes: options.snapMode = kSnapNotes; break;
    default: break;
    }
    options.notifyOptionsChanged(nullptr);
}

void TrevalonGraphView::OnUpdateToolbarSnapToTempered(QAction* action)
{
    AppEngine* app = engine();
    // With no engine the mode becomes -1, which matches neither active mode, so the action is
    // unchecked. Modes 0 and 3 remember a target but also count as off.
    const int mode = app ? app->getOptions().snapMode : -1;
    setChecked(action, mode == kSnapNotes || mode == kSnapPeaks);
}

void TrevalonGraphView::OnToolbarDrawTransparent()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    options.drawTransparentSliders = !options.drawTransparentSliders;
    options.notifyOptionsChanged(nullptr);
}

void TrevalonGraphView::OnUpdateToolbarDrawTransparent(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().drawTransparentSliders);
}

void TrevalonGraphView::OnToolbarDrawTempered()
{
    AppEngine* app = engine();
    if (!app)
        return;
    app->getOptions().drawTempered = !app->getOptions().drawTempered;
    // This flag takes effect through a layout update, whereas the transparent sliders flag above
    // is announced as an options change.
    requestViewLayoutUpdate("draw tempered state changed");
}

void TrevalonGraphView::OnUpdateToolbarDrawTempered(QAction* action)
{
    AppEngine* app = engine();
    setChecked(action, app && app->getOptions().drawTempered);
}

// Stores both flags together, so the four style commands each pick one complete combination and
// never leave half of the previous style behind. There is no early return: choosing the current
// style again still notifies and redraws. The flags must be set before the listeners are told,
// because the lanes are laid out from them.
void TrevalonGraphView::setWaveformStyle(bool symmetric, bool decibel)
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    options.windowLayout.symmetricWaveform = symmetric;
    options.windowLayout.waveformUseDB = decibel;
    // The lanes and their amplitude scales are laid out anew in the new style.
    CustomUIListenerList::notifyCurrent();
    app->requestUpdate(kRedrawViews, false);
    options.notifyOptionsChanged(nullptr);
}

// Takes the wanted state rather than flipping it, so repeated calls with the same value leave the
// setting unchanged; the command handler does the flipping.
void TrevalonGraphView::setShowStereoChannelsSeparately(bool on)
{
    AppEngine* app = engine();
    if (!app)
        return;
    app->getOptions().windowLayout.showStereoChannelsSeparately = on;
    app->requestUpdate(kRedrawViews, false);
    app->getOptions().notifyOptionsChanged(nullptr);
}

namespace {

// Both flags must match, so with a layout exactly one of the four style actions is checked, much
// like a radio group. For example, symmetric true with decibel false checks only the symmetric
// linear action. Without a layout none is checked.
void updateWaveformStyle(QAction* action, const Options::WindowLayout* layout, bool symmetric, bool decibel)
{
    setChecked(action, layout && layout->symmetricWaveform == symmetric && layout->waveformUseDB == decibel);
}

} // namespace

void TrevalonGraphView::OnWaveformSymmetricLinear()
{
    setWaveformStyle(true, false);
}

void TrevalonGraphView::OnUpdateWaveformSymmetricLinear(QAction* action)
{
    updateWaveformStyle(action, windowLayout(), true, false);
}

void TrevalonGraphView::OnWaveformSymmetricDecibel()
{
    setWaveformStyle(true, true);
}

void TrevalonGraphView::OnUpdateWaveformSymmetricDecibel(QAction* action)
{
    updateWaveformStyle(action, windowLayout(), true, true);
}

void TrevalonGraphView::OnWaveformSkylineLinear()
{
    setWaveformStyle(false, false);
}

void TrevalonGraphView::OnUpdateWaveformSkylineLinear(QAction* action)
{
    updateWaveformStyle(action, windowLayout(), false, false);
}

void TrevalonGraphView::OnWaveformSkylineDecibel()
{
    setWaveformStyle(false, true);
}

void TrevalonGraphView::OnUpdateWaveformSkylineDecibel(QAction* action)
{
    updateWaveformStyle(action, windowLayout(), false, true);
}

void TrevalonGraphView::OnShowStereoChannelsSeparately()
{
    if (const Options::WindowLayout* layout = windowLayout())
        setShowStereoChannelsSeparately(!layout->showStereoChannelsSeparately);
}

void TrevalonGraphView::OnUpdateShowStereoChannelsSeparately(QAction* action)
{
    const Options::WindowLayout* layout = windowLayout();
    setChecked(action, layout && layout->showStereoChannelsSeparately);
    bool stereo = false;
    if (m_handle) {
        const FileSessionImplementation& document = m_handle->document();
        const FileManager* second = document.secondStore();
        // One stereo track is enough: a mono primary take with a two-channel second track enables
        // the action. The second store may be null and counts only when its track has audio. The
        // test is for exactly two channels, so a store with one or with more than two does not
        // qualify.
        stereo = document.primaryStore().getChannelCount() == 2
            || (second && m_handle->secondTrackHasAudio() && second->getChannelCount() == 2);
    }
    action->setEnabled(stereo);
}
