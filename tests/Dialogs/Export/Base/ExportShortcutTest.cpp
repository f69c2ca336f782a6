/*
 * Checks that the key bound to a command in the shared hotkey table reaches both the export
 * button's text and the warning for a missing key, and that the hotkey dialog shows the key text
 * it is given and reports its cursor box. The table outlives each test, so the fixture saves slot
 * 0 of the screenshot command on construction and writes it back on destruction.
 */
#include "Dialogs/Export/Base/ExportDialogBase.h"
#include "Dialogs/Export/Base/ExportHotkeyDialog.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "Profiles/HotkeyTable.h"
#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class ExportShortcutTest : public ::testing::Test {
protected:
    ExportShortcutTest() { saved = table().key(HotkeyTable::kScreenshotHotkey, 0); }
    ~ExportShortcutTest() override { table().setKey(HotkeyTable::kScreenshotHotkey, 0, saved); }
    static HotkeyTable::HotkeyTableInstance& table() { return HotkeyTable::HotkeyTableInstance::getInstance(); }
    QKeySequence saved;
};

TEST_F(ExportShortcutTest, ButtonNamesTheKeyAndAMissingKeyWarns)
{
    QPushButton button;
    table().setKey(HotkeyTable::kScreenshotHotkey, 0, QKeySequence(Qt::Key_F12));
    ExportDialogBase::setShortcutButtonText(&button, HotkeyTable::kScreenshotHotkey);
    EXPECT_EQ(button.text(), QStringLiteral("Export with Keyboard Shortcut (F12)"));
    EXPECT_TRUE(ExportDialogBase::checkShortcutAssigned(nullptr, HotkeyTable::kScreenshotHotkey, QStringLiteral("%1")));

    struct Case {
        int command;
    } cases[] = { { HotkeyTable::kScreenshotHotkey }, { 185 } };
    // Clearing the slot sends the screenshot command down the same path as the second id, which
    // this test never binds.
    table().setKey(HotkeyTable::kScreenshotHotkey, 0, QKeySequence());
    for (const Case& c : cases) {
        ExportDialogBase::setShortcutButtonText(&button, c.command);
        EXPECT_EQ(button.text(), QStringLiteral("Export with Keyboard Shortcut (none)"));
        // Created anew for each case, so that titles and texts hold just the box raised by the
        // call below.
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(ExportDialogBase::checkShortcutAssigned(nullptr, c.command, QStringLiteral("Set one: [%1]")));
        ASSERT_EQ(answerer.titles, QStringList { "No Keyboard Shortcut Set" });
        // Only the text before %1 is compared; what replaces the placeholder is left open.
        EXPECT_TRUE(answerer.texts[0].startsWith(QStringLiteral("Set one: [")));
    }
}

TEST(ExportHotkeyDialogTest, ShowsTheKeyAndTheCursorChoice)
{
    for (bool capture : { true, false }) {
        ExportHotkeyDialog dialog(nullptr, QStringLiteral("Ctrl+F12"), capture);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
            QStringLiteral("Settings saved. Press Ctrl+F12 at any time to capture an image."));
        EXPECT_EQ(dialog.captureCursor(), capture);
        // captureCursor() has to follow the box after construction, not just repeat the
        // constructor argument.
        dialog.findChild<QCheckBox*>(QStringLiteral("m_captureCursorControl"))->click();
        EXPECT_EQ(dialog.captureCursor(), !capture);
    }
}

} // namespace
