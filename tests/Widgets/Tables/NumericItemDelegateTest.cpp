/*
 * Drives NumericItemDelegate through a real table view in a shown dialog, with the cell settings
 * held as item roles in a 2 by 2 model. A test opens an editor with open(), types into it with
 * typeValue(), then triggers one way of closing it and reads the result back from the model.
 * Closing is checked in two halves: the value has reached NumericValueRole, and openEditor() gives
 * null again. The event loop has to run between the action and the checks.
 */
#include "Widgets/Tables/NumericItemDelegate.h"

#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class NumericTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setRowCount(2);
        model.setColumnCount(2);
        // Fills the cells with 10, 20, 30 and 40, row by row; cell (1, 0), for instance, gets 10 *
        // (1 * 2 + 0 + 1) = 30. Only the value role is set, so the other parameters start from the
        // delegate's defaults.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                model.setData(model.index(r, c), 10.0 * (r * 2 + c + 1), NumericValueRole);
        auto* layout = new QVBoxLayout(&dialog);
        view = new QTableView(&dialog);
        layout->addWidget(view);
        view->setModel(&model);
        delegate = new NumericItemDelegate(view);
        view->setItemDelegate(delegate);
        dialog.resize(400, 200);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // Returns the delegate's current editor after one pass of the event loop, or null if the cell
    // refused to open one.
    NumericEditWidget* open(int row, int column)
    {
        view->setCurrentIndex(model.index(row, column));
        view->edit(model.index(row, column));
        QCoreApplication::processEvents();
        return delegate->openEditor();
    }

    // Selects the old text first so that the typed digits replace it instead of being added to it.
    // Nothing is committed here; that is left to the action under test.
    void typeValue(NumericEditWidget* editor, const char* text)
    {
        QLineEdit* line = editor->spinBox()->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    // Declared before the dialog, so it is destroyed after the dialog and the view that shows it.
    QStandardItemModel model;
    QDialog dialog;
    QTableView* view = nullptr;
    NumericItemDelegate* delegate = nullptr;
};

} // namespace

TEST_F(NumericTable, CellWithOnlyAValueOpensWithTheDefaults)
{
    NumericEditParams params;
    ASSERT_TRUE(delegate->editParams(model.index(0, 1), params));
    EXPECT_EQ(params.value, 20.0);
    EXPECT_EQ(params.minimum, 0.0);
    EXPECT_EQ(params.maximum, 1000000000.0);
    EXPECT_EQ(params.step, 1.0);
    EXPECT_EQ(params.decimals, 2);
    EXPECT_EQ(params.unit, 0);
    EXPECT_TRUE(params.logarithmic);

    // Roles on a single cell override the defaults one by one. The maximum of 5 lies below the
    // cell's value of 30, and the spin box must still take it.
    model.setData(model.index(1, 0), 5.0, NumericMaximumRole);
    model.setData(model.index(1, 0), 0, NumericDecimalsRole);
    model.setData(model.index(1, 0), false, NumericLogScaleRole);
    NumericEditWidget* editor = open(1, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->spinBox()->maximum(), 5.0);
    EXPECT_EQ(editor->spinBox()->decimals(), 0);
    EXPECT_TRUE(editor->isWindow());
}

TEST_F(NumericTable, ReadOnlyCellOpensNoEditor)
{
    model.setData(model.index(0, 0), true, NumericReadOnlyRole);
    EXPECT_EQ(open(0, 0), nullptr);
}

TEST_F(NumericTable, ClosingKeysCommitTheEditedValue)
{
    for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
        NumericEditWidget* editor = open(0, 0);
        ASSERT_NE(editor, nullptr);
        typeValue(editor, "42");
        QTest::keyClick(editor->spinBox()->findChild<QLineEdit*>(), key);
        QCoreApplication::processEvents();
        EXPECT_EQ(model.data(model.index(0, 0), NumericValueRole).toDouble(), 42.0) << key;
        EXPECT_EQ(delegate->openEditor(), nullptr) << key;
        // Back to the starting value, so that the second key can't pass on the 42 left by the
        // first.
        model.setData(model.index(0, 0), 10.0, NumericValueRole);
    }
}

TEST_F(NumericTable, NavigationKeysStayWithTheEditor)
{
    NumericEditWidget* editor = open(0, 0);
    ASSERT_NE(editor, nullptr);
    // Up steps the value from 10 to 11 by the default step of 1, and must not move the table to
    // another cell.
    QTest::keyClick(editor->spinBox()->findChild<QLineEdit*>(), Qt::Key_Up);
    EXPECT_EQ(editor->spinBox()->value(), 11.0);
    EXPECT_EQ(delegate->openEditor(), editor);
}

TEST_F(NumericTable, ClickOnAnotherCellCommitsAndEditsIt)
{
    NumericEditWidget* editor = open(0, 0);
    ASSERT_NE(editor, nullptr);
    typeValue(editor, "7");
    const QPoint other = view->visualRect(model.index(1, 1)).center();
    // The press alone has to commit 7 to the old cell and open the new one; no release is sent.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, other);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.data(model.index(0, 0), NumericValueRole).toDouble(), 7.0);
    ASSERT_NE(delegate->openEditor(), nullptr);
    EXPECT_EQ(delegate->openEditor()->spinBox()->value(), 40.0);
    EXPECT_EQ(view->currentIndex(), model.index(1, 1));
}

TEST_F(NumericTable, MovingTheDialogCommitsAndClosesTheEditor)
{
    NumericEditWidget* editor = open(0, 1);
    ASSERT_NE(editor, nullptr);
    typeValue(editor, "3");
    dialog.move(dialog.pos() + QPoint(30, 20));
    QTest::qWait(50);
    EXPECT_EQ(model.data(model.index(0, 1), NumericValueRole).toDouble(), 3.0);
    EXPECT_EQ(delegate->openEditor(), nullptr);
}
