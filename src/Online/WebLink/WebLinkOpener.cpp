/*
 * Runs the command from the dialog to the opened document in one blocking call. The target is
 * checked before the download starts, the streams are fetched under a temporary base name, and
 * only a finished result is moved to the user's folder. The actual suffixes are known only after
 * the download, so the final paths are derived then. Each stage that fails ends the command with
 * false, after a message where the user did not cancel.
 */
#include "Online/WebLink/WebLinkOpener.h"

#include "Core/Log/Logger.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/WebLink/OpenVideolinkDialog.h"
#include "Online/WebLink/WebLinkHost.h"
#include "Online/WebLink/WebLinkRunner.h"
#include "Online/WebLink/WebLinkSwitch.h"
#include "Rhi/Window/RhiRenderPause.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <system_error>

namespace WebLinkOpener {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A unique base name in the cache folder; the reserved file is removed again.
QString temporaryBase()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(folder);
    QTemporaryFile reserve(folder + QStringLiteral("/weblink-XXXXXX"));
    reserve.setAutoRemove(true);
    // If no file can be reserved, a fixed name is used, which is then not unique.
    if (!reserve.open())
        return folder + QStringLiteral("/weblink-download");
    // The name is copied out before the reservation is destroyed and its file deleted, which
    // leaves the path free for the downloader.
    return reserve.fileName();
}

// Only the last suffix is replaced: "/v/talk.part1.mp4" with suffix "webm" gives
// "/v/talk.part1.webm". Without a suffix no trailing dot is added.
QString pathWithSuffix(const QString& outputPath, const QString& tag, const QString& suffix)
{
    const QFileInfo output(outputPath);
    return output.absolutePath() + QLatin1Char('/') + output.completeBaseName() + tag
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

void refuseTarget(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Tonaspect Video"), text, QMessageBox::Ok);
}

} // namespace

QString placedPath(const QString& outputPath, const QString& downloaded)
{
    return pathWithSuffix(outputPath, QString(), QFileInfo(downloaded).suffix());
}

QString placedAudioPath(const QString& outputPath, const QString& audio, const QString& placedVideo)
{
    const QString suffix = QFileInfo(audio).suffix();
    // Two WebM streams for "talk" become "talk.webm" and "talk.audio.webm", while an M4A beside an
    // MP4 keeps the plain base name. Ignoring case also keeps the names apart on file systems that
    // do not distinguish it.
    const bool clash = suffix.compare(QFileInfo(placedVideo).suffix(), Qt::CaseInsensitive) == 0;
    return pathWithSuffix(outputPath, clash ? QStringLiteral(".audio") : QString(), suffix);
}

bool prepareTargetFile(QWidget* parent, const QString& path)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // The folder has to exist before the writability test below, which would report a missing
    // folder as not writable.
    if (!QDir().mkpath(folder)) {
        refuseTarget(parent, Texts::tr("Failed to create folder:\n%1").arg(folder));
        return false;
    }
    if (!QFileInfo(folder).isWritable()) {
        refuseTarget(parent, Texts::tr("Folder is not writable:\n%1").arg(folder));
        return false;
    }
    // A file already there stays until a finished download is moved over it: a cancelled or
    // failed download leaves it as it was. Only something that no file can replace is refused.
    if (!target.isDir())
        return true;
    refuseTarget(parent, Texts::tr("The file already exists and cannot be removed:\n%1").arg(path));
    return false;
}

bool placeFile(const QString& from, const QString& to)
{
    namespace fs = std::filesystem;
    const fs::path source = fs::path(from.toStdString());
    const fs::path target = fs::path(to.toStdString());
    std::error_code error;
    // A rename replaces an existing file at the target. The error_code overload reports failure
    // without throwing, and any failure leads to the copy below.
    fs::rename(source, target, error);
    if (!error)
        return true;
    // Another file system: copy beside the target, then move it over.
    const fs::path part = fs::path(target.string() + ".part");
    // The copy goes to a ".part" name so that a failure halfway, such as a full disk, does not
    // damage a file already at the target. The last rename stays within one folder and needs no
    // further copying.
    error.clear();
    fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(part, target, error);
    if (error) {
        // This call overwrites the error, so the result is returned as a constant. The source file
        // is kept.
        fs::remove(part, error);
        return false;
    }
    // The target is complete by now, so a source that cannot be deleted does not count as a
    // failure.
    fs::remove(source, error);
    return true;
}

bool openWebLink(QWidget* parent, WebLinkRunner& runner, WebLinkHost& host)
{
    if (!WebLinkSwitch::isEnabled())
        return false;
    OpenVideolinkDialog dialog(parent, &runner, &host);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    if (!prepareTargetFile(parent, dialog.outputPath()))
        return false;
    qint64 expectedSize = 0;
    const QString selector = dialog.formatSelector(&expectedSize);
    const QString base = temporaryBase();
    // Gone before any message: its pending show must not pop up over the box.
    auto progress = std::make_unique<FileProgressDialog>(FileProgressDialog::OpenWebLink, parent);
    progress->setOperationText(Texts::tr("Preparing download…"), true);
    QString video;
    QString audio;
    int errorKind = 0;
    bool ok = false;
    {
        // The enclosing block ends this object's lifetime before any of the messages below is
        // shown.
        RhiRenderPause pause;
        ok = runner.downloadVideo(dialog.url(), base, selector, progress.get(), &video, &audio, &errorKind);
        // Retries at most once, and only for a missing JavaScript runtime. The order of the
        // conditions means the installation is offered only when that was the error and the
        // runtime still needs a check.
        if (!ok && errorKind == VideoDownloadCommandLine::JsRuntimeRequired && runner.jsRuntimeNeedsCheck()
            && host.installJsRuntime(parent)) {
            // The cancelled state is read after the last run, so it is cleared before the second
            // one begins.
            progress->clearCancelled();
            ok = runner.downloadVideo(
                dialog.url(), base, selector, progress.get(), &video, &audio, &errorKind);
        }
    }
    // Must be read before the reset below, which destroys the progress window.
    const bool cancelled = progress->wasCanceled() || progress->isCancelled();
    progress.reset();
    if (cancelled || errorKind == VideoDownloadCommandLine::Cancelled)
        return false;
    // A download that reports success but names no video file is treated as an unrecognised error.
    if (!ok || video.isEmpty()) {
        QMessageBox::warning(parent, QStringLiteral("Tonaspect Video"),
            OpenVideolinkDialog::messageForError(
                ok ? VideoDownloadCommandLine::Unrecognised : errorKind, false),
            QMessageBox::Ok);
        return false;
    }

    const QString placedVideo = placedPath(dialog.outputPath(), video);
    const QString placedAudio
        = audio.isEmpty() ? QString() : placedAudioPath(dialog.outputPath(), audio, placedVideo);
    // The video is placed first; the audio pair is skipped when its source is empty, which is the
    // case for a single combined file.
    for (const auto& [from, to] : { std::pair { video, placedVideo }, std::pair { audio, placedAudio } }) {
        if (from.isEmpty() || placeFile(from, to))
            continue;
        Logger::logf(
            Logger::Error, "The downloaded stream could not be placed at '%s'.", to.toUtf8().constData());
        QMessageBox::critical(parent, QStringLiteral("Tonaspect Video"),
            Texts::tr("The downloaded video could not be saved to the selected folder.\n\nPlease check that the "
               "folder "
               "exists and that there is enough free space, then try again."),
            QMessageBox::Ok);
        return false;
    }
    // The placed files stay in the user's folder even if the host fails to open them.
    return host.openFile(placedVideo, placedAudio);
}

} // namespace WebLinkOpener
