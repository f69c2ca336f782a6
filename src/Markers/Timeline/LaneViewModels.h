#pragma once

#include "Analysis/Display/LaneViewState.h"
#include "AudioFiles/Store/DataManager.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <memory>
#include <vector>

class LaneModelSource;
class LaneWaveModel;
class TimeRulerMarkers;
class WaveViewInput;

// The computed wave-view columns of one window: a main model, three fixed extra models (lane
// indices 1 to 3) and one model per lane of the document. The window's time-line event manager
// brings them up to date from the window's time-line state before wave work is queued. Update
// levels: lower means more work, 4 nothing pending. Threads: main thread only. The source is not
// owned and outlives this object (the lane source too, while lanes are built for it); the models
// are owned, and the views that draw a lane model keep it while this object lives.
class LaneViewModels : public LaneViewState {
public:
    static constexpr int kExtraModels = 3;
    static constexpr int kNothingPending = 4;

    explicit LaneViewModels(LaneModelSource& source);
    ~LaneViewModels() override;
    LaneViewModels(const LaneViewModels&) = delete;
    LaneViewModels& operator=(const LaneViewModels&) = delete;

    // From firstLaneIndex on the lane models, 1 to 3 the extras, anything else the main model.
    LaneWaveModel& model(int index) const;
    LaneWaveModel& mainModel() { return *m_main; }
    int laneModelCount() const { return static_cast<int>(m_laneModels.size()); }
    int firstLaneIndex() const { return m_firstLaneIndex; }
    // Makes the lane models of another source anew. For the source they were built for, a lane
    // that came gets a model and the models of lanes that went stay: a view may still draw one.
    void rebuildLanes(LaneModelSource* source);
    // Takes the time-line values and the ruler's request record; returns the main model's
    // valid range.
    FrameRange syncFromTimeRuler(
        const TimeRulerMarkers& timeLine, const FrameRange& visible, bool displayFlag);
    void markUpToDate();

    int32_t cursor() const { return m_cursor; }
    FrameRange selection() const { return m_selection; }
    FrameRange visibleRange() const { return m_visibleRange; }
    bool displayFlag() const { return m_displayFlag; }

    // LaneViewState
    double secondsPerFrame() const override { return m_secondsPerFrame; }
    int32_t playbackCursor() const override { return m_cursor; }
    int updateLevel() const override { return m_updateLevel; }
    void lowerUpdateLevel(int level) override;
    WaveDisplayGeometry geometry() const override;
    // With a time-line state of another kind only what that interface tells is taken: no
    // selection and no block table.
    void syncWithTimeRuler(const TimeRulerState& ruler, const FrameRange& frames, bool flag,
        const FrameRange& firstChange, const FrameRange& secondChange) override;
    void resetUpdateLevel() override { markUpToDate(); }

private:
    FrameRange sync(const WaveViewInput& rulerInput, const DataManager::BlockIndexTable* blockTable,
        const FrameRange& visible, bool displayFlag);

    LaneModelSource& m_source;
    std::unique_ptr<LaneWaveModel> m_main;
    std::vector<std::unique_ptr<LaneWaveModel>> m_extras;
    LaneModelSource* m_laneSource = nullptr;
    std::vector<std::unique_ptr<LaneWaveModel>> m_laneModels;
    int32_t m_firstLaneIndex = 0;
    double m_secondsPerFrame = 0.1;
    int32_t m_cursor = -1;
    FrameRange m_selection;
    FrameRange m_visibleRange;
    int32_t m_updateLevel = 1;
    bool m_displayFlag = false;
};
