/*
 * Plays notes on FSMidiOutDevice into a private null sink and measures what the player puts out,
 * and checks how the sound font file is found, verified and loaded. Capture listens on the audio
 * thread; the tests wait for enough frames, cut out a steady block and look for its strongest
 * frequency. The path and the verified flag of the font are process-wide, so SetUp resets them,
 * and the cached check lives in settings kept apart for this process. Log messages show which path
 * was taken where the result alone does not. The last tests hand a synthesizer loaded ahead from
 * PreparedSynth to the device.
 */
#include "Audio/Midi/FSMidiOutDevice.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Playback/PlayerListener.h"
#include "Audio/Midi/PreparedSynth.h"
#include "Audio/Midi/SoundFontFiles.h"
#include "Core/Files/FileDigests.h"
#include "Core/Log/Logger.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/PulseOutput.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>
#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <thread>

namespace {

// SetUp points soundFontPath here, so the tests that load or copy it need this font installed on
// the machine.
const QString debianFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int rate = 48000;

// Keeps the left channel of what the player renders, in storage sized in advance.
// restart() is taken up by the next render on the audio thread, so a render that is under way
// cannot carry the old count past it; capturedFrames() counts from the restart once taken up.
class Capture : public PlayerListener {
public:
    // Four seconds, 192000 samples, are allocated here so that the audio thread never has to; once
    // they are full, n becomes 0 and later frames are dropped.
    Capture()
        : left(static_cast<size_t>(rate) * 4)
    {
    }
    void setOwner(void*) override { }
    void onPlayerOutput(PlayerBase*, const float* buffer, int, int frameCount) override
    {
        // Read once, so the same answer decides where to write and whether to clear the flag; a
        // restart that arrives during this call is either taken up whole or left for the next one.
        const bool fromStart = m_restart.load();
        const size_t at = fromStart ? 0 : m_frames.load();
        const size_t n = std::min(static_cast<size_t>(frameCount), left.size() - at);
        // The buffer holds interleaved stereo, so frame i has its left sample at 2 * i.
        for (size_t i = 0; i < n; ++i)
            left[at + i] = buffer[2 * i];
        // The new count is stored before the flag is cleared. The other way round, capturedFrames
        // could see no restart pending and still return the old count.
        m_frames = at + n;
        if (fromStart)
            m_restart = false;
    }
    bool isListening() const override { return listening.load(); }

    void restart() { m_restart = true; }
    // While a restart is pending the old count no longer means anything, so 0 keeps a waiting test
    // from taking the previous note's samples for the new ones.
    size_t capturedFrames() const { return m_restart.load() ? 0 : m_frames.load(); }

    std::vector<float> left;
    std::atomic<bool> listening { true };

private:
    std::atomic<size_t> m_frames { 0 };
    std::atomic<bool> m_restart { false };
};

// Sleeps 10 ms between checks and tries once more at the end. 20000 ms is only the upper limit; a
// wait for 0.7 s of sound normally returns soon after that.
template <typename Condition> bool waitFor(Condition done, int ms)
{
    for (int waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// Hann-windowed DFT magnitude at one frequency.
double magnitudeAt(const std::vector<float>& block, double frequency)
{
    double re = 0.0;
    double im = 0.0;
    const double n = static_cast<double>(block.size());
    for (size_t i = 0; i < block.size(); ++i) {
        // The window fades the block to zero at its ends, so a tone that does not fit a whole
        // number of periods leaks less into other frequencies.
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        re += w * block[i] * std::cos(phase);
        im -= w * block[i] * std::sin(phase);
    }
    // Not scaled by the block length, so the value is good only for comparing frequencies within
    // one block.
    return std::hypot(re, im);
}

double strongestFrequency(const std::vector<float>& block, double from, double to)
{
    double best = from;
    double bestMagnitude = -1.0;
    for (double f = from; f <= to; f += 0.25) {
        const double m = magnitudeAt(block, f);
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = f;
        }
    }
    return best;
}

int countInLog(const std::filesystem::path& log, const std::string& text)
{
    // Messages may still be waiting to be written, so they are flushed before the file is read.
    flushLog();
    const std::string contents = TestSupport::readFile(log);
    int count = 0;
    for (size_t at = contents.find(text); at != std::string::npos; at = contents.find(text, at + 1))
        ++count;
    return count;
}

} // namespace

class FSMidiOutDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.ok());
        ASSERT_EQ(Pa_Initialize(), paNoError);
        TestSupport::usePulseOutput(options, rate);
        options.waveGeneratorSamplingRate2 = rate;
        // The log lies in the test's own temporary folder, so counts are not mixed up with those
        // of other tests.
        Logger::getInstance()->open(QString::fromStdString(log.string()), Logger::Debug, true);
        // Both are globals that tests here change, so each test starts from the same known values.
        soundFontPath = debianFont;
        soundFontVerified = false;
        // Settings of this process alone: test processes run side by side.
        m_applicationName = QCoreApplication::applicationName();
        // A default QSettings takes its file from the application name, so the process id in the
        // name gives this process a file of its own.
        QCoreApplication::setApplicationName(
            m_applicationName + QStringLiteral(" %1").arg(QCoreApplication::applicationPid()));
    }
    void TearDown() override
    {
        {
            // Has to run before the old name comes back, or it would clear the settings under that
            // name. sync writes the clearing out first, which leaves the destructor nothing to
            // write that would bring the removed file back.
            QSettings settings;
            settings.clear();
            settings.sync();
            QFile::remove(settings.fileName());
        }
        QCoreApplication::setApplicationName(m_applicationName);
        Pa_Terminate();
    }

    TestSupport::PrivateNullSink sink { "tsv_fs_" };
    TestSupport::TempDir dir;
    // Built from dir, so it has to stay declared below it.
    std::filesystem::path log = dir.file("test.log");
    DeviceOptionsManager options;
    QString m_applicationName;
};

TEST_F(FSMidiOutDeviceTest, NoteSoundsAtItsPitchAndBendsExactly)
{
    // The bend runs from -8192 to 8191 around 0. 4096 gives 4096 / 8192 * 2 = 1 semitone, so note
    // 69 sounds at about 466.2 Hz; -8192 takes note 57 two semitones down, from 220 to about 196
    // Hz.
    struct Case {
        int note;
        int bend;
        double frequency;
    };
    const Case cases[] = {
        { 69, 0, 440.0 },
        // A quarter of the +-2 semitone range: one semitone up.
        { 69, 4096, 440.0 * std::pow(2.0, 4096.0 / 8192.0 * 2.0 / 12.0) },
        { 57, -8192, 220.0 * std::pow(2.0, -2.0 / 12.0) },
    };
    Capture capture; // outlives the device, whose player writes into it
    FSMidiOutDevice device(&options);
    device.open(0);
    ASSERT_TRUE(device.isOpen);
    device.setPlayerListener(&capture);
    device.programChange(0, 0);
    for (const Case& c : cases) {
        device.pitchBend(0, c.bend);
        // Comes before the note-on, so none of the new note is missed. The player may still be
        // running from the case before, whose frames no longer count.
        capture.restart();
        device.noteOn(0, c.note, 100);
        EXPECT_TRUE(device.player()->isPlaying(true));
        ASSERT_TRUE(waitFor([&] { return capture.capturedFrames() >= rate * 7 / 10; }, 20000));
        // Skips the first 0.2 s, where the attack is, and keeps 0.5 s: samples 9600 to 33600.
        std::vector<float> block(capture.left.begin() + rate / 5, capture.left.begin() + rate * 7 / 10);
        // The range of 5 percent either way is narrower than a semitone, about 6 percent. A note
        // off by a semitone would peak at the edge of the range and miss the tolerance.
        const double found = strongestFrequency(block, c.frequency * 0.95, c.frequency * 1.05);
        EXPECT_NEAR(found, c.frequency, c.frequency * 0.002) << c.note << " bend " << c.bend;
        EXPECT_GT(TestSupport::rms(block), 0.002) << c.note;
        EXPECT_LT(TestSupport::rms(block), 0.7) << c.note;
        device.allSoundOff(0);
        EXPECT_TRUE(device.soundingNotes.empty());
    }
    // No note is held after the last allSoundOff, so the countdown to stopping the idle player is
    // running.
    EXPECT_TRUE(device.stopPlaybackTimer().isActive());
}

TEST_F(FSMidiOutDeviceTest, IgnoresNotesOutOfRangeAndBeforeAFontIsLoaded)
{
    FSMidiOutDevice device(&options);
    device.noteOn(0, 60, 100);
    device.pitchBend(0, 100);
    EXPECT_FALSE(device.player()->isPlaying(true));
    EXPECT_TRUE(device.soundingNotes.empty());

    device.open(0);
    ASSERT_TRUE(device.isOpen);
    // MIDI notes end at 127, so this one must neither start the player nor be entered as sounding.
    device.noteOn(0, 128, 100);
    EXPECT_FALSE(device.player()->isPlaying(true));
    EXPECT_TRUE(device.soundingNotes.empty());

    // A second open logs again and changes nothing.
    EXPECT_EQ(countInLog(log, "Opening sound font '" + debianFont.toStdString() + "'"), 1);
    logMessageText("between");
    device.open(0);
    EXPECT_EQ(countInLog(log, "Opening sound font '" + debianFont.toStdString() + "'"), 2);
    EXPECT_TRUE(device.isOpen);
    device.close();
    EXPECT_FALSE(device.isOpen);
    EXPECT_FALSE(device.isLoaded());
}

TEST_F(FSMidiOutDeviceTest, MissingOrUnloadableFontLeavesTheDeviceClosed)
{
    FSMidiOutDevice device(&options);
    soundFontPath = QString::fromStdString(dir.file("none.sf2").string());
    device.open(0);
    EXPECT_FALSE(device.isOpen);
    // The two failures have different texts, this one with the path in quotes and the one below
    // without, so each count also proves which check turned the file away.
    EXPECT_EQ(countInLog(log,
                  "Cannot open sound font file '" + soundFontPath.toStdString()
                      + "'. MIDI and piano playback unavailable."),
        1);

    TestSupport::writeFile(dir.file("bad.sf2"), "not a sound font");
    soundFontPath = QString::fromStdString(dir.file("bad.sf2").string());
    device.open(0);
    EXPECT_FALSE(device.isOpen);
    EXPECT_FALSE(device.isLoaded());
    EXPECT_EQ(countInLog(log,
                  "Cannot open sound font file " + soundFontPath.toStdString()
                      + ". MIDI and piano playback unavailable."),
        1);
    device.noteOn(0, 60, 100);
    EXPECT_FALSE(device.player()->isPlaying(true));
}

TEST_F(FSMidiOutDeviceTest, IdleTimerStopsThePlayerUnlessANoteOrARecorderNeedsIt)
{
    Capture capture; // outlives the device, whose player writes into it
    FSMidiOutDevice device(&options);
    device.open(0);
    device.setPlayerListener(&capture);
    // A velocity of -1 still counts as a held note: the player starts and the stop timer stays
    // off.
    device.noteOn(0, 60, -1);
    EXPECT_FALSE(device.stopPlaybackTimer().isActive());
    EXPECT_EQ(device.stopPlaybackTimer().interval(), 12000);
    ASSERT_TRUE(device.player()->isPlaying(true));

    // A held note keeps the player.
    device.stopPlayerIfIdle();
    EXPECT_TRUE(device.player()->isPlaying(true));

    device.noteOff(0, 60);
    EXPECT_TRUE(device.stopPlaybackTimer().isActive());
    // A note-on within the 12 seconds cancels the stop.
    device.noteOn(0, 62, 100);
    EXPECT_FALSE(device.stopPlaybackTimer().isActive());
    device.noteOff(0, 62);

    // A recorder listening keeps the player.
    device.stopPlayerIfIdle();
    // Both notes are off by now, so only the listening capture can be what keeps the player going.
    EXPECT_TRUE(device.player()->isPlaying(true));
    capture.listening = false;
    device.stopPlayerIfIdle();
    EXPECT_FALSE(device.player()->isPlaying(true));
    device.setPlayerListener(nullptr);
}

TEST_F(FSMidiOutDeviceTest, VerificationIsCachedUntilTheFileChanges)
{
    const QString copy = QString::fromStdString(dir.file("font.sf2").string());
    ASSERT_TRUE(QFile::copy(debianFont, copy));
    const auto size = static_cast<int32_t>(QFileInfo(copy).size());
    const QByteArray digest = IO::fileSha256(copy).toLatin1();

    // A size that is off by one byte fails although the digest is right, and a failure leaves
    // neither the flag nor a remembered path behind.
    EXPECT_FALSE(verifySoundFontFile(copy, size + 1, digest.constData()));
    EXPECT_FALSE(soundFontVerified);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("SoundFont/LastPath")));

    EXPECT_TRUE(verifySoundFontFile(copy, size, digest.constData()));
    EXPECT_TRUE(soundFontVerified);
    EXPECT_EQ(soundFontPath, copy);
    // The line break in the search text keeps the cached message, which goes on after "ok", out of
    // this count.
    EXPECT_EQ(countInLog(log, "Soundfont ok\n"), 1);

    // Unchanged: passes without hashing, even against a digest it would fail.
    EXPECT_TRUE(verifySoundFontFile(copy, size, "0000"));
    EXPECT_EQ(countInLog(log, "Soundfont ok (cached)"), 1);

    // Touched: the full check runs again.
    QFile file(copy);
    // Qt sets file times only on an open file. The time moves an hour back, so the cache has to
    // notice a changed time and not just a newer one.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    // The same wrong digest passed from the cache above; failing now proves that the file was
    // hashed again.
    EXPECT_FALSE(verifySoundFontFile(copy, size, "0000"));
    EXPECT_TRUE(verifySoundFontFile(copy, size, digest.constData()));
    EXPECT_EQ(countInLog(log, "Soundfont ok\n"), 2);

    EXPECT_FALSE(
        verifySoundFontFile(QString::fromStdString(dir.file("none.sf2").string()), size, digest.constData()));
}

// The data folders of the search: the user's (XDG_DATA_HOME) and the system's (XDG_DATA_DIRS)
// inside the test's folder, for the life of the object.
class DataFolders {
public:
    explicit DataFolders(const std::filesystem::path& top)
        : home(top / "home")
        , system(top / "system")
    {
        // The old values are saved before the variables are overwritten, for the destructor to put
        // back.
        for (const char* name : { "XDG_DATA_HOME", "XDG_DATA_DIRS" })
            m_saved.emplace_back(name, qgetenv(name));
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(system);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.string()));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(system.string()));
    }
    ~DataFolders()
    {
        // qgetenv gives an empty array for an unset variable and for an empty one, so both are
        // restored as unset.
        for (const auto& [name, value] : m_saved) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    const std::filesystem::path home;
    const std::filesystem::path system;

private:
    // Keeping bare name pointers is enough, since they point to string literals, which last for
    // the whole run.
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

const QString packagedFont = QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");

TEST_F(FSMidiOutDeviceTest, LocateTakesThePackagedSoundFontAndRemembersItsCheck)
{
    ASSERT_TRUE(QFileInfo::exists(packagedFont)) << "the fluid-soundfont-gm package is not installed";
    const DataFolders folders(dir.path());
    std::filesystem::create_directories(folders.system / "sounds/sf2");
    const auto packaged = folders.system / "sounds/sf2/FluidR3_GM.sf2";
    // A link lets the search find the font inside the test's own folders without copying it.
    std::filesystem::create_symlink(packagedFont.toStdString(), packaged);

    // The search alone leaves the process-wide location as it was.
    const SoundFontLocation found = findSoundFont();
    EXPECT_TRUE(found.verified);
    EXPECT_EQ(found.path, QString::fromStdString(packaged.string()));
    EXPECT_EQ(soundFontPath, debianFont);
    EXPECT_FALSE(soundFontVerified);
    EXPECT_EQ(countInLog(log, "Soundfont ok\n"), 1);

    // The search above already hashed the file and remembered the result, so this one is answered
    // from the cache: one full check and one cached one in the log.
    locateSoundFont();
    EXPECT_TRUE(soundFontVerified);
    EXPECT_EQ(soundFontPath, QString::fromStdString(packaged.string()));
    EXPECT_EQ(countInLog(log, "Soundfont ok (cached)"), 1);

    // Its piano sounds, with only the selected presets' samples read.
    Capture capture; // outlives the device, whose player writes into it
    FSMidiOutDevice device(&options);
    device.open(1);
    ASSERT_TRUE(device.isLoaded());
    device.setPlayerListener(&capture);
    device.noteOn(0, 69, 100);
    ASSERT_TRUE(waitFor([&] { return capture.capturedFrames() >= rate * 7 / 10; }, 20000));
    const std::vector<float> block(capture.left.begin() + rate / 5, capture.left.begin() + rate * 7 / 10);
    EXPECT_GT(TestSupport::rms(block), 0.002);
    EXPECT_NEAR(strongestFrequency(block, 418.0, 462.0), 440.0, 440.0 * 0.002);
    device.allSoundOff(0);
}

TEST_F(FSMidiOutDeviceTest, LocateWithoutAGoodFileChoosesTheWritableDownloadPlace)
{
    const DataFolders folders(dir.path());
    // Noted before locateSoundFont, which creates the folder. The clean-up at the end removes it
    // only if the test brought it about, and an existing folder keeps its contents.
    const bool existed = QFileInfo::exists(machineSoundFontFolder());
    // A file of the right name that is not the published one does not count.
    std::filesystem::create_directories(folders.system / "sounds/sf2");
    TestSupport::writeFile(folders.system / "sounds/sf2/FluidR3_GM.sf2", "not the sound font");
    // Set to true on purpose, so that the check below shows the search clearing it and not just
    // leaving it false.
    soundFontVerified = true;
    locateSoundFont();
    EXPECT_FALSE(soundFontVerified);
    EXPECT_EQ(soundFontPath, machineSoundFontFolder() + soundFontFileName());
    EXPECT_TRUE(QFileInfo(machineSoundFontFolder()).isDir());
    EXPECT_EQ(soundFontFileName(), QStringLiteral("FluidR3_GM2-2.SF2"));
    // Off the superuser's and the macOS folders both places are the application's data folder.
    EXPECT_EQ(userSoundFontFolder(), machineSoundFontFolder());
    if (!existed)
        QDir(machineSoundFontFolder()).removeRecursively();
}

TEST(SoundFontFiles, VersionTextNamesTheLibrary)
{
    const QString text = fluidSynthVersionText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("FluidSynth 2."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("libfluidsynth"))) << text.toStdString();
}

// The font is loaded on another thread ahead of the device, as the start-up does, and open takes
// that synthesizer instead of reading the file on its own (main) thread: the file is made
// unloadable before open, and the piano still sounds.
TEST_F(FSMidiOutDeviceTest, OpenTakesTheSynthesizerLoadedAheadOnAnotherThread)
{
    const auto font = dir.file("ahead.sf2");
    std::filesystem::copy_file(debianFont.toStdString(), font);
    soundFontPath = QString::fromStdString(font.string());
    FluidSynthHandles loaded;
    // Joined at once: the point is the thread that loads, not running side by side, and after join
    // `loaded` can be read without a lock.
    std::thread([&] { loaded = PreparedSynth::load(soundFontPath, rate); }).join();
    ASSERT_NE(loaded.soundFontId, -1);
    // The path and the rate are the key under which open looks for the offer, so both must match
    // what the device will use.
    PreparedSynth::offer(soundFontPath, rate, loaded);
    TestSupport::writeFile(font, "not a sound font");

    Capture capture; // outlives the device, whose player writes into it
    FSMidiOutDevice device(&options);
    device.open(0);
    ASSERT_TRUE(device.isLoaded());
    EXPECT_TRUE(device.isOpen);
    // The device owns the synthesizer now, so a second take has to come back empty; otherwise two
    // owners would share it.
    EXPECT_EQ(PreparedSynth::take(soundFontPath, rate).synth, nullptr) << "the offer is taken once";
    device.setPlayerListener(&capture);
    device.noteOn(0, 69, 100);
    ASSERT_TRUE(waitFor([&] { return capture.capturedFrames() >= rate * 7 / 10; }, 20000));
    const std::vector<float> block(capture.left.begin() + rate / 5, capture.left.begin() + rate * 7 / 10);
    EXPECT_GT(TestSupport::rms(block), 0.002);
    EXPECT_NEAR(strongestFrequency(block, 418.0, 462.0), 440.0, 440.0 * 0.002);
    device.allSoundOff(0);
    device.close();
    EXPECT_FALSE(device.isLoaded());
}

// A synthesizer loaded for another file or another rate is not taken: the device loads the file
// itself at its own rate, and the offer stays until it is discarded.
TEST_F(FSMidiOutDeviceTest, OpenLoadsItselfWhenTheOfferIsForAnotherFileOrRate)
{
    const auto other = dir.file("other.sf2");
    std::filesystem::copy_file(debianFont.toStdString(), other);
    const QString otherPath = QString::fromStdString(other.string());
    struct Case {
        const char* name;
        QString path;
        double rate;
    };
    const Case cases[] = {
        { "another file", otherPath, rate },
        { "another rate", debianFont, 44100.0 },
    };
    for (const Case& c : cases) {
        PreparedSynth::offer(c.path, c.rate, PreparedSynth::load(c.path, c.rate));
        FSMidiOutDevice device(&options);
        device.open(0);
        EXPECT_TRUE(device.isLoaded()) << c.name;
        // Taken with the key it was offered under. Finding it still there shows that open loaded
        // its own synthesizer instead.
        FluidSynthHandles left = PreparedSynth::take(c.path, c.rate);
        EXPECT_NE(left.synth, nullptr) << c.name << ": the offer was taken";
        // take passes ownership to the caller, so the test has to release what it took.
        PreparedSynth::release(left);
    }
    // What is left after the start-up's open goes with discard.
    PreparedSynth::offer(debianFont, 44100.0, PreparedSynth::load(debianFont, 44100.0));
    // Drops an offer that nobody took, after which even the matching key finds nothing.
    PreparedSynth::discard();
    EXPECT_EQ(PreparedSynth::take(debianFont, 44100.0).synth, nullptr);
}
