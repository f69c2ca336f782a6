// Runs of the real program with files on its command line, and what its start-up
// leaves for the next start.
#include "ProgramHome.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <sndfile.h>
#include <stdexcept>
#include <utility>
#include <unistd.h>

namespace {

// A sine of amplitude 0.5 with the channels interleaved and equal: in stereo, frame 1 fills
// samples 2 and 3. One period is about 126 frames, whatever the sample rate.
std::vector<float> tone(int frames, int channels)
{
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] = 0.5f * static_cast<float>(std::sin(0.05 * i));
    }
    return samples;
}

void writeFlac(const std::filesystem::path& path, int frames)
{
    SF_INFO info {};
    info.channels = 1;
    info.samplerate = 44100;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // There is no handle to ask after a failed open; with a null one, libsndfile gives the error
    // of the last open.
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    const std::vector<float> samples = tone(frames, 1);
    // Counts frames, not samples; the two agree here only because the file is mono.
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The text stops just before the document's number, so it matches any document, and a test can
// read the number from what follows it.
std::string opened(const std::filesystem::path& path)
{
    return "Opened '" + path.string() + "' into document ";
}

// Gives each test new folders with two playable files of a tenth of a second, one WAV and one
// FLAC, and a text file that only its name makes a WAV.
class StartupFiles : public ::testing::Test {
protected:
    StartupFiles()
    {
        TestSupport::writeWav(files.file("tone.wav"), tone(4800, 2), 2, 48000, TestSupport::SampleFormat::Pcm16);
        writeFlac(files.file("tone.flac"), 4410);
        TestSupport::writeFile(files.file("notes.wav"), "These are my notes, not audio.");
    }

    // Runs the program on args until its log holds each of the lines, then ends it
    // as a session would; its exit code must be 0.
    std::string runUntil(const QStringList& args, const std::vector<std::string>& lines)
    {
        // The log of an earlier run would answer the wait.
        QFile::remove(home.log(1));
        auto program = home.startProgram(args);
        // The lines may be written in any order, as each wait looks for its own; a test that needs
        // an order compares positions in the returned log. The checks are EXPECT because ASSERT
        // cannot be used in a function that returns a value, and so the program is still ended
        // after a missed line.
        for (const std::string& line : lines)
            EXPECT_TRUE(home.waitForLog(1, line)) << line << "\n" << home.readLog(1);
        EXPECT_TRUE(terminateAndWait(*program));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << program->readAllStandardError().toStdString();
        EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
        return home.readLog(1);
    }

    QString arg(const std::string& name) const { return QString::fromStdString(files.file(name).string()); }

    TestSupport::TempDir files;
    ProgramHome home;
};

TEST_F(StartupFiles, AudioFilesOpenIntoDocuments)
{
    for (const char* name : { "tone.wav", "tone.flac" }) {
        SCOPED_TRACE(name);
        const std::string log = runUntil({ arg(name) }, { opened(files.file(name)) });
        EXPECT_TRUE(contains(log, "Opening file '" + files.file(name).string() + "'")) << log;
        EXPECT_TRUE(contains(log, "completed initialization"));
        // A missing text is found at npos, the largest position, and would pass as the later one;
        // the two checks before this rule that out.
        EXPECT_LT(log.find("completed initialization"), log.find("Opening file")) << "files open after the start-up";
    }
}

TEST_F(StartupFiles, EachFileGetsADocumentOfItsOwn)
{
    const std::string log = runUntil({ arg("tone.wav"), arg("tone.flac") },
        { opened(files.file("tone.wav")), opened(files.file("tone.flac")) });
    const size_t wav = log.find(opened(files.file("tone.wav")));
    const size_t flac = log.find(opened(files.file("tone.flac")));
    EXPECT_LT(wav, flac) << "in the order of the command line";
    // stoll reads the digits right after the prefix and stops at the first other character, so a
    // line going on with "3" gives 3. Different numbers mean different documents.
    EXPECT_NE(std::stoll(log.substr(wav + opened(files.file("tone.wav")).size())),
        std::stoll(log.substr(flac + opened(files.file("tone.flac")).size())));
}

TEST_F(StartupFiles, RelativePathsAreTakenFromTheStartingFolder)
{
    // The argument is only the file's name, yet the awaited line holds the full path, so it
    // appears only if the program resolves the name against this folder.
    home.workingFolder = QString::fromStdString(files.path().string());
    runUntil({ QStringLiteral("tone.wav") }, { opened(files.file("tone.wav")) });
}

// A file that cannot be opened is named in the log and the program runs on, to
// open the next file and to quit cleanly.
TEST_F(StartupFiles, UnopenableFilesAreReportedAndTheRunGoesOn)
{
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        { "notes.wav", "cannot be opened" },
        { "missing.wav", "does not exist" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = files.file(c.name).string();
        // The bad file comes first, so the good one opening after it shows that the run went on.
        const std::string log
            = runUntil({ arg(c.name), arg("tone.wav") }, { "'" + path + "' was not opened", opened(files.file("tone.wav")) });
        EXPECT_TRUE(contains(log, c.reason)) << log;
        EXPECT_FALSE(contains(log, opened(files.file(c.name))));
    }
}

// Files the system asks to open once the program runs open in order; after one
// that cannot be opened the rest are not tried.
TEST_F(StartupFiles, QueuedFilesOpenInOrderUntilOneFails)
{
    // Playable, but queued behind notes.wav: only the failure before it can keep it from being
    // opened.
    TestSupport::writeWav(files.file("last.wav"), tone(800, 1), 1, 8000, TestSupport::SampleFormat::Pcm16);
    auto probe = home.start(QStringLiteral(TSV_PROBE_PATH),
        { QStringLiteral("file-open"), arg("tone.wav"), arg("tone.flac"), arg("notes.wav"), arg("last.wav") });
    const std::string failed = "'" + files.file("notes.wav").string() + "' was not opened";
    ASSERT_TRUE(home.waitForLog(1, failed)) << home.readLog(1);
    ASSERT_TRUE(terminateAndWait(*probe));
    EXPECT_EQ(probe->exitCode(), 0) << probe->readAllStandardError().toStdString();
    // Read after the probe has ended, so the checks for absent texts below cover the whole run.
    const std::string log = home.readLog(1);
    const size_t wav = log.find(opened(files.file("tone.wav")));
    const size_t flac = log.find(opened(files.file("tone.flac")));
    // Without these two checks a missing line could pass the order checks, since npos is greater
    // than any position.
    ASSERT_NE(wav, std::string::npos) << log;
    ASSERT_NE(flac, std::string::npos) << log;
    EXPECT_LT(wav, flac);
    EXPECT_LT(flac, log.find(failed));
    EXPECT_FALSE(contains(log, files.file("last.wav").string())) << log;
    EXPECT_FALSE(contains(log, "Opening file ''")) << "an empty file-open event does nothing";
}

TEST_F(StartupFiles, TheCacheIsClearedOnceAfterABuildChange)
{
    const std::string cleared = "Cache cleared after switching from build 0 to build 10487.";
    const std::string first = runUntil({ arg("tone.wav") }, { opened(files.file("tone.wav")) });
    EXPECT_TRUE(contains(first, cleared)) << first;
    // The same home is used again, so the build stored by the first run is met here. runUntil()
    // has removed the first log, so a "Cache cleared" found now could only come from this run.
    const std::string second = runUntil({}, { "completed initialization" });
    EXPECT_FALSE(contains(second, "Cache cleared")) << second;
}

// The cache's temp folder of earlier runs goes at the start of the only instance;
// while another instance runs, or while an earlier run that did not end normally
// may still be restored, it stays.
TEST_F(StartupFiles, TheCachesTempFolderGoesOnlyWhenNoOtherRunNeedsIt)
{
    // The folder's name carries the effective user id: for user 1000 it is tonaspect-1000.
    const QString temp = home.tempFolder() + QStringLiteral("/tonaspect-%1/wendo-tqx-Cache/temp").arg(::geteuid());
    const QString take = temp + QStringLiteral("/earlier/take.wav");
    // Has to be called once the running program has completed its start-up, because a start as the
    // only instance would remove the folder again. A failed ASSERT in here leaves only the lambda,
    // not the test.
    auto plant = [&] {
        ASSERT_TRUE(QDir().mkpath(temp + QStringLiteral("/earlier")));
        TestSupport::writeFile(take.toStdString(), "take");
    };
    // The first run in a new home also clears the cache for the build change, as the test above
    // expects. With that done here, it cannot be what removes the file later.
    runUntil({}, { "completed initialization" });

    QFile::remove(home.log(1));
    auto other = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    plant();
    auto second = home.startProgram();
    ASSERT_TRUE(home.waitForLog(2, "completed initialization"));
    // The second instance has to end first: the file is then checked after a complete run that had
    // another instance beside it throughout.
    ASSERT_TRUE(terminateAndWait(*second));
    EXPECT_TRUE(QFile::exists(take)) << "another instance runs";
    ASSERT_TRUE(terminateAndWait(*other));
    runUntil({}, { "completed initialization" });
    EXPECT_FALSE(QFile::exists(take)) << "the only instance";

    QFile::remove(home.log(1));
    auto killed = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    plant();
    // A kill leaves the program no chance to shut down normally, unlike terminateAndWait(). The
    // wait makes sure that the process is gone, so the next run is the only instance and just the
    // abnormal end can keep the folder.
    killed->kill();
    killed->waitForFinished();
    const std::string log = runUntil({}, { "completed initialization" });
    EXPECT_TRUE(QFile::exists(take)) << "the killed run may still be restored";
    EXPECT_TRUE(contains(log, "temp folder is kept")) << log;
}

TEST_F(StartupFiles, TheChosenLanguageIsKeptAndAnUnknownOneBecomesTheSystems)
{
    const QString config = home.environment.value(QStringLiteral("XDG_CONFIG_HOME"))
        + QStringLiteral("/Wendo Software/Tonaspect Video.conf");
    // Pairs of the stored number and the one expected after a run: 2 is a known language and
    // stays, 16 is unknown and becomes 0, the system's.
    for (const auto& [stored, kept] : { std::pair { 2, 2 }, std::pair { 16, 0 } }) {
        SCOPED_TRACE(stored);
        {
            // The block ends the object's life before the program starts, as its destructor writes
            // the value to the file.
            QSettings settings(config, QSettings::IniFormat);
            settings.setValue(QStringLiteral("application/language"), stored);
        }
        const std::string log = runUntil({}, { "completed initialization" });
        EXPECT_EQ(QSettings(config, QSettings::IniFormat).value(QStringLiteral("application/language")).toInt(), kept);
        if (kept == 2)
            EXPECT_TRUE(contains(log, "Installed translation '") && contains(log, "/Resources/tsy_de"))
                << "German from the catalogue the build puts beside the program: " << log;
    }
}

TEST_F(StartupFiles, SafeModeSaysSoAndSkipsTheSystemReport)
{
    // Started directly and not through runUntil(), which returns only the log: the message is also
    // expected on standard output, which needs the process object. The home is new for each test,
    // so no earlier log can answer the wait.
    auto program = home.startProgram({ QStringLiteral("--safemode") });
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ASSERT_TRUE(terminateAndWait(*program));
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(program->readAllStandardOutput()).contains(QStringLiteral("Starting in Safe Mode.\n")));
    const std::string log = home.readLog(1);
    EXPECT_TRUE(contains(log, "Starting in Safe Mode.")) << log;
    EXPECT_TRUE(contains(log, "skipping log sysinfo")) << log;
}

} // namespace
