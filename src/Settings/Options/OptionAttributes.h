#pragma once

#include <string>

namespace Options {

// The attributes of the settings element "Options" with their defaults, as
// plain fields of the main option set (KalventGraphOptions), which gives them
// their groups, read rules and XML form.
struct OptionAttributes {
    static constexpr const char* kDefaultFileExtensions[5] = { "wav", "flac", "mp3", "ogg", "mp4" };

    unsigned analyzerDisplayMode = 2;
    bool drawAmbitus = true;
    bool drawTransparentSliders = false;
    int sliderTransparencyValue = 80;
    int ambitusViewTransparency = 80;
    int snapMode = 2;
    bool remoteControlSingleSlider = false;
    bool pianoSetsActiveSlider = true;
    bool drawTempered = true;
    int frequencyBackgroundLineTypeLin = 1;
    int frequencyBackgroundLineTypeLog = 0;
    double frequencyBackgroundLineSpacing = 1000.0;
    double drawDecibelLines = 10.0;
    int minSelectionSizePx = 3;
    int toolbarIconSize = 2;
    int iconTheme = 2;
    bool toolbarsFloatable = false;
    bool showContextMenuTitles = true;
    bool showSpectrogramOrientation = false;
    bool showTouchGestureHelp = true;
    bool enableDirectionalPinch = true;
    int pinchSensitivityPercent = 100;
    bool enableSoundGeneratorTransparency = false;
    int soundGeneratorTransparency = 50;
    double soundGeneratorScaleFactor = 0.77;
    bool lockSelection2 = true;
    bool enableHoverCursor = false;
    bool enableHoverSpectrum = false;
    bool syncLTASwithSelection = false;
    bool loopSelection = true;
    bool loopEntireFile = true;
    bool startPlaybackOnGenerate = true;
    int fadeInOutTimeMs2 = 50;
    double playbackSpeed = 1.0;
    double lastCustomPlaybackSpeed = 1.0;
    bool useTimeStretchPlayback = true;
    bool disableSleepWhileRecording = true;
    bool useCurrentPeakAsColorMapTop = true;
    bool showOscilloscopeWhileRecording = true;
    int scrollType = 0;
    int initialTimeRangeSeconds = 10;
    bool reopenAtLastTimeRange = true;
    double fixedTimelineRangeSeconds = 0.0;
    int initialNumSliders = 0;
    bool playSlidersInStereo = true;
    int lastOptionsPage = 0;
    int optionsPageExpansion = 0;
    int activeRecordingSettingsTab = 0;
    int activeNavigationSettingsTab = 0;
    int activeColorSchemeTab = 0;
    int activeAnalyzerViewTab = 0;
    int activeToneGeneratorTab = 0;
    int activeAnalysisViewTab = 0;
    int analysisViewUpdatesPerSecond = 10;
    int analysisViewShowFullSpectrumRange = 0;
    bool expandEditMarkerPanel = false;
    int logLevel3 = 3;
    bool measurePerformance = false;
    int hideKeysThatDontFit = 1;
    bool reopenLastSession = true;
    bool autoShowVideoOnRecord = true;
    bool videoHardwareDecoding = true;
    bool highlightCachedVideoFrames = false;
    int numCachedConvertedFiles = 25;
    bool enableLevelMeter = true;
    int levelMeterRange = 48;
    int levelMeterUpdateFreq = 10;
    int levelPeakHistorySecs = 2;
    bool normalizeStereoSeparately = false;
    double maxAmplitude = 1.0;
    double normalizeToDB = -0.5;
    double dbFloor = -60.0;
    double dbRange = 55.0;
    bool showAdvancedAnalyzerSettings = false;
    bool showAdvancedRecordingSettings = false;
    bool showFrequencyCursor = true;
    bool showPlaybackCursor = true;
    bool showTimeCursor = true;
    bool showTimeRangeCrosshair = false;
    bool showIntensityCursor = true;
    bool autoCheckUpdates = true;
    bool useVideo = false;
    int numUndoSteps = 50;
    double vowelChartF1Min = 200.0;
    double vowelChartF1Max = 1200.0;
    double vowelChartF2Min = 400.0;
    double vowelChartF2Max = 3000.0;
    bool vowelChartIsLog = true;
    bool vowelChartLockAspectRatio = false;
    bool vowelChartControlRulers = true;
    bool vowelChartControlFilters = false;
    bool vowelChartShowResonanceMatrix = true;
    bool vowelChartHarmonicVowels = false;
    bool vowelChartShowNoteNames = true;
    bool vowelChartPlayVowels = true;
    bool vowelChartShowControlPanel = true;
    double vowelChartPlayFundamental = 75.0;
    std::string vowelChartProfile;
    bool syncRulersAcrossWindows = false;
    int defaultFileFormat = 1; // index into kDefaultFileExtensions
    int mp3PresetMode = 2;
    double oggQuality = 0.6;
    int midiExport = 1;
    bool midiExportRoundToPianoNotes = false;
    bool showExportedFilesInExplorer = true;
    bool saveExportProfile = false;
    double insertSilenceLength = 10.0;
    double insertSilenceAfterTake = 0.5;
    int clearRecordingTimeS = 0;
    bool autoStartRecording = false;
    bool closeFilesWithoutConfirmation = false;
    bool autoPasteWeblinks = false;
    std::string defaultRecordingFolder; // UTF-8
    std::string lameDllPath;
    bool playSignalWhileRecording = false;
    double signalFrequency = 15.0;
    double signalPhaseRatio = 0.5;
    int frequencyFilterSize = 4096;
    int filterListContent = 7;
};

} // namespace Options
