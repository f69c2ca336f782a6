/*
 * Builds the main window and supplies it with what it needs from the rest of the program. The
 * factory owns one services object, which forwards the window's questions to the application
 * object, the command-line record, the language manager and the online and remote parts. Creating
 * a window first takes over the files to open, then installs the hosts, and only then initialises
 * the window. Remote control is started later, at the window's request, through adapters that the
 * services object owns. The application object may be absent, and the forwarding methods then
 * return neutral answers.
 */
#include "App/Startup/MainWindowFactory.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Export/AppExportHost.h"
#include "App/Languages/LanguageManager.h"
#include "App/Profiles/AppMainWindowProfileHost.h"
#include "App/Remote/AppRemoteDocumentWindow.h"
#include "App/Remote/AppRemoteUserInterface.h"
#include "App/Samples/AppSampleLibraryHost.h"
#include "App/Settings/AppDialogHosts.h"
#include "App/Startup/CommandLineOptions.h"
#include "App/Startup/UpdateOverrides.h"
#include "App/Support/AppSupportRequestHost.h"
#include "App/Tone/AppToneGeneratorWindowHost.h"
#include "App/Tone/ToneGeneratorSetup.h"
#include "App/VowelChart/AppVowelChartHost.h"
#include "App/Window/AppMainWindowCommandHost.h"
#include "App/Window/AppMainWindowHelpHost.h"
#include "App/Window/AppMainWindowTexts.h"
#include "App/Window/AppNewDocumentDialogs.h"
#include "App/Window/AppOverlayCommandTips.h"
#include "App/Window/AppSoundFontHost.h"
#include "App/Window/AppUpdateHost.h"
#include "App/WebLink/MainWindowWebLinkHost.h"
#include "Dialogs/Export/Project/ProgramSaveDialogs.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentViewFactory.h"
#include "MainWindow/Documents/MessageBoxPrompts.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Online/Samples/Library/SampleLibraryDialog.h"
#include "Online/Updates/UpdateCheck.h"
#include "Online/WebLink/WebLinkOpener.h"
#include "Online/WebLink/WebLinkRunner.h"
#include "Online/WebLink/WebLinkSwitch.h"
#include "Remote/Engine/SessionHandleAccess.h"
#include "Remote/Host/RemoteControlHost.h"
#include "Remote/Host/RemoteHostWindow.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "Widgets/Cursors/UICursor.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace {

// The application object as the main window sees it.
class ApplicationServices : public MainWindowServices {
public:
    // Without an application object there is nothing to hold the set-up back, so the answer is
    // yes.
    bool mainWindowSetUpAllowed() const override
    {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return !app || app->mainWindowSetUpAllowed();
    }
    // The application object's own deferred start-up opens the files it still holds; the
    // window takes them over when it is made.
    void takeOverCommandLineFiles()
    {
        // The exchange empties the application's list, so the same files are not opened a second
        // time by its deferred start-up. They are appended, so files taken over earlier but not
        // yet fetched are kept.
        if (CKalventGraphApp* app = CKalventGraphApp::instance())
            m_commandLineFiles += std::exchange(app->commandLineFiles, {});
    }
    // Hands the files out once; a second call gives an empty list.
    QStringList takeCommandLineFiles() override { return std::exchange(m_commandLineFiles, {}); }
    // Reads the application's list at each call rather than a copy taken when the window was made,
    // so files that arrived in between are included. The list is emptied by the call.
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
    // Null when there is no application object, so callers must check.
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

    // Blocks until the dialog closes. An empty string means that the user cancelled.
    QString chooseSampleFile(MainWindow& window) override
    {
        SampleLibraryDialog dialog(&window);
        return dialog.exec() == QDialog::Accepted ? dialog.fileToOpen() : QString();
    }

    // The first call creates the window host; the two methods below only look at an existing one,
    // so asking or closing never creates it.
    void openToneGenerator(MainWindow& window) override { toneWindowHost().openWindow(window); }
    bool isToneGeneratorShown() const override
    {
        return m_toneWindowHost && m_toneWindowHost->isWindowShown();
    }
    void closeToneGenerator() override
    {
        if (m_toneWindowHost)
            m_toneWindowHost->closeWindow();
    }

    // An empty URL when there is no language manager, since the address depends on the language.
    QUrl supportPageUrl() const override
    {
        LanguageManager* languages = LanguageManager::instance();
        return languages ? QUrl(languages->getWebsiteUrl(QStringLiteral("support/"))) : QUrl();
    }

    void sendSupportRequest(MainWindow& window) override { AppSupportRequestHost::sendSupportRequest(&window); }

    // Only the first two characters of the language code are passed on, so "de_AT" would become
    // "de"; without a language manager it is "en". Since --forceUpdateURL also sets forceUpdate,
    // it selects staging even together with "--helpServer production". The updater is passed by
    // reference, so it stays owned here after the call.
    void checkForUpdates(MainWindow&) override
    {
        LanguageManager* languages = LanguageManager::instance();
        const QString language = languages ? languages->getLanguageCode().left(2) : QStringLiteral("en");
        // The update test switch selects the staging hosts too.
        const bool staging = CommandLineOptions::instance().helpServer == CommandLineOptions::Staging
            || UpdateOverrides::instance().forceUpdate;
        UpdateCheck::checkForUpdates(m_updater, staging, language, UpdateCheck::config());
    }

    bool webLinksEnabled() const override { return WebLinkSwitch::isEnabled(); }

    // The host is a local object and serves this one call only.
    void openWebLink(MainWindow& window) override
    {
        MainWindowWebLinkHost host(window);
        WebLinkOpener::openWebLink(&window, WebLinkRunner::standard(), host);
    }

    // Does nothing when remote control is off or a host is still alive. The adapters are made
    // first because the host is given references to them; they are members so that they last
    // beyond this call.
    void startRemoteControl(MainWindow& window) override
    {
        const QString name = CommandLineOptions::instance().remoteName;
        // One host at a time; the adapters of a window whose host is gone are replaced.
        if (name.isEmpty() || m_remoteHost)
            return;
        m_remoteWindow = std::make_unique<RemoteMainWindow>(window);
        m_remoteDocuments = std::make_unique<AppRemoteDocumentWindow>(window);
        m_remoteInterface = std::make_unique<AppRemoteUserInterface>(window);
        RemoteHostExtensions extensions;
        extensions.documentWindow = m_remoteDocuments.get();
        extensions.userInterface = m_remoteInterface.get();
        // The tone commands get a host only if the application has a tone set-up; otherwise the
        // field keeps its initial value.
        if (CKalventGraphApp* app = CKalventGraphApp::instance(); app && app->toneSetup())
            extensions.toneHost = &app->toneSetup()->dispatcher();
        // The leading :: is needed: this method has the same name as the free function and would
        // hide it.
        RemoteControlHost* host
            = ::startRemoteControl(*m_remoteWindow, AppEngine::current(), name, extensions);
        // After a failed start m_remoteHost stays null, so a later call may try again and replaces
        // the adapters just made.
        if (!host)
            return;
        m_remoteHost = host;
        // The placement function captures the window by reference. It is reached through the host,
        // which is a child of that window.
        SessionHandleAccess& access = host->bundle().engineCommands.sessionHandleAccess();
        // The pane in display order (the lower or right one of a split is 1), and whether the
        // window is its pane's current tab.
        access.setPlacement([&window](const FileSession& session) -> std::optional<RemoteSessionAccess::Placement> {
            // No answer is given when the window has no panes or the session's document is not in
            // the tiling. On success findWindow has filled in the pane and the tab position.
            DocumentPanes* panes = window.documentPanes();
            int pane = -1;
            int position = -1;
            if (!panes || !panes->tiling().findWindow(uint32_t(session.windowId()), pane, position))
                return std::nullopt;
            const MdiPaneTilingManager& tiling = panes->tiling();
            RemoteSessionAccess::Placement placement;
            // The tiling's own pane index need not be the display order, so it is converted using
            // the current mode and pane count.
            placement.pane = tiling.orderedPaneIndex(tiling.mode(), pane, tiling.paneCount());
            // Compares tab positions within the pane: if its current tab is 2, a document at
            // position 2 is visible and one at position 0 is not.
            placement.isVisible = tiling.pane(pane).current == position;
            return placement;
        });
    }

private:
    // Makes the host on first use and reuses it afterwards. The current engine is dereferenced
    // here, so it must exist before the tone generator is first opened.
    AppToneGeneratorWindowHost& toneWindowHost()
    {
        if (!m_toneWindowHost)
            m_toneWindowHost = std::make_unique<AppToneGeneratorWindowHost>(*AppEngine::current());
        return *m_toneWindowHost;
    }

    // The main window as remote control sees it.
    class RemoteMainWindow : public RemoteHostWindow {
    public:
        explicit RemoteMainWindow(MainWindow& window)
            : m_window(window)
        {
        }
        QWidget* hostWidget() override { return &m_window; }
        bool isStartupFinished() const override { return m_window.isStartupFinished(); }
        bool isOpeningFile() const override { return m_window.isOpeningFile(); }
        // Without the leading :: this would call itself, because the member hides the global
        // function.
        int waitCursorDepth() const override { return ::waitCursorDepth(); }
        bool isClosing() const override { return m_window.isClosing(); }
        // A window that accepted its close is hidden and stays closing; a minimised one is
        // still visible.
        bool hasClosed() const override { return m_window.isClosing() && !m_window.isVisible(); }
        void settleCommandStates() override { m_window.settleActionStates(); }

    private:
        // A plain reference, not ownership. The adapter may remain after the window is gone, but
        // the host that queries it is destroyed with the window.
        MainWindow& m_window;
    };

    QStringList m_commandLineFiles;
    // Null until the tone generator is first opened.
    std::unique_ptr<AppToneGeneratorWindowHost> m_toneWindowHost;
    std::unique_ptr<Updater> m_updater;
    // The host is a child of its window; the adapters outlive it.
    QPointer<RemoteControlHost> m_remoteHost;
    std::unique_ptr<RemoteMainWindow> m_remoteWindow;
    std::unique_ptr<AppRemoteDocumentWindow> m_remoteDocuments;
    std::unique_ptr<AppRemoteUserInterface> m_remoteInterface;
};

// Keeps the services, prompts and view factory as members because each window is constructed with
// references to them; they have to outlive the windows made here.
class ProgramMainWindowFactory : public MainWindowFactory {
public:
    // The caller owns the result. The connection for retranslated lists names the window as its
    // context object, so Qt drops it when the window is destroyed and the captured raw pointer is
    // not used after that.
    std::unique_ptr<QWidget> createMainWindow() override
    {
        // Done before the window exists, so the files are already in the services object when the
        // window asks for them.
        m_services.takeOverCommandLineFiles();
        AppSampleLibraryHost::installProgramHost();
        // Installed before the window is constructed, but it can only be told its window
        // afterwards, hence the separate setWindow call.
        AppVowelChartHost& vowelChart = AppVowelChartHost::installProgramHost();
        auto window = std::make_unique<MainWindow>(m_services, m_views, m_prompts);
        vowelChart.setWindow(window.get());
        // The calls that take the window attach something to this particular one; those without an
        // argument install program-wide hosts.
        AppMainWindowTexts::registerFor(*window);
        AppDialogHosts::installFor(*window);
        AppExportHost::installFor(*window);
        AppMainWindowCommandHost::installFor(*window);
        AppOverlayCommandTips::installFor(*window);
        AppNewDocumentDialogs::install();
        ProgramSaveDialogs::install();
        AppSoundFontHost::install();
        AppUpdateHost::install();
        AppMainWindowHelpHost::install();
        AppMainWindowProfileHost::install();
        // The profile selector follows the profile list's language.
        if (CKalventGraphApp* app = CKalventGraphApp::instance())
            QObject::connect(app, &CKalventGraphApp::schemaListsRetranslated, window.get(),
                [target = window.get()] { target->fillProfileSelector(); });
        // Runs last, so that the texts, dialogs and hosts installed above are in place for
        // whatever initialisation uses.
        window->initialize();
        return window;
    }

private:
    ApplicationServices m_services;
    // Must stay declared before m_views, which is constructed from it: members are initialised in
    // declaration order.
    MessageBoxPrompts m_prompts;
    GraphDocumentViewFactory m_views { m_prompts };
};

} // namespace

// The factory is created on the first call and lives until the program exits, and its services
// with it.
MainWindowFactory& MainWindowFactory::defaultFactory()
{
    static ProgramMainWindowFactory factory;
    return factory;
}
