#pragma once

#include <QString>

#include <cstdarg>
#include <cstdint>
#include <string>

// The process-wide table of the numbered user-interface texts and the
// translation of built-in content names. Code far from the user interface
// depends on this interface alone; the application's implementation is
// StringTableQt. Exactly one table is current at a time; callers fetch it with
// instance() at each use and keep no pointer of their own.
//
// Formatting operations take printf-style arguments with the rules of
// QString::vasprintf ("%s" takes NUL-terminated UTF-8). Their output comes by
// pointer (never null), as the parameter before the arguments cannot be a
// reference.
//
// Threads: constructed, refilled and destroyed on the main thread; readers on
// other threads rely on no refill running at the same time.
class StringTable {
public:
    // The numbers of the texts; a number never changes its meaning.
    enum StringID : uint32_t {
        Mono = 0,
        Stereo = 1,
        ChannelCount = 2,
        Seconds = 3,
        Minutes = 4,
        Hours = 5,
        TimeRemaining = 6,
        MB = 7,
        GB = 8,
        HoursAndMinutes = 9,
        OneHourAndMinutes = 10,
        MinutesCount = 11,
        N16Bit = 12,
        N24Bit = 13,
        N32BitInteger = 14,
        N32BitFloat = 15,
        DeleteRange = 16,
        CropTo = 17,
        CropSegmentsToInitial = 18,
        CutRange = 19,
        CopyRange = 20,
        PasteAt = 21,
        PasteOver = 22,
        PasteOverlayItems = 23,
        RecordRange = 24,
        TakeNumber = 25,
        Silence = 26,
        Reverse = 27,
        Normalize = 28,
        ApplySpectralFilter = 29,
        FadeIn = 30,
        FadeOut = 31,
        InsertSilenceAt = 32,
        InsertGeneratedSoundAt = 33,
        InsertingGeneratedSound = 34,
        SoundNumber = 35,
        AddSecondAudioTrack = 36,
        RemoveAddedAudioTrack = 37,
        AdjustTrackOffset = 38,
        NormalizingSound = 39,
        ChangeMarkerText = 40,
        AddNewMarker = 41,
        DeleteSelectedMarkers = 42,
        MergeSelectedMarkers = 43,
        AddMarkersFromSelectedSliders = 44,
        InsertNoteSlider = 45,
        DeleteNoteSlider = 46,
        DeleteSelectedNoteSliders = 47,
        ChangeNoteSliderFrequency = 48,
        MoveNoteSlider = 49,
        ResizeNoteSlider = 50,
        SpaceNoteSlidersEvenly = 51,
        ChangeNumberOfOvertones = 52,
        ChangeNumberOfUndertones = 53,
        CreateNoteSlidersFromAnalysis = 54,
        LoadNoteSliderLayout = 55,
        ImportMIDIFileAsNotes = 56,
        CannotPasteBetweenFilesWith = 57,
        ThereIsNotEnoughDisplay = 58,
        TheTargetFileCouldNot = 59,
        AccessToMicrophoneDenied = 60,
        CannotOpenFileBecauseIt = 61,
        FilesWithMoreThanTwo = 62,
        TheFileTsyMetaDataDbIs = 63,
        FileDoesNotExist = 64,
        LoadingFileIntoMemory = 65,
        EncodingCompressedFile = 66,
        CannotStartPlaybackBecauseThere = 67,
        CannotRecordBecauseThereAre = 68,
        DownloadingVideo = 69,
        WritingFileContentsToDisk = 70,
        DecodingCompressedFile = 71,
        LoadingPeakData = 72,
        BuildPitchCache = 73,
        FrequencyScaleDescription = 74,
        ImportedProfile = 75,
        ManyComponents = 76,
        FrequencyScale = 77,
        TimeZoom = 78,
        AnalyzerView = 79,
        InnerWindowLayout = 80,
        Toolbars = 81,
        AllUserSettings = 82,
        SpectrumColormap = 83,
        FontsAndColors = 84,
        KeyboardShortcuts = 85,
        SliderSettings = 86,
        SliderLayout = 87,
        RulersAndFilters = 88,
        AnalyzerSettings = 89,
        FundamentalRanges = 90,
        StatisticsPanel = 91,
        OuterWindowLayout = 92,
        PointerAndSelection = 93,
        Frequency = 94,
        Intensity = 95,
        Note = 96,
        NoMIDIInput = 97,
        NoMIDIOutput = 98,
        Pitch = 99,
        Cursor = 100,
        Spectrum = 101,
        Spectrogram = 102,
        SpectrumSmoothed = 103,
        LTAS = 104,
        LTASSmoothed = 105,
        MarkerNamed = 106,
        MarkerNamedSmoothed = 107,
        SpectralPeaks = 108,
        Harmonics = 109,
        MarkedFrequencies = 110,
        TimePosition = 111,
        Selection = 112,
        SelectionLength = 113,
        SelectionPeriod = 114,
        LongTermAverageSpectrumOf = 115,
        PlanetaryTone = 116,
        ChannelMono = 117,
        ChannelStereo = 118,
        MixedStereo = 119,
        LeftStereoChannel = 120,
        RightStereoChannel = 121,
        AudioLeftEGGRight = 122,
        EGGLeftAudioRight = 123,
        DisplayNumbered = 124,
        RecordNumbered = 125,
        SelectTempFolder = 126,
        TheSelectedTempFolderDoes = 127,
        CouldNotCreateTheFolder = 128,
        TheSelectedRecordingFormatIs = 129,
        PureSineWave = 130,
        Rectangle = 131,
        Hamming = 132,
        Hann = 133,
        Blackman = 134,
        Nuttall = 135,
        BlackmanNuttall = 136,
        BlackmanHarris = 137,
        Bartlett = 138,
        DolphChebyshev = 139,
        FlatTop = 140,
        HannPoisson = 141,
        Gaussian = 142,
        PointsPerTransform = 143,
        MsSamples = 144,
        HelmholtzC2CCC5 = 145,
        ScientificC0C7ConcertA = 146,
        PianoWith88KeysA1 = 147,
        SolfegeDoReMiFa = 148,
        Display = 149,
        Waveform = 150,
        WaveformUsesDecibel = 151,
        UseSymmetricWaveform = 152,
        Scales = 153,
        UseVerticalScaleLabels = 154,
        ShowOnlyScaleUnitsSuch = 155,
        Markers = 156,
        DrawMarkerHeadsOnTimeline = 157,
        ShowMarkersAboveSpectrogram = 158,
        InitialTimeRangeInSeconds = 159,
        FixedTimelineRangeInMinutes = 160,
        InitialNumberOfNoteSliders = 161,
        ShowTimelineOnTop = 162,
        DecibelDistanceForBackgroundLines = 163,
        DecibelRangeOfNormalizedSpectrum = 164,
        Recording = 165,
        InsertSilenceAfterEachTake = 166,
        AutomaticallyStartRecordingWhenProgram = 167,
        ClearRecordingAfterThisMany = 168,
        SignalGenerator = 169,
        PlaySignalWhileRecording = 170,
        WaveOutputDevice = 171,
        FrequencyHz = 172,
        SignalPhaseRatio = 173,
        CursorLines = 174,
        ShowTimeCursorLine = 175,
        ShowPlaybackCursorLine = 176,
        ShowFrequencyCursorLine = 177,
        ShowIntensityCursorLine = 178,
        ShowTimeRangeOnCrosshair = 179,
        VowelChart = 180,
        FR1MinHz = 181,
        FR1MaxHz = 182,
        FR2MinHz = 183,
        FR2MaxHz = 184,
        ShowHarmonicVowels = 185,
        AudioPerformance = 186,
        EnableWASAPIAudioAPI = 187,
        RecordingLatencyMs = 188,
        FilePlaybackLatencyMs = 189,
        FadeInOutDurationMs = 190,
        SoundGenerator = 191,
        PlaybackLatencyMs = 192,
        System = 193,
        ReopenLastSessionAtStartup = 194,
        NumberOfUncompressedFilesTo = 195,
        AutomaticallyCheckForUpdates = 196,
        InputLevelMeter = 197,
        EnableMonitoring = 198,
        DisplayedRangeInDB = 199,
        MaxUpdatesPerSecond = 200,
        PeakHistorySeconds = 201,
        Fonts = 202,
        Colors = 203,
        Category = 204,
        DisplaySingingVoiceRanges = 205,
        DisplayStaffLinesAndClef = 206,
        CentRadius = 207,
        RepeatAllOctaves = 208,
        ShowCentDistanceOnSlider = 209,
        Color = 210,
        PeriodPlusOctave = 211,
        Octave = 212,
        Description = 213,
        TheKeyboardShortcutIsAlready = 214,
        SavingFile = 215,
        OpeningFile = 216,
        NoSpectralPeaksFound = 217,
        UpdatesSecondMsSamples = 218,
        InternalSoftwareSynthesizer = 219,
        FileIsEmpty = 220,
        PleaseChangeTheChannelDisplay = 221,
        NotAvailable = 222,
        PitchReadout = 223,
        MeanPitch = 224,
        MeanPitchAtPos = 225,
        MeanVibratoRate = 226,
        MeanVibratoExtent = 227,
        VibratoRate = 228,
        VibratoExtent = 229,
        VibratoJitter = 230,
        VibratoShimmer = 231,
    };
    static constexpr uint32_t kCount = 232;

    virtual void getStdString(uint32_t id, std::string& out) = 0;
    virtual void formatStdString(uint32_t id, std::string* out, ...) = 0;
    virtual void formatString(uint32_t id, QString* out, ...) = 0;
    virtual std::string translateContentName(const std::string& name) = 0;
    virtual void getStringInto(uint32_t id, QString& out) = 0;
    virtual QString getString(uint32_t id) const = 0;
    virtual void reloadStrings() = 0;

    // The current table, or nullptr before one is constructed and after it is
    // destroyed.
    static StringTable* instance();
    // The current table's getString of the number; empty without a table.
    static QString stringById(uint32_t id);
    // The current table's text of the number formatted with the arguments;
    // empty without a table.
    static QString formatById(uint32_t id, ...);

    // The English source text of a number; empty for a number outside the
    // catalogue.
    static const char* sourceText(uint32_t id);

protected:
    StringTable() = default;
    // Not virtual: an implementation is destroyed through its own type.
    ~StringTable() = default;
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    // Implementations register and unregister themselves.
    static void setInstance(StringTable* table);
    // Formats the UTF-8 form of the text as printf does with the arguments.
    static QString vformat(const QString& text, va_list arguments);
};
