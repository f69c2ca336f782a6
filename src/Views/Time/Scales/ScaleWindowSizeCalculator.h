#pragma once

// Answers a scale's size questions without a window: owns a tick painter set
// to one axis kind (and optionally further kinds whose labels the scale may
// show) and follows the scale font and the scale options. The graph view
// calls update on every customisation change; a calculator made before the
// UI scale factor was measured updates itself when next asked, and measures
// its labels again after the titles were translated anew.
//
// Threads: main thread only. Ownership: a plain value of its owner.

#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"
#include "Views/Time/Scales/ScaleWindowBase.h"

#include <cstdint>
#include <vector>

class ScaleWindowSizeCalculator : public ScaleWindowBase {
public:
    explicit ScaleWindowSizeCalculator(int kind);
    ScaleWindowSizeCalculator(const ScaleWindowSizeCalculator&) = delete;
    ScaleWindowSizeCalculator& operator=(const ScaleWindowSizeCalculator&) = delete;

    void setHorizontal(bool horizontal) override { this->horizontal = horizontal; }
    int requiredThickness(bool compact) override;
    int requiredLabelExtent(bool compact) override;
    // Re-reads the options and the font.
    virtual void update();
    void customUIChanged() { update(); }

    // The widest label size over the painter's kind and every extra kind.
    int maxRequiredSize(bool unitOnly);
    int maxRequiredSizeUnitOnly() { return maxRequiredSize(true); }

    bool isHorizontal() const { return horizontal; }
    int axisKind() const { return tickPainter.axisKind; }
    int fontHeight();

protected:
    bool horizontal = false;
    bool verticalText = false;
    int32_t m_fontHeight = 0;
    AxisMapping axisMapping;
    ScaleTickPainter tickPainter;
    std::vector<int32_t> extraKinds;

private:
    // Updates when the UI scale factor changed since the last update.
    void followScale();

    // maxRequiredSize by unit only, measured once per font, option change and title table
    // build; -1 until then.
    int32_t m_measured[2] = { -1, -1 };
    unsigned m_measuredGeneration = 0;
};

// The calculator of a waveform amplitude scale: axis kind 4 ("Intensity (dB)")
// while the waveform is shown in decibels, else 6 ("Amplitude").
class AmplitudeScaleWindowSizeCalculator : public ScaleWindowSizeCalculator {
public:
    AmplitudeScaleWindowSizeCalculator();
    void update() override;
};

// The calculator of the contact-quotient history scale (kinds 11 and 12).
class CQHistoryScaleSizeCalculator : public ScaleWindowSizeCalculator {
public:
    CQHistoryScaleSizeCalculator();
};
