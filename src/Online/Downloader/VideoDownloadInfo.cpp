#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Core/Log/Logger.h"
#include "Online/Cookies/BrowserCookieExtractor.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr int kInfoLimitMs = 120000;
constexpr qsizetype kLoggedOutputLimit = 65536;

QString cutForLog(const QString& text)
{
    return text.size() > kLoggedOutputLimit ? text.left(kLoggedOutputLimit) : text;
}

void setKind(int* errorKind, int kind)
{
    if (errorKind)
        *errorKind = kind;
}

} // namespace

bool VideoDownloadCommandLine::isAcceptableLink(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool VideoDownloadCommandLine::hasValue(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return !value.isNull() && !value.isUndefined();
}

bool VideoDownloadCommandLine::runInfoAttempt(
    const QString& url, const QString& cookieFile, QByteArray* json, int* errorKind)
{
    setKind(errorKind, NoError);
    json->clear();
    const QString exe = getDownloaderExePath();
    if (!QFileInfo::exists(exe)) {
        logErrorText("No yt-dlp executable is installed; the video info cannot be fetched.");
        setKind(errorKind, Unrecognised);
        return false;
    }
    if (!isAcceptableLink(url)) {
        logErrorQString(QStringLiteral("Not an http or https link with a host; the video info is not fetched: ") + url);
        setKind(errorKind, UnsupportedUrl);
        return false;
    }
    QStringList arguments { QStringLiteral("-j"), QStringLiteral("--no-playlist"), QStringLiteral("--playlist-items"),
        QStringLiteral("1") };
    arguments << commonArguments();
    if (!cookieFile.isEmpty())
        arguments << QStringLiteral("--cookies") << cookieFile;
    // "--" ends the options: the link is never read as one.
    arguments << QStringLiteral("--") << url;
    logMessageQString(QStringLiteral("Fetching video info with yt-dlp:\n%1 %2").arg(exe, arguments.join(QLatin1Char(' '))));

    SandboxedProcessRunner runner;
    const QString folder = cookieFile.isEmpty() ? QString() : QFileInfo(cookieFile).absolutePath();
    const RunResult result = runTimed(runner, arguments, kInfoLimitMs, "The video info fetch", folder);
    if (result == RunResult::NotStarted) {
        logErrorQString(QStringLiteral("yt-dlp could not be started to fetch the video info: ") + runner.errorString());
        setKind(errorKind, Unrecognised);
        json->clear();
        return false;
    }
    if (result == RunResult::TimedOut) {
        setKind(errorKind, TimedOut);
        logOutput("Video info fetch", cutForLog(QString::fromUtf8(runner.readAllStandardError())), 1);
        json->clear();
        return false;
    }
    *json = runner.readAllStandardOutput();
    const QString err = QString::fromUtf8(runner.readAllStandardError());
    const int exitCode = runner.exitCode();
    if (exitCode == 0 && !json->isEmpty()) {
        if (!err.trimmed().isEmpty())
            logOutput("Video info fetch", err, 2);
        return true;
    }
    const int kind = classifyError(err + QString::fromUtf8(*json));
    setKind(errorKind, kind);
    Logger::logf(Logger::Error, "yt-dlp info retrieval failed with exit code %d (%s).", exitCode, errorKindName(kind));
    logOutput("Video info fetch", err, 1);
    return false;
}

bool VideoDownloadCommandLine::parseVideoInfo(const QByteArray& output, VideoInfo* info, int* errorKind)
{
    QJsonObject object;
    bool found = false;
    bool several = false;
    const QJsonDocument whole = QJsonDocument::fromJson(output);
    if (whole.isObject()) {
        object = whole.object();
        found = true;
    } else {
        const QList<QByteArray> lines = output.split('\n');
        for (const QByteArray& line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            if (found) {
                several = true;
                break;
            }
            const QJsonDocument document = QJsonDocument::fromJson(line);
            if (document.isObject()) {
                object = document.object();
                found = true;
            }
        }
    }
    if (!found) {
        logErrorText("yt-dlp returned data that is not a JSON object; the video info cannot be used.");
        logOutput("Video info fetch", cutForLog(QString::fromUtf8(output)), 1);
        setKind(errorKind, Unrecognised);
        return false;
    }
    if (several || hasValue(object, "playlist_id") || hasValue(object, "playlist") || hasValue(object, "n_entries")) {
        logErrorQString(QStringLiteral("This link is a playlist or channel ('%1'), not a single video.")
                            .arg(object.value(QLatin1String("playlist")).toString()));
        setKind(errorKind, PlaylistLink);
        return false;
    }
    info->title = object.value(QLatin1String("title")).toString();
    info->fileName = object.value(QLatin1String("_filename")).toString();
    info->description = object.value(QLatin1String("description")).toString();
    info->duration = object.value(QLatin1String("duration")).toDouble(0.0);
    info->formats = object.value(QLatin1String("formats")).toArray();
    info->formatId = object.value(QLatin1String("format_id")).toString();
    return true;
}

bool VideoDownloadCommandLine::getVideoInfo(const QString& url, QString* title, QString* fileName,
    QString* description, double* duration, QJsonArray* formats, QString* formatId, int* errorKind, int options)
{
    if (formatId)
        formatId->clear();
    setKind(errorKind, NoError);
    if ((options & RequireJsRuntime) && commonArguments().isEmpty()) {
        logErrorText("A JavaScript runtime was required for this request, but none is installed and usable.");
        setKind(errorKind, JsRuntimeRequired);
        return false;
    }
    if (!isAcceptableLink(url)) {
        logErrorQString(QStringLiteral("Not an http or https link with a host; the video info is not fetched: ") + url);
        setKind(errorKind, UnsupportedUrl);
        return false;
    }

    QByteArray json;
    int kind = NoError;
    bool succeeded = false;
    if (!(options & CookiesFirst)) {
        succeeded = runInfoAttempt(url, QString(), &json, &kind);
        if (!succeeded && kind != AuthenticationRequired) {
            setKind(errorKind, kind);
            return false;
        }
    }
    if (!succeeded) {
        // Cookie files live in a private folder (0700) made for this call and removed with it.
        QTemporaryDir folder;
        bool attempted = false;
        if (folder.isValid()) {
            const QString host = QUrl(url).host(QUrl::FullyDecoded);
            for (const BrowserCookieExtractor::Browser browser : BrowserCookieExtractor::candidateBrowsers()) {
                const QString cookieFile = BrowserCookieExtractor::writeCookieFile(browser, folder.path(), host);
                if (cookieFile.isEmpty())
                    continue;
                attempted = true;
                Logger::logf(Logger::Message, "Authentication required; retrying info fetch with %s cookies.",
                    BrowserCookieExtractor::browserName(browser).toUtf8().constData());
                succeeded = runInfoAttempt(url, cookieFile, &json, &kind);
                if (succeeded || kind != AuthenticationRequired)
                    break;
            }
        }
        if ((options & CookiesFirst) && !attempted) {
            logErrorText("Cookies were required for this request, but no readable browser had any.");
            kind = AuthenticationRequired;
        }
        if (!succeeded) {
            setKind(errorKind, kind);
            return false;
        }
    }

    VideoInfo info;
    if (!parseVideoInfo(json, &info, &kind)) {
        setKind(errorKind, kind);
        return false;
    }
    if (title)
        *title = info.title;
    if (fileName)
        *fileName = info.fileName;
    if (description)
        *description = info.description;
    if (duration)
        *duration = info.duration;
    if (formats)
        *formats = info.formats;
    if (formatId)
        *formatId = info.formatId;
    return true;
}
