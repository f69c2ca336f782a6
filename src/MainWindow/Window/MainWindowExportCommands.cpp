// The export commands of the File menu, the screenshot hotkey, the captures of the main window
// and of dialogs, the view video export, the vowel chart's capture mark and the window state
// carried by export profiles.
#include "Core/Files/FailureReasons.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Processes.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowExportHost.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Layout/AuxWindowLayout.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Windows/ModelessDialog.h"
#include "Widgets/Windows/WindowOpacityScope.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>

#include <exception>
#include <vector>

namespace {

// Looked up anew by each command and null while no host is installed, so every caller tests it
// before use.
MainWindowExportHost* exportHost()
{
    return MainWindowExportHost::installed();
}

// NMException's what() is its message.
QString exceptionText(const std::exception& error)
{
    // The message bytes are decoded as UTF-8, so text beyond ASCII reaches the message boxes
    // intact.
    return QString::fromUtf8(error.what());
}

} // namespace

void MainWindow::onFileExportaudio()
{
    // An active session in the engine is enough here; unlike the image commands, no document view
    // is asked for.
    if (MainWindowExportHost* host = exportHost(); host && engine() && engine()->hasActiveSession())
        host->showAudioExportDialog();
}

void MainWindow::onFileExportvideo()
{
    DocumentView* view = activeView();
    if (MainWindowExportHost* host = exportHost(); host && view && view->session().hasUnsavedContent())
        host->showVideoExportDialog();
}

void MainWindow::onFileSavescreenshot()
{
    DocumentView* view = activeView();
    if (MainWindowExportHost* host = exportHost(); host && view && view->session().viewListener())
        host->showImageExportDialog(false);
}

void MainWindow::onFileExportanimation()
{
    // Opens the shared image dialog in its video mode. No document is required at this point.
    if (MainWindowExportHost* host = exportHost())
        host->showImageExportDialog(true);
}

// Writes the main window to an image file without asking, provided the stored file names are
// usable. If they are not, the dialog opens and this call ends; the export is not resumed from
// here afterwards.
void MainWindow::exportImage(bool fromHotkey)
{
    MainWindowExportHost* host = exportHost();
    DocumentView* view = activeView();
    if (!host || !view || !view->session().viewListener())
        return;
    try {
        if (!host->outputReady(false)) {
            host->showImageExportDialog(false);
            return;
        }
        QString report;
        QString reason;
        // The hotkey flag is passed on as allowCursor, so the mouse pointer can appear in the
        // picture only for a capture started by the hotkey. On success report goes to the log; on
        // failure report goes to the error log and reason into the message box.
        if (host->captureImage(this, fromHotkey, report, reason)) {
            // The capture's report starts with its own line break: the file is named on the line
            // right after the heading.
            logMessageQString(tr("Image Export created the following file:") + QStringLiteral("\n")
                + (report.startsWith(QLatin1Char('\n')) ? report.mid(1) : report));
            return;
        }
        // A capture or write that failed is never reported as an export.
        logErrorQString(QStringLiteral("MainWindow::exportImage: no image was written") + report);
        QMessageBox::warning(this, tr("Export Image"), IO::withReason(tr("The image could not be exported."), reason));
    } catch (const std::exception& error) {
        QMessageBox::warning(this, tr("Export Image"), exceptionText(error));
    }
}

// Captures one dialog instead of the main window. It does not test outputReady itself:
// onScreenshotHotkey has done so before calling, and a new caller must do the same. A plain
// failure is only logged, while an exception brings up a message box.
void MainWindow::exportDialogImage(QWidget* dialog)
{
    MainWindowExportHost* host = exportHost();
    DocumentView* view = activeView();
    if (!host || !dialog || !view || !view->session().viewListener())
        return;
    try {
        QString written;
        QString reason;
        if (host->captureImage(dialog, true, written, reason))
            logMessageQString(
                tr("Image Export created the following file:") + QStringLiteral("\n") + written.trimmed());
        else
            logErrorQString(QStringLiteral("MainWindow::exportDialogImage: no image was written") + written);
        // Runs after a written and after a failed capture alike, so the user can go on working in
        // the dialog.
        dialog->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception& error) {
        QMessageBox::warning(this, tr("Export Image"), exceptionText(error));
    }
}

// Chooses what to capture in a fixed order: an active modal widget first, then the last open
// modeless dialog if it is the active window, otherwise the main window.
void MainWindow::onScreenshotHotkey()
{
    MainWindowExportHost* host = exportHost();
    if (!host)
        return;
    if (!host->outputReady(false)) {
        host->showImageExportDialog(false);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        exportDialogImage(modal);
        return;
    }
    const std::vector<ModelessDialog*>& dialogs = ModelessDialog::openDialogs();
    // Only the last entry of the list is compared with the active window. In every other case the
    // main window is captured with the dialogs hidden.
    if (!dialogs.empty() && dialogs.back() == QApplication::activeWindow()) {
        exportDialogImage(dialogs.back());
        return;
    }
    // The vowel chart's highlight is switched off before the capture, so that it does not show in
    // the picture.
    clearVowelChartCaptureMark();
    // The scope lives until the function returns and therefore spans the whole of exportImage,
    // with its message boxes.
    WindowOpacityScope hidden;
    for (ModelessDialog* dialog : dialogs)
        hidden.hide(dialog);
    exportImage(true);
}

void MainWindow::exportVideo()
{
    MainWindowExportHost* host = exportHost();
    DocumentView* view = activeView();
    if (!host || !view || !view->session().viewListener())
        return;
    try {
        if (!host->outputReady(true)) {
            host->showImageExportDialog(false);
            return;
        }
        QString path = host->videoOutputPath();
        if (path.isEmpty())
            return;
        if (!IO::makeWritableFolder(path, true)) {
            QMessageBox::warning(
                this, tr("Export Video"), tr("Could not create the output folder."), QMessageBox::Ok);
            return;
        }
        // The free name is sought once the folder is there. From here on path is the name that is
        // recorded, profiled, revealed and shown in an error, so it must not be derived again.
        if (host->videoNamesUnique())
            path = IO::nextFreeFileName(path);
        bool cancelled = false;
        QString reason;
        // Three outcomes: success writes the profile and may reveal the file, a failure shows the
        // reason, and a cancelled export ends without a message.
        if (host->runViewVideoExport(path, cancelled, reason)) {
            host->writeExportProfileFor(path);
            if (engine() && engine()->getOptions().showExportedFilesInExplorer)
                IO::revealInFinder(path);
        } else if (!cancelled) {
            QMessageBox::warning(this, tr("Export Error"),
                IO::withReason(tr("There was an error exporting the video:\n%1").arg(path), reason), QMessageBox::Ok);
        }
    } catch (const std::exception& error) {
        QMessageBox::warning(this, tr("Export Video"), exceptionText(error));
    }
    clearVowelChartCaptureMark();
}

void MainWindow::setVowelChartCaptureMark(bool marked)
{
    // The flag is stored even when no vowel chart exists; the highlight is passed on only when
    // both the frame and its view are there.
    m_vowelChartCaptureMark = marked ? 1 : 0;
    if (m_vowelChart && m_vowelChart->view())
        m_vowelChart->view()->setExportHighlight(marked);
}

void MainWindow::clearVowelChartCaptureMark()
{
    setVowelChartCaptureMark(false);
}

void MainWindow::saveWindowStateToRecord(Options::AuxWindowLayout& record) const
{
    // The window state is binary, and Base64 makes it plain ASCII, so the Latin-1 conversion loses
    // nothing. The version number 0 must match the one in restoreWindowStateFromRecord, or Qt
    // rejects the state.
    record.stateData = QString::fromLatin1(saveState(0).toBase64());
}

void MainWindow::restoreWindowStateFromRecord(const Options::AuxWindowLayout& record)
{
    // The result is not checked: Qt refuses empty or unsuitable data and the window keeps its
    // present layout.
    restoreState(QByteArray::fromBase64(record.stateData.toLatin1()), 0);
}
