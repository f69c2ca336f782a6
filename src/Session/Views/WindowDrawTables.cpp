/*
 * Keeps one set-up from which the tables for all sample rates derive, so setUp has to come before
 * drawTable. Axis changes reach both converters or a chosen one.
 */
#include "Session/Views/WindowDrawTables.h"

WindowDrawTables::WindowDrawTables()
    : m_axes { LinLogConverter(1.0), LinLogConverter(1.0) }
{
}

void WindowDrawTables::setUp(const SpectrogramScreenParams& params)
{
    m_setup = params;
    m_own.initializeDrawTables(m_setup);
    m_cache.clear();
}

const FreqViewDrawTables& WindowDrawTables::drawTable(int32_t sampleRate)
{
    if (sampleRate == static_cast<int32_t>(m_setup.sampleRate))
        return m_own;
    // Tables stay cached by rate, so a repeated request costs one lookup.
    const auto found = m_cache.find(sampleRate);
    if (found != m_cache.end())
        return found->second;
    SpectrogramScreenParams params = m_setup;
    params.sampleRate = sampleRate;
    // Adding to a std::map moves no existing entry, so references handed out earlier stay valid
    // while further rates are added.
    FreqViewDrawTables& table = m_cache[sampleRate];
    table.initializeDrawTables(params);
    return table;
}

void WindowDrawTables::setFrequencyAxis(const LinLogConverter& axis)
{
    for (LinLogConverter& own : m_axes)
        own.assignKeepingPixels(axis);
    m_cache.clear();
}

void WindowDrawTables::setFrequencyAxisPixels(int pixels, bool flag, int which)
{
    for (int i = 0; i < 2; ++i) {
        if (which >= 2 || which == i) {
            m_axes[i].setPixelSize(pixels);
            m_axes[i].setInverted(flag);
        }
    }
    m_cache.clear();
}

void WindowDrawTables::setFrequencyAxisFlags(bool flag0, bool flag1)
{
    m_axes[0].setInverted(flag0);
    m_axes[1].setInverted(flag1);
    m_cache.clear();
}
