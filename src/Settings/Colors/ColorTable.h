#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Colors/ColorWords.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

// The 106 named user-interface colours and line widths, addressed by entry
// number (ColorTableEntries). Two process-wide tables: the built-in defaults
// and the current table (the colour scheme with the gradient's linked colours
// laid over it). Both are created on first use (thread-safe); afterwards they
// are read from any thread and changed only on the main thread.
class ColorTable : public QObject {
    Q_OBJECT

public:
    static constexpr int numEntries = 106;
    static constexpr uint32_t unsetColor = 0x1000000;

    // Entry numbers of the colours that code addresses by name.
    enum Id : int {
        Selected = 1,
        Playing = 2,
        PlaybackPositionLine = 3,
        TimeCursorLine = 4,
        SelectionLine = 5,
        Background = 7,
        EmptyBackground = 8,
        SelectedBackground = 9,
        TemperedLine = 10,
        SpectrumLine = 11,
        SpectrumFill = 12,
        UnfilteredSpectrumLine = 13,
        AverageSpectrumLine = 14,
        PitchLine = 15,
        PitchText = 16,
        ReferencePitchLine = 17,
        IntensityLine = 18,
        MeanPitchLine = 19,
        PeaksLine = 20,
        ResonanceCurveLine = 21,
        SmoothedCurveLine = 22,
        OszillogramLine = 24,
        OszillogramLineMuted = 25,
        TimeRulerMinMax = 26,
        TimeRulerRMS = 27,
        WaveViewMinMax = 28,
        WaveViewRMS = 29,
        TimeRulerBackground = 30,
        WaveformBackground = 31,
        RangeOvertone = 33,
        RangeVoice = 34,
        StaffViewBackground = 35,
        StaffViewFont = 36,
        StaffViewFont2 = 37,
        LabelBackground = 39,
        FundamentalLabelBackground = 40,
        LabelText = 41,
        NormalLine = 42,
        OctaveLine = 43,
        MatchingLine = 44,
        SizerHandleFill = 45,
        ActiveHandleFill = 46,
        SizerHandleFrame = 47,
        NoteBoundary = 48,
        HighlightedNoteBoundary = 49,
        RulerLine = 51,
        ResonanceLine = 52,
        FrequencyFilterFrameLine = 53,
        DisabledFrequencyFilter = 54,
        FileMarkerText = 56,
        AutomaticMarkerColors = 57,
        AutoMarker = 58,
        AutoMarkerEdgeLine = 59,
        PointMarker = 60,
        PointMarkerEdgeLine = 61,
        RangeMarker = 62,
        RangeMarkerEdgeLine = 63,
        SelectedMarkerEdgeLine = 64,
        MarkerViewGroupText = 66,
        MarkerViewGroupTextDark = 67,
        ScaleBackground = 69,
        SelectedScaleBackground = 70,
        ScaleFont = 71,
        ScaleTicks = 72,
        ScaleCenterLine = 73,
        TimeRangeSlider = 74,
        WindowDivider = 75,
        VowelChartBackground = 77,
        VowelChartInvalidBackground = 78,
        VowelBackground = 79,
        CursorLine = 80,
        WhiteKeys = 82,
        BlackKeys = 83,
        KeyText = 84,
        VibratoRateLine = 86,
        VibratoExtentLine = 87,
        ShortTermAudioEggBackground = 89,
        EggAndAudioLine = 90,
        DerivativeLine = 91,
        DEggMinimumLine = 92,
        DEggMaximumLine = 93,
        MeasurementLine = 94,
        CriterionLevelLine = 95,
        EggHistoryBackground = 97,
        CqHistoryLine = 98,
        DEggMinimumHistoryLine = 99,
        DEggMaximumHistoryLine = 100,
        NoteComboLow = 102,
        NoteComboHigh = 103,
        ImageExportArea = 105,
    };

    // One table. A full table holds a value for every entry; a linked table
    // holds only overrides, the others unset.
    class ColorTableInstance : public LoadableFromXML {
    public:
        ColorTableInstance(bool linked, bool fromDefaults);
        ~ColorTableInstance() override;

        // Reads "Color" children; entries not mentioned keep their reset
        // values (unset, or the defaults).
        void readFromElement(const XmlElement& element) override;
        void writeToElement(XmlElement& element) const override;
        std::string elementName() const override;

        void resetToDefaults(bool fromDefaults);

        QColor getQColor(int id) const;
        void setColor(int id, uint32_t word);
        // Returns the colour's alpha.
        int setQColor(int id, const QColor& color);
        void setLineWidth(int id, float width);

        // Keeps the source's entries that differ from the default table,
        // leaving the others unset.
        void keepDifferencesFromDefaults(const ColorTableInstance& source);

        uint32_t color(int id) const { return m_colors[id]; }
        uint32_t flags(int id) const { return m_flags[id]; }
        float lineWidth(int id) const { return m_widths[id]; }
        bool isLinked() const { return m_linked; }
        bool isSet(int id) const { return m_colors[id] != unsetColor; }

    private:
        friend class ColorTable;

        std::array<uint32_t, numEntries> m_colors {};
        std::array<uint32_t, numEntries> m_flags {};
        std::array<float, numEntries> m_widths {};
        bool m_linked;
    };

    static ColorTableInstance& instance();
    static const ColorTableInstance& defaultInstance();

    static uint32_t getColorRgb(int id);
    static uint32_t getColorWithAlpha(int id);
    static QColor getQColor(int id);
    static RgbaF getRgbaF(const ColorTableInstance& table, int id);
    static bool isSwitchOn(int id);
    static bool hasLineWidth(int id);
    static float getLineWidth(int id);
    static float getScaledLineWidth(int id);
    static QString displayName(int id);
    static bool isCustomizable(int id);

    // The current table becomes the scheme's table with the set colours of
    // the linked table over it (the linked widths are not applied).
    static void applySchemeColors(const ColorTableInstance& scheme, const ColorTableInstance& linked);

    static QColor toQColor(uint32_t word);
};
