#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Options {

// A voice-range set: frequency ranges (voice ranges, resonance regions,
// tones of astronomical periods) and how the ambitus view and the slider
// labels show them. The table keeps each set under its name; the views read
// only the process-wide active set.
//
// Threads: main thread only.
class AmbitusData : public LoadableFromXML {
public:
    class Range {
    public:
        Range() = default;
        // colorKind 2, no centre, period or octave; the display name is name.
        Range(const std::string& name, uint32_t customColor, int track, double outerStart, double innerStart,
            double innerEnd, double outerEnd);

        // customColor for kind 2, else "Range Overtone" (kind 0) or "Range Voice".
        uint32_t color() const;
        // A band of radius cents on either side of center.
        void setCenterRadius(double radius);
        // Display mode 2: center, transposedFrequency and customColor from
        // period and octave, then setCenterRadius.
        void computeFromPeriod(double radius);

        std::string name;
        std::string displayName;
        QString label;
        double outerStart = 0.0;
        double innerStart = 0.0;
        double innerEnd = 0.0;
        double outerEnd = 0.0;
        int colorKind = 0; // 0 overtone, 1 voice, 2 custom, 3 gradient, 4 no band
        uint32_t customColor = 0;
        uint32_t endColor = 0;
        double center = 0.0; // Hz
        double transposedFrequency = 0.0; // Hz, never stored
        double period = 0.0; // seconds for octave >= 1, else Hz
        int octave = 0;
        int track = -1; // negative: the range's position in the list
    };

    AmbitusData();
    ~AmbitusData() override;
    AmbitusData(const AmbitusData&) = default;
    AmbitusData& operator=(const AmbitusData&) = default;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    // Built-in sets are not written into the user's file.
    bool isWritable() const override { return !isDefault; }
    std::string elementName() const override { return "AmbitusData"; }

    // The flags, displayMode, centRadius and numTracks to their defaults and the
    // five built-in ranges; rangeBorder and the texts stay.
    void resetToBuiltIn();
    // Recomputes the ranges for the display mode; with adoptDisplayNames each
    // range's display name becomes its stored name.
    void update(bool adoptDisplayNames);
    void translateRangeNames();
    void translateTexts();
    // Returns the colour word of the frequency's spectral colour (also stored
    // in colour). Outside display mode 0 it also finds the nearest range: index
    // becomes -1, or the range within centRadius (reported only with
    // showCentDistOnLabels), with cents its signed distance folded into
    // (-600, 600); in mode 0 index and cents are left alone.
    uint32_t lookupFrequency(float frequency, int& index, float& cents, QColor& colour) const;
    void addRange(const Range& range) { ranges.push_back(range); }
    static std::string translatedText(const std::string& text);

    // The set the views and labels read, a copy of the table's chosen entry.
    static AmbitusData& active();

    std::vector<Range> ranges;
    std::string displayCategory;
    std::string displayDescription;
    std::string category;
    std::string description;
    int rangeBorder = 3;
    bool readOnly = true;
    bool isDefault = true;
    bool isVisible = true;
    bool displayVoiceRanges = true;
    bool displayNoteLines = true;
    bool showCentDistOnLabels = true;
    bool repeatAllOctaves = false;
    int displayMode = 0; // 0 limits, 1 center and centRadius, 2 period and octave
    double centRadius = 20.0; // cents
    int numTracks = -1; // negative: one column per range
};

} // namespace Options
