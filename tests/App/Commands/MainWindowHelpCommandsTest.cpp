// The Help menu's support request on the program's own window: the dialog comes up modally over
// the main window, and the program's support host grabs the window with its render window.
#include "App/Support/AppSupportRequestHost.h"
#include "MainWindow/Window/MainWindow.h"
#include "Online/Support/SendSupportRequestDialog.h"
#include "Online/Support/SupportRequestHost.h"
#include "Profiles/ActionID.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MainWindowHelpCommands : public ProgramWindowFixture {
protected:
    ~MainWindowHelpCommands() override { SupportRequestHost::install(nullptr); }
};

TEST_F(MainWindowHelpCommands, SendSupportRequestShowsTheDialogModallyOverTheWindow)
{
    start();
    AppSupportRequestHost::installProgramHost();
    bool seen = false;
    QWidget* parent = nullptr;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<SendSupportRequestDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            parent = dialog->parentWidget();
            dialog->reject();
        }
    });
    poll.start();
    QTimer::singleShot(3000, &poll, &QTimer::stop);
    QAction* action = window->getAction(ActionID::ID_HELP_SENDSUPPORTREQUEST);
    ASSERT_NE(action, nullptr);
    window->updateActions();
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ASSERT_TRUE(seen) << "the dialog was shown modally";
    EXPECT_EQ(parent, window.get());
}

TEST_F(MainWindowHelpCommands, TheSupportHostGrabsNothingWithoutTheProgramsWindow)
{
    // The fixture's window is not the application object's: no grab is attached.
    start();
    AppSupportRequestHost host;
    EXPECT_TRUE(host.grabMainWindow().isNull());
    EXPECT_EQ(host.versionText().count(QLatin1Char('.')), 3);
}

} // namespace
