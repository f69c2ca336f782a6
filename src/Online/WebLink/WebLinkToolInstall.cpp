/*
 * Fetches a tool release into a temporary file beside its target, has ToolInstaller put it in
 * place and reports how far it got. installYtDlp and installJsRuntime both go through
 * installRelease, each with its own release, target path and check afterwards. Both log a failed
 * download or installation; only installYtDlp also shows the user a message box.
 */
#include "Online/WebLink/WebLinkToolInstall.h"

#include "Core/Log/Logger.h"
#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"
#include "Dialogs/Export/Downloads/InstallYTDownloadDialog.h"
#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/Tools/JsRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace WebLinkToolInstall {
namespace {

// Gives the free functions here a tr() in the MainWindow translation context, so their strings are
// looked up among that class's translations.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

Outcome installRelease(QWidget* parent, const ToolInstaller::ToolDescription& tool,
    const ToolInstaller::ToolRelease& release, const QString& targetPath, const QString& label,
    QString* error)
{
    const QString folder = QFileInfo(targetPath).absolutePath();
    // The download is written into this folder, so the folder is made first; mkpath also creates
    // missing parents and accepts a folder that already exists.
    QDir().mkpath(folder);
    // A name of its own: the download must not replace the installed program before it is verified.
    const QString downloaded
        = folder + QLatin1Char('/') + ToolInstaller::downloadFileName(release) + QStringLiteral(".download");
    DownloadProgressDialog download(parent, release.downloadUrl, downloaded, label);
    if (download.exec() != QDialog::Accepted) {
        // This path returns early and does not reach the removal further down, so a partial file
        // has to go here.
        QFile::remove(downloaded);
        if (error)
            *error = download.failureText().isEmpty() ? QStringLiteral("the download did not complete")
                                                      : download.failureText();
        return Outcome::DownloadFailed;
    }
    // The result is kept instead of returned at once because the temporary file still has to be
    // removed. That removal compares absolute paths, so it cannot delete the installed program
    // should both names be the same.
    const bool installed = ToolInstaller::installInPlace(tool, release, downloaded, targetPath, error);
    // An unverified download is never left behind.
    if (QFileInfo(downloaded).absoluteFilePath() != QFileInfo(targetPath).absoluteFilePath())
        QFile::remove(downloaded);
    return installed ? Outcome::Installed : Outcome::InstallFailed;
}

bool installYtDlp(QWidget* parent)
{
    const ToolInstaller::ToolRelease& release = VideoDownloadCommandLine::getCachedLatestReleaseInfo();
    QString error;
    bool ok = false;
    if (release.downloadUrl.isEmpty()) {
        error = QStringLiteral("no release could be found");
    } else {
        const Outcome outcome = installRelease(parent, ToolInstaller::ytDlpTool(), release,
            VideoDownloadCommandLine::getDownloaderExePath(), Texts::tr("Updating external component…"), &error);
        if (outcome == Outcome::DownloadFailed)
            logMessageText("The component download did not complete; it will not be installed.");
        ok = outcome == Outcome::Installed;
    }
    // Runs only after a successful installation. A failed check turns ok back to false, so that it
    // shares the log line and the message box with the earlier failures.
    if (ok && !VideoDownloadCommandLine::validateDownloadedExe()) {
        ok = false;
        error = QStringLiteral("the installed program does not report the released version");
    }
    if (ok)
        return VideoDownloadCommandLine::isCurrentVersionValid();
    logErrorQString(QStringLiteral("Could not install the downloaded component: %1").arg(error));
    const QString page = InstallYTDownloadDialog::projectPageUrl();
    // The two-argument form of arg fills %1 and %2 in one pass, so a percent sequence within the
    // address itself is not taken for a place marker.
    QMessageBox::warning(parent, QStringLiteral("Tonaspect Video"),
        Texts::tr("The component could not be downloaded, so web links cannot be opened.<br/>Check that <a "
           "href=\"%1\">%2</a> is reachable and try again.")
            .arg(page, page.toHtmlEscaped()),
        QMessageBox::Ok);
    return false;
}

bool installJsRuntime(QWidget* parent)
{
    if (!JsRuntime::needsCheck())
        return true;
    const ToolInstaller::ToolRelease& release = JsRuntime::currentRelease();
    if (release.downloadUrl.isEmpty()) {
        logErrorText("No download link for the JavaScript runtime could be determined.");
        return false;
    }
    QString error;
    // Both failure cases return, so only an installed runtime reaches the check at the end.
    switch (installRelease(parent, ToolInstaller::denoTool(), release, JsRuntime::executablePath(),
        Texts::tr("Installing a component required for downloading…"), &error)) {
    case Outcome::DownloadFailed:
        logMessageText("The JavaScript runtime download did not complete; it will not be installed.");
        return false;
    case Outcome::InstallFailed:
        logErrorQString(QStringLiteral("Could not install the JavaScript runtime: %1").arg(error));
        return false;
    case Outcome::Installed:
        break;
    }
    return JsRuntime::check();
}

} // namespace WebLinkToolInstall
