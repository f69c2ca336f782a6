#pragma once

#include "ChildProcess.h"
#include "RemoteProgramTest.h"

#include "TestSupport/MonitorRecorder.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A program whose input is the monitor of the world's sink, with a time code playing into that
// sink and the monitor recorded beside the program, which tells what sounded when: a take's
// samples are found in what the monitor heard at one place only, and that place tells when they
// sounded.
class TimeCodeProgramTest : public RemoteProgramTest {
protected:
    using Clock = std::chrono::steady_clock;

    // The code's peaks reach this magnitude, never silence.
    static constexpr float sounding = 0.25f;
    // A take's sample and the monitor's may differ by this much (16-bit rounding aside, they are
    // the same sample of the sink).
    static constexpr float sameSample = 1e-3f;
    // The stretch that places a take's samples in the monitor's recording.
    static constexpr double matchSeconds = 0.02;
    // A take that holds what sounded has at most this many samples that differ from it. A gap or
    // a repeat shifts everything after it; a lone sample that differs is no lost time: where the
    // player ran dry on a loaded machine (5 ms of silence in both), the two streams of the
    // monitor were seen to differ in one sample at the edge of the silence.
    static constexpr size_t isolatedSamples = 8;

    // Where a take's sound lies in what the monitor heard.
    struct Placement {
        // The take's first sounding sample and the one past its last.
        size_t firstSound = 0;
        size_t soundEnd = 0;
        // Where in the heard samples its first sound and the end of its sound lie.
        size_t begin = 0;
        size_t end = 0;
        // The samples of its sound that differ from what sounded there, and the first of them.
        size_t differing = 0;
        std::string firstDifference;
    };

    // The rate of the sink, its monitor (the input) and the monitor's recording.
    virtual int codeRate() const = 0;
    TestWorld::Options worldOptions() const override;

    // Plays the time code into the sink and starts recording the monitor. The player keeps a
    // tenth of a second queued (enough on a loaded machine) and the monitor is recorded closely
    // from then on, so that the sink plays in step with the clock, as a live input sounds. With
    // the player's default of two seconds and nothing recording closely, the null sink renders up
    // to that far ahead of the clock, and its monitor hands a stream that connects only what the
    // sink renders after the connection (parec's as the program's): the sound before is gone for
    // every new stream.
    void playTimeCode();

    // Places the take's sound (at the monitor's rate) in what the monitor heard, its first sound
    // looked for from the heard sample low to high; fails when the take is silent or its sound
    // reaches past what was heard.
    testing::AssertionResult place(const std::vector<float>& take, size_t low, size_t high, Placement& placed) const;

    std::unique_ptr<ChildProcess> m_player;
    std::unique_ptr<TestSupport::MonitorRecorder> m_monitor;
};
