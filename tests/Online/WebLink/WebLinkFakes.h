/*
 * Lets a test script what the downloader reports and writes, then read back what was asked of it.
 * Tests fill FakeRunner's answers and error list before the tested code runs, and FakeHost points
 * at the same runner so that an install can clear the state that called for it. answerModal has to
 * be armed before the call that opens the window, because that call blocks in the window's own
 * event loop, where the timer still fires.
 */
#pragma once

// Doubles of the downloader runner and of the main window for the web-link
// tests, and a helper that answers the next modal window.

#include "Online/WebLink/WebLinkHost.h"
#include "Online/WebLink/WebLinkRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>

namespace WebLinkTest {

// Holds both parts of the default id 136+140, a second audio stream with a higher rate, a format
// with both streams (18) and one with neither (sb0).
inline const char* const kFormats = R"([
    {"format_id":"140","ext":"m4a","acodec":"mp4a","vcodec":"none","abr":128,"filesize":1000},
    {"format_id":"251","ext":"webm","acodec":"opus","vcodec":"none","abr":160},
    {"format_id":"18","ext":"mp4","acodec":"mp4a","vcodec":"avc1","height":360,"width":640,"tbr":900},
    {"format_id":"136","ext":"mp4","vcodec":"avc1","acodec":"none","height":720,"tbr":2000},
    {"format_id":"sb0","ext":"mhtml","acodec":"none","vcodec":"none"}])";

// Canned media information per link; a link may be held until released.
class FakeRunner : public WebLinkRunner {
public:
    // What downloadVideo does: write these streams beside the base name, or fail.
    QString videoSuffix = QStringLiteral("mp4");
    // Left empty, only the video file is written and audioPath is not touched.
    QString audioSuffix;
    // Indexed by the calls made so far, and a call past the end succeeds: { 3 } fails the first
    // download and lets the second through.
    QList<int> downloadErrors; // one per call, 0 succeeds
    int downloads = 0;
    QString lastSelector;
    QString lastBase;

    bool downloadVideo(const QString&, const QString& outputPath, const QString& selector,
        WaveViewLoadListener*, QString* videoPath, QString* audioPath, int* errorKind) override
    {
        const int error = downloadErrors.value(downloads, 0);
        ++downloads;
        // Recorded for failing calls too; a failure leaves both paths unset and writes no file.
        lastSelector = selector;
        lastBase = outputPath;
        *errorKind = error;
        if (error != 0)
            return false;
        // Separate streams get names of their own, as the downloader's format ids give them.
        const auto write = [&](const QString& tag, const QString& suffix) {
            const QString path = outputPath + tag + QLatin1Char('.') + suffix;
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            // The content is the suffix itself, so reading a placed file tells which stream it
            // came from.
            file.write(suffix.toUtf8());
            return path;
        };
        *videoPath = write(QString(), videoSuffix);
        if (!audioSuffix.isEmpty())
            *audioPath = write(QStringLiteral(".f140"), audioSuffix);
        return true;
    }

    int statusValue = 0;
    // Atomic, so that one thread can read these while a fetch or an update runs on another.
    std::atomic<bool> verified { true };
    std::atomic<int> fetches { 0 };
    std::atomic<int> updates { 0 };
    bool jsNeedsCheck = false;

    struct Answer {
        bool ok = true;
        int errorKind = 0;
        double duration = 3725.9;
        // The suffix differs from the mp4 written by default, so a test notices if a placed file
        // takes its suffix from here instead of from the download.
        QString fileName = QStringLiteral("Some Title [abc].webm");
        QString defaultFormatId = QStringLiteral("136+140");
        QByteArray formats = kFormats;
        // Not owned. Each held fetch takes one permit, so the semaphore must outlive the fetch and
        // be released once for each.
        QSemaphore* gate = nullptr;
    };
    // A link without an entry gets a default Answer, which succeeds. Tests fill the map without
    // the lock, so do it before a fetch can start.
    std::map<QString, Answer> answers;

    int status() override { return statusValue; }
    bool isVerified() override { return verified; }
    bool selfUpdate() override
    {
        ++updates;
        verified = true;
        statusValue = 0;
        return true;
    }
    bool jsRuntimeNeedsCheck() override { return jsNeedsCheck; }
    bool getVideoInfo(const QString& link, Info* info, int* errorKind) override
    {
        ++fetches;
        Answer answer;
        {
            // Guards only the copy. The wait on the gate comes after the lock is dropped, so a
            // held link does not stop fetches of other links.
            QMutexLocker lock(&m_mutex);
            if (auto it = answers.find(link); it != answers.end())
                answer = it->second;
        }
        if (answer.gate)
            answer.gate->acquire();
        *errorKind = answer.errorKind;
        // The error kind is set either way, but info stays as the caller passed it when the answer
        // is a failure.
        if (!answer.ok)
            return false;
        info->duration = answer.duration;
        info->fileName = answer.fileName;
        info->defaultFormatId = answer.defaultFormatId;
        info->formats = QJsonDocument::fromJson(answer.formats).array();
        return true;
    }

private:
    QMutex m_mutex;
};

class FakeHost : public WebLinkHost {
public:
    bool installs = true;
    int ytDlpInstalls = 0;
    int jsInstalls = 0;
    // Not owned; while it is null the installs are only counted.
    FakeRunner* runner = nullptr;
    bool installYtDlp(QWidget*) override
    {
        ++ytDlpInstalls;
        if (installs && runner)
            runner->statusValue = 0;
        return installs;
    }
    bool installJsRuntime(QWidget*) override
    {
        ++jsInstalls;
        // Dropped even when installs is false, unlike the status in installYtDlp.
        if (runner)
            runner->jsNeedsCheck = false;
        return installs;
    }
    QStringList opened;
    bool openFile(const QString& path, const QString& audioPath) override
    {
        // Adds two entries per call, the second empty when there is no separate audio, so one
        // opening gives a size of 2.
        opened << path << audioPath;
        return true;
    }
};

// Answers the next modal window of type T, once it is up.
template <typename T> void answerModal(std::function<void(T*)> answer)
{
    // The timer outlives this call and deletes itself after answering, so whatever the answer
    // captures by reference must still exist then. Windows of another type are left alone and
    // polling goes on.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, since an answer may spin the event loop itself, as
            // qWaitFor does, and another tick would answer the same window again.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

inline void clickBox(QCheckBox* box)
{
    // By default mouseClick aims at the centre, which in a wide box can lie beyond the label,
    // where QCheckBox ignores it. Eight pixels from the left edge falls on the indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace WebLinkTest
