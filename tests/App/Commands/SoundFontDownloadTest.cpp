// The sound-font download of the program's window, with a download double that writes the file
// (the download dialog has tests of its own): a bad file goes, a good one is kept and opened,
// failures ask whether to retry.
#include "Audio/Midi/SoundFontFiles.h"
#include "Core/Files/FileDigests.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowSoundFontHost.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Stands in for the network and the retry question. Each call is recorded and takes the next entry
// from the front of its queue, so a test scripts a whole run in advance and then compares the
// records.
class DownloadDouble : public MainWindowSoundFontHost {
public:
    bool download(QWidget*, const QString& u, const QString& target, const QString& label,
        const QString& sha256) override
    {
        urls.push_back(u);
        labels.push_back(label);
        digests.push_back(sha256);
        // A download without a scripted answer is still recorded but fails, so an unexpected one
        // shows up in the counts.
        const QByteArray contents = answers.empty() ? QByteArray() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        // Returns before the target is opened, so a failed transfer leaves a file already there
        // untouched.
        if (contents.isEmpty())
            return false;
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }
    bool askRetry(QWidget*, const QString& title, const QString& text) override
    {
        // Title and text are joined with a bar so that one string comparison covers both.
        questions.push_back(title + QLatin1Char('|') + text);
        // With no answer left the reply is no, which keeps an unexpected failure from being
        // retried endlessly.
        const bool retry = !retries.empty() && retries.front();
        if (!retries.empty())
            retries.pop_front();
        return retry;
    }

    // What each download writes; empty: the download fails.
    std::deque<QByteArray> answers;
    std::deque<bool> retries;
    QStringList urls, labels, digests, questions;
};

// The sound font's path and verified flag are globals, so the constructor saves them and the
// destructor puts them back for later tests.
class SoundFontDownload : public ProgramWindowFixture {
protected:
    SoundFontDownload()
        : savedPath(soundFontPath)
        , savedVerified(soundFontVerified)
    {
    }
    ~SoundFontDownload() override
    {
        // The host is a member and is destroyed after this body, so the previous one has to be
        // installed again first.
        MainWindowSoundFontHost::install(previousHost);
        soundFontPath = savedPath;
        soundFontVerified = savedVerified;
    }

    // Must run before run(): it starts the window, installs the double, points the globals at an
    // unverified file in the temporary folder and computes the digest of the good contents.
    void startWithDouble()
    {
        start();
        previousHost = MainWindowSoundFontHost::installed();
        MainWindowSoundFontHost::install(&host);
        path = QString::fromStdString(temp.file("SoundFont/FluidR3_GM2-2.SF2").string());
        soundFontPath = path;
        soundFontVerified = false;
        good = QByteArray(4096, 'g');
        QFile fixture(QString::fromStdString(temp.file("good.sf2").string()));
        ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
        fixture.write(good);
        // Closed before hashing, so that all 4096 bytes are on disk when the digest is read from
        // the file.
        fixture.close();
        digest = IO::fileSha256(fixture.fileName()).toLatin1();
        // SHA-256 written in hexadecimal has 64 digits.
        ASSERT_EQ(digest.size(), 64);
    }

    // Passes the size and digest of the good contents as the expected ones, so other bytes must be
    // refused.
    void run() { window->downloadSoundFont(url, int32_t(good.size()), digest.constData()); }

    const QString savedPath;
    const bool savedVerified;
    MainWindowSoundFontHost* previousHost = nullptr;
    DownloadDouble host;
    QString path;
    QByteArray good;
    QByteArray digest;
    // Only recorded and compared: the double opens no connection.
    const QString url = QStringLiteral("https://127.0.0.1:1/FluidR3_GM2-2.SF2");
};

TEST_F(SoundFontDownload, ATruncatedFileIsReplacedByAVerifiedDownload)
{
    startWithDouble();
    QFile truncated(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    // 100 of the expected 4096 bytes, so a file exists at the path but cannot pass as the sound
    // font.
    truncated.write(good.left(100));
    truncated.close();
    // One answer only: a second download would fail and leave a question, and the test expects
    // none.
    host.answers = { good };

    run();
    EXPECT_TRUE(soundFontVerified);
    EXPECT_EQ(soundFontPath, path);
    EXPECT_EQ(host.urls, QStringList { url });
    EXPECT_EQ(host.digests, QStringList { QString::fromLatin1(digest) });
    EXPECT_EQ(
        host.labels, QStringList { QString::fromUtf8("Downloading soundfont for piano playback\u2026") });
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_TRUE(QFile::permissions(path) & QFile::ReadOther);

    // Verified now: a second run downloads nothing.
    run();
    EXPECT_EQ(host.urls.size(), 1);
}

TEST_F(SoundFontDownload, FailuresAskWhetherToRetryAndCancelLeavesPianoPlaybackOff)
{
    startWithDouble();
    // A failed transfer, then a file that does not verify, then the good file.
    host.answers = { QByteArray(), QByteArray(4096, 'x'), good };
    // The second file has the right 4096 bytes in length but the wrong contents, so only the
    // digest gives it away. Two failures, each answered with yes, make three downloads and two
    // questions.
    host.retries = { true, true };
    run();
    EXPECT_EQ(host.urls.size(), 3);
    ASSERT_EQ(host.questions.size(), 2);
    EXPECT_TRUE(host.questions[0].startsWith(
        QStringLiteral("Tonaspect Video|The soundfont could not be downloaded, so piano playback is off.")));
    EXPECT_TRUE(soundFontVerified);

    // Back to a missing, unverified sound font with empty records, so the counts below belong to
    // the second run alone.
    soundFontVerified = false;
    QFile::remove(path);
    host.urls.clear();
    host.questions.clear();
    host.answers = { QByteArray() };
    // Answering no ends the run after one download and one question, and the flag stays false.
    host.retries = { false };
    run();
    EXPECT_EQ(host.urls.size(), 1);
    EXPECT_EQ(host.questions.size(), 1);
    EXPECT_FALSE(soundFontVerified);
}

TEST_F(SoundFontDownload, NothingIsDownloadedWhenTheSoundFontIsVerifiedOrInSafeMode)
{
    startWithDouble();
    // This test never writes a file to the path, so the flag alone is what stops the download.
    soundFontVerified = true;
    run();
    EXPECT_TRUE(host.urls.isEmpty());

    // Safe mode downloads nothing, even with the sound font missing.
    soundFontVerified = false;
    engine.getOptions().setSafeMode(true);
    run();
    engine.getOptions().setSafeMode(false);
    EXPECT_TRUE(host.urls.isEmpty());

    // The address the program really uses must name the same file as the path set up by the
    // fixture.
    EXPECT_TRUE(MainWindow::soundFontDownloadUrl().endsWith(QStringLiteral("/FluidR3_GM2-2.SF2")));
    EXPECT_TRUE(MainWindow::soundFontDownloadUrl().startsWith(QStringLiteral("https://")));
}

} // namespace
