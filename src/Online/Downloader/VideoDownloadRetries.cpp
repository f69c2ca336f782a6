#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Online/Cookies/BrowserCookieExtractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <atomic>

namespace {

constexpr int kAttempts = 3;
std::atomic<int> s_retryWaitUnitMs { 2000 };

} // namespace

int VideoDownloadCommandLine::retryWaitUnitMs()
{
    return s_retryWaitUnitMs.load();
}

void VideoDownloadCommandLine::setRetryWaitUnitMs(int ms)
{
    s_retryWaitUnitMs.store(ms);
}

void VideoDownloadCommandLine::discardPartials(const QString& outputPath)
{
    const QFileInfo output(outputPath);
    const QDir folder(output.absolutePath());
    const QString base = output.fileName();
    const QStringList names = folder.entryList(
        { base + QStringLiteral(".*.part"), base + QStringLiteral(".*.ytdl") }, QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        Logger::logf(Logger::Message, "Discarding incomplete '%s' so the retry starts it afresh.", name.toUtf8().constData());
        IO::removeFile(folder.filePath(name));
    }
}

bool VideoDownloadCommandLine::downloadVideo(const QString& url, const QString& outputPath, const QString& format,
    WaveViewLoadListener* listener, QString* videoPath, QString* audioPath, Error* errorKind, int options)
{
    if (videoPath)
        videoPath->clear();
    if (audioPath)
        audioPath->clear();
    if (errorKind)
        *errorKind = NoError;
    auto finish = [&](bool success, Error kind) {
        if (errorKind)
            *errorKind = success ? NoError : kind;
        return success;
    };
    if ((options & RequireJsRuntime) && commonArguments().isEmpty()) {
        logErrorText("A JavaScript runtime was required for this download, but none is installed and usable.");
        return finish(false, JsRuntimeRequired);
    }
    if (!isAcceptableLink(url)) {
        logErrorQString(QStringLiteral("Not an http or https link with a host; the download is not started: ") + url);
        return finish(false, UnsupportedUrl);
    }

    const QString folder = QFileInfo(outputPath).absolutePath();
    const QString host = QUrl(url).host(QUrl::FullyDecoded);
    Error kind = NoError;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        bool cookiePhase = (options & CookiesFirst) != 0;
        if (!cookiePhase) {
            if (runDownloadAttempt(url, outputPath, format, QString(), listener, videoPath, audioPath, &kind))
                return finish(true, NoError);
            cookiePhase = kind == AuthenticationRequired || (kind == ServerRefused && attempt == kAttempts);
        }
        if (cookiePhase) {
            const bool allRefused = kind == ServerRefused && attempt == kAttempts;
            const char* reason = allRefused ? "The server refused every anonymous attempt" : "Authentication required";
            // The sign-in cookies stay in a folder of the user's alone (0700) inside the
            // downloader's working folder, and go with it when the phase ends.
            IO::makePath(folder);
            QTemporaryDir cookieFolder(folder + QStringLiteral("/.cookies-XXXXXX"));
            if (cookieFolder.isValid()) {
                for (const BrowserCookieExtractor::Browser browser : BrowserCookieExtractor::candidateBrowsers()) {
                    const QString cookieFile = BrowserCookieExtractor::writeCookieFile(browser, cookieFolder.path(), host);
                    if (cookieFile.isEmpty())
                        continue;
                    discardPartials(outputPath);
                    Logger::logf(Logger::Message, "%s; retrying download with %s cookies.", reason,
                        BrowserCookieExtractor::browserName(browser).toUtf8().constData());
                    const bool done = runDownloadAttempt(url, outputPath, format, cookieFile, listener, videoPath, audioPath, &kind);
                    IO::removeFile(cookieFile);
                    if (done)
                        return finish(true, NoError);
                    if (!(kind == AuthenticationRequired || (kind == ServerRefused && allRefused)))
                        break;
                }
            }
            if ((options & CookiesFirst) && kind == NoError) {
                logErrorText("Cookies were required for this download, but no readable browser had any.");
                kind = AuthenticationRequired;
            }
        }
        if (kind != ServerRefused)
            return finish(false, kind);
        if (attempt == kAttempts) {
            Logger::logf(Logger::Error, "The server refused the download on all %d attempts; giving up.", kAttempts);
            return finish(false, ServerRefused);
        }
        const int waitMs = attempt * retryWaitUnitMs();
        Logger::logf(Logger::Message,
            "Attempt %d of %d was refused by the server; retrying in %.1f seconds with freshly extracted URLs.", attempt,
            kAttempts, waitMs / 1000.0);
        if (listener)
            listener->startLoading(QCoreApplication::translate("QObject", "The website refused the request - trying again…"), true);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < waitMs) {
            if (listener && listener->isCancelled())
                return finish(false, Cancelled);
            QCoreApplication::processEvents();
            QThread::msleep(25);
        }
        discardPartials(outputPath);
    }
    return finish(false, kind);
}
