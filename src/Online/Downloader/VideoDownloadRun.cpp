#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"
#include "Core/Threads/HangWatchdogAllowance.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"
#include "Widgets/Texts/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype kCollectedOutputLimit = 65536;
constexpr int kDownloadingVideoText = 69;

const QRegularExpression& progressPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[download\\]\\s+(\\d+\\.\\d+)\\%"));
    return pattern;
}

bool isProgressLine(const QString& line)
{
    return line.startsWith(QLatin1String("[download]")) && line.contains(QLatin1Char('%'));
}

// The video part of a separate-streams selector ("137/bv*,ba" gives "137").
QString videoFormatId(const QString& format)
{
    const qsizetype comma = format.indexOf(QLatin1Char(','));
    if (comma < 1)
        return {};
    return format.left(comma).section(QLatin1Char('/'), 0, 0);
}

void removeMatching(const QDir& folder, const QString& baseName)
{
    const QStringList names = folder.entryList({ baseName + QStringLiteral(".*") }, QDir::Files, QDir::Unsorted);
    for (const QString& name : names)
        IO::removeFile(folder.filePath(name));
}

} // namespace

QString VideoDownloadCommandLine::elapsedText(double seconds)
{
    // Rounded before the minute test, so that 59.7 s reads "1m 00s".
    const double whole = std::round(seconds);
    if (whole >= 60.0)
        return formatDuration(whole);
    return QStringLiteral("0m %1s").arg(static_cast<int>(whole), 2, 10, QLatin1Char('0'));
}

void VideoDownloadCommandLine::appendOutput(QString& collected, const QString& chunk, bool dropProgress)
{
    const QStringList parts = chunk.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString line = part.trimmed();
        if (line.isEmpty() || (dropProgress && isProgressLine(line)))
            continue;
        collected += line;
        collected += QLatin1Char('\n');
    }
    if (collected.size() > kCollectedOutputLimit)
        collected.remove(0, collected.size() - kCollectedOutputLimit);
}

bool VideoDownloadCommandLine::runDownloadAttempt(const QString& url, const QString& outputPath,
    const QString& format, const QString& cookieFile, WaveViewLoadListener* listener, QString* videoPath,
    QString* audioPath, Error* errorKind)
{
    *errorKind = NoError;
    if (videoPath)
        videoPath->clear();
    if (audioPath)
        audioPath->clear();
    const QString exe = getDownloaderExePath();
    if (exe.isEmpty() || !QFileInfo::exists(exe)) {
        logErrorText("No yt-dlp executable is installed; the download cannot be started.");
        *errorKind = Unrecognised;
        return false;
    }
    if (!isAcceptableLink(url)) {
        logErrorQString(QStringLiteral("Not an http or https link with a host; the download is not started: ") + url);
        *errorKind = UnsupportedUrl;
        return false;
    }
    const QFileInfo output(outputPath);
    IO::makeWritableFolder(output.absoluteFilePath(), false);
    const QDir folder(output.absolutePath());
    const QString baseName = output.fileName();

    QStringList arguments { QStringLiteral("-o") };
    arguments << baseName
            + (format.contains(QLatin1Char(',')) ? QStringLiteral(".f%(format_id)s.%(ext)s")
                                                 : QStringLiteral(".%(ext)s"));
    arguments << QStringLiteral("-f") << (format.isEmpty() ? QStringLiteral("bestaudio") : format);
    if (!cookieFile.isEmpty())
        arguments << QStringLiteral("--cookies") << cookieFile;
    arguments << commonArguments();
    arguments << QStringLiteral("--no-playlist") << QStringLiteral("--playlist-items") << QStringLiteral("1")
              << QStringLiteral("--progress") << QStringLiteral("--newline");
    // "--" ends the options: the link is never read as one.
    arguments << QStringLiteral("--") << url;
    logMessageQString(QStringLiteral("Downloading video link with yt-dlp:\n%1 %2").arg(exe, arguments.join(QLatin1Char(' '))));

    QElapsedTimer clock;
    clock.start();
    if (listener)
        listener->startProgressById(kDownloadingVideoText);

    SandboxedProcessRunner runner;
    runner.setWorkingDirectory(folder.absolutePath());
    if (!runner.start(exe, arguments)) {
        logErrorQString(QStringLiteral("yt-dlp could not be started to download the video: ") + runner.errorString());
        *errorKind = Unrecognised;
        return false;
    }

    QString collected;
    int lastWhole = 0;
    {
        const HangWatchdogAllowance allowance;
        while (runner.state() != QProcess::NotRunning) {
            QCoreApplication::processEvents();
            const QString err = QString::fromUtf8(runner.readAllStandardError());
            if (!err.isEmpty())
                appendOutput(collected, err, false);
            const QString out = QString::fromUtf8(runner.readAllStandardOutput());
            if (!out.isEmpty()) {
                appendOutput(collected, out, true);
                QRegularExpressionMatch last;
                auto matches = progressPattern().globalMatch(out);
                while (matches.hasNext())
                    last = matches.next();
                if (last.hasMatch()) {
                    const double percent = last.captured(1).toDouble();
                    const int whole = static_cast<int>(percent);
                    if (listener && whole > lastWhole)
                        listener->setProgress(percent, 100.0);
                    lastWhole = whole;
                }
            }
            if (listener && listener->isCancelled()) {
                runner.kill();
                runner.waitForFinished(30000);
                QThread::msleep(500);
                removeMatching(folder, baseName);
                Logger::logf(Logger::Message, "Downloading cancelled by user after %.2f seconds.", clock.elapsed() / 1000.0);
                logOutput("Video download (cancelled)", collected, 3);
                *errorKind = Cancelled;
                return false;
            }
            if (err.isEmpty() && out.isEmpty())
                QThread::msleep(25);
        }
    }
    appendOutput(collected, QString::fromUtf8(runner.readAllStandardError()), false);
    appendOutput(collected, QString::fromUtf8(runner.readAllStandardOutput()), true);

    const double seconds = clock.elapsed() / 1000.0;
    if (runner.exitCode() != 0) {
        *errorKind = static_cast<Error>(classifyError(collected));
        Logger::logf(Logger::Error, "Downloader failed after %.2f seconds: exit code %d, %s (QProcess error %i: %s).",
            seconds, runner.exitCode(), errorKindName(*errorKind), static_cast<int>(runner.error()),
            runner.errorString().toUtf8().constData());
        logOutput("Video download", collected, 1);
        return false;
    }
    logOutput("Video download", collected, 3);
    Logger::logf(Logger::Message, "Downloader completed after %.2f seconds (%s).", seconds,
        elapsedText(seconds).toUtf8().constData());
    flushLog();

    QStringList names = folder.entryList({ baseName + QStringLiteral(".*") }, QDir::Files, QDir::Time);
    names.erase(std::remove_if(names.begin(), names.end(),
                    [](const QString& name) { return name.endsWith(QLatin1String(".part")); }),
        names.end());
    if (names.isEmpty()) {
        Logger::logf(Logger::Error, "yt-dlp reported success but no output file was found for '%s'.",
            baseName.toUtf8().constData());
        *errorKind = Unrecognised;
        return false;
    }

    const QString videoId = videoFormatId(format);
    QString video;
    QString audio;
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        const QString rest = name.mid(baseName.size() + 1);
        if (!rest.contains(QLatin1Char('.'))) {
            video = path;
            audio.clear();
            break;
        }
        if (videoId.isEmpty())
            audio = path;
        else if (name.contains(QStringLiteral(".f") + videoId + QLatin1Char('.')))
            video = path;
        else
            audio = path;
    }
    if (video.isEmpty()) {
        if (names.size() == 2) {
            const QString newest = folder.filePath(names[0]);
            const QString other = folder.filePath(names[1]);
            const bool newestLarger = QFileInfo(newest).size() >= QFileInfo(other).size();
            video = newestLarger ? newest : other;
            audio = newestLarger ? other : newest;
            Logger::logf(Logger::Message, "Format '%s' was not the one downloaded; taking the larger file as the video stream.",
                videoId.toUtf8().constData());
        } else {
            video = folder.filePath(names[0]);
        }
    }
    if (videoPath)
        *videoPath = video;
    if (audioPath)
        *audioPath = audio;
    if (audio.isEmpty())
        Logger::logf(Logger::Message, "Downloaded file: %s", video.toUtf8().constData());
    else
        Logger::logf(Logger::Message, "Downloaded files: video '%s', audio '%s'.", video.toUtf8().constData(),
            audio.toUtf8().constData());
    return true;
}
