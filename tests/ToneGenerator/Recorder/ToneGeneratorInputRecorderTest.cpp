/*
 * These tests drive the input recorder that turns a tone generator's own output into recorder
 * blocks. Most of them play the audio side by hand: a client double and a source player are set,
 * start() is called, and onPlayerOutput() is fed a known block whose arrival at the client is then
 * checked. Two of them feed it from a second thread, to check allocations and the behaviour around
 * stop(). The last one runs the whole chain on a PortAudio stream and measures pace and pitch of
 * what the client collected.
 */
#include "ToneGenerator/Recorder/ToneGeneratorInputRecorder.h"

#include "../Live/AllocationCounter.h"
#include "../ToneAnalysis.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "TestSupport/PrivateNullSink.h"
#include "ToneGenerator/Live/SoundGeneratorPlayer2.h"

#include <QString>

#include <gtest/gtest.h>
#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Appends the blocks it is given under its mutex, as they may come from an audio thread. floats()
// and the fields take no lock themselves, so a reader must hold the mutex or know that no more
// blocks are coming.
class ClientDouble : public RecorderClient {
public:
    ClientDouble(int rate, int channelFormat, uint32_t depth)
    {
        format.sampleRate = uint32_t(rate);
        format.bitDepth = depth;
        format.recordingChannelFormat = channelFormat;
    }
    void onNewBuffer(const void* data, unsigned byteCount, double time) override
    {
        const std::lock_guard lock(mutex);
        // Kept only to compare addresses: a match with the sender's block proves that no converted
        // copy was passed on.
        lastData = data;
        times.push_back(time);
        // The size is read before the insert below, so byteCount is added to get the total at the
        // end of this block.
        arrivals.emplace_back(std::chrono::steady_clock::now(), received.size() + byteCount);
        const auto* bytes = static_cast<const unsigned char*>(data);
        received.insert(received.end(), bytes, bytes + byteCount);
        ++blocks;
    }
    const WaveFormat* getRecordingFormat() override { return &format; }

    std::vector<float> floats() const
    {
        // The division drops trailing bytes that do not fill a float, and the copy avoids reading
        // a byte buffer through a float pointer.
        std::vector<float> out(received.size() / sizeof(float));
        std::memcpy(out.data(), received.data(), out.size() * sizeof(float));
        return out;
    }

    WaveFormat format;
    std::mutex mutex;
    std::vector<unsigned char> received;
    std::vector<double> times;
    const void* lastData = nullptr;
    int blocks = 0;
    // When each block came, with the bytes received up to its end.
    std::vector<std::pair<std::chrono::steady_clock::time_point, size_t>> arrivals;
};

// Only its address matters to the recorder.
class SilentPlayer : public PlayerBase {
public:
    SilentPlayer()
        : PlayerBase(nullptr, nullptr, SoundGeneratorPlayer, 0)
    {
    }
    void start(bool) override { }
    void stop(bool) override { }
    bool isPlaying(bool) override { return false; }
};

// The values rise from 0 to just below 1 and differ from each other at the sizes used here, so a
// shifted, swapped or repeated sample shows up in a comparison.
std::vector<float> ramp(size_t n)
{
    std::vector<float> samples(n);
    for (size_t i = 0; i < n; ++i)
        samples[i] = float(i) / float(n);
    return samples;
}

// The recorder has null device options here, so these tests run at its fall-back rate. The two
// players are distinct objects, which lets a test tell the chosen source from a stranger.
class ToneGeneratorInputRecorderTest : public ::testing::Test {
protected:
    ToneGeneratorInputRecorder recorder { nullptr };
    SilentPlayer source;
    SilentPlayer other;
};

// Mono to stereo repeats each sample, so 512 floats become 1024. Stereo to mono averages each
// pair: frame 1 holds 2/1024 and 3/1024 and gives 2.5/1024.
TEST_F(ToneGeneratorInputRecorderTest, ChannelCountsAreConverted)
{
    struct Case {
        int channelFormat;
        bool stereoBlock;
        size_t expectedFloats;
    };
    for (const Case c : { Case { Stereo, false, 1024 }, Case { Mono, true, 512 } }) {
        ClientDouble client(44100, c.channelFormat, Float32);
        recorder.setClient(&client);
        recorder.setSource(&source);
        ASSERT_TRUE(recorder.start());
        const std::vector<float> block = ramp(c.stereoBlock ? 1024 : 512);
        // The third argument counts floats over all channels and the fourth counts frames; 1024
        // floats in 512 frames make a stereo block.
        recorder.onPlayerOutput(&source, block.data(), int(block.size()), 512);
        const std::vector<float> got = client.floats();
        ASSERT_EQ(got.size(), c.expectedFloats);
        for (size_t frame = 0; frame < 512; ++frame) {
            if (c.stereoBlock) {
                EXPECT_FLOAT_EQ(got[frame], (block[2 * frame] + block[2 * frame + 1]) * 0.5f);
            } else {
                EXPECT_FLOAT_EQ(got[2 * frame], block[frame]);
                EXPECT_FLOAT_EQ(got[2 * frame + 1], block[frame]);
            }
        }
        // The recorder is shared by both cases, so a 0.0 in the second one also shows that start()
        // sets the time back.
        EXPECT_EQ(client.times, std::vector<double> { 0.0 });
        // The client lives only for this pass of the loop, so recording ends before it goes away.
        recorder.stop(false);
    }
}

TEST_F(ToneGeneratorInputRecorderTest, MatchingBlocksPassUnchangedWithoutACopy)
{
    ClientDouble client(44100, Stereo, Float32);
    recorder.setClient(&client);
    recorder.setSource(&source);
    ASSERT_TRUE(recorder.start());
    const std::vector<float> block = ramp(1024);
    recorder.onPlayerOutput(&source, block.data(), 1024, 512);
    EXPECT_EQ(client.lastData, block.data());
    EXPECT_EQ(client.floats(), block);
}

TEST_F(ToneGeneratorInputRecorderTest, SixteenBitClientsGetTheFloatBlockUnchanged)
{
    // The store of a generator take writes float whatever depth the device options name.
    ClientDouble client(44100, Mono, Bits16);
    recorder.setClient(&client);
    recorder.setSource(&source);
    ASSERT_TRUE(recorder.start());
    // Four floats are 16 bytes, where 16-bit samples would fill only 8. Getting all four values
    // back shows that the client's bit depth does not trigger a conversion.
    const std::vector<float> block { 0.0f, 0.5f, -1.0f, 0.25f };
    recorder.onPlayerOutput(&source, block.data(), 4, 4);
    EXPECT_EQ(client.lastData, block.data());
    EXPECT_EQ(client.floats(), block);
}

TEST_F(ToneGeneratorInputRecorderTest, OnlyTheSourceWhileStartedReachesTheClient)
{
    ClientDouble client(44100, Mono, Float32);
    const std::vector<float> block = ramp(64);
    recorder.onPlayerOutput(&source, block.data(), 64, 64); // no client, not started
    recorder.setClient(&client);
    recorder.setSource(&source);
    recorder.onPlayerOutput(&source, block.data(), 64, 64); // before the first start
    EXPECT_FALSE(recorder.isListening());
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isListening());
    EXPECT_TRUE(recorder.isRunning()); // the level meter does not start it again
    // The block from the other player must be dropped and the next one delivered, which leaves the
    // count at exactly 1.
    recorder.onPlayerOutput(&other, block.data(), 64, 64);
    recorder.onPlayerOutput(&source, block.data(), 64, 64);
    EXPECT_EQ(client.blocks, 1);

    recorder.stop(false);
    EXPECT_FALSE(recorder.isStarted());
    EXPECT_FALSE(recorder.isRunning());
    recorder.onPlayerOutput(&source, block.data(), 64, 64);
    EXPECT_EQ(client.blocks, 1);

    recorder.stop(true); // a restart starts again
    recorder.onPlayerOutput(&source, block.data(), 64, 64);
    EXPECT_EQ(client.blocks, 2);
}

TEST_F(ToneGeneratorInputRecorderTest, FormatsAtAnotherRateThanTheOutputAreRefused)
{
    EXPECT_EQ(recorder.outputRate(), 44100); // no output device: the fall-back rate
    // Only the exact output rate passes; 48000 is a usual rate but would need resampling from
    // 44100.
    for (auto [rate, supported] : { std::pair { 0u, false }, { 1u, false }, { 44100u, true }, { 48000u, false } })
        EXPECT_EQ(recorder.supportsFormat({ rate, Stereo, Float32 }), supported) << rate;
    EXPECT_FALSE(recorder.usesApi(0));
    EXPECT_FALSE(recorder.isRunning());

    ClientDouble client(48000, Mono, Float32);
    recorder.setClient(&client);
    EXPECT_FALSE(recorder.start());
    EXPECT_FALSE(recorder.isStarted());
    // A missing client must make start() return false, just as a client with the wrong rate does.
    recorder.setClient(nullptr);
    EXPECT_FALSE(recorder.start());
}

TEST_F(ToneGeneratorInputRecorderTest, ConvertingAllocatesNothingOnTheAudioThread)
{
    ClientDouble client(44100, Stereo, Bits16);
    // The double must not allocate either, or its own growth would be counted. Eight blocks of
    // 4096 frames in stereo floats need 8 * 4096 * 2 * 4 = 262144 bytes, well within the 4194304
    // reserved.
    client.received.reserve(1 << 22);
    client.times.reserve(64);
    client.arrivals.reserve(64);
    recorder.setClient(&client);
    recorder.setSource(&source);
    ASSERT_TRUE(recorder.start());
    const std::vector<float> block = ramp(4096);
    std::size_t allocations = 0;
    std::thread audio([&] {
        // The counter is created after the block was built and read before the thread ends, so it
        // spans just the eight calls. The first call counts too: the conversion buffer has to be
        // there once start() has returned.
        ToneTest::AllocationCounter counter;
        for (int i = 0; i < 8; ++i)
            recorder.onPlayerOutput(&source, block.data(), 4096, 4096);
        allocations = counter.count();
    });
    audio.join();
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(client.blocks, 8);
}

// Stopping races with a thread that hands over blocks without pause. The count read right after
// stop() must still hold when that thread has ended.
TEST_F(ToneGeneratorInputRecorderTest, NoBlockArrivesOnceStopHasReturned)
{
    ClientDouble client(44100, Stereo, Float32);
    recorder.setClient(&client);
    recorder.setSource(&source);
    ASSERT_TRUE(recorder.start());
    std::atomic<bool> running { true };
    std::atomic<int> calls { 0 };
    std::thread audio([&] {
        // Mono blocks for a stereo client keep the converting path busy during the race.
        const std::vector<float> block = ramp(256);
        while (running.load()) {
            recorder.onPlayerOutput(&source, block.data(), 256, 256);
            ++calls;
        }
    });
    for (int i = 0; i < 50; ++i) {
        // Switching the source while blocks arrive exercises that change against the audio thread.
        // The last pass, i = 49, leaves the other player selected, hence the reset after the loop.
        recorder.setSource(i % 2 ? &other : &source);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    recorder.setSource(&source);
    // A busy machine may not have run the audio thread yet: it runs until a block has come.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto delivered = [&] {
        const std::lock_guard lock(client.mutex);
        return client.blocks;
    };
    // Without one delivered block the final comparison would be 0 against 0 and prove nothing. The
    // deadline is shared with the second wait, so a stalled thread ends in a failed check and not
    // in a hang.
    while (delivered() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    recorder.stop(false);
    // Read only after stop() has returned: a block still in progress during the stop may count, a
    // later one may not.
    const int blocks = delivered();
    // The audio thread goes on handing blocks over after the stop, a number of times.
    const int callsAtStop = calls.load();
    while (calls.load() < callsAtStop + 100 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    running.store(false);
    audio.join();
    EXPECT_GT(blocks, 0);
    EXPECT_GE(calls.load(), callsAtStop + 100) << "the audio thread did not run after the stop";
    EXPECT_EQ(client.blocks, blocks);
}

// A real take: the tone generator plays on a private null sink and the recorder
// hands what its output player renders to a client, block by block.
TEST(ToneGeneratorInputRecorderTake, RecordsThePitchAndLengthThatSounded)
{
    // The sink is made before PortAudio is initialised, because PortAudio lists its devices during
    // initialisation.
    TestSupport::PrivateNullSink sink("tsv_genrec_", false);
    ASSERT_TRUE(sink.ok());
    ASSERT_EQ(Pa_Initialize(), paNoError);
    DeviceOptionsManager options;
    for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (QString::fromUtf8(info->name) != QStringLiteral("pulse"))
            continue;
        DeviceOptionsManager::DeviceList outputs;
        // The list holds a single entry that carries PortAudio's own index, with the rate fixed at
        // 44100 to match the client's format.
        outputs.push_back(std::make_unique<DeviceInfoPortAudio>(
            QStringLiteral("pulse"), Pa_GetHostApiInfo(info->hostApi)->type, 44100, i));
        options.setOutputDevices(std::move(outputs));
    }
    options.waveGeneratorSamplingRate2 = 44100;

    Options::ToneGeneratorOptions settings;
    settings.fundamentalFrom = 262.0;
    settings.numHarmonics = 6;
    {
        // The inner scope destroys the player and the recorder before Pa_Terminate() runs.
        SoundGeneratorPlayer2 player(&options, &settings);
        player.prepare(44100, 100);
        ToneGeneratorInputRecorder recorder(&options);
        ASSERT_EQ(recorder.outputRate(), 44100);
        ClientDouble client(44100, Mono, Float32);
        recorder.setClient(&client);
        recorder.setQuiet(true);
        // Both links are needed: the source tells the recorder whose blocks to accept, and the
        // listener makes that player deliver them.
        recorder.setSource(player.outputPlayer());
        player.outputPlayer()->setListener(&recorder);
        // The recorder starts before the player, so it is already listening when the first block
        // is rendered.
        ASSERT_TRUE(recorder.start());
        player.start(1.0f);
        // The output takes a moment to start: wait for two seconds of blocks.
        const size_t wanted = 2 * 44100 * sizeof(float);
        // Two seconds of mono floats are 352800 bytes. The loop polls every 20 ms and gives up
        // after 15 seconds of waiting, in which case the size check below fails.
        for (int waited = 0; waited < 15000; waited += 20) {
            {
                // The lock ends with this inner block, so the audio thread is not held up while
                // the loop sleeps.
                const std::lock_guard lock(client.mutex);
                if (client.received.size() >= wanted)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        recorder.stop(false);
        player.stop(true);
        // The recorder is declared after the player and so is destroyed first; the player must not
        // keep a pointer to it.
        player.outputPlayer()->setListener(nullptr);

        const std::lock_guard lock(client.mutex);
        const std::vector<float> take = client.floats();
        ASSERT_GE(take.size(), wanted / sizeof(float));
        // The take runs at the output's pace: once the stream has settled (after its first
        // half second), a second of take arrives in about a second.
        size_t settled = 0;
        // Half a second is 88200 bytes; the search stops at the first block whose running total
        // reaches that.
        while (settled < client.arrivals.size() && client.arrivals[settled].second < 44100 * sizeof(float) / 2)
            ++settled;
        // At least one later block is needed, or the time span below would be zero.
        ASSERT_LT(settled + 1, client.arrivals.size());
        const auto& [from, fromBytes] = client.arrivals[settled];
        const auto& [to, toBytes] = client.arrivals.back();
        // Both totals are taken at block ends, so the difference is the audio that came after the
        // settled block. From 88200 to 352800 bytes it is 66150 samples, or 1.5 seconds.
        const double taken = double(toBytes - fromBytes) / sizeof(float) / 44100.0;
        EXPECT_NEAR(taken / std::chrono::duration<double>(to - from).count(), 1.0, 0.15);
        // The pitch is taken near the end of the take, away from the start-up. The size check
        // above keeps the subtraction from wrapping, and 10 cents at 262 Hz are about 1.5 Hz.
        EXPECT_NEAR(ToneTest::cents(ToneTest::pitchAt(take, take.size() - 8192, 44100.0), 262.0), 0.0, 10.0);
    }
    Pa_Terminate();
}

} // namespace
