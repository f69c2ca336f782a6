// The Help menu's manual, translation, language and About commands reach the application's host.
#include "App/Window/AppMainWindowHelpHost.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowHelpHost.h"
#include "Profiles/ActionID.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records each call as a short text in the order of arrival, so that a test can compare the whole
// list and notice extra calls as well as absent ones.
class HelpHostDouble : public MainWindowHelpHost {
public:
    void showHelp(const char* anchor) override
    {
        // The anchor follows the colon, so a call with a null or empty anchor is recorded as a
        // bare "help:".
        calls << QStringLiteral("help:%1").arg(QString::fromUtf8(anchor));
    }
    void reloadTranslation() override { calls << QStringLiteral("reload"); }
    void toggleLanguage() override { calls << QStringLiteral("toggle"); }
    void showAbout(QWidget* window) override
    {
        calls << QStringLiteral("about");
        parent = window;
    }
    QStringList calls;
    QWidget* parent = nullptr;
};

class HelpHostCommands : public ProgramWindowFixture {
protected:
    // The application's host is put back before the member host is destroyed, so the installed
    // pointer does not outlive the object it names.
    ~HelpHostCommands() override { AppMainWindowHelpHost::install(); }

    void trigger(int id)
    {
        // Brings the actions up to date with the window's state before one is triggered.
        window->updateActions();
        QAction* action = window->getAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
        QCoreApplication::processEvents();
    }

    HelpHostDouble host;
};

TEST_F(HelpHostCommands, EachCommandCallsItsOperation)
{
    start();
    MainWindowHelpHost::install(&host);
    const struct {
        int id;
        const char* call;
    } cases[] = {
        { ActionID::ID_HELP_FINDER, "help:" },
        { ActionID::ID_HELP_SHOW_QUICKSTART, "help:quickstart" },
        { ActionID::ID_HELP_RELOAD_TRANSLATION, "reload" },
        { ActionID::ID_TOGGLE_LANGUAGE, "toggle" },
        { ActionID::ID_APP_ABOUT, "about" },
    };
    for (const auto& each : cases) {
        host.calls.clear();
        trigger(each.id);
        // The list must hold exactly this entry, so a command that called its operation twice
        // would fail.
        EXPECT_EQ(host.calls, QStringList { QString::fromLatin1(each.call) }) << each.call;
    }
    // The About case comes last in the table and passed its window to the host.
    EXPECT_EQ(host.parent, window.get());

    MainWindowHelpHost::install(nullptr);
    host.calls.clear();
    trigger(ActionID::ID_APP_ABOUT);
    EXPECT_TRUE(host.calls.isEmpty()) << "without a host nothing happens";
}

} // namespace
