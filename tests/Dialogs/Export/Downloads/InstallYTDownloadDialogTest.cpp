/*
 * Checks that the consent dialog accepts only through OK with its agreement box ticked, and that a
 * link in the disclaimer opens outside while the dialog stays up. The tests reach the widgets
 * through dialog.form() and send mouse events at real positions, so a disabled button or a missed
 * spot has its true effect. Modal endings are played from a timer that fires inside exec(), and
 * opened links are caught by a handler registered for https.
 */
#include "Dialogs/Export/Downloads/InstallYTDownloadDialog.h"

#include "Support/QStringPrinter.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// QDesktopServices calls its handler by slot name, so open() must be a slot of a Q_OBJECT class.
// As the class lives in a source file, the .moc include at the end is needed too.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// On the indicator: the box spans the dialog, its text only the start.
void clickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

TEST(InstallYTDownloadDialog, OkFollowsTheAgreementBox)
{
    InstallYTDownloadDialog dialog;
    dialog.show();
    QPushButton* ok = dialog.form().buttonBox->button(QDialogButtonBox::Ok);
    QCheckBox* box = dialog.form().m_checkbox;
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(ok->isEnabled());
    clickBox(box);
    EXPECT_TRUE(ok->isEnabled());
    clickBox(box);
    // OK follows the current state of the box, not merely its first tick.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enable Video Downloader"));
    EXPECT_GE(dialog.minimumWidth(), 600);
    EXPECT_GE(dialog.minimumHeight(), 400);
    EXPECT_NE(dialog.form().buttonBox->button(QDialogButtonBox::Help), nullptr);
}

enum class Ending { Ok, Cancel, Close, OkWithoutConsent };

class InstallYTDownloadEndingTest : public testing::TestWithParam<std::pair<Ending, int>> { };

TEST_P(InstallYTDownloadEndingTest, OnlyAgreementAccepts)
{
    const Ending ending = GetParam().first;
    const int expected = GetParam().second;
    InstallYTDownloadDialog dialog;
    // Queued before exec() blocks, and run by its event loop.
    QTimer::singleShot(0, &dialog, [&dialog, ending] {
        const Ui::InstallYTDownloadDialog& ui = dialog.form();
        switch (ending) {
        case Ending::Ok:
            clickBox(ui.m_checkbox);
            QTest::mouseClick(ui.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        case Ending::OkWithoutConsent:
            // The click on the disabled button has no effect, so close() is needed to let exec()
            // return. Had the click been taken, the result would be Accepted.
            QTest::mouseClick(ui.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
            dialog.close();
            break;
        case Ending::Cancel:
            // The box is ticked here and for Close as well, which shows that consent alone does
            // not accept.
            clickBox(ui.m_checkbox);
            QTest::mouseClick(ui.buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        case Ending::Close:
            clickBox(ui.m_checkbox);
            dialog.close();
            break;
        }
    });
    EXPECT_EQ(dialog.exec(), expected);
}

INSTANTIATE_TEST_SUITE_P(Endings, InstallYTDownloadEndingTest,
    testing::Values(std::pair { Ending::Ok, int(QDialog::Accepted) },
        std::pair { Ending::Cancel, int(QDialog::Rejected) },
        std::pair { Ending::Close, int(QDialog::Rejected) },
        std::pair { Ending::OkWithoutConsent, int(QDialog::Rejected) }));

TEST(InstallYTDownloadDialog, TheDisclaimerLinksOpenOutsideAndTheDialogStays)
{
    const QString markdown = InstallYTDownloadDialog::disclaimerMarkdown();
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("<h1 align=\"center\">Disclaimer</h1>\n\n")));
    EXPECT_TRUE(markdown.contains(
        QStringLiteral("[supported sites](%1)").arg(InstallYTDownloadDialog::supportedSitesUrl())));
    EXPECT_TRUE(markdown.contains(QStringLiteral("Tonaspect Video will automatically install")));

    UrlCatcher catcher;
    // The handler is registered for the whole process, so it is removed right after the click,
    // before catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    InstallYTDownloadDialog dialog;
    dialog.show();
    // The text must be laid out in a shown window before cursorRect() gives a position worth
    // clicking.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser* browser = dialog.form().m_textBrowser;
    QTextCursor found = browser->document()->find(QStringLiteral("supported sites"));
    ASSERT_FALSE(found.isNull());
    // Two characters into the match, the cursor is inside the link rather than on its left edge;
    // setPosition() also drops the selection.
    found.setPosition(found.selectionStart() + 2);
    const QPoint at = browser->cursorRect(found).center();
    // cursorRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // browser.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // An assertion rather than an expectation, since front() needs a non-empty list.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front().toString(), InstallYTDownloadDialog::supportedSitesUrl());
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace

#include "InstallYTDownloadDialogTest.moc"
