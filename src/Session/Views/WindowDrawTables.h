#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Spectrum/FreqViewDrawTables.h"
#include "Analysis/Spectrum/SpectrogramScreenParams.h"

#include <cstdint>
#include <map>

// A window's frequency axes and its draw tables: its own table for the window's sample rate, and
// tables for other sample rates built on first request. Every change of an axis empties the
// cache. Main thread only; the tables handed out live until the next axis change or set-up.
class WindowDrawTables {
public:
    WindowDrawTables();

    // The set-up of the window's own table; builds that table and empties the cache.
    void setUp(const SpectrogramScreenParams& params);
    const SpectrogramScreenParams& setup() const { return m_setup; }
    const FreqViewDrawTables& drawTable(int32_t sampleRate);
    size_t cachedTableCount() const { return m_cache.size(); }

    const LinLogConverter& axis(int which) const { return m_axes[which == 1 ? 1 : 0]; }
    // Both axes take the settings of axis, each keeping its pixel size and display flag.
    void setFrequencyAxis(const LinLogConverter& axis);
    // Axis which, or both when which is 2 or more. The display flag is the axis's inverted flag.
    void setFrequencyAxisPixels(int pixels, bool flag, int which);
    void setFrequencyAxisFlags(bool flag0, bool flag1);

private:
    SpectrogramScreenParams m_setup;
    FreqViewDrawTables m_own;
    std::map<int32_t, FreqViewDrawTables> m_cache;
    LinLogConverter m_axes[2];
};
