#pragma once

#include "Analysis/Display/WaveViewOutput.h"
#include "Core/Frames/RangeModel.h"
#include "Markers/Timeline/LaneWaveModel.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/WaveSummary/WaveColumn.h"

#include <vector>

class WaveViewData;
class WaveViewModelDataSource;
class WaveViewModelInput;

// The screen columns of one wave lane: above 12 frames per column a ring of columns computed
// from the wave summary, at 12 or fewer the raw samples of the visible frames. Scrolling computes
// only the columns that entered the view (RangeModel: valid columns are viewRange, the summary's
// columns availableRange, the columns a growing recording may reach dataRange).
// Threads: no lock; update, compute and reset run one at a time, on the render thread while the
// main thread is blocked, or on the main thread. The summary is not owned and outlives the output.
class WaveViewModelOutput : public RangeModel, public WaveViewOutput, public LaneWaveModel {
public:
    static constexpr double kSampleModeFramesPerColumn = 12.0;
    // Below this share of columns that straddle zero the lane is drawn as a line of peaks.
    static constexpr double kLineShare = 0.3;

    explicit WaveViewModelOutput(WaveViewData* summary);

    // growing, when given, is the recording whose length the data may reach.
    void update(const WaveViewModelInput& request, const WaveViewModelDataSource* growing);
    void compute();
    void clearColumns();

    // The lane shows another track: every column is computed anew from its summary.
    void setSummary(WaveViewData* summary);
    WaveViewData* summary() const { return m_summary; }
    void setChannel(int channel) { m_channel = channel; }
    int channel() const { return m_channel; }
    bool isColumnMode() const { return m_columnMode; }
    bool isLine() const { return m_line; }
    int32_t columnCount() const { return m_columnCount; }
    // Whether the last request showed the lane header: the columns then start right of it.
    bool isLaneHeaderShown() const { return m_laneHeaderShown; }
    const std::vector<WaveColumn>& ring() const { return m_ring; }
    const std::vector<float>& samples() const { return m_samples; }
    const FrameRange& validDataColumns() const { return m_validDataColumns; }
    const AxisMapping& pixelMapping() const { return m_mapping; }

    // WaveViewOutput. A request other than a WaveViewModelInput is taken as one without lane header
    // whose ring holds its columns.
    void compute(const WaveViewInput& input, const TimeRulerState& ruler) override;
    FrameRange columnRange() const override { return viewRange; }
    double framesPerColumn() const override { return m_framesPerColumn; }
    WaveDisplayGeometry geometry() const override;
    void setGeometry(const WaveDisplayGeometry& geometry) override;
    void resetRangeModel() override { RangeModel::reset(); }

    // LaneWaveModel: a lane model of the window's lane view models (the time ruler's lanes). The
    // block table is not needed: the summary reads the store. The valid range is the frames of
    // the columns the last update left to compute.
    int32_t laneIndex() const override { return m_laneIndex; }
    void setLaneIndex(int32_t index) override { m_laneIndex = index; }
    void syncFromInput(const WaveViewInput& input, const DataManager::BlockIndexTable* table) override;
    FrameRange validRange() const override;

private:
    // update from any request record.
    void updateFrom(const WaveViewInput& input);
    void smooth();
    void collectLinePeaks();

    WaveViewData* m_summary;
    int32_t m_columnCount = 1;
    bool m_laneHeaderShown = false;
    std::vector<WaveColumn> m_ring;
    bool m_columnMode = true;
    bool m_line = false;
    std::vector<float> m_samples;
    double m_framesPerColumn = 1.0;
    int m_channel = 0;
    int32_t m_laneIndex = 0;
    FrameRange m_validDataColumns;
    AxisMapping m_mapping;
};
