/*
 * Derives seven pixel sizes from the user-interface scale and the frame line width, and keeps them
 * in one shared object. A later change of either source shows only after reinit runs again.
 */
#include "Analysis/Filters/FrequencyFilterMetrics.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Colors/ColorTable.h"

FrequencyFilterMetrics::FrequencyFilterMetrics()
{
    reinit();
}

FrequencyFilterMetrics& FrequencyFilterMetrics::instance()
{
    static FrequencyFilterMetrics metrics;
    return metrics;
}

void FrequencyFilterMetrics::reinit()
{
    const double s = CDPI::uiScaleFactor;
    const double w = ColorTable::getScaledLineWidth(ColorTable::FrequencyFilterFrameLine);
    m_lineWidth = w;
    m_sliderLineWidth = 1.3 * s;
    m_sliderOverhang = 1.5 * s;
    m_highlightLineWidth = 1.5 * w;
    m_tickHalfLength = 5.0 * s;
    m_markSpacing = 2.0 * s;
    m_gripReach = 10.0 * s;
}
