/*
 * Exercises the property grid and its colour editor as real widgets. The grid tests create
 * properties through a manager, add them to the browser and read the outcome from the rows of the
 * tree beneath it; the factory supplies the in-place editors. Tests that click into the grid or
 * scroll it wait until the window is exposed, since they depend on its layout. The colour editor
 * tests open a modal dialog, which a timer queued before the click has to answer.
 */
#include "Dialogs/Customize/PropertyBrowser/QtColorEditWidget.h"
#include "Dialogs/Customize/PropertyBrowser/QtTreePropertyBrowser.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantEditorFactory.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantProperty.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TreeBrowserTest : public ::testing::Test {
protected:
    TreeBrowserTest()
    {
        browser = std::make_unique<QtTreePropertyBrowser>();
        // The browser is passed as parent of both objects, so it deletes them and the raw pointers
        // must not outlive it.
        manager = new QtVariantPropertyManager(browser.get());
        factory = new QtVariantEditorFactory(browser.get());
        browser->setFactoryForManager(manager, factory);
    }
    QTreeWidget* tree() const { return browser->treeWidget(); }

    std::unique_ptr<QtTreePropertyBrowser> browser;
    QtVariantPropertyManager* manager;
    QtVariantEditorFactory* factory;
};

TEST_F(TreeBrowserTest, RowsFollowSubPropertiesAndValues)
{
    QtVariantProperty* group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
    QtVariantProperty* first = manager->addProperty(QMetaType::Int, "First");
    group->addSubProperty(first);
    browser->addProperty(group);
    QtVariantProperty* second = manager->addProperty(QMetaType::QString, "Second");
    // With no property to insert after, the new one goes to the front, so "Second" takes row 0 and
    // "First" moves to row 1.
    group->insertSubProperty(second, nullptr);

    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* groupRow = tree()->topLevelItem(0);
    ASSERT_EQ(groupRow->childCount(), 2);
    EXPECT_EQ(groupRow->child(0)->text(0), "Second");
    EXPECT_EQ(groupRow->child(1)->text(0), "First");

    first->setValue(42);
    EXPECT_EQ(groupRow->child(1)->text(1), "42");
    first->setPropertyName("Renamed");
    EXPECT_EQ(groupRow->child(1)->text(0), "Renamed");

    // Removing takes away only the row; the property itself stays with its manager. Deleting a
    // property, as below, has to take its row along too, both under a parent and at the top level.
    group->removeSubProperty(second);
    EXPECT_EQ(groupRow->childCount(), 1);
    delete first;
    EXPECT_EQ(groupRow->childCount(), 0);
    delete group;
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(browser->topLevelItems().isEmpty());
}

// A plain tip of a row, and the value shown as the tip of a row without one, go out as rich text,
// which tool tips wrap; a tip with tags stays as it is.
TEST_F(TreeBrowserTest, PlainTipsAreWrapped)
{
    QtVariantProperty* plain = manager->addProperty(QMetaType::Int, "Plain");
    plain->setToolTip("Unchecked: files open at the initial time range.");
    QtVariantProperty* rich = manager->addProperty(QMetaType::Int, "Rich");
    rich->setToolTip("<b>Bold</b> tip");
    QtVariantProperty* none = manager->addProperty(QMetaType::Int, "None");
    none->setValue(7);
    for (QtVariantProperty* property : { plain, rich, none })
        browser->addProperty(property);
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(tree()->topLevelItem(0)->toolTip(0), "<span>Unchecked: files open at the initial time range.</span>");
    EXPECT_EQ(tree()->topLevelItem(0)->toolTip(1), "<span>Unchecked: files open at the initial time range.</span>");
    EXPECT_EQ(tree()->topLevelItem(1)->toolTip(0), "<b>Bold</b> tip");
    // Only the value column falls back to the value; the name column stays without a tip.
    EXPECT_EQ(tree()->topLevelItem(2)->toolTip(0), "");
    EXPECT_EQ(tree()->topLevelItem(2)->toolTip(1), "<span>7</span>");
}

TEST_F(TreeBrowserTest, AlphaRowAppearsUnderEveryItemOfTheColour)
{
    QtVariantProperty* color = manager->addProperty(QMetaType::QColor, "Line");
    browser->addProperty(color);
    QTreeWidgetItem* row = tree()->topLevelItem(0);
    // The three rows are the red, green and blue components; alpha is appended after them at index
    // 3.
    ASSERT_EQ(row->childCount(), 3);
    color->setAttribute("hasAlphaChannel", true);
    ASSERT_EQ(row->childCount(), 4);
    EXPECT_EQ(row->child(3)->text(0), "Alpha");
    color->setAttribute("hasAlphaChannel", false);
    EXPECT_EQ(row->childCount(), 3);
}

TEST_F(TreeBrowserTest, FontRowsHaveNoEditorAndNumberRowsTakeTypedValues)
{
    QtVariantProperty* font = manager->addProperty(QMetaType::QFont, "Font");
    QtVariantProperty* number = manager->addProperty(QMetaType::Int, "Number");
    browser->addProperty(font);
    browser->addProperty(number);
    EXPECT_EQ(factory->createEditor(font, nullptr), nullptr);

    browser->resize(400, 300);
    browser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.get()));
    QTreeWidgetItem* row = tree()->topLevelItem(1);
    tree()->setCurrentItem(row);
    // The item's rectangle spans both columns, so its centre can miss the value column. Adding
    // half the width of column 0 moves the click to about the middle of column 1: with two columns
    // of 200 pixels, x goes from 200 to 300.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(row).center()
            + QPoint(tree()->columnWidth(0) / 2, 0));
    // The click has opened the in-place editor, which is found as a child of the tree.
    auto* spin = tree()->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, "17");
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(number->value().toInt(), 17);
    // Return commits the value but leaves the editor open, so a change made from code has to reach
    // the spin box as well.
    number->setValue(5);
    EXPECT_EQ(spin->value(), 5);
}

TEST_F(TreeBrowserTest, ScrollToItemAtTopSelectsAndFocusesTheRow)
{
    QtVariantProperty* last = nullptr;
    // Sixty rows are far more than fit into a height of 200 pixels, and enough of them follow row
    // 40 for it to be scrolled right to the top.
    for (int i = 0; i < 60; ++i) {
        last = manager->addProperty(QMetaType::Int, QString::number(i));
        browser->addProperty(last);
    }
    browser->resize(300, 200);
    browser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.get()));
    // Relies on properties() listing the properties in the order of their creation, so that index
    // 40 matches the tree row read below.
    QtBrowserItem* item = browser->topLevelItem(manager->properties().at(40));
    browser->scrollToItemAtTop(item);
    QTreeWidgetItem* row = tree()->topLevelItem(40);
    EXPECT_EQ(tree()->currentItem(), row);
    EXPECT_TRUE(row->isSelected());
    EXPECT_EQ(browser->currentItem(), item);
    // A point just inside the top left corner of the viewport hits whichever row is shown first.
    EXPECT_EQ(tree()->itemAt(QPoint(5, 2)), row);
    EXPECT_GT(tree()->verticalScrollBar()->value(), 0);
}

// Opens the colour dialog from the editor's button and reports whether it offered alpha.
bool dialogOffersAlpha(bool hasAlpha)
{
    QtColorEditWidget editor;
    editor.setHasAlphaChannel(hasAlpha);
    editor.setValue(QColor(1, 2, 3));
    editor.show();
    bool offered = false;
    bool seen = false;
    // Has to be queued before the click: the click does not return while the modal dialog is open,
    // and the callback runs inside the dialog's own event loop. Without it the test would hang
    // there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            seen = true;
            offered = dialog->testOption(QColorDialog::ShowAlphaChannel);
            dialog->reject();
        }
    });
    QTest::mouseClick(editor.button(), Qt::LeftButton);
    // Without this check, a dialog that did not open would look the same as one that offered no
    // alpha, since offered starts as false.
    EXPECT_TRUE(seen);
    EXPECT_EQ(editor.value(), QColor(1, 2, 3)); // cancelled
    return offered;
}

TEST(QtColorEditWidget, DialogOffersAlphaOnlyWithTheFlag)
{
    EXPECT_FALSE(dialogOffersAlpha(false));
    EXPECT_TRUE(dialogOffersAlpha(true));
}

// Accepting the dialog has to do three things: take the colour, emit valueChanged and refresh the
// label, whose text is padded with a space on each side.
TEST(QtColorEditWidget, ChosenColourIsTakenAndReported)
{
    QtColorEditWidget editor;
    editor.setValue(QColor(1, 2, 3));
    editor.show();
    QColor reported;
    QObject::connect(&editor, &QtColorEditWidget::valueChanged, [&](const QColor& color) { reported = color; });
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            dialog->setCurrentColor(QColor(40, 50, 60));
            dialog->accept();
        }
    });
    QTest::mouseClick(editor.button(), Qt::LeftButton);
    EXPECT_EQ(reported, QColor(40, 50, 60));
    EXPECT_EQ(editor.textLabel()->text(), " 40, 50, 60 ");
}

// The grid's delegate watches the editor for these keys; the button must not keep them.
TEST(QtColorEditWidget, EscapeEnterAndReturnPassFromTheButtonToTheEditor)
{
    // Records key presses that arrive at the editor. Returning false lets each event continue, so
    // the watcher does not alter its handling, and checking for KeyPress skips the release that
    // keyClick also sends.
    struct KeyWatcher : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                keys.append(static_cast<QKeyEvent*>(event)->key());
            return false;
        }
        QList<int> keys;
    } watcher;
    QtColorEditWidget editor;
    editor.installEventFilter(&watcher);
    editor.show();
    // The keys are sent to the button, not to the editor; they reach the watcher only if the
    // button passes them on to its parent.
    for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter })
        QTest::keyClick(editor.button(), key);
    EXPECT_EQ(watcher.keys, QList<int>({ Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter }));
}

} // namespace
