/*
 * Locates the ffmpeg and ffprobe programs and runs them as child processes. The version query and
 * the probe block the caller within time limits, while a conversion alternates short waits with
 * event processing so that progress and cancelling keep working. A conversion writes to a part
 * file beside the target and renames it only after a clean exit; its other endings remove that
 * part file. The executable folder is the one piece of changeable shared state; it has no lock and
 * must be set before a tool is looked up.
 */
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"

#include "AudioFiles/FFmpeg/FFmpegProcessConverter.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Files/PartialFile.h"
#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace FFmpegCommandLine {

namespace {

// Built on first use, so it can be called even while other static objects are being set up.
QString& executableFolderStorage()
{
    static QString folder;
    return folder;
}

// Limits the wait after a kill, so that a child slow to disappear cannot hold the caller forever.
constexpr int kKillWaitMs = 3000;
// How long one pass of the conversion loop waits for the child before handing on events.
constexpr int kPassWaitMs = 10;

} // namespace

void setExecutableFolder(const QString& folder)
{
    executableFolderStorage() = folder;
}

QString executableFolder()
{
    return executableFolderStorage();
}

// With the folder /opt/app/bin the first candidate is /opt/app/bin/../Resources/ffmpeg. Without a
// folder, or when cd fails because it does not exist, the search starts from the current
// directory. The result is empty when the system's search path has no such program either, so
// callers test for that.
QString getExecutablePath(bool probe)
{
    const QString name = probe ? QStringLiteral("ffprobe") : QStringLiteral("ffmpeg");
    QDir dir = QDir::current();
    if (!executableFolder().isEmpty())
        dir.cd(executableFolder());
    const QString path = dir.absolutePath() + QStringLiteral("/../Resources/") + name;
    if (QFileInfo(path).isFile())
        return path;
    // This build ships no tools in a bundle: use the system's.
    return QStandardPaths::findExecutable(name);
}

QString getFfmpegVersionText()
{
    const QString path = getExecutablePath(false);
    if (path.isEmpty())
        return QStringLiteral("ERROR: could not find ffmpeg exe");
    QString text = QStringLiteral("\"") + path + QStringLiteral("\"\n");
    QProcess process;
    GivenEnvironment::applyTo(process);
    // Run without arguments, ffmpeg prints its banner to standard error and exits with a failure
    // code, which is why the code is not looked at.
    process.start(path, QStringList(), QIODevice::ReadWrite);
    if (process.waitForFinished(30000)) {
        const QString banner = QString::fromUtf8(process.readAllStandardError());
        if (!banner.isEmpty())
            text += banner + QStringLiteral("\n");
    } else {
        text += QStringLiteral("ERROR: ffmpeg failed to start: ") + process.errorString()
            + QStringLiteral("\n");
    }
    return text;
}

bool runFfprobe(const QString& program, const QStringList& arguments, QByteArray& output, int timeoutMs)
{
    QProcess process;
    GivenEnvironment::applyTo(process);
    process.start(program, arguments, QIODevice::ReadWrite);
    // The limit applies to starting and to finishing separately, so a call can take twice
    // timeoutMs, plus the wait after a kill.
    bool finished = process.waitForStarted(timeoutMs);
    if (finished) {
        finished = process.waitForFinished(timeoutMs);
        if (!finished && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kKillWaitMs);
        }
    }
    if (finished) {
        // True means that the program ended, not that it succeeded: the exit code is not checked,
        // and output may be empty. On false, output is left untouched.
        output = process.readAllStandardOutput();
        return true;
    }
    if (process.error() == QProcess::FailedToStart) {
        logErrorQString(QStringLiteral("ffprobe did not start: %1").arg(process.errorString()));
    } else {
        logErrorQString(QStringLiteral("ffprobe did not answer within %1 s: %2")
                            .arg(timeoutMs / 1000)
                            .arg(arguments.isEmpty() ? QString() : arguments.last()));
    }
    return false;
}

std::set<QString> getSupportedExtensions()
{
    // Filled once, on the first call. The suffixes are lower case without a dot and QString
    // compares by case, so a caller must lower the suffix before looking it up.
    static const std::set<QString> extensions = [] {
        std::set<QString> set;
        for (const char* suffix : { "302", "3g2", "3gp", "aa3", "aac", "ac3", "ace", "aea", "aif", "aiff",
                 "ape", "apl", "ast", "au", "avi", "avif", "avr", "avs", "binka", "boa", "caf", "daud", "f4v",
                 "fap", "flac", "heic", "heif", "iamf", "ism", "isma", "ismv", "laf", "loas", "m2a", "m4a",
                 "m4b", "m4v", "mac", "mca", "mj2", "mk3d", "mka", "mks", "mkv", "mov", "mp2", "mp3", "mp4",
                 "mpa", "mxf", "nut", "ogg", "oma", "omg", "paf", "psp", "rka", "rsd", "rso", "s16be", "tta",
                 "voc", "w64", "wav", "webm", "wsaud", "wve" })
            set.insert(QString::fromLatin1(suffix));
        return set;
    }();
    return extensions;
}

// "-x.wav" becomes "./-x.wav"; an absolute or empty path comes back unchanged.
QString safeMediaPath(const QString& path)
{
    // "./" keeps a leading "-" from reading as an option and a "name:" from reading as a protocol.
    if (!path.isEmpty() && QDir::isRelativePath(path))
        return QStringLiteral("./") + path;
    return path;
}

QStringList conversionArguments(
    const QString& inputPath, const QString& outputPath, const QStringList& extraArguments)
{
    // ffmpeg applies options to the next file named after them, so the extra arguments stand after
    // the input and before the output, which must stay last.
    QStringList arguments { QStringLiteral("-i"), safeMediaPath(inputPath) };
    arguments += extraArguments;
    // Sends machine-readable progress to standard output in place of the usual status line, drops
    // the source's metadata and keeps encoder version marks out of the file.
    arguments += { QStringLiteral("-hide_banner"), QStringLiteral("-progress"), QStringLiteral("-"),
        QStringLiteral("-nostats"), QStringLiteral("-map_metadata"), QStringLiteral("-1"),
        QStringLiteral("-fflags"), QStringLiteral("+bitexact") };
    arguments += safeMediaPath(outputPath);
    return arguments;
}

bool convertFile(const QString& inputPath, const QString& outputPath, MediaProgressListener* listener,
    const QStringList& extraArguments, double lengthSeconds)
{
    const QString program = getExecutablePath(false);
    if (program.isEmpty())
        return false;
    // A folder at the output path can never be replaced by the converted file.
    if (QFileInfo(outputPath).isDir())
        return false;
    // Zero, a negative length and NaN all become one second.
    const double length = lengthSeconds > 0 ? lengthSeconds : 1.0;
    // ffmpeg writes beside the output under a name with the same suffix (it picks the container
    // from it); the file is renamed over the output only after success, so a failed run leaves
    // nothing half-written and an old file at the output path as it was.
    const QFileInfo outputInfo(outputPath);
    // /music/a.flac is written as /music/.part-a.flac. The same folder means the same file system,
    // so a rename is enough to put it in place. The name is fixed for each output, so two runs for
    // one output must not overlap.
    const QString partPath = outputInfo.absolutePath() + QStringLiteral("/.part-") + outputInfo.fileName();
    // Clears what an interrupted run may have left; the arguments built here hold no -y, so ffmpeg
    // would not simply write over it.
    IO::removeFile(partPath);
    const QStringList arguments = conversionArguments(inputPath, partPath, extraArguments);

    const FrameNumberFormatter formatter(false, false, length);
    logMessageQString(QStringLiteral("Decoding file '%1' of length %2.")
                          .arg(inputPath, formatter.formatText(1, true, length)));

    QElapsedTimer timer;
    timer.start();
    if (listener)
        listener->startProgress(QCoreApplication::translate("QObject", "Converting audio file"), true);

    FFmpegProcessConverter converter(listener, length);
    QProcess* process = converter.process();
    process->start(program, arguments, QIODevice::ReadWrite);
    // A child that never started is a failure, not the success its initial exit code would say.
    const bool started = process->waitForStarted();
    while (started && process->state() != QProcess::NotRunning) {
        // Lets a cancel and progress updates through, but also any other pending event, so code
        // elsewhere can run before this function returns.
        QCoreApplication::processEvents();
        process->waitForFinished(kPassWaitMs);
        if (listener && listener->isCancelled()) {
            process->kill();
            // The child has to be gone before the part file is removed, or it could still be
            // writing to it.
            process->waitForFinished(kKillWaitMs);
            IO::removeFile(partPath);
            Logger::logf(Logger::Error, "Audio file conversion cancelled by user after %.2f seconds.",
                static_cast<double>(timer.elapsed()) / 1000.0);
            return false;
        }
    }
    // Takes in the output still unread when the child ended, such as its last progress lines.
    converter.handleProgressText(process->readAllStandardOutput());
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    // The rename comes last in the chain, so it runs only after a normal exit with code 0. The
    // exit status is tested first because the code of a crashed child means nothing.
    if (started && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0
        && PartialFile::moveOver(QFile::encodeName(partPath).toStdString(), QFile::encodeName(outputPath).toStdString())) {
        Logger::logf(Logger::Message, "Audio file conversion completed after %.2f seconds (%s).", seconds,
            formatter.formatStdString(2, true, seconds).c_str());
        flushLog();
        return true;
    }
    // This is QProcess's own error number, not ffmpeg's exit code: a child that ran and ended
    // normally with a failure code shows up as UnknownError.
    const int error = static_cast<int>(process->error());
    IO::removeFile(partPath);
    Logger::logf(Logger::Error, "Audio file conversion returned error %i (%s) after %.2f seconds.", error,
        process->errorString().toUtf8().constData(), seconds);
    return false;
}

} // namespace FFmpegCommandLine
