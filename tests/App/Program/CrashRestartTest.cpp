// Runs of the real program that end with SIGKILL, and what the next start does with what they
// left: a recording from the default input is restored, and rescued when it is not reopened; an
// unmodified file is opened again from its path.
#include "PrivatePulseServer.h"
#include "ProgramHome.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <unistd.h>

namespace {

bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

void killAndWait(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

class CrashRestart : public ::testing::Test {
protected:
    CrashRestart() { pulse.applyTo(home.environment); }

    // The documents' recording and edit files live in their session folders here.
    QString sessionFolders() const
    {
        return home.tempFolder() + QStringLiteral("/tonaspect-%1/wendo-tqx-Cache/temp").arg(::geteuid());
    }
    QString largestTake() const
    {
        QString largest;
        for (QDirIterator it(sessionFolders(), { QStringLiteral("*.wav") }, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            if (largest.isEmpty() || QFileInfo(file).size() > QFileInfo(largest).size())
                largest = file;
        }
        return largest;
    }
    std::unique_ptr<QProcess> start(const QStringList& args)
    {
        // The log of an earlier run would answer the waits.
        QFile::remove(home.log(1));
        return home.startProgram(args);
    }

    PrivatePulseServer pulse;
    ProgramHome home;
};

TEST_F(CrashRestart, ATakeFromTheDefaultInputIsRestoredAfterAKillAndRescuedWhenNotReopened)
{
    ASSERT_TRUE(pulse.ok()) << "no PulseAudio daemon of the test's own";
    auto recording = start({ QStringLiteral("-r") });
    ASSERT_TRUE(home.waitForLog(1, "autostart recording")) << home.readLog(1);
    // Two seconds of the null source, 16-bit mono at 44100 Hz, reach the take's file.
    QString take;
    EXPECT_TRUE(waitFor([&] {
        take = largestTake();
        return QFileInfo(take).size() > 2 * 44100 * 2;
    })) << home.readLog(1);
    EXPECT_FALSE(pulse.list(QStringLiteral("source-outputs")).isEmpty()) << "the recorder reads the default input";
    killAndWait(*recording);
    ASSERT_FALSE(take.isEmpty());
    const qint64 takeSize = QFileInfo(take).size();
    ASSERT_GT(takeSize, 2 * 44100 * 2) << home.readLog(1);

    // The next start keeps the temp folder for the killed run and restores its take.
    auto restoring = start({});
    ASSERT_TRUE(home.waitForLog(1, "Restoring crashed file '")) << home.readLog(1);
    const std::string restored = "Restoring file " + take.toStdString() + " with size ";
    ASSERT_TRUE(home.waitForLog(1, restored)) << home.readLog(1);
    std::string log = home.readLog(1);
    EXPECT_NE(log.find("the cache's temp folder is kept for 1 earlier run(s) that did not end normally"), std::string::npos)
        << log;
    EXPECT_GE(std::stoll(log.substr(log.find(restored) + restored.size())), 44100) << log;
    // The restored document's session now belongs to this run alone.
    EXPECT_TRUE(waitFor([&] { return home.openInstanceRows().size() == 1; })) << home.readLog(1);
    killAndWait(*restoring);

    // Safe mode reopens nothing: the take goes to the rescue folder, and the notice names it
    // (in the log, with remote control on).
    const QString remote = QStringLiteral("tsv-crash-%1").arg(QCoreApplication::applicationPid());
    auto rescuing = start({ QStringLiteral("--safemode"), QStringLiteral("--remoteName"), remote });
    const std::string notice = "Files from a session that ended unexpectedly were not reopened. Their unsaved recordings "
                               "and edits were moved to this folder: ";
    ASSERT_TRUE(home.waitForLog(1, notice)) << home.readLog(1);
    log = home.readLog(1);
    killAndWait(*rescuing);
    EXPECT_NE(log.find("Rescued 1 files of crashed session '"), std::string::npos) << log;
    const size_t at = log.find(notice) + notice.size();
    const QString folder = QString::fromStdString(log.substr(at, log.find('\n', at) - at));
    const QString root = home.environment.value(QStringLiteral("HOME")) + QStringLiteral("/Documents/Tonaspect Video Recovered Files/");
    EXPECT_TRUE(folder.startsWith(root)) << folder.toStdString();
    const QString rescued = folder + QLatin1Char('/') + QFileInfo(take).fileName();
    EXPECT_EQ(QFileInfo(rescued).size(), takeSize) << rescued.toStdString();
    EXPECT_FALSE(QFile::exists(take)) << "moved, not copied";
    const std::string xml = TestSupport::readFile((folder + QStringLiteral("/session.xml")).toStdString());
    EXPECT_NE(xml.find("name=\"" + QFileInfo(take).fileName().toStdString() + "\""), std::string::npos) << xml;
    const TestSupport::WavContents sound = TestSupport::readSound(rescued.toStdString());
    EXPECT_EQ(sound.sampleRate, 44100);
    EXPECT_GE(sound.samples.size(), 44100u);
}

TEST_F(CrashRestart, AnUnmodifiedFileOpenAtAKillIsReloadedFromItsFullPath)
{
    TestSupport::TempDir files;
    const std::filesystem::path tone = files.file("a.wav");
    std::vector<float> samples(4800);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    TestSupport::writeWav(tone, samples, 1, 48000, TestSupport::SampleFormat::Pcm16);
    const std::string path = tone.string();

    auto first = start({ QString::fromStdString(path) });
    ASSERT_TRUE(home.waitForLog(1, "Opened '" + path + "' into document ")) << home.readLog(1);
    killAndWait(*first);

    auto second = start({});
    ASSERT_TRUE(home.waitForLog(1, "Reloading unmodified file '" + path + "'")) << home.readLog(1);
    ASSERT_TRUE(home.waitForLog(1, "Opening file '" + path + "'")) << home.readLog(1);
    const std::string log = home.readLog(1);
    killAndWait(*second);
    EXPECT_EQ(log.find("Restoring crashed file"), std::string::npos) << log;
}

} // namespace
