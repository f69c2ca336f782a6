#include "App/Startup/MainWindowFactory.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Startup/CommandLineOptions.h"
#include "MainWindow/Documents/GraphDocumentViewFactory.h"
#include "MainWindow/Documents/MessageBoxPrompts.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"

#include <utility>

namespace {

// The application object as the main window sees it.
class ApplicationServices : public MainWindowServices {
public:
    // The application object's own deferred start-up opens the files it still holds; the
    // window takes them over when it is made.
    void takeOverCommandLineFiles()
    {
        if (CKalventGraphApp* app = CKalventGraphApp::instance())
            m_commandLineFiles += std::exchange(app->commandLineFiles, {});
    }
    QStringList takeCommandLineFiles() override { return std::exchange(m_commandLineFiles, {}); }
    QStringList takePendingOpenFiles() override
    {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return app ? std::exchange(app->pendingOpenFiles, {}) : QStringList();
    }
    QString launchFolder() const override
    {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return app ? app->initialWorkingFolder() : QString();
    }
    MarkerDB* markerDatabase() const override
    {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return app ? app->markerDatabase() : nullptr;
    }
    QString dataFolder() const override
    {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return app ? app->dataFolder() : QString();
    }
    bool remoteControlOn() const override { return !CommandLineOptions::instance().remoteName.isEmpty(); }
    bool recordAtStartup() const override { return CommandLineOptions::instance().record; }
    void applySettingsSchema(const SettingsSchema& schema) override
    {
        if (CKalventGraphApp* app = CKalventGraphApp::instance())
            app->applySettingsSchema(schema);
    }

private:
    QStringList m_commandLineFiles;
};

class ProgramMainWindowFactory : public MainWindowFactory {
public:
    std::unique_ptr<QWidget> createMainWindow() override
    {
        m_services.takeOverCommandLineFiles();
        auto window = std::make_unique<MainWindow>(m_services, m_views, m_prompts);
        window->initialize();
        return window;
    }

private:
    ApplicationServices m_services;
    MessageBoxPrompts m_prompts;
    GraphDocumentViewFactory m_views { m_prompts };
};

} // namespace

MainWindowFactory& MainWindowFactory::defaultFactory()
{
    static ProgramMainWindowFactory factory;
    return factory;
}
