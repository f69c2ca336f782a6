// Check for New Version on the program's window: the new-version dialog while the version query
// runs, and its failure text when the update service cannot be reached.
#include "App/Dialogs/NewVersionDialog.h"
#include "Profiles/ActionID.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class CheckForNewVersion : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // Nothing listens on port 1.
        QSettings().setValue(QStringLiteral("OnlineServices/apiHost"), QStringLiteral("127.0.0.1:1"));
        start();
    }
};

TEST_F(CheckForNewVersion, WithoutTheServiceTheDialogShowsTheFailureAndTheDownloadPage)
{
    QString status;
    QString link;
    bool shown = false;
    // Queued before the command is triggered, because the trigger returns only once the modal
    // dialog closes. The lambda runs inside the dialog's own event loop, and the locals it refers
    // to stay alive meanwhile.
    QTimer::singleShot(0, [&] {
        NewVersionDialog* dialog = nullptr;
        ProgramWindowTest::waitFor(
            [&] { return (dialog = qobject_cast<NewVersionDialog*>(QApplication::activeModalWidget())); }, 10000);
        // Without a dialog in ten seconds, shown stays false and both texts stay empty, so the
        // checks after the trigger fail.
        if (!dialog)
            return;
        shown = dialog->parentWidget() == window.get();
        auto* linkLabel = dialog->findChild<QLabel*>(QStringLiteral("m_downloadLink"));
        // The link becoming visible marks the end of the query; the status text is read only after
        // that.
        ProgramWindowTest::waitFor([&] { return linkLabel && linkLabel->isVisible(); }, 15000);
        if (auto* statusLabel = dialog->findChild<QLabel*>(QStringLiteral("m_status")))
            status = statusLabel->text();
        link = linkLabel ? linkLabel->text() : QString();
        // Closes the dialog so that the trigger can return; both texts have been copied by now.
        dialog->reject();
    });
    window->getAction(ActionID::ID_HELP_CHECKFORNEWVERSION)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(status.startsWith(QStringLiteral("There was a problem while checking for a new version.")))
        << status.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral("download-mac/"))) << link.toStdString();
    // A failed check must not be remembered as a completed one.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("lastCheckedBuild")));
}

} // namespace
