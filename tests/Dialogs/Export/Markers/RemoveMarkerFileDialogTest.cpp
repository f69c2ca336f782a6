/*
 * Checks the question asked before a marker file is removed: what each button and key answers, and
 * how the path is shown. A dialog reports twice, through the usual accepted or rejected result and
 * through choice(), and both must agree. Every case uses a new dialog, so no answer carries over.
 */
#include "Dialogs/Export/Markers/RemoveMarkerFileDialog.h"

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Compares the whole text including the mnemonic sign, as in "&Cancel", and gives null when no
// button matches.
QPushButton* buttonNamed(RemoveMarkerFileDialog& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

TEST(RemoveMarkerFileDialogTest, EachButtonGivesItsChoice)
{
    // Two buttons share the Accepted result, so only choice() tells removing the entry from
    // deleting the file.
    struct Case {
        const char* button;
        int choice;
        int result;
    } cases[] = {
        { "Remove list entry only", RemoveMarkerFileDialog::RemoveEntry, QDialog::Accepted },
        { "Delete file on disk", RemoveMarkerFileDialog::DeleteFile, QDialog::Accepted },
        { "&Cancel", RemoveMarkerFileDialog::Cancelled, QDialog::Rejected },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        RemoveMarkerFileDialog dialog(nullptr, QStringLiteral("/tmp/a/take.wav"));
        QPushButton* button = buttonNamed(dialog, QString::fromLatin1(c.button));
        if (!button) // the Cancel text depends on the platform theme
            button = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        ASSERT_TRUE(button);
        button->click();
        EXPECT_EQ(dialog.choice(), c.choice);
        EXPECT_EQ(dialog.result(), c.result);
    }
}

TEST(RemoveMarkerFileDialogTest, ReturnAndEscapeCancel)
{
    // Return presses a dialog's default button, so this holds only while Cancel is that default
    // and neither removing choice is.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
        RemoveMarkerFileDialog dialog(nullptr, QStringLiteral("/tmp/a/take.wav"));
        dialog.show();
        // The key is sent once the window is really on screen, since showing it is asynchronous on
        // some platforms.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, key);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << key;
        EXPECT_EQ(dialog.choice(), RemoveMarkerFileDialog::Cancelled);
    }
}

TEST(RemoveMarkerFileDialogTest, ShowsTheFolderPlainAndTheNameBold)
{
    // A folder of 305 characters, to show that a long path is not shortened.
    const QString longFolder = QStringLiteral("/tmp/") + QString(300, QLatin1Char('f'));
    // Backslashes become slashes before the name is split off. The label takes rich text, so angle
    // brackets in a file name must be escaped or they would be read as formatting.
    struct Case {
        QString path;
        QString shown;
    } cases[] = {
        { QStringLiteral("/tmp/a\\b\\take.wav"), QStringLiteral("/tmp/a/b/<b>take.wav</b>") },
        { longFolder + QStringLiteral("/x.wav"), longFolder + QStringLiteral("/<b>x.wav</b>") },
        { QStringLiteral("/tmp/<i>.wav"), QStringLiteral("/tmp/<b>&lt;i&gt;.wav</b>") },
    };
    for (const Case& c : cases) {
        RemoveMarkerFileDialog dialog(nullptr, c.path);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_fileName"))->text(), c.shown);
    }
}

} // namespace
