/*
 * Tests three dialogs through their widgets: a text viewer that loads log files, the window that
 * shows the result of a version check and the welcome dialog that applies a layout on click.
 * Results and files are supplied by the tests, and the welcome dialog reports its choice through a
 * callback, so no settings of the program are changed.
 */
#include "App/Dialogs/NewVersionDialog.h"
#include "App/Dialogs/TextViewer.h"
#include "App/Dialogs/WelcomeDialogTQX.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <string>
#include <vector>

TEST(TextViewer, ShowsTheFileReadOnlyAndStaysEmptyWithoutOne)
{
    TestSupport::TempDir temp;
    TextViewer viewer;
    // The file does not exist: the viewer keeps its default title, whereas a loaded file puts its
    // path there.
    viewer.loadFile(QString::fromStdString(temp.file("missing.log").string()));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Text Viewer"));
    EXPECT_TRUE(viewer.textEdit()->toPlainText().isEmpty());

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The accented letter is what tells the encodings apart, as it has different bytes in each.
    const QString text = QStringLiteral("Program started\nvoix chantée");
    // FF FE is the byte order mark of little-endian UTF-16. The length is given because the bytes
    // are data, not text.
    QByteArray utf16("\xFF\xFE", 2);
    // Low byte first, as the mark announces: the accented letter, code E9, becomes E9 00.
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    const Case cases[] = { { "utf8.log", text.toUtf8() }, { "utf16.log", utf16 } };
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(temp.file(c.name).string());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closed so that the contents are on disk before the viewer reads them.
        file.close();
        TextViewer shown;
        shown.loadFile(path);
        EXPECT_EQ(shown.windowTitle(), path);
        EXPECT_EQ(shown.textEdit()->toPlainText(), text) << c.name;
        EXPECT_TRUE(shown.textEdit()->isReadOnly());
        EXPECT_TRUE(shown.textEdit()->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
}

TEST(NewVersionDialog, ShowsTheAnswerWhileOpenOnly)
{
    struct Case {
        int result;
        bool linkShown;
        const char* button;
    };
    // Only 2 shows the link and only 1 turns the button into OK. 7 does neither.
    const Case cases[] = { { 1, false, "OK" }, { 2, true, "Cancel" }, { 7, false, "Cancel" } };
    for (const Case& c : cases) {
        NewVersionDialog dialog;
        // Shown before the result arrives, since a result counts only while the dialog is open and
        // isVisible() is false for the children of a hidden window.
        dialog.show();
        dialog.showResult(c.result);
        auto* link = dialog.findChild<QLabel*>(QStringLiteral("m_downloadLink"));
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"));
        ASSERT_TRUE(link && button);
        EXPECT_EQ(link->isVisible(), c.linkShown) << c.result;
        EXPECT_EQ(button->text(), QLatin1String(c.button));
        if (c.linkShown)
            EXPECT_TRUE(link->text().contains(QStringLiteral("download-mac/")));
    }

    NewVersionDialog closed;
    closed.show();
    auto* status = closed.findChild<QLabel*>(QStringLiteral("m_status"));
    // Taken before any answer, so it can be compared after the late one.
    const QString waiting = status->text();
    QTest::mouseClick(closed.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_FALSE(closed.isVisible());
    closed.showResult(1);
    EXPECT_EQ(status->text(), waiting) << "an answer after Cancel changes nothing";
}

TEST(WelcomeDialog, AppliesTheClickedLayoutAtOnce)
{
    struct Case {
        const char* name;
        bool removeLogLayout;
        std::vector<std::string> applied;
    };
    // Both cases expect a single entry. In the first the log picture is already selected and never
    // clicked, so it applies nothing. In the second it is clicked, but its layout is not in the
    // list.
    const Case cases[] = {
        { "linear, then closed without OK", false, { "Tonaspect Lin Layout" } },
        { "log layout missing from the list", true, { "Tonaspect Lin Layout" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSchemaManager schemas;
        for (std::string name : { std::string(WelcomeDialogTQX::LogLayoutName), std::string(WelcomeDialogTQX::LinLayoutName) }) {
            if (c.removeLogLayout && name == WelcomeDialogTQX::LogLayoutName)
                continue;
            schemas.addSchema(name, SettingsSchema(), true);
        }
        std::vector<std::string> applied;
        // The callback gets only the schema, so its name is found by comparing addresses with the
        // manager's entries. This needs a reference to the stored entry: a copy would match none
        // and leave the list empty.
        WelcomeDialogTQX dialog(nullptr, &schemas, [&](const SettingsSchema& schema) {
            for (const auto& [name, entry] : schemas.schemas())
                if (&entry == &schema)
                    applied.push_back(name);
        });
        dialog.show();
        EXPECT_TRUE(dialog.modernLayoutButton()->isChecked()) << "opens on the first picture";
        if (c.removeLogLayout)
            QTest::mouseClick(dialog.modernLayoutButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.classicLayoutButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.classicLayoutButton()->isChecked());
        EXPECT_FALSE(dialog.modernLayoutButton()->isChecked());
        // Closing without OK neither takes back the applied layout nor applies one again, as the
        // comparison of the whole list shows.
        dialog.close();
        EXPECT_EQ(applied, c.applied);
    }
}
