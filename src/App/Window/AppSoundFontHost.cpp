/*
 * Runs the sound-font download and its retry question as modal dialogs that block the caller until
 * the user or the download ends them.
 */
#include "App/Window/AppSoundFontHost.h"

#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"

#include <QMessageBox>

void AppSoundFontHost::install()
{
    static AppSoundFontHost host;
    MainWindowSoundFontHost::install(&host);
}

bool AppSoundFontHost::download(
    QWidget* window, const QString& url, const QString& target, const QString& label, const QString& sha256)
{
    DownloadProgressDialog dialog(window, url, target, label);
    dialog.setWindowTitle(QStringLiteral("Tonaspect Video"));
    // Must be set before exec(), which does not return until the dialog closes.
    dialog.setExpectedSha256(sha256);
    return dialog.exec() == QDialog::Accepted;
}

bool AppSoundFontHost::askRetry(QWidget* window, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Retry | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(QMessageBox::Retry);
    // Escape or closing the box counts as Cancel, hence false.
    return box.exec() == QMessageBox::Retry;
}
