/*
 * Computes the size a scale will need from the options, the font and the label widths of its axis
 * kinds. Its formulas match those of ScaleWindow, so a change to one belongs in both or layout and
 * window disagree. Label widths are measured on demand and kept until update or a new title table
 * discards them.
 */
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Axes/AxisTitleTable.h"

#include <algorithm>
#include <cmath>

namespace {

const Options::WindowLayout& layout()
{
    return Options::KalventGraphOptions::global().windowLayout;
}

} // namespace

ScaleWindowSizeCalculator::ScaleWindowSizeCalculator(int kind)
    : tickPainter(&axisMapping, nullptr, true)
{
    tickPainter.axisKind = kind;
    // Runs after the kind is set; the class name makes plain that derived versions do not run yet.
    ScaleWindowSizeCalculator::update();
}

void ScaleWindowSizeCalculator::update()
{
    verticalText = layout().useVerticalScaleText;
    tickPainter.unitOnlyTitle = layout().hideScaleLabels;
    tickPainter.updateFont();
    m_fontHeight = tickPainter.measureFontHeight();
    m_measured[0] = m_measured[1] = -1;
}

void ScaleWindowSizeCalculator::followScale()
{
    if (tickPainter.scaleChanged())
        update();
}

int ScaleWindowSizeCalculator::fontHeight()
{
    followScale();
    return m_fontHeight;
}

int ScaleWindowSizeCalculator::maxRequiredSize(bool unitOnly)
{
    followScale();
    const unsigned generation = axisTitleTable(false).generation;
    // New titles may have other widths, so both cached sizes go, not just the one asked for.
    if (generation != m_measuredGeneration) {
        m_measured[0] = m_measured[1] = -1;
        m_measuredGeneration = generation;
    }
    int32_t& measured = m_measured[unitOnly ? 1 : 0];
    if (measured >= 0)
        return measured;
    int size = tickPainter.requiredSizeForKind(unitOnly, tickPainter.axisKind);
    // The widest kind decides: sizes 48 and 55 give 55, so switching between the kinds does not
    // change the space needed.
    for (int kind : extraKinds)
        size = std::max(size, tickPainter.requiredSizeForKind(unitOnly, kind));
    measured = size;
    return size;
}

int ScaleWindowSizeCalculator::requiredThickness(bool compact)
{
    followScale();
    if (!horizontal && !compact && !verticalText)
        return maxRequiredSize(layout().hideScaleLabels);
    return ScaleTickPainter::tickBandThickness() + m_fontHeight;
}

int ScaleWindowSizeCalculator::requiredLabelExtent(bool compact)
{
    followScale();
    if (!compact && !verticalText)
        return maxRequiredSize(layout().hideScaleLabels);
    return int(std::round(1.5 * m_fontHeight));
}

AmplitudeScaleWindowSizeCalculator::AmplitudeScaleWindowSizeCalculator()
    : ScaleWindowSizeCalculator(6)
{
    // The base constructor ran only its own update, so the choice between kinds 4 and 6 is made
    // here.
    AmplitudeScaleWindowSizeCalculator::update();
}

void AmplitudeScaleWindowSizeCalculator::update()
{
    ScaleWindowSizeCalculator::update();
    // The kind changes after the base forgot its measures; they are taken anew on first use.
    tickPainter.axisKind = layout().waveformUseDB ? 4 : 6;
}

CQHistoryScaleSizeCalculator::CQHistoryScaleSizeCalculator()
    : ScaleWindowSizeCalculator(11)
{
    extraKinds = { 12 };
    ScaleWindowSizeCalculator::update();
}
