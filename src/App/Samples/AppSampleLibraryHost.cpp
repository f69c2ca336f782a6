/*
 * Answers the sample library's questions about the running program from the command line, the
 * language manager and the engine. Nothing is cached: each answer is worked out when asked, so a
 * changed language or a newly opened document shows at the next call. installProgramHost must have
 * run before the library can reach this object through its installed host.
 */
#include "App/Samples/AppSampleLibraryHost.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Languages/LanguageManager.h"
#include "App/Startup/CommandLineOptions.h"
#include "Dialogs/Export/Drift/ClockDriftGeneratorDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Online/Samples/Store/SampleStore.h"
#include "Session/Document/SessionHandle.h"

#include <QLocale>

QString AppSampleLibraryHost::sampleFilesFolder() const
{
    return SampleStore::defaultFolder();
}

QString AppSampleLibraryHost::sampleDownloadBase() const
{
    return SampleStore::defaultDownloadBase(CommandLineOptions::instance().helpServer == CommandLineOptions::Staging);
}

QString AppSampleLibraryHost::languageCode() const
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    if (app && app->languageManager())
        return app->languageManager()->getLanguageCode();
    return QLocale::system().name();
}

bool AppSampleLibraryHost::isRemoteControlled() const
{
    return !CommandLineOptions::instance().remoteName.isEmpty();
}

QStringList AppSampleLibraryHost::openDocumentPaths() const
{
    QStringList paths;
    // Without an engine the list stays empty. Sessions that are not a SessionHandle have no window
    // path to give and are passed over.
    if (AppEngine* engine = AppEngine::current()) {
        engine->forEachSession(
            [&paths](FileSession& session) {
                if (auto* handle = dynamic_cast<SessionHandle*>(&session))
                    paths.append(handle->windowFilePath());
            },
            false);
    }
    return paths;
}

QString AppSampleLibraryHost::generateClockDriftReference(QWidget* parent)
{
    ClockDriftGeneratorDialog dialog(parent);
    // The dialog is modal, so the call returns only after the user closes it; an empty string
    // means that it was not accepted.
    return dialog.exec() == QDialog::Accepted ? dialog.generatedFilePath() : QString();
}

AppSampleLibraryHost& AppSampleLibraryHost::installProgramHost()
{
    static AppSampleLibraryHost host;
    // Callers may ask for the host as often as they like: it is installed again only when another
    // host, or none, is in place.
    if (SampleLibraryHost::installed() != &host)
        SampleLibraryHost::install(&host);
    return host;
}
