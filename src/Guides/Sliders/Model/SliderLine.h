#pragma once

#include "Audio/Midi/ToneSelection.h"
#include "Guides/Sliders/Geometry/SliderDisplayMapping.h"
#include "Guides/Sliders/Model/SliderSnapshotEntry.h"
#include "Settings/Guides/Line.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

class DeviceContext;
struct SliderHarmonicRef;

namespace Xml {
class Element;
}

// One note slider: a fundamental with a number of overtones (multiples) and undertones
// (fractions), its extent along the slider axis, its label overrides, its selected harmonics and
// the drawn Line of each harmonic, rebuilt lazily when the slider changes.
//
// Harmonic number n names a line: 0 the fundamental, n > 0 the overtone at f x (n + 1), n < 0
// the undertone at f / (1 - n). Counts are kept within 0..kMaxHarmonics.
//
// Threads: main thread only. A value record; Line pointers into it die at the next rebuild.
class SliderLine {
public:
    // Counts beyond this are clamped: they would build millions of lines, and tone ids of
    // neighbouring sliders (1000 apart) would collide.
    static constexpr int32_t kMaxHarmonics = 999;
    static constexpr int32_t kNoFocus = INT32_MAX;
    // The farthest begin or end read from a file (seconds of a timeline, columns of pinned
    // sliders); farther ones are brought back to it.
    static constexpr float kMaxPosition = 1.0e7f;
    // Bit of labelOverrides that marks a slider with its own label format.
    static constexpr uint32_t kOwnFormatBit = 0x40;

    enum LabelOption : int {
        LabelsOn = 0,
        ShowNoteName = 1,
        ShowFrequency = 2,
        HideMiddleLabels = 3,
        ShowHarmonicNumber = 4,
        DrawOnlyUndertoneOctaves = 5,
    };

    SliderLine();

    void reset();

    // Frequencies and counts: each marks the lines dirty, none rebuilds them.
    void setFrequency(bool snap, float f);
    void setFrequencyFromOvertone(int n, bool snap, float g);
    void setFrequencyFromUndertone(int n, bool snap, float g);
    void setNumOvertones(int n);
    void setNumUndertones(int n);
    void clearOvertones() { setNumOvertones(0); }
    void clearUndertones() { setNumUndertones(0); }
    void setOvertonesUpTo(float fmax);
    void setUndertonesDownTo(float fmin);
    // The deepest undertone (or, without undertones, the top of two or more overtones) becomes
    // the fundamental. The lines must be current.
    void invertSeries();

    float topOvertoneFrequency() const { return frequency * static_cast<float>(numOvertones + 1); }
    float lowestUndertoneFrequency() const { return frequency / static_cast<float>(numUndertones + 1); }
    float lowestFrequency() const;
    Line* lineForHarmonic(int n);
    const Line* lineForHarmonic(int n) const;

    // Per-slider label options: option k is overridden when bit 2k is set, its value is bit 2k+1.
    void setLabelOverrides(bool o0, bool o1, bool o2, bool o3, bool o4, bool o5);
    void clearLabelOverrides() { labelOverrides = 0; }
    bool resolveOption(int k, bool documentValue) const;

    void setHarmonicSelected(Line& line, bool on);
    void clearSelection();
    void clearMatching();
    void clearSoundingStamps();
    void collectMatchingLines(std::vector<Line*>& out);
    // "Normal Line", and the label background (ambitus colour with range and cents when the
    // current voice-range set's display mode is not 0).
    uint32_t lineColors(int& rangeIndex, float& rangeCents, uint32_t& labelBackground, bool fundamental,
        float f) const;

    void collectSelectedTones(int sliderIndex, std::vector<ToneSelection>& out) const;
    // Side 1 (left) when the centre of the extent lies in the left half, else 2.
    int toneSide() const;

    void buildLines(bool labelsOn, bool showNoteName, bool showFrequency, bool hideMiddleLabels,
        bool showHarmonicNumber, bool drawOnlyUndertoneOctaves);
    // The options the reader and snapshots build with.
    void buildPlainLines();

    void readElement(const Xml::Element& element);
    void writeElement(Xml::Element& element, bool omitEnd) const;
    void toSnapshotEntry(SliderSnapshotEntry& entry) const;
    void fromSnapshotEntry(const SliderSnapshotEntry& entry);

    // Geometry along the slider axis. The process-wide metrics (SliderMetrics) at the current
    // user-interface scale factor; called after every measurement of the screen.
    static void updateMetrics();
    void updateExtent(const SliderDisplayMapping& mapping);
    void extentToRange(const SliderDisplayMapping& mapping);
    void centerExtentAt(float x);
    void moveExtentTo(float x);
    // Pixel of an extent fraction along the context's slider axis.
    static int extentPixel(const DeviceContext& dc, double fraction);
    void hitEdge(const DeviceContext& dc, int coordinate);
    void dragEdgeTo(const SliderDisplayMapping& mapping, float x);
    SliderHarmonicRef nearestLine(const DeviceContext& dc, int coordinate, int sliderIndex);
    SliderHarmonicRef hitTest(const DeviceContext& dc, double fraction, const QPoint& point, int sliderIndex);

    // Drawing.
    void measureLabels(DeviceContext& dc, bool showNoteName, bool showFrequency);
    void layoutLinePositions(DeviceContext& dc);
    void drawLabels(DeviceContext& dc);
    void layoutHandles(DeviceContext& dc, float limitFrequency);

    std::vector<Line> overtoneLines; // [0] the fundamental, [k] overtone k
    std::vector<Line> undertoneLines; // [k] harmonic -(k + 1)
    std::vector<Line> previousLines;
    std::vector<int32_t> pendingHarmonics;
    std::vector<int32_t> drawnSelection;
    int32_t focusedLabelHarmonic = kNoFocus;
    int32_t lastFocusedLabelHarmonic = kNoFocus;
    std::vector<int32_t> selectedHarmonics; // ascending, no duplicates
    float frequency = 220.0f;
    int32_t numOvertones = 0;
    int32_t numUndertones = 0;
    float extentStart = 0.0f;
    float extentEnd = 0.0f;
    float begin = 0.0f;
    float end = 0.0f;
    QSize fullLabelSize;
    QSize middleLabelSize;
    std::array<QRect, 2> topHandleRect {};
    std::array<QRect, 2> bottomHandleRect {};
    std::array<QRect, 2> sizerRect {};
    std::array<QPoint, 2> sizerSpan {}; // start and end of the sizer along the slider axis
    // The drawn span along the slider axis in pixels (range selection by pixels).
    int32_t pixelStart = 0;
    int32_t pixelEnd = 0;
    uint32_t dragEdge = 0; // 0 none, 4 start edge, 5 end edge
    uint32_t handleFlags = 0; // 4 hovered, 8 top active, 16 bottom active, 32 sizer active
    uint32_t labelOverrides = 0;
    bool isSelected = false;
    bool linesDirty = true;

private:
    void appendLine(std::vector<Line>& list, int harmonic, float f, bool octave, bool middle,
        const std::array<bool, 6>& options, uint32_t octaveColor, uint32_t normalColor);
};
