/*
 * Checks the set of wave models behind the lanes of a view: which model an index gives, which
 * models survive a rebuild, and what a sync takes over from the time ruler. Fakes count the models
 * made and record what is synced into them. In the sync tests a time line is filled first, then
 * synced into the models, and markUpToDate clears the pending level before the next sync is
 * judged.
 */
#include "Markers/Timeline/LaneViewModels.h"
#include "FakeFreqViewInput.h"
#include "Markers/Timeline/LaneModelSource.h"
#include "Markers/Timeline/LaneWaveModel.h"
#include "Markers/Timeline/RulerWaveInput.h"
#include "Markers/Timeline/TimeRulerMarkers.h"

#include <gtest/gtest.h>

namespace {

class FakeLaneModel : public LaneWaveModel {
public:
    int32_t laneIndex() const override { return lane; }
    void setLaneIndex(int32_t index) override { lane = index; }
    void syncFromInput(const WaveViewInput& input, const DataManager::BlockIndexTable* table) override
    {
        syncedRange = input.frameRange();
        syncedTable = table;
    }
    FrameRange validRange() const override { return valid; }
    WaveDisplayGeometry geometry() const override { return {}; }
    // Counted rather than acted on, so a test can tell that marking the models up to date reached
    // this one.
    void resetRangeModel() override { ++resets; }

    int32_t lane = -1;
    FrameRange syncedRange;
    const DataManager::BlockIndexTable* syncedTable = nullptr;
    FrameRange valid;
    int resets = 0;
};

class FakeLaneSource : public LaneModelSource {
public:
    explicit FakeLaneSource(int count)
        : lanes(count)
    {
    }
    int laneCount() const override { return lanes; }
    std::unique_ptr<LaneWaveModel> createModel() override
    {
        // Counts models over the source's whole life, including those made before the first
        // rebuildLanes, so tests compare against an earlier count.
        ++made;
        return std::make_unique<FakeLaneModel>();
    }

    int lanes;
    int made = 0;
};

TEST(LaneViewModels, IndexSelectsLaneExtraOrMainModel)
{
    FakeLaneSource source(4);
    LaneViewModels models(source);
    models.rebuildLanes(&source);
    ASSERT_EQ(models.laneModelCount(), 4);

    // With four lanes, indices 4 to 7 stand for lanes 0 to 3. Index 9 lies past them and -1 before
    // the start, and both fall back to the main model instead of failing.
    LaneWaveModel& main = models.model(0);
    EXPECT_EQ(&models.model(4), &models.model(4));
    EXPECT_EQ(models.model(4).laneIndex(), 0);
    EXPECT_EQ(models.model(7).laneIndex(), 3);
    EXPECT_EQ(models.model(2).laneIndex(), 2);
    EXPECT_EQ(&models.model(9), &main);
    EXPECT_EQ(&models.model(-1), &main);
    EXPECT_EQ(&models.mainModel(), &main);
}

TEST(LaneViewModels, RebuildForTheSameSourceKeepsEveryModelAViewMayDraw)
{
    FakeLaneSource source(2);
    LaneViewModels models(source);
    models.rebuildLanes(&source);
    LaneWaveModel* first = &models.model(2);
    // Taken after the first rebuild, so that later differences count just the models added by the
    // rebuilds that follow.
    const int made = source.made;

    models.rebuildLanes(&source);
    EXPECT_EQ(source.made, made);
    EXPECT_EQ(&models.model(2), first);

    source.lanes = 3;
    models.rebuildLanes(&source);
    EXPECT_EQ(models.laneModelCount(), 3);
    EXPECT_EQ(source.made, made + 1) << "only the lane that came gets a model";
    EXPECT_EQ(&models.model(2), first);
    // The place of a lane depends on the lane count: index 4 gave lane 0 with four lanes and gives
    // lane 2 with three.
    EXPECT_EQ(models.model(4).laneIndex(), 2);

    source.lanes = 1;
    models.rebuildLanes(&source);
    EXPECT_EQ(models.laneModelCount(), 3) << "the models of the lanes that went stay";
    EXPECT_EQ(&models.model(2), first);

    FakeLaneSource other(1);
    // A different source replaces the models even though fewer lanes are needed, while a shrinking
    // lane count in the same source did not. A null source leaves no lane models.
    models.rebuildLanes(&other);
    EXPECT_EQ(models.laneModelCount(), 1);
    EXPECT_EQ(other.made, 1);
    models.rebuildLanes(nullptr);
    EXPECT_EQ(models.laneModelCount(), 0);
}

class LaneSync : public ::testing::Test {
protected:
    FakeFreqViewInput freq;
    RulerWaveInput wave;
    TimeRulerMarkers timeLine { freq, wave };
    FakeLaneSource source { 1 };
    LaneViewModels models { source };
    // The cast holds because FakeLaneSource makes no other kind of model. The main model exists
    // without a call to rebuildLanes.
    FakeLaneModel& main() { return static_cast<FakeLaneModel&>(models.mainModel()); }
};

TEST_F(LaneSync, CopiesTimeLineAndTakesRulerLevel)
{
    DataManager::BlockIndexTable table(100);
    timeLine.setSamplingRate(1000);
    timeLine.setViewRange(FrameRange(0, 900));
    timeLine.setSelection(FrameRange(10, 20), 0, 0);
    timeLine.setBlockTable(&table);
    // Set after the other time line calls, since changing the selection or range can itself lower
    // the ruler's level.
    timeLine.rulerInput().setUpdateLevel(3);
    main().valid = FrameRange(0, 50);

    EXPECT_EQ(models.syncFromTimeRuler(timeLine, FrameRange(5, 6), false), FrameRange(0, 50));
    EXPECT_DOUBLE_EQ(models.secondsPerFrame(), 0.001);
    EXPECT_EQ(models.selection(), FrameRange(10, 20));
    EXPECT_EQ(models.visibleRange(), FrameRange(5, 6));
    EXPECT_EQ(main().syncedRange, FrameRange(0, 900));
    EXPECT_EQ(main().syncedTable, &table);
    EXPECT_EQ(models.updateLevel(), 1);

    models.markUpToDate();
    EXPECT_EQ(models.updateLevel(), LaneViewModels::kNothingPending);
    EXPECT_EQ(main().resets, 1);
    main().valid = FrameRange();
    // Nothing in the time line has changed since the first sync, which ended at level 1. The
    // ruler's own level 3 is still there, as syncing does not clear it, and now comes through.
    models.syncFromTimeRuler(timeLine, FrameRange(5, 6), false);
    EXPECT_EQ(models.updateLevel(), 3);
}

TEST_F(LaneSync, ChangedDisplayFlagAsksForFullRecompute)
{
    timeLine.rulerInput().setUpdateLevel(4);
    models.markUpToDate();
    models.syncWithTimeRuler(timeLine, FrameRange(0, 10), true, FrameRange(), FrameRange());
    EXPECT_EQ(models.updateLevel(), 0);
    EXPECT_TRUE(models.displayFlag());

    models.markUpToDate();
    // The flag is already true, so this sync asks for nothing, even though the ruler was set to
    // level 4 above.
    models.syncWithTimeRuler(timeLine, FrameRange(0, 10), true, FrameRange(), FrameRange());
    EXPECT_EQ(models.updateLevel(), LaneViewModels::kNothingPending);
}

} // namespace
