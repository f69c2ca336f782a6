#pragma once

#include "Analysis/Display/WaveViewInput.h"
#include "Views/Frequency/Request/AxisMapping.h"

// What a window's wave views show: the visible frames, the ring capacity and columns of the
// outputs, and the pending update level (0 everything, 1 the range, 4 nothing).
// Threads: main thread, and the render thread while the main thread is blocked in its
// synchronisation step.
class WaveViewModelInput : public WaveViewInput {
public:
    // Pixel sizes of the lane header from the user-interface scale.
    static int laneMargin();
    static int laneGap();

    WaveViewModelInput() = default;
    ~WaveViewModelInput() override = default;

    void markClean() { m_updateLevel = kNothingPending; }
    void setRangeAndColumns(const FrameRange& range, int32_t columns);
    void requestRangeUpdate();
    // False when range equals the stored one.
    bool changeFrameRange(const FrameRange& range);
    void setRingCapacity(int32_t columns);
    void setAvailableWidth(int32_t width, bool laneHeaderShown, bool wholeFramesPerColumn);
    // Never negative.
    int32_t frameAtPixel(int x) const;

    int32_t ringCapacity() const { return m_ringCapacity; }
    bool isLaneHeaderShown() const { return m_laneHeaderShown; }
    bool wholeFramesPerColumn() const { return m_wholeFramesPerColumn; }
    const AxisMapping& pixelMapping() const { return m_mapping; }
    void setPixelMapping(const AxisMapping& mapping) { m_mapping = mapping; }
    void setWidth(int32_t pixels) { m_width = pixels; }

    // WaveViewInput.
    int updateLevel() const override { return m_updateLevel; }
    void setUpdateLevel(int level) override { m_updateLevel = level; }
    void requestUpdate(int level) override;
    FrameRange frameRange() const override { return m_range; }
    void setFrameRange(const FrameRange& range) override { changeFrameRange(range); }
    int32_t width() const override { return m_width; }
    int32_t columns() const override { return m_columnCount; }
    // count is the width available; reserve shows the lane header.
    void setColumns(int32_t count, bool reserve, bool linked) override;
    void commit(const FrameRange& range, int32_t columns) override { setRangeAndColumns(range, columns); }
    WaveDisplayGeometry geometry() const override;
    void setGeometry(const WaveDisplayGeometry& geometry) override;

private:
    FrameRange m_range;
    int32_t m_ringCapacity = 0;
    int32_t m_columnCount = 0;
    bool m_laneHeaderShown = false;
    bool m_wholeFramesPerColumn = true;
    int m_updateLevel = 0;
    AxisMapping m_mapping;
    int32_t m_width = 0;
};

// The geometry record holds the five mapping values in their order.
AxisMapping axisMappingOf(const WaveDisplayGeometry& geometry);
WaveDisplayGeometry geometryOf(const AxisMapping& mapping);
