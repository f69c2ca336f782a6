/*
 * Owns a window's wave models and merges the reasons for recomputing them into one update level.
 * Each sync stores the time-line values, lets the main model work out its frames and lowers the
 * level as needed; markUpToDate ends the round. The sync passes ranges to the main model only,
 * while the extra and lane models are just created, numbered and handed out here.
 */
#include "Markers/Timeline/LaneViewModels.h"

#include "Analysis/Display/WaveViewInput.h"
#include "Markers/Timeline/LaneModelSource.h"
#include "Markers/Timeline/LaneWaveModel.h"
#include "Markers/Timeline/TimeRulerMarkers.h"

#include <algorithm>

LaneViewModels::LaneViewModels(LaneModelSource& source)
    : m_source(source)
    , m_main(source.createModel())
    , m_firstLaneIndex(source.laneCount())
{
    for (int i = 1; i <= kExtraModels; ++i) {
        m_extras.push_back(source.createModel());
        m_extras.back()->setLaneIndex(i);
    }
}

LaneViewModels::~LaneViewModels()
{
    m_laneModels.clear();
    m_extras.clear();
    m_main.reset();
}

// Lane models are looked up first and win where the numbers overlap: with a first lane index of 2
// and three lane models, 2 to 4 are lanes and 1 is an extra.
LaneWaveModel& LaneViewModels::model(int index) const
{
    if (index >= m_firstLaneIndex && index - m_firstLaneIndex < laneModelCount())
        return *m_laneModels[static_cast<size_t>(index - m_firstLaneIndex)];
    if (index >= 1 && index <= static_cast<int>(m_extras.size()))
        return *m_extras[static_cast<size_t>(index - 1)];
    return *m_main;
}

void LaneViewModels::rebuildLanes(LaneModelSource* source)
{
    const int count = source ? std::max(0, source->laneCount()) : 0;
    if (source != m_laneSource) {
        m_laneModels.clear();
        m_laneSource = source;
    }
    // Starting at the present count leaves existing models at their addresses, so references to
    // them stay valid.
    for (int i = laneModelCount(); i < count; ++i) {
        m_laneModels.push_back(source->createModel());
        m_laneModels.back()->setLaneIndex(i);
    }
}

FrameRange LaneViewModels::syncFromTimeRuler(
    const TimeRulerMarkers& timeLine, const FrameRange& visible, bool displayFlag)
{
    m_secondsPerFrame = timeLine.secondsPerFrame();
    m_cursor = timeLine.cursor();
    m_selection = timeLine.selection();
    return sync(timeLine.rulerInput(), timeLine.blockTable(), visible, displayFlag);
}

void LaneViewModels::syncWithTimeRuler(
    const TimeRulerState& ruler, const FrameRange& frames, bool flag, const FrameRange&, const FrameRange&)
{
    if (const auto* timeLine = dynamic_cast<const TimeRulerMarkers*>(&ruler)) {
        syncFromTimeRuler(*timeLine, frames, flag);
        return;
    }
    // The selection keeps the value of the last sync from a TimeRulerMarkers.
    m_secondsPerFrame = ruler.secondsPerFrame();
    m_cursor = ruler.playbackCursorFrame();
    sync(const_cast<TimeRulerState&>(ruler).rulerWaveInput(), nullptr, frames, flag);
}

FrameRange LaneViewModels::sync(const WaveViewInput& rulerInput,
    const DataManager::BlockIndexTable* blockTable, const FrameRange& visible, bool displayFlag)
{
    m_visibleRange = visible;
    if (displayFlag != m_displayFlag) {
        m_updateLevel = std::min(m_updateLevel, 0);
        m_displayFlag = displayFlag;
    }
    m_main->syncFromInput(rulerInput, blockTable);
    const FrameRange valid = m_main->validRange();
    // Frames to compute force level 1 or lower: own level 4, ruler level 3 and a non-empty range
    // give 1.
    const int level = valid.isEmpty() ? m_updateLevel : std::min(m_updateLevel, 1);
    m_updateLevel = std::min(rulerInput.updateLevel(), level);
    return valid;
}

void LaneViewModels::markUpToDate()
{
    m_updateLevel = kNothingPending;
    m_main->resetRangeModel();
}

void LaneViewModels::lowerUpdateLevel(int level)
{
    m_updateLevel = std::min(m_updateLevel, level);
}

WaveDisplayGeometry LaneViewModels::geometry() const
{
    return m_main->geometry();
}
