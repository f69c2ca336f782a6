#include "Analysis/Spectrum/SpectrogramResultPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

namespace {

SpectrogramPoolHeader header(int32_t rows = 4)
{
    SpectrogramPoolHeader h;
    h.columns = 100;
    h.rows = rows;
    h.sampleRate = 8000.0;
    h.fftPoints = 64;
    h.axis.setScaleMode(LinLogConverter::kLinear, false);
    h.axis.setPixelSize(rows);
    h.axis.setRange(false, 0.0, 4000.0);
    return h;
}

// Writes columns [first, end) of the write slot, every value of a column equal to stamp.
void writeColumns(SpectrogramResultSlot& slot, int32_t first, int32_t end, float stamp)
{
    slot.reserveColumns(FrameRange(first, end), true);
    for (int32_t c = first; c < end; ++c) {
        float* column = slot.column(c);
        for (int32_t r = 0; r < slot.rowsPerColumn(); ++r)
            column[r] = stamp;
    }
    slot.updated = true;
}

} // namespace

TEST(SpectrogramResultPool, HandsSlotsOverInOrder)
{
    SpectrogramResultPool pool;
    pool.setInput(header());
    EXPECT_FALSE(pool.publish()); // nothing written
    EXPECT_EQ(pool.writeSlotId(), 0);
    EXPECT_EQ(pool.pendingSlotId(), -1);

    writeColumns(pool.writeTarget(), 0, 10, 1.0f);
    EXPECT_FALSE(pool.publish());
    EXPECT_EQ(pool.pendingSlotId(), 0);
    EXPECT_EQ(pool.writeSlotId(), 2);
    EXPECT_EQ(pool.freeSlotIds(), (std::deque<int32_t> { 3, 4 }));

    SpectrogramResultSlot& shown = pool.acquireForDisplay();
    EXPECT_EQ(shown.id, 0);
    EXPECT_EQ(pool.displaySlotId(), 0);
    EXPECT_EQ(pool.pendingSlotId(), -1);
    EXPECT_EQ(pool.freeSlotIds(), (std::deque<int32_t> { 3, 4, 1 }));

    // The painter has not consumed slot 0 yet: a newer result waits as pending.
    writeColumns(pool.writeTarget(), 10, 20, 2.0f);
    EXPECT_FALSE(pool.publish());
    EXPECT_EQ(pool.pendingSlotId(), 2);
    EXPECT_EQ(pool.acquireForDisplay().id, 0);
    // Another result cannot be handed over while the pending one holds blocks.
    writeColumns(pool.writeTarget(), 20, 30, 3.0f);
    EXPECT_TRUE(pool.publish());
    EXPECT_EQ(pool.writeSlotId(), 3);
    EXPECT_EQ(pool.pendingSlotId(), 2);

    pool.consumeDisplay();
    EXPECT_EQ(pool.acquireForDisplay().id, 2);
    EXPECT_EQ(pool.freeSlotIds(), (std::deque<int32_t> { 4, 1, 0 }));
}

TEST(SpectrogramResultPool, EmptyPendingSlotGoesBackToTheWriter)
{
    SpectrogramResultPool pool;
    pool.setInput(header());
    pool.writeTarget().updated = true; // updated without blocks: an invalidation
    EXPECT_FALSE(pool.publish());
    EXPECT_EQ(pool.pendingSlotId(), 0);
    // The pending slot 0 has nothing useful once its flag is cleared by a reset of its counts.
    pool.slot(0).updated = false;
    writeColumns(pool.writeTarget(), 0, 5, 1.0f);
    EXPECT_FALSE(pool.publish());
    EXPECT_EQ(pool.writeSlotId(), 0);
    EXPECT_EQ(pool.pendingSlotId(), 2);
}

TEST(SpectrogramResultPool, HeaderChangesMakeSlotsStaleUntilWritten)
{
    SpectrogramResultPool pool;
    pool.setInput(header());
    writeColumns(pool.writeTarget(), 0, 10, 1.0f);
    LinLogConverter axis = header().axis;
    axis.setRange(false, 0.0, 2000.0);
    pool.updateInput(axis, 0.5);
    EXPECT_TRUE(pool.slot(1).isStale());
    EXPECT_EQ(pool.slot(0).usedBlocks, 1); // not reset yet
    SpectrogramResultSlot& target = pool.writeTarget();
    EXPECT_FALSE(target.isStale());
    EXPECT_EQ(target.usedBlocks, 0);
    EXPECT_DOUBLE_EQ(target.binMapping.axis().requiredMaximum(), 2000.0);
}

TEST(SpectrogramResultPool, ColumnsPassBetweenTwoThreadsWhole)
{
    SpectrogramResultPool pool;
    pool.setInput(header(64));
    pool.setBlockCapacity(64);
    constexpr int kRounds = 3000;
    std::atomic<bool> done { false };
    std::atomic<int> torn { 0 };
    std::atomic<int> shownRounds { 0 };

    std::thread painter([&] {
        float last = 0.0f;
        while (!done.load()) {
            SpectrogramResultSlot& slot = pool.acquireForDisplay();
            if (slot.holdsBlocks()) {
                const float stamp = slot.column(slot.blocks[0].first)[0];
                for (int pass = 0; pass < 2; ++pass) {
                    for (int32_t i = 0; i < slot.usedBlocks; ++i) {
                        const SpectrogramColumnBlock& block = slot.blocks[static_cast<std::size_t>(i)];
                        for (int32_t c = block.first; c < block.end; ++c) {
                            const float* column = slot.column(c);
                            for (int32_t r = 0; r < slot.rowsPerColumn(); ++r)
                                if (column[r] != stamp)
                                    ++torn;
                        }
                    }
                }
                if (stamp <= last)
                    ++torn; // results arrive in order
                last = stamp;
                ++shownRounds;
            }
            pool.consumeDisplay();
        }
    });

    for (int round = 1; round <= kRounds; ++round) {
        bool waiting = true;
        while (waiting) {
            SpectrogramResultSlot& slot = pool.writeTarget();
            slot.clearCounts();
            writeColumns(slot, round % 50, round % 50 + 8, static_cast<float>(round));
            waiting = pool.publish();
            if (waiting)
                std::this_thread::yield();
        }
    }
    // A busy machine may not have run the painter yet: it goes on until it has shown a result.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (shownRounds.load() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
    painter.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(shownRounds.load(), 0);
}

TEST(SpectrogramColumnBlock, PrependFillsFromTheBack)
{
    SpectrogramColumnBlock block(2, 1, false, 100);
    const FrameRange rest = block.prepend(FrameRange(0, 150));
    EXPECT_EQ(rest, FrameRange(0, 50));
    EXPECT_EQ(block.first, 50);
    EXPECT_EQ(block.end, 150);
    EXPECT_EQ(block.offset, 0);
    EXPECT_EQ(block.main.size(), 200u);
    EXPECT_EQ(block.secondary.size(), 100u);
}

TEST(SpectrogramColumnBlock, AppendGrowsByTheNewColumnsOnly)
{
    SpectrogramColumnBlock block(3, 0, false, 100);
    block.append(FrameRange(10, 20));
    EXPECT_EQ(block.main.size(), 30u);
    block.mainColumn(19)[2] = 7.0f;
    block.append(FrameRange(20, 25));
    EXPECT_EQ(block.main.size(), 45u);
    EXPECT_EQ(block.mainColumn(19)[2], 7.0f);
}

TEST(SpectrogramColumnBlock, RestrictToMovesTheOffsetWithoutMovingData)
{
    SpectrogramColumnBlock block(1, 0, false, 100);
    block.append(FrameRange(0, 40));
    for (int32_t c = 0; c < 40; ++c)
        block.mainColumn(c)[0] = static_cast<float>(c);
    block.restrictTo(FrameRange(10, 100));
    EXPECT_EQ(block.first, 10);
    EXPECT_EQ(block.offset, 10);
    EXPECT_EQ(block.main.size(), 40u);
    EXPECT_EQ(block.mainColumn(15)[0], 15.0f);
    block.restrictTo(FrameRange(0, 30)); // cut at the back: the arrays shrink
    EXPECT_EQ(block.end, 30);
    EXPECT_EQ(block.main.size(), 30u);
    block.restrictTo(FrameRange(50, 60));
    EXPECT_TRUE(block.isEmpty());
    EXPECT_EQ(block.offset, 0);
}

TEST(SpectrogramResultSlot, ReservesAcrossBlocksAndFindsColumns)
{
    SpectrogramResultSlot slot(0);
    slot.blockCapacity = 100;
    slot.rowsOverride = 2;
    slot.secondaryRows = 1;
    EXPECT_EQ(slot.reserveColumns(FrameRange(0, 150), false), 0);
    EXPECT_EQ(slot.usedBlocks, 2);
    float* secondary = nullptr;
    ASSERT_NE(slot.column(40, &secondary), nullptr); // in the second block
    EXPECT_NE(secondary, nullptr);
    EXPECT_NE(slot.column(120), nullptr);
    EXPECT_EQ(slot.column(150), nullptr);
    // Appending continues the block that ends at the range's start.
    EXPECT_EQ(slot.reserveColumns(FrameRange(150, 160), true), 0);
    EXPECT_NE(slot.column(155), nullptr);
    slot.clearCounts();
    EXPECT_EQ(slot.column(120), nullptr);
    EXPECT_EQ(slot.blocks.size(), 2u); // kept for reuse
}

TEST(SpectrogramResultSlot, FramesToColumns)
{
    SpectrogramResultSlot slot(0);
    slot.framesPerColumn = 512;
    EXPECT_EQ(slot.framesToColumns(FrameRange(1000, 3000)), (std::pair<int32_t, int32_t> { 2, 6 }));
    slot.columnOrigin = 2;
    EXPECT_EQ(slot.framesToColumns(FrameRange(1000, 3000)), (std::pair<int32_t, int32_t> { 0, 4 }));
    const auto exact = slot.framesToColumnsExact(FrameRange(256, 1024));
    EXPECT_DOUBLE_EQ(exact.first, -1.5);
    EXPECT_DOUBLE_EQ(exact.second, 0.0);
}

TEST(SpectrogramResultSlot, PrependWithoutCapacityEnds)
{
    SpectrogramResultSlot slot(0);
    slot.rowsOverride = 1;
    slot.reserveColumns(FrameRange(0, 10), false); // blockCapacity 0: no block can take columns
    EXPECT_EQ(slot.column(5), nullptr);
    EXPECT_LE(slot.usedBlocks, 2);
}
