/*
 * Tests the adapter that joins a WavePlayer, which makes the tones, to a player that pulls samples
 * from it. PlayerDouble stands in for the player and records starts and stops, so the tests can
 * see which adapter calls reach it. The adapter makes itself the player's source on construction
 * and shares the player's mutex. Tones then start the player, renderSamples is called by hand in
 * place of an audio thread, and stopAll either ends at once or lets the voices release.
 */
#include "Audio/Playback/WavePlayerAdapter.h"
#include "Audio/Playback/PlayerBase.h"

#include <QMutex>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Counts the adapter's calls; renders nothing itself.
class PlayerDouble : public PlayerBase {
public:
    explicit PlayerDouble(QBasicMutex* mutex)
        : PlayerBase(nullptr, mutex, WavePlayer, 0)
    {
    }
    void start(bool lock) override
    {
        ++starts;
        lockedStart = lock;
    }
    void stop(bool abort) override
    {
        ++stops;
        abortedStop = abort;
    }
    // Stays true after a stop, because it looks only at the number of starts.
    bool isPlaying(bool) override { return starts > 0; }
    // Opens the base class's source pointer to the tests, which check that the adapter has
    // registered itself.
    PlayerSource* source() const { return m_source; }

    int starts = 0;
    int stops = 0;
    bool lockedStart = false;
    bool abortedStop = false;
};

ToneSelection tone(int id, float frequency)
{
    ToneSelection t;
    t.id = id;
    t.frequency = frequency;
    return t;
}

// The player is given the address of mutex, so mutex is declared first and is destroyed after the
// player.
class WavePlayerAdapterTest : public ::testing::Test {
protected:
    QMutex mutex;
    PlayerDouble player { &mutex };
};

} // namespace

TEST_F(WavePlayerAdapterTest, ConstructionConfiguresMonoAndBecomesTheSource)
{
    WavePlayerAdapter adapter(&player, &mutex, 8000);
    EXPECT_EQ(player.source(), &adapter);
    EXPECT_EQ(adapter.getFormat()->channels, 1);
    EXPECT_EQ(adapter.getFormat()->sampleRate(), 8000);
    EXPECT_EQ(adapter.getFormat()->bitsPerSample, 32);
    EXPECT_EQ(adapter.getLatencyMs(), 250);
    EXPECT_EQ(adapter.getFramesPerBuffer(), 0);
    EXPECT_FALSE(adapter.wavePlayer().isStereo());
}

TEST_F(WavePlayerAdapterTest, ConfigureStopsOnlyWhenSomethingChanged)
{
    // The column stops says whether configure must stop the player; a change of any one of the
    // three values is enough.
    struct Case {
        const char* name;
        int rate, latency, channels;
        bool stops;
    };
    const Case cases[] = {
        { "unchanged", 8000, 250, 1, false },
        { "latency alone", 8000, 100, 1, true },
        { "rate", 16000, 250, 1, true },
        { "stereo", 8000, 250, 2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WavePlayerAdapter adapter(&player, &mutex, 8000);
        adapter.setTones({ tone(1, 440.0f) });
        // Clears what construction and setTones may have counted, so that only the call to
        // configure is measured.
        player.stops = 0;
        adapter.configure(c.rate, c.latency, c.channels);
        EXPECT_EQ(player.stops, c.stops ? 1 : 0);
        EXPECT_EQ(adapter.getFormat()->channels, c.channels);
        EXPECT_EQ(adapter.getLatencyMs(), c.latency);
        // A new rate or layout forgets the tones; a new latency keeps them.
        const bool rebuilt = c.rate != 8000 || c.channels != 1;
        // One tone was set before, so a surviving voice counts 1, and a wave player built anew for
        // another rate or layout counts 0.
        EXPECT_EQ(adapter.wavePlayer().voiceCount(), rebuilt ? 0u : 1u);
    }
}

TEST_F(WavePlayerAdapterTest, TonesStartThePlayerAfterUnlocking)
{
    WavePlayerAdapter adapter(&player, &mutex, 8000);
    // An empty list gives nothing to play and must leave the player alone.
    adapter.setTones({});
    EXPECT_EQ(player.starts, 0);
    adapter.setTones({ tone(1, 440.0f) });
    EXPECT_EQ(player.starts, 1);
    EXPECT_TRUE(player.lockedStart);
    // tryLock succeeds only if setTones has left the shared mutex free. The start was requested
    // with locking, which would block on a mutex still held by the caller.
    EXPECT_TRUE(mutex.tryLock());
    mutex.unlock();
}

TEST_F(WavePlayerAdapterTest, StreamStaysOpenForTwelveSecondsOfSilence)
{
    const int rate = 8000;
    WavePlayerAdapter adapter(&player, &mutex, rate);
    adapter.configure(rate, 250, 2);
    adapter.setTones({ tone(1, 440.0f) });
    adapter.stopAll(false);
    std::vector<float> buffer(1000);
    // The release of an unsounded voice ends in the first block.
    EXPECT_TRUE(adapter.renderSamples(buffer.data(), 1000));
    // The limit counts samples, not frames: 8000 * 2 * 12 = 192000. The loop therefore expects 192
    // silent blocks of 1000 samples to keep the stream open, and the next one to return false.
    const int limit = rate * 2 * 12;
    int silent = 0;
    while (silent + 1000 <= limit) {
        ASSERT_TRUE(adapter.renderSamples(buffer.data(), 1000)) << silent;
        silent += 1000;
    }
    EXPECT_FALSE(adapter.renderSamples(buffer.data(), 1000));
    // New tones reset the count.
    adapter.setTones({ tone(2, 440.0f) });
    // The second tone is released unsounded as well, so the following blocks are silent again.
    // They would return false at once if the old count went on.
    adapter.stopAll(false);
    adapter.renderSamples(buffer.data(), 1000);
    EXPECT_TRUE(adapter.renderSamples(buffer.data(), 1000));
}

TEST_F(WavePlayerAdapterTest, GainScalesOnlyDownwards)
{
    struct Case {
        float gain;
        float scale;
    };
    // Unity gain comes first because its output becomes the reference for the others. A gain of 2
    // must leave the samples as they are, and 0.5 halves them.
    const Case cases[] = { { 1.0f, 1.0f }, { 2.0f, 1.0f }, { 0.5f, 0.5f } };
    std::vector<float> reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        WavePlayerAdapter adapter(&player, &mutex, 8000);
        adapter.setGain(c.gain);
        // The gain is stored as given, even when it is above 1 and the output is not raised.
        EXPECT_EQ(adapter.gain, c.gain);
        adapter.setTones({ tone(1, 440.0f) });
        std::vector<float> buffer(4000);
        adapter.renderSamples(buffer.data(), 4000);
        if (reference.empty())
            reference = buffer;
        // A fresh adapter per case starts the same tone from the same point, so samples can be
        // compared one to one; every 37th is enough.
        for (std::size_t i = 0; i < buffer.size(); i += 37)
            ASSERT_FLOAT_EQ(buffer[i], reference[i] * c.scale) << i;
    }
}

TEST_F(WavePlayerAdapterTest, ImmediateStopSilencesAndStops)
{
    WavePlayerAdapter adapter(&player, &mutex, 8000);
    adapter.setTones({ tone(1, 440.0f) });
    player.stops = 0;
    // An immediate stop drops the voices without a release and passes the abort on to the player.
    adapter.stopAll(true);
    EXPECT_EQ(player.stops, 1);
    EXPECT_TRUE(player.abortedStop);
    EXPECT_EQ(adapter.wavePlayer().voiceCount(), 0u);

    adapter.setTones({ tone(1, 440.0f) });
    adapter.stopAll(false);
    // The count is still 1 from the immediate stop: a gentle stop leaves the player running, since
    // the remaining voice has yet to render its release.
    EXPECT_EQ(player.stops, 1);
    EXPECT_EQ(adapter.wavePlayer().voiceCount(), 1u);
}

TEST_F(WavePlayerAdapterTest, RetriggerStrikesWithoutStarting)
{
    WavePlayerAdapter adapter(&player, &mutex, 8000);
    // The voice exists right after the call, but starting the player is left to other calls.
    adapter.retrigger(tone(3, 440.0f));
    EXPECT_EQ(adapter.wavePlayer().voiceCount(), 1u);
    EXPECT_EQ(player.starts, 0);
}
