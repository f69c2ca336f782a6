#pragma once

#include "Analysis/Display/WaveViewInput.h"

// The time ruler's own request record: a plain value behind the wave input interface. Its frame
// range is the window's view range. Threads: main thread only.
class RulerWaveInput : public WaveViewInput {
public:
    int updateLevel() const override { return m_updateLevel; }
    void setUpdateLevel(int level) override { m_updateLevel = level; }
    void requestUpdate(int level) override;
    FrameRange frameRange() const override { return m_range; }
    void setFrameRange(const FrameRange& range) override;
    int32_t width() const override { return m_width; }
    void setWidth(int32_t pixels) { m_width = pixels; }
    int32_t columns() const override { return m_columns; }
    // The ruler keeps no margin: columns = min(width, count).
    void setColumns(int32_t count, bool reserve, bool linked) override;
    void commit(const FrameRange& range, int32_t columns) override;
    WaveDisplayGeometry geometry() const override { return m_geometry; }
    void setGeometry(const WaveDisplayGeometry& geometry) override { m_geometry = geometry; }

private:
    int m_updateLevel = 0;
    FrameRange m_range;
    int32_t m_width = 0;
    int32_t m_columns = 0;
    WaveDisplayGeometry m_geometry;
};
