/*
 * Stands in for a view during tests by turning each overridden command into a log entry: the
 * override appends its own name to one public vector and returns. Code that holds the object
 * through its KGViewBase type reaches these bodies by virtual dispatch, and a test then reads the
 * vector to see which operations ran and in what order. No override forwards to the base class, so
 * a recorded command does no view work of its own. The vector is the only state added here, and it
 * keeps growing until its user empties it.
 */
#pragma once

#include "Views/Graph/Container/KGViewBase.h"

#include <string>
#include <vector>

// A forward declaration is enough because the overrides take QAction only by pointer and never
// look inside it. Code here that reads or changes an action would need the full Qt header.
class QAction;

// A document window's view commands that record the names of the operations called.
class RecordingViewCommands : public KGViewBase {
public:
    // Holds one entry per recorded call, oldest first, with repeats kept: undo, undo, redo gives
    // three entries, the first two equal. Nothing in this class clears it, so a test that checks a
    // second step on the same object either clears it first or compares from the earlier size.
    // Appending can reallocate, so references and iterators into it do not survive another
    // command. There is no locking, so commands and reads must not overlap across threads.
    std::vector<std::string> calls;

    // The parameter is unnamed because it is never used, which means a null pointer is accepted
    // here and in the other update handlers. This handler has no plain command override beside it,
    // so this class logs just the update form for adding an audio track.
    void OnUpdateFileAddAudioTrack(QAction*) override { calls.push_back("OnUpdateFileAddAudioTrack"); }
    // The literal is written by hand and not derived from the method name, so a rename has to
    // change both. The compiler checks the method against the base through override, but it cannot
    // notice a stale string, which would show up only as a failed comparison in a test.
    void OnFileProjectMedia() override { calls.push_back("OnFileProjectMedia"); }
    // The action is left as it was: no enabled, checked or text property is set. A test can
    // conclude from the entry that the update was requested, but not what state the menu item
    // would have had.
    void OnUpdateFileProjectMedia(QAction*) override { calls.push_back("OnUpdateFileProjectMedia"); }
    // Undo is logged like any other command and does not take back an earlier entry. Calling cut
    // and then undo leaves two entries, "OnEditCut" and "OnEditUndo".
    void OnEditUndo() override { calls.push_back("OnEditUndo"); }
    // The update form has its own string, so a menu refresh can be told apart from a triggered
    // command. An exact search for "OnEditUndo" does not match "OnUpdateEditUndo".
    void OnUpdateEditUndo(QAction*) override { calls.push_back("OnUpdateEditUndo"); }
    void OnEditRedo() override { calls.push_back("OnEditRedo"); }
    void OnUpdateEditRedo(QAction*) override { calls.push_back("OnUpdateEditRedo"); }
    // No selection or clipboard is consulted, so the edit commands are recorded even when a real
    // edit would have nothing to work on.
    void OnEditCut() override { calls.push_back("OnEditCut"); }
    void OnUpdateEditCut(QAction*) override { calls.push_back("OnUpdateEditCut"); }
    void OnEditCopy() override { calls.push_back("OnEditCopy"); }
    void OnUpdateEditCopy(QAction*) override { calls.push_back("OnUpdateEditCopy"); }
    void OnEditCropToSelection() override { calls.push_back("OnEditCropToSelection"); }
    void OnUpdateEditCropToSelection(QAction*) override { calls.push_back("OnUpdateEditCropToSelection"); }
    void OnEditSelectAll() override { calls.push_back("OnEditSelectAll"); }
    void OnUpdateEditSelectAll(QAction*) override { calls.push_back("OnUpdateEditSelectAll"); }
    // This and the clear-selection command below have no update override here, so triggering them
    // is the only way they enter the log.
    void OnSelectVisibleRange() override { calls.push_back("OnSelectVisibleRange"); }
    void OnToolsClearSelection() override { calls.push_back("OnToolsClearSelection"); }
    // No on/off flag is kept for this or the other toggling commands. Two calls add two equal
    // entries, and the update handler reports nothing about which state would be current.
    void OnEditDragSelects() override { calls.push_back("OnEditDragSelects"); }
    void OnUpdateEditDragSelects(QAction*) override { calls.push_back("OnUpdateEditDragSelects"); }
    // Only the update form of volume normalizing is overridden in this class, so an entry for it
    // says a state was requested, not that any audio was normalized.
    void OnUpdateEditNormalizeVolume(QAction*) override { calls.push_back("OnUpdateEditNormalizeVolume"); }
    void OnEditReplaceWithSilence() override { calls.push_back("OnEditReplaceWithSilence"); }
    // The longer overrides are split over several lines purely for width; they append one entry in
    // the same way as the one-line ones.
    void OnUpdateEditReplaceWithSilence(QAction*) override
    {
        calls.push_back("OnUpdateEditReplaceWithSilence");
    }
    void OnEditInsertSilence() override { calls.push_back("OnEditInsertSilence"); }
    // Fade in and fade out take no arguments, so the entry cannot tell which range was meant. A
    // test that cares about the range has to check it somewhere other than this log.
    void OnEditFadeIn() override { calls.push_back("OnEditFadeIn"); }
    void OnEditFadeOut() override { calls.push_back("OnEditFadeOut"); }
    void OnToolsZoomToSelection() override { calls.push_back("OnToolsZoomToSelection"); }
    void OnViewZoomOutFully() override { calls.push_back("OnViewZoomOutFully"); }
    // Each view element has its own pair of names, so a menu entry wired to the wrong element
    // shows up as a different string, for example "OnViewWaveView" where "OnViewTimeRuler" was
    // expected.
    void OnViewTimeRuler() override { calls.push_back("OnViewTimeRuler"); }
    void OnUpdateViewTimeRuler(QAction*) override { calls.push_back("OnUpdateViewTimeRuler"); }
    void OnViewWaveView() override { calls.push_back("OnViewWaveView"); }
    void OnUpdateViewWaveView(QAction*) override { calls.push_back("OnUpdateViewWaveView"); }
    void OnViewVideo() override { calls.push_back("OnViewVideo"); }
    void OnUpdateViewVideo(QAction*) override { calls.push_back("OnUpdateViewVideo"); }
    void OnViewFrequencyScale() override { calls.push_back("OnViewFrequencyScale"); }
    void OnUpdateViewFrequencyScale(QAction*) override { calls.push_back("OnUpdateViewFrequencyScale"); }
    void OnViewIntensityScale() override { calls.push_back("OnViewIntensityScale"); }
    void OnUpdateViewIntensityScale(QAction*) override { calls.push_back("OnUpdateViewIntensityScale"); }
    void OnViewFreqViewScale() override { calls.push_back("OnViewFreqViewScale"); }
    void OnUpdateViewFreqViewScale(QAction*) override { calls.push_back("OnUpdateViewFreqViewScale"); }
    void OnViewTimelineTimeScale() override { calls.push_back("OnViewTimelineTimeScale"); }
    void OnUpdateViewTimelineTimeScale(QAction*) override
    {
        calls.push_back("OnUpdateViewTimelineTimeScale");
    }
    void OnFilterAddFilter() override { calls.push_back("OnFilterAddFilter"); }
    // The bulk filter commands add a single entry per call, not one per filter, since no filter
    // list exists here.
    void OnFilterDeleteAll() override { calls.push_back("OnFilterDeleteAll"); }
    void OnFilterEnableAll() override { calls.push_back("OnFilterEnableAll"); }
    void OnFilterDisableAll() override { calls.push_back("OnFilterDisableAll"); }
    void OnFilterFilterPlayback() override { calls.push_back("OnFilterFilterPlayback"); }
    void OnUpdateFilterFilterPlayback(QAction*) override { calls.push_back("OnUpdateFilterFilterPlayback"); }
    void OnFilterApplyFilters() override { calls.push_back("OnFilterApplyFilters"); }
    void OnUpdateFilterApplyFilters(QAction*) override { calls.push_back("OnUpdateFilterApplyFilters"); }
    // Inclusive and exclusive are not treated as alternatives: calling one does not cancel the
    // other, and both names stay in the log in call order.
    void OnFilterIsInclusive() override { calls.push_back("OnFilterIsInclusive"); }
    void OnUpdateFilterIsInclusive(QAction*) override { calls.push_back("OnUpdateFilterIsInclusive"); }
    void OnFilterIsExclusive() override { calls.push_back("OnFilterIsExclusive"); }
    void OnUpdateFilterIsExclusive(QAction*) override { calls.push_back("OnUpdateFilterIsExclusive"); }
    void OnFilterShapeRectangles() override { calls.push_back("OnFilterShapeRectangles"); }
    void OnUpdateFilterShapeRectangles(QAction*) override
    {
        calls.push_back("OnUpdateFilterShapeRectangles");
    }
    void OnFilterShapeFormants() override { calls.push_back("OnFilterShapeFormants"); }
    void OnUpdateFilterShapeFormants(QAction*) override { calls.push_back("OnUpdateFilterShapeFormants"); }
    void OnFilterShowResponseCurve() override { calls.push_back("OnFilterShowResponseCurve"); }
    void OnUpdateFilterShowResponseCurve(QAction*) override
    {
        calls.push_back("OnUpdateFilterShowResponseCurve");
    }
    void OnFreqScaleDeleteAllRulers() override { calls.push_back("OnFreqScaleDeleteAllRulers"); }
    // The name is also the beginning of "OnMarkerAddAndEdit", so compare whole strings. A prefix
    // search for "OnMarkerAdd" would accept either command.
    void OnMarkerAdd() override { calls.push_back("OnMarkerAdd"); }
    // This adds its own single entry and does not go through OnMarkerAdd, so a combined add and
    // edit never appears as two entries.
    void OnMarkerAddAndEdit() override { calls.push_back("OnMarkerAddAndEdit"); }
    void OnMarkerThumbUp() override { calls.push_back("OnMarkerThumbUp"); }
    void OnMarkerThumbDown() override { calls.push_back("OnMarkerThumbDown"); }
    // Names mix "Marker" and "Markers", as in "OnMarkersMerge" and "OnMarkerDelete". Expected
    // strings in a test have to follow that spelling exactly.
    void OnMarkersMerge() override { calls.push_back("OnMarkersMerge"); }
    void OnUpdateMarkersMerge(QAction*) override { calls.push_back("OnUpdateMarkersMerge"); }
    void OnMarkerDelete() override { calls.push_back("OnMarkerDelete"); }
    void OnUpdateMarkerDelete(QAction*) override { calls.push_back("OnUpdateMarkerDelete"); }
    void OnMarkersExportMarkers() override { calls.push_back("OnMarkersExportMarkers"); }
    // Start and stop are not checked against each other. A stop without an earlier start is
    // recorded like any other, so the log shows a wrong order instead of preventing it.
    void OnToolsStartToneGenerator() override { calls.push_back("OnToolsStartToneGenerator"); }
    void OnToolsStopToneGenerator() override { calls.push_back("OnToolsStopToneGenerator"); }
    void OnToolsDeselectAllTones() override { calls.push_back("OnToolsDeselectAllTones"); }
    void OnSlidersShowSliders() override { calls.push_back("OnSlidersShowSliders"); }
    void OnUpdateSlidersShowSliders(QAction*) override { calls.push_back("OnUpdateSlidersShowSliders"); }
    void OnToolbarFixSlidersOnScreen() override { calls.push_back("OnToolbarFixSlidersOnScreen"); }
    void OnUpdateToolbarFixSlidersOnScreen(QAction*) override
    {
        calls.push_back("OnUpdateToolbarFixSlidersOnScreen");
    }
    void OnUseTranscribeTool() override { calls.push_back("OnUseTranscribeTool"); }
    void OnUpdateUseTranscribeTool(QAction*) override { calls.push_back("OnUpdateUseTranscribeTool"); }
    void OnInsertNoteSlider() override { calls.push_back("OnInsertNoteSlider"); }
    void OnUpdateInsertNoteSlider(QAction*) override { calls.push_back("OnUpdateInsertNoteSlider"); }
    void OnToolsDeleteNoteSlider() override { calls.push_back("OnToolsDeleteNoteSlider"); }
    void OnUpdateToolsDeleteNoteSlider(QAction*) override
    {
        calls.push_back("OnUpdateToolsDeleteNoteSlider");
    }
    // The name is long enough that the string will normally need its own heap allocation. If an
    // allocation fails, push_back throws and the log keeps its earlier contents.
    void OnToolsSpaceSlidersEvenlyAcrossSelection() override
    {
        calls.push_back("OnToolsSpaceSlidersEvenlyAcrossSelection");
    }
    void OnUpdateToolsSpaceSlidersEvenlyAcrossSelection(QAction*) override
    {
        calls.push_back("OnUpdateToolsSpaceSlidersEvenlyAcrossSelection");
    }
    void OnSlidersSortAscending() override { calls.push_back("OnSlidersSortAscending"); }
    void OnUpdateSlidersSortAscending(QAction*) override { calls.push_back("OnUpdateSlidersSortAscending"); }
    void OnSlidersUseLowestUndertoneAsFundamental() override
    {
        calls.push_back("OnSlidersUseLowestUndertoneAsFundamental");
    }
    void OnUpdateSlidersUseLowestUndertoneAsFundamental(QAction*) override
    {
        calls.push_back("OnUpdateSlidersUseLowestUndertoneAsFundamental");
    }
    // No file dialog is opened and no file is read or written by the load, save, import and export
    // overrides, so they can be triggered in an unattended test.
    void OnFileLoadSliderLayout() override { calls.push_back("OnFileLoadSliderLayout"); }
    void OnFileSaveSliderLayout() override { calls.push_back("OnFileSaveSliderLayout"); }
    void OnFileImportSlidersFromMidiFile() override { calls.push_back("OnFileImportSlidersFromMidiFile"); }
    void OnFileExportNoteSlidersAsMidi() override { calls.push_back("OnFileExportNoteSlidersAsMidi"); }
    // Three commands begin with "OnToolsRewind": this one, OnToolsRewindPage and OnToolsRewind
    // itself. Only a full comparison separates a jump to the start from a step back.
    void OnToolsRewindToStart() override { calls.push_back("OnToolsRewindToStart"); }
    void OnToolsPlay() override { calls.push_back("OnToolsPlay"); }
    // Returns at once without waiting for or changing any playback state, so a test can fire the
    // transport commands back to back and then compare the sequence.
    void OnToolsStopAnalyzer() override { calls.push_back("OnToolsStopAnalyzer"); }
    void OnToolsStartAnalyzer() override { calls.push_back("OnToolsStartAnalyzer"); }
    void OnToolsForwardToEnd() override { calls.push_back("OnToolsForwardToEnd"); }
    void OnToolsLoopSelection() override { calls.push_back("OnToolsLoopSelection"); }
    void OnUpdateToolsLoopSelection(QAction*) override { calls.push_back("OnUpdateToolsLoopSelection"); }
    void OnReplayLastTake() override { calls.push_back("OnReplayLastTake"); }
    // The snap options are recorded independently, so switching one on leaves no trace on the
    // other.
    void OnSnapOptionsSnapToMusicNotes() override { calls.push_back("OnSnapOptionsSnapToMusicNotes"); }
    void OnUpdateSnapOptionsSnapToMusicNotes(QAction*) override
    {
        calls.push_back("OnUpdateSnapOptionsSnapToMusicNotes");
    }
    void OnSnapOptionsSnapToSpectralPeaks() override { calls.push_back("OnSnapOptionsSnapToSpectralPeaks"); }
    void OnUpdateSnapOptionsSnapToSpectralPeaks(QAction*) override
    {
        calls.push_back("OnUpdateSnapOptionsSnapToSpectralPeaks");
    }
    void OnToolbarShowNoteName() override { calls.push_back("OnToolbarShowNoteName"); }
    void OnUpdateToolbarShowNoteName(QAction*) override { calls.push_back("OnUpdateToolbarShowNoteName"); }
    void OnToolbarShowFrequency() override { calls.push_back("OnToolbarShowFrequency"); }
    void OnUpdateToolbarShowFrequency(QAction*) override { calls.push_back("OnUpdateToolbarShowFrequency"); }
    void OnUseSharpAccidental() override { calls.push_back("OnUseSharpAccidental"); }
    void OnUpdateUseSharpAccidental(QAction*) override { calls.push_back("OnUpdateUseSharpAccidental"); }
    void OnToolbarDrawTransparent() override { calls.push_back("OnToolbarDrawTransparent"); }
    void OnUpdateToolbarDrawTransparent(QAction*) override
    {
        calls.push_back("OnUpdateToolbarDrawTransparent");
    }
    void OnToolbarDrawTempered() override { calls.push_back("OnToolbarDrawTempered"); }
    void OnUpdateToolbarDrawTempered(QAction*) override { calls.push_back("OnUpdateToolbarDrawTempered"); }
    // Differs from "OnToolbarDrawTempered" only in the middle of the name, which makes the two
    // easy to swap when wiring a toolbar or writing expectations.
    void OnToolbarSnapToTempered() override { calls.push_back("OnToolbarSnapToTempered"); }
    void OnUpdateToolbarSnapToTempered(QAction*) override
    {
        calls.push_back("OnUpdateToolbarSnapToTempered");
    }
    // Distinct from OnEditInsertSilence above: the two have separate entries and neither calls the
    // other.
    void OnEditReinsertSilence() override { calls.push_back("OnEditReinsertSilence"); }
    void OnToolsCenterOnReticule() override { calls.push_back("OnToolsCenterOnReticule"); }
    void OnFileSaveDataPoint() override { calls.push_back("OnFileSaveDataPoint"); }
    void OnMarkerInsertRangeMarker() override { calls.push_back("OnMarkerInsertRangeMarker"); }
    void OnMarkerEditFileDescription() override { calls.push_back("OnMarkerEditFileDescription"); }
    void OnToolsRewindPage() override { calls.push_back("OnToolsRewindPage"); }
    void OnToolsRewind() override { calls.push_back("OnToolsRewind"); }
    void OnToolsForward() override { calls.push_back("OnToolsForward"); }
    void OnToolsForwardPage() override { calls.push_back("OnToolsForwardPage"); }
    void OnNormalizeSpectrum() override { calls.push_back("OnNormalizeSpectrum"); }
    void OnDisplayAnalyzerOff() override { calls.push_back("OnDisplayAnalyzerOff"); }
    // The display choices are separate commands with no shared mode value, so the last matching
    // entry in the log is the only hint of which was chosen most recently.
    void OnDisplayShowOnlySpectrogram() override { calls.push_back("OnDisplayShowOnlySpectrogram"); }
    void OnDisplayShowOnlySpectrum() override { calls.push_back("OnDisplayShowOnlySpectrum"); }
    void OnDisplayShowSpectrogramSpectrum() override { calls.push_back("OnDisplayShowSpectrogramSpectrum"); }
    void OnViewResetWindowLayout() override { calls.push_back("OnViewResetWindowLayout"); }
    // Spectrum and spectrogram commands differ by a few letters, here "OnDisplaySpectrum" against
    // "OnDisplaySpectrogram" further down. Neither is a prefix of the other, but a mistyped
    // expectation is easy to miss.
    void OnDisplaySpectrum() override { calls.push_back("OnDisplaySpectrum"); }
    void OnUpdateDisplaySpectrum(QAction*) override { calls.push_back("OnUpdateDisplaySpectrum"); }
    void OnDisplayAverageSpectrum() override { calls.push_back("OnDisplayAverageSpectrum"); }
    void OnUpdateDisplayAverageSpectrum(QAction*) override
    {
        calls.push_back("OnUpdateDisplayAverageSpectrum");
    }
    void OnDisplayPitchOnSpectrum() override { calls.push_back("OnDisplayPitchOnSpectrum"); }
    void OnUpdateDisplayPitchOnSpectrum(QAction*) override
    {
        calls.push_back("OnUpdateDisplayPitchOnSpectrum");
    }
    void OnFreqScaleNewRuler() override { calls.push_back("OnFreqScaleNewRuler"); }
    void OnFreqScaleNewFilter() override { calls.push_back("OnFreqScaleNewFilter"); }
    // Kept apart from OnNormalizeSpectrum so a test can tell which of the two handlers a menu
    // entry was connected to, even though both names mention normalizing the spectrum.
    void OnSpectrumContextNormalizeSpectrum() override
    {
        calls.push_back("OnSpectrumContextNormalizeSpectrum");
    }
    void OnUpdateSpectrumContextNormalizeSpectrum(QAction*) override
    {
        calls.push_back("OnUpdateSpectrumContextNormalizeSpectrum");
    }
    void OnDisplaySpectrogram() override { calls.push_back("OnDisplaySpectrogram"); }
    void OnUpdateDisplaySpectrogram(QAction*) override { calls.push_back("OnUpdateDisplaySpectrogram"); }
    void OnDisplayPitchOnSpectrogram() override { calls.push_back("OnDisplayPitchOnSpectrogram"); }
    void OnUpdateDisplayPitchOnSpectrogram(QAction*) override
    {
        calls.push_back("OnUpdateDisplayPitchOnSpectrogram");
    }
    void OnRepeatAllOctaves() override { calls.push_back("OnRepeatAllOctaves"); }
    void OnUpdateRepeatAllOctaves(QAction*) override { calls.push_back("OnUpdateRepeatAllOctaves"); }
    void OnDisplayStaffLinesAndClef() override { calls.push_back("OnDisplayStaffLinesAndClef"); }
    void OnUpdateDisplayStaffLinesAndClef(QAction*) override
    {
        calls.push_back("OnUpdateDisplayStaffLinesAndClef");
    }
    void OnVerticalScaleText() override { calls.push_back("OnVerticalScaleText"); }
    void OnUpdateVerticalScaleText(QAction*) override { calls.push_back("OnUpdateVerticalScaleText"); }
    // No frequency is passed in or stored, so the entry proves only that the command was reached.
    void OnNoteSliderContextSetFrequency() override { calls.push_back("OnNoteSliderContextSetFrequency"); }
    void OnNoteSliderContextSelectTimeRangeOfThisSlider() override
    {
        calls.push_back("OnNoteSliderContextSelectTimeRangeOfThisSlider");
    }
    void OnUpdateNoteSliderContextSelectTimeRangeOfThisSlider(QAction*) override
    {
        calls.push_back("OnUpdateNoteSliderContextSelectTimeRangeOfThisSlider");
    }
    // The call carries no slider identity, so deleting two different sliders would give two
    // identical entries.
    void OnNoteSliderContextDeleteThisNoteSlider() override
    {
        calls.push_back("OnNoteSliderContextDeleteThisNoteSlider");
    }
    void OnUpdateNoteSliderContextDeleteThisNoteSlider(QAction*) override
    {
        calls.push_back("OnUpdateNoteSliderContextDeleteThisNoteSlider");
    }
    void OnNoteSliderContextLockLabelFormat() override
    {
        calls.push_back("OnNoteSliderContextLockLabelFormat");
    }
    void OnUpdateNoteSliderContextLockLabelFormat(QAction*) override
    {
        calls.push_back("OnUpdateNoteSliderContextLockLabelFormat");
    }
    // Removes one ruler by name, as opposed to OnFreqScaleDeleteAllRulers above; the amplitude
    // scale has its own new and delete entries, so the scale involved is visible from the string.
    void OnFreqScaleDeleteRuler() override { calls.push_back("OnFreqScaleDeleteRuler"); }
    void OnAmplitudeScaleNewRuler() override { calls.push_back("OnAmplitudeScaleNewRuler"); }
    void OnAmplitudeScaleDeleteRuler() override { calls.push_back("OnAmplitudeScaleDeleteRuler"); }
    // The four waveform styles combine symmetric or skyline with linear or decibel, and each
    // combination has its own command and update string. A menu test can run all four and expect
    // four distinct plain names.
    void OnWaveformSymmetricLinear() override { calls.push_back("OnWaveformSymmetricLinear"); }
    void OnUpdateWaveformSymmetricLinear(QAction*) override
    {
        calls.push_back("OnUpdateWaveformSymmetricLinear");
    }
    void OnWaveformSymmetricDecibel() override { calls.push_back("OnWaveformSymmetricDecibel"); }
    void OnUpdateWaveformSymmetricDecibel(QAction*) override
    {
        calls.push_back("OnUpdateWaveformSymmetricDecibel");
    }
    void OnWaveformSkylineLinear() override { calls.push_back("OnWaveformSkylineLinear"); }
    void OnUpdateWaveformSkylineLinear(QAction*) override
    {
        calls.push_back("OnUpdateWaveformSkylineLinear");
    }
    void OnWaveformSkylineDecibel() override { calls.push_back("OnWaveformSkylineDecibel"); }
    void OnUpdateWaveformSkylineDecibel(QAction*) override
    {
        calls.push_back("OnUpdateWaveformSkylineDecibel");
    }
    void OnViewHideAmplitudeScale() override { calls.push_back("OnViewHideAmplitudeScale"); }
    void OnShowStereoChannelsSeparately() override { calls.push_back("OnShowStereoChannelsSeparately"); }
    void OnUpdateShowStereoChannelsSeparately(QAction*) override
    {
        calls.push_back("OnUpdateShowStereoChannelsSeparately");
    }
    // The channel commands receive no channel number, so the log tells which kind was picked but
    // not for which channel.
    void OnChannelIsAudio() override { calls.push_back("OnChannelIsAudio"); }
    void OnUpdateChannelIsAudio(QAction*) override { calls.push_back("OnUpdateChannelIsAudio"); }
    void OnChannelIsEgg() override { calls.push_back("OnChannelIsEgg"); }
    void OnUpdateChannelIsEgg(QAction*) override { calls.push_back("OnUpdateChannelIsEgg"); }
    // No track is hidden or counted here, so OnShowAllHiddenTracks can be recorded without any
    // earlier hide.
    void OnHideThisTrack() override { calls.push_back("OnHideThisTrack"); }
    void OnUpdateHideThisTrack(QAction*) override { calls.push_back("OnUpdateHideThisTrack"); }
    void OnAlignThisTrack() override { calls.push_back("OnAlignThisTrack"); }
    void OnUpdateAlignThisTrack(QAction*) override { calls.push_back("OnUpdateAlignThisTrack"); }
    void OnShowAllHiddenTracks() override { calls.push_back("OnShowAllHiddenTracks"); }
    void OnUpdateShowAllHiddenTracks(QAction*) override { calls.push_back("OnUpdateShowAllHiddenTracks"); }
    // The object removes nothing and stays usable afterwards, so later commands continue to append
    // to the same log.
    void OnRemoveSecondaryAudioTrack() override { calls.push_back("OnRemoveSecondaryAudioTrack"); }
    void OnUpdateRemoveSecondaryAudioTrack(QAction*) override
    {
        calls.push_back("OnUpdateRemoveSecondaryAudioTrack");
    }
};
