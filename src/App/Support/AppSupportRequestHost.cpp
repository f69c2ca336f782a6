/*
 * Gives support code access to the running program: paths come from the application object, the
 * picture from the main window, and the text viewer and system check run as modal dialogs. Path
 * and picture queries look the application up at each call and give an empty result when it is
 * missing. sendSupportRequest brings the settings and log up to date before its form opens.
 */
#include "App/Support/AppSupportRequestHost.h"

#include "App/Application/AppVersion.h"
#include "App/Application/CKalventGraphApp.h"
#include "App/Dialogs/TextViewer.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Log/Logger.h"
#include "Diagnostics/Ui/RecordingTimingCheck.h"
#include "Diagnostics/Ui/SystemCheckDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Window/MainWindow.h"
#include "Online/Samples/Store/SampleStore.h"
#include "Online/Support/SendSupportRequestDialog.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

#include <QApplication>
#include <QPainter>

namespace {

// Null both without an application and when its mainWindow is of another class, so callers need a
// single check.
MainWindow* programWindow()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    return app ? qobject_cast<MainWindow*>(app->mainWindow) : nullptr;
}

} // namespace

QString AppSupportRequestHost::logFilePath() const
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    return app ? app->logFilePath() : QString();
}

QString AppSupportRequestHost::userSettingsPath() const
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    return app ? app->userSettingsPath() : QString();
}

QString AppSupportRequestHost::versionText() const
{
    return QString::fromLatin1(AppVersion::versionText);
}

QImage AppSupportRequestHost::grabMainWindow()
{
    MainWindow* window = programWindow();
    if (!window)
        return QImage();
    QImage image = window->grab().toImage();
    // The graph window renders apart from the widgets: its frame is painted over its place.
    if (DocumentPanes* panes = window->documentPanes())
        if (RhiMdiParentWindow* graph = panes->graphWindow(); graph && graph->isVisible()) {
            // The painter lives only in this block, so painting on image has ended before image is
            // returned.
            QPainter painter(&image);
            painter.drawImage(graph->geometry().topLeft(), graph->grabOpaqueImage());
        }
    return image;
}

void AppSupportRequestHost::showTextFile(QWidget* parent, const QString& path)
{
    TextViewer viewer(parent);
    viewer.loadFile(path);
    viewer.exec();
}

int AppSupportRequestHost::runSystemCheck(QWidget* parent)
{
    // Declared before the dialog and so destroyed after it: the pointer the dialog is given stays
    // valid for its whole life.
    RecordingTimingCheck recordingTests;
    SystemCheckDialog dialog(AppEngine::current(), SampleStore::defaultFolder(), parent);
    dialog.setRecordingTests(&recordingTests);
    dialog.exec();
    return dialog.runCount();
}

void AppSupportRequestHost::restartProgram(bool safeMode)
{
    QStringList arguments;
    if (safeMode)
        arguments << QStringLiteral("-s");
    // Nothing here ends the current process; the list holds "-s" for safe mode and is empty
    // otherwise.
    GivenEnvironment::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

void AppSupportRequestHost::installProgramHost()
{
    // Made at the first call and kept until the process ends, so the installed pointer stays
    // valid; later calls install the same object.
    static AppSupportRequestHost host;
    SupportRequestHost::install(&host);
}

void AppSupportRequestHost::sendSupportRequest(QWidget* window)
{
    logMessageText("Sending support request...");
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->saveSettings();
    // Comes after saveSettings so that lines logged while saving are flushed too.
    flushLog();
    SendSupportRequestDialog dialog(window);
    dialog.exec();
}
