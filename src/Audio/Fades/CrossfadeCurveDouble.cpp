/*
 * Tabulates the crossfade curve in double precision, recomputing it when the number of values
 * changes; zero or less leaves it empty.
 */
#include "Audio/Fades/CrossfadeCurveDouble.h"

#include "Audio/Fades/Crossfade.h"

void CrossfadeCurveDouble::setLength(int halfLength)
{
    m_halfLength = halfLength;
    const size_t count = 2 * static_cast<size_t>(halfLength > 0 ? halfLength : 0);
    if (count == m_values.size())
        return;
    m_values.resize(count);
    for (size_t i = 0; i < count; ++i)
        m_values[i] = Crossfade::curveValue(halfLength, static_cast<int>(i));
}
