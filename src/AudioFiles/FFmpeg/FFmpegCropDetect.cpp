/*
 * Runs ffmpeg's cropdetect filter without writing an output file and reads the suggested picture
 * area from the text on standard error. cropDetectArguments builds the command, lastCropRect
 * parses the printed text, and detectCropAsync ties them together with one handler for a failed
 * start and one for the end of the run. The null rectangle is the shared answer for a missing tool
 * or file, a failed start and a run without a usable result.
 */
#include "AudioFiles/FFmpeg/FFmpegCropDetect.h"

#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Log/Logger.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace FFmpegCommandLine {

namespace {

// The pattern lets only digits through, so the conversion fails just when the number is too large
// for an int. The 0 then makes lastCropRect reject such a width or height.
int32_t captureValue(const QRegularExpressionMatch& match, int index)
{
    bool ok = false;
    const int value = match.captured(index).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QStringList cropDetectArguments(const QString& path, int32_t limit, int32_t round, double seconds)
{
    QStringList arguments { QStringLiteral("-hide_banner"), QStringLiteral("-nostats"), QStringLiteral("-i"),
        safeMediaPath(path) };
    // Standing after the input, -t limits how much is processed; 12.5 becomes "12.500".
    if (seconds > 0)
        arguments += { QStringLiteral("-t"), QString::number(seconds, 'f', 3) };
    arguments += { QStringLiteral("-an"), QStringLiteral("-vf"),
        QStringLiteral("cropdetect=limit=%1:round=%2").arg(limit).arg(std::max(round, 2)),
        QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") };
    return arguments;
}

QRect lastCropRect(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("crop=(\\d+):(\\d+):(\\d+):(\\d+)"));
    // cropdetect refines its estimate as frames pass, so the last match rests on the most
    // pictures.
    QRegularExpressionMatch last;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        last = it.next();
    if (!last.hasMatch())
        return {};
    const int32_t w = captureValue(last, 1);
    const int32_t h = captureValue(last, 2);
    const int32_t x = captureValue(last, 3);
    const int32_t y = captureValue(last, 4);
    if (w <= 0 || h <= 0)
        return {};
    return QRect(x, y, w, h);
}

void detectCropAsync(const QString& path, CropCallback callback, int32_t limit, int32_t round, double seconds)
{
    const QString program = getExecutablePath(false);
    if (program.isEmpty() || !QFileInfo::exists(path)) {
        if (callback)
            callback(QRect());
        return;
    }
    auto* process = new QProcess();
    GivenEnvironment::applyTo(*process);
    // Both handlers are connected before start(), so a start that fails at once is not missed.
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, callback](QProcess::ProcessError error) {
            // A crash also arrives here but is followed by finished; answering it too would call
            // the callback twice.
            if (error != QProcess::FailedToStart)
                return;
            if (callback)
                callback(QRect());
            process->deleteLater();
        });
    QObject::connect(
        process, &QProcess::finished, process, [process, callback, path](int, QProcess::ExitStatus) {
            // The exit code is not looked at: a run that broke off still yields the last rectangle
            // it printed.
            const QRect rect = lastCropRect(QString::fromUtf8(process->readAllStandardError()));
            const QString found = rect.isNull() ? QStringLiteral("(none)")
                                                : QStringLiteral("%1:%2:%3:%4")
                                                      .arg(rect.width())
                                                      .arg(rect.height())
                                                      .arg(rect.x())
                                                      .arg(rect.y());
            logMessageQString(QStringLiteral("cropdetect: %1 -> %2").arg(path, found));
            if (callback)
                callback(rect);
            process->deleteLater();
        });
    process->start(program, cropDetectArguments(path, limit, round, seconds), QIODevice::ReadWrite);
}

} // namespace FFmpegCommandLine
