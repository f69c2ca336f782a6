// Keys typed into the fields of a tool window over the main window act in the fields, although Qt
// lets the main window's shortcuts act in its tool windows; elsewhere the shortcuts still act.
#include "MainWindowFixture.h"

#include "Profiles/ActionID.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

class FieldKeyFilterTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        start();
        // The default hotkeys' Play Selected Tones, and a window shortcut on a stepping key.
        playTones = window->getAction(ActionID::ID_TOOLS_STARTTONEGENERATOR);
        ASSERT_NE(playTones, nullptr);
        playTones->setShortcut(QKeySequence(Qt::Key_Return));
        playTones->setEnabled(true);
        stepAction.setShortcuts({ QKeySequence(Qt::Key_Up), QKeySequence(Qt::ControlModifier | Qt::Key_Up) });
        window->addAction(&stepAction);

        // A floating tool window as the Settings window is one.
        tool = new ModelessDialog(window.get(), Qt::Tool | Qt::WindowStaysOnTopHint);
        auto* layout = new QVBoxLayout(tool);
        line = new QLineEdit(tool);
        spin = new QSpinBox(tool);
        spin->setRange(0, 1000);
        spin->setKeyboardTracking(false);
        box = new QCheckBox(QStringLiteral("Loop"), tool);
        // A grid row whose editor, a combo box, commits with Return as the property grids' do.
        grid = new QTreeWidget(tool);
        row = new QTreeWidgetItem(grid, { QStringLiteral("Enabled") });
        row->setData(0, Qt::EditRole, false);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        for (QWidget* widget : std::initializer_list<QWidget*> { line, spin, box, grid })
            layout->addWidget(widget);
        tool->show();
        tool->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
    }
    void TearDown() override { delete tool; }

    QAction* playTones = nullptr;
    QAction stepAction;
    ModelessDialog* tool = nullptr;
    QLineEdit* line = nullptr;
    QSpinBox* spin = nullptr;
    QCheckBox* box = nullptr;
    QTreeWidget* grid = nullptr;
    QTreeWidgetItem* row = nullptr;
};

TEST_F(FieldKeyFilterTest, ReturnAndSteppingKeysInAToolWindowsFieldsActInTheFields)
{
    QSignalSpy played(playTones, &QAction::triggered);
    QSignalSpy stepped(&stepAction, &QAction::triggered);
    QSignalSpy lineDone(line, &QLineEdit::returnPressed);
    const struct {
        const char* name;
        // Focuses the field, types into it and returns what takes the key.
        std::function<QWidget*()> prepare;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> took;
    } cases[] = {
        { "Return in a line edit", [&] { line->setFocus(); return line; }, Qt::Key_Return, {},
            [&] { return lineDone.count() == 1; } },
        { "Enter in a line edit", [&] { line->setFocus(); return line; }, Qt::Key_Enter, Qt::KeypadModifier,
            [&] { return lineDone.count() == 2; } },
        { "Return in a spin box",
            [&] {
                spin->setFocus();
                spin->selectAll();
                QTest::keyClicks(spin, QStringLiteral("42"));
                return spin;
            },
            Qt::Key_Return, {}, [&] { return spin->value() == 42; } },
        { "Up in a spin box", [&] { spin->setFocus(); return spin; }, Qt::Key_Up, {},
            [&] { return spin->value() == 43; } },
        { "Return in an open grid editor",
            [&] {
                grid->setFocus();
                grid->editItem(row, 0);
                auto* editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
                if (!editor)
                    return static_cast<QWidget*>(nullptr);
                editor->setCurrentIndex(editor->findText(QStringLiteral("True")));
                return static_cast<QWidget*>(editor);
            },
            Qt::Key_Return, {},
            [&] {
                // The view commits and closes the editor on the next pass of the event loop.
                return QTest::qWaitFor([&] { return row->data(0, Qt::EditRole).toBool(); }, 1000)
                    && grid->hasFocus();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* focus = c.prepare();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(focus->hasFocus());
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_TRUE(c.took());
        EXPECT_EQ(played.count(), 0);
        EXPECT_EQ(stepped.count(), 0);
    }
}

TEST_F(FieldKeyFilterTest, TheShortcutsStillActWhereTheFocusedWidgetLeavesTheKey)
{
    QSignalSpy played(playTones, &QAction::triggered);
    QSignalSpy stepped(&stepAction, &QAction::triggered);
    const struct {
        const char* name;
        std::function<QWidget*()> focus;
        QKeyCombination key;
        QSignalSpy& fired;
    } cases[] = {
        { "Return on a check box of the tool window", [&] { return box; }, QKeyCombination(Qt::Key_Return),
            played },
        { "Up in a line edit, which does not step", [&] { return line; }, QKeyCombination(Qt::Key_Up), stepped },
        { "Ctrl+Up in a spin box", [&] { return spin; }, Qt::ControlModifier | Qt::Key_Up, stepped },
        { "Return in a read-only line edit",
            [&] {
                line->setReadOnly(true);
                return line;
            },
            QKeyCombination(Qt::Key_Return), played },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* focus = c.focus();
        focus->setFocus();
        ASSERT_TRUE(focus->hasFocus());
        const int before = c.fired.count();
        QTest::keyClick(focus, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(c.fired.count(), before + 1);
    }
    EXPECT_EQ(spin->value(), 0) << "Ctrl+Up stepped the spin box";

    // In the main window itself, also in its own fields.
    auto* ownField = new QLineEdit(window.get());
    ownField->show();
    window->activateWindow();
    // The field takes the focus once the X server has moved it to the main window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        ownField->setFocus();
        return ownField->hasFocus();
    }, 3000));
    const int before = played.count();
    QTest::keyClick(ownField, Qt::Key_Return);
    EXPECT_EQ(played.count(), before + 1);
}

} // namespace
