/*
 * Tabulates the crossfade curve, so that a fade multiplies by stored values instead of computing a
 * cosine for each frame.
 */
#include "Audio/Fades/CrossfadeCurve.h"

#include "Audio/Fades/Crossfade.h"

void CrossfadeCurve::setLength(int halfLength)
{
    m_halfLength = halfLength;
    // A half-length of 3 gives 6 values and 12 stereo floats; zero or less empties both tables.
    const size_t count = 2 * static_cast<size_t>(halfLength > 0 ? halfLength : 0);
    if (count == m_values.size())
        return;
    m_values.resize(count);
    m_stereo.resize(2 * count);
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<float>(Crossfade::curveValue(halfLength, static_cast<int>(i)));
        m_values[i] = value;
        m_stereo[2 * i] = value;
        m_stereo[2 * i + 1] = value;
    }
}

void CrossfadeCurve::reserve(int halfLength)
{
    const size_t count = 2 * static_cast<size_t>(halfLength > 0 ? halfLength : 0);
    m_values.reserve(count);
    m_stereo.reserve(2 * count);
}
