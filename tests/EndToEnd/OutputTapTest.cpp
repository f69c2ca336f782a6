// Recording what other programs play: with the input "App audio: <application>" a take holds that
// application's sound alone, and with "System audio (all apps)" every other program's but not the
// sound this program plays itself (its piano here), though all of it plays through one sink.
#include "RemoteProgramTest.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int rate = 48000;
constexpr double takeSeconds = 2.0;
// A sine of amplitude 0.4 is heard at 20 log10(0.2) dB; what lies 40 dB below that is not heard.
constexpr double heardDb = -16.0;
constexpr double absentDb = -54.0;

class OutputTap : public RemoteProgramTest {
protected:
    // A program of its own that plays a sine into the world's sink for a minute: a copy of pacat
    // named as given, the name the sound server tells for the stream's executable.
    void play(const std::string& binary, double frequency)
    {
        const fs::path program = world().folder() / binary;
        fs::copy_file("/usr/bin/pacat", program, fs::copy_options::overwrite_existing);
        const fs::path raw = world().folder() / (binary + ".raw");
        const std::vector<float> tone = TestSupport::sine(frequency, rate, 60 * rate, 0.4);
        std::ofstream(raw, std::ios::binary)
            .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size() * 4));
        m_players.push_back(world().startSoundClient({ program.string(), "--raw", "--format=float32le",
                                                         "--channels=1", "--rate=" + std::to_string(rate),
                                                         "--latency-msec=100", "--device=" + TestWorld::sinkName(),
                                                         raw.string() },
            binary));
    }

    void startRecordingFrom(const std::string& input, bool withSynthesizer = false)
    {
        writeUserSettings("  <DeviceOptions audioRecordingAPI=\"3\" listCoreAudioTapAppSources=\"true\" inputDevice=\""
            + input + "\" inputSamplingRate2=\"" + std::to_string(rate) + "\" inputChannelFormat3=\"0\" />\n");
        // The sink's monitor recorded closely keeps the sink in step with the clock, as a device is.
        m_monitor = recordSink(rate);
        ASSERT_TRUE(m_monitor && m_monitor->ok());
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
        // The sound font is looked for once the window is drawn.
        if (withSynthesizer)
            ASSERT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
        ASSERT_FALSE(remote.result("file.new").isEmpty()) << remote.lastReply();
        ASSERT_TRUE(triggerAction("ID_TOOLS_STARTANALYZER"));
    }

    double documentSeconds()
    {
        const QJsonObject session = remote.result("session.get");
        return session.isEmpty() ? -1.0 : session.value("durationSec").toDouble();
    }

    // Stops the take once it is long enough and returns it as saved.
    std::vector<float> take(const std::string& name)
    {
        EXPECT_TRUE(waitUntil([&] { return documentSeconds() >= takeSeconds; }, Deadlines::reaction))
            << "the take stays at " << documentSeconds() << " s; log:\n"
            << runLog();
        EXPECT_TRUE(triggerAction("ID_TOOLS_STOPANALYZER"));
        const TestSupport::WavContents saved = savedFirstChannel(name);
        EXPECT_EQ(saved.sampleRate, rate);
        return saved.samples;
    }

    // The level of one frequency over the take's first takeSeconds after its first 0.2 s.
    static double levelDb(const std::vector<float>& samples, double frequency)
    {
        const auto first = static_cast<size_t>(0.2 * rate);
        const auto count = static_cast<size_t>((takeSeconds - 0.4) * rate);
        if (samples.size() < first + count)
            return -200.0;
        return TestSupport::toneLevelDb(samples, frequency, rate, first, count);
    }

    std::vector<std::unique_ptr<ChildProcess>> m_players;
    std::unique_ptr<TestSupport::MonitorRecorder> m_monitor;
};

TEST_F(OutputTap, AnApplicationsInputRecordsThatApplicationAlone)
{
    play("tsv-player-chosen", 500.0);
    play("tsv-player-other", 700.0);
    ASSERT_NO_FATAL_FAILURE(startRecordingFrom("App audio: tsv-player-chosen"));
    const std::vector<float> samples = take("chosen");
    EXPECT_GT(levelDb(samples, 500.0), heardDb) << "the chosen application is not in the take; log:\n" << runLog();
    EXPECT_LT(levelDb(samples, 700.0), absentDb) << "another application is in the take";
    // One copy: the monitor records on while the test reads it.
    const std::vector<float> heard = m_monitor->samples();
    EXPECT_GT(TestSupport::toneLevelDb(heard, 700.0, rate, 0, heard.size()), heardDb)
        << "the other application plays into the same sink";
}

TEST_F(OutputTap, TheSystemInputRecordsOtherProgramsButNotThisOne)
{
    play("tsv-player-other", 700.0);
    ASSERT_NO_FATAL_FAILURE(startRecordingFrom("System audio (all apps)", true));
    const size_t monitorBefore = m_monitor->samples().size();
    // The program's own piano sounds A4 through the same sink while the take records.
    ASSERT_FALSE(remote.result("piano.noteOn", { { "note", 69 } }).isEmpty()) << remote.lastReply();
    const std::vector<float> samples = take("system");
    ASSERT_FALSE(remote.result("piano.noteOff", { { "note", 69 } }).isEmpty()) << remote.lastReply();
    EXPECT_GT(levelDb(samples, 700.0), heardDb) << "the other program is not in the take; log:\n" << runLog();
    const std::vector<float> heard = m_monitor->samples();
    const double pianoHeard
        = TestSupport::toneLevelDb(heard, 440.0, rate, monitorBefore, heard.size() - monitorBefore);
    const double pianoTaken = levelDb(samples, 440.0);
    EXPECT_GT(pianoHeard, pianoTaken + 30.0)
        << "the piano sounds at the sink at " << pianoHeard << " dB and in the take at " << pianoTaken << " dB";
    EXPECT_LT(pianoTaken, absentDb);
}

} // namespace
