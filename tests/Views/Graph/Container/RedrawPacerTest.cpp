#include "Views/Graph/Container/RedrawPacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The pacer at 250 ms on a clock that the test moves.
class RedrawPacerTest : public ::testing::Test {
protected:
    RedrawPacer::Clock::time_point at(std::chrono::milliseconds ms) const { return start + ms; }
    RedrawPacer pacer { 250ms };
    const RedrawPacer::Clock::time_point start {};
};

} // namespace

TEST_F(RedrawPacerTest, TheFirstResultRedrawsAtOnceAndTheNextOnesOncePerInterval)
{
    EXPECT_TRUE(pacer.request(at(0ms)));
    EXPECT_FALSE(pacer.isHolding());
    EXPECT_EQ(pacer.heldDueIn(at(0ms)), std::nullopt);

    // Reports every 40 ms until the interval is over make one held redraw, due at 250 ms.
    for (int ms = 40; ms < 250; ms += 40) {
        SCOPED_TRACE(ms);
        EXPECT_FALSE(pacer.request(at(std::chrono::milliseconds(ms))));
        EXPECT_TRUE(pacer.isHolding());
    }
    EXPECT_EQ(pacer.heldDueIn(at(200ms)), 50ms);
    EXPECT_EQ(pacer.heldDueIn(at(300ms)), 0ms);

    EXPECT_TRUE(pacer.releaseHeld(at(250ms)));
    EXPECT_FALSE(pacer.isHolding());
    // A timer that runs out again finds nothing held.
    EXPECT_FALSE(pacer.releaseHeld(at(260ms)));
    // The interval counts from the held redraw.
    EXPECT_FALSE(pacer.request(at(400ms)));
    EXPECT_EQ(pacer.heldDueIn(at(400ms)), 100ms);
}

TEST_F(RedrawPacerTest, AResultAnIntervalAfterTheLastRedrawRedrawsAtOnce)
{
    EXPECT_TRUE(pacer.request(at(0ms)));
    EXPECT_TRUE(pacer.request(at(250ms)));
    EXPECT_TRUE(pacer.request(at(1000ms)));
    EXPECT_FALSE(pacer.request(at(1249ms)));
}

TEST_F(RedrawPacerTest, TheEndOfTheStreamDropsTheHeldRedrawAndTheNextStreamStartsAtOnce)
{
    EXPECT_TRUE(pacer.request(at(0ms)));
    EXPECT_FALSE(pacer.request(at(100ms)));
    pacer.finish();
    EXPECT_FALSE(pacer.isHolding());
    EXPECT_FALSE(pacer.releaseHeld(at(250ms)));
    EXPECT_TRUE(pacer.request(at(120ms)));
}
