/*
 * Checks how the line colour and width dialog reports edits, where it places itself and how a
 * click elsewhere ends it. A picked colour or an edited width is reported after a short delay by
 * valuesChanged, which carries the colour as 0x00BBGGRR first and the width second; closing sends
 * a waiting report at once. The system colour dialog is replaced through the askForColor override,
 * so no test waits for a user.
 */
#include "Widgets/Dialogs/LineColorDialog.h"

#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The system colour dialog answered by the test.
class ScriptedDialog : public LineColorDialog {
public:
    using LineColorDialog::LineColorDialog;
    // An invalid colour, the default, plays the part of a cancelled dialog.
    QColor answer;
    int asked = 0;

protected:
    QColor askForColor(const QColor&, const QString&) override
    {
        ++asked;
        return answer;
    }
};

} // namespace

TEST(LineColorDialog, PickingReportsOnlyANewColourOnceAfterTheDelay)
{
    ScriptedDialog dialog(nullptr, "Pitch", 10, 0x000000FF, 2.0f);
    EXPECT_EQ(dialog.windowTitle(), "Line Properties - Pitch");
    EXPECT_EQ(dialog.swatch()->palette().color(QPalette::Window), QColor(255, 0, 0));
    QSignalSpy changed(&dialog, &LineColorDialog::valuesChanged);

    dialog.answer = QColor(255, 0, 0);
    dialog.pickColor();
    dialog.answer = QColor();
    dialog.pickColor();
    QTest::qWait(350);
    EXPECT_EQ(changed.count(), 0) << "the same colour or a cancel reports nothing";

    // The alpha of 100 is dropped: blue 255 comes back as 0x00FF0000 and the swatch is opaque.
    dialog.answer = QColor(0, 0, 255, 100);
    dialog.pickColor();
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(changed.wait(1000));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toUInt(), 0x00FF0000u);
    EXPECT_EQ(dialog.swatch()->palette().color(QPalette::Window), QColor(0, 0, 255));
}

TEST(LineColorDialog, ARunOfWidthEditsGivesOneReportWithTheLastWidth)
{
    LineColorDialog dialog(nullptr, "Pitch", 10, 0, 2.0f);
    QSignalSpy changed(&dialog, &LineColorDialog::valuesChanged);
    for (double width : { 2.5, 3.0, 4.5 }) {
        dialog.widthEditor()->spinBox()->setValue(width);
        // The gaps are shorter than the report delay, so 2.5 and 3.0 are not reported on their
        // own.
        QTest::qWait(40);
    }
    ASSERT_TRUE(changed.wait(1000));
    QTest::qWait(300);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(changed.at(0).at(1).toFloat(), 4.5f);
}

TEST(LineColorDialog, ClosingReportsAnUnreportedChange)
{
    LineColorDialog dialog(nullptr, "Pitch", 10, 0, 2.0f);
    QSignalSpy changed(&dialog, &LineColorDialog::valuesChanged);
    dialog.show();
    dialog.widthEditor()->spinBox()->setValue(6.0);
    dialog.close();
    // No event loop runs after close(), so the report was sent from within it; the wait below
    // would catch a second one from the delay.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(changed.at(0).at(1).toFloat(), 6.0f);
    QTest::qWait(300);
    EXPECT_EQ(changed.count(), 1);
}

TEST(LineColorDialog, PlacedBelowThePointInsideTheScreen)
{
    LineColorDialog dialog(nullptr, "Pitch", 10, 0, 2.0f);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.placeNear(area.center());
    EXPECT_EQ(dialog.pos(), QPoint(area.center().x() - qRound(dialog.width() / 2.0), area.center().y()));
    dialog.placeNear(QPoint(area.right(), area.top() + 10));
    // QRect::right() is the last column inside, so with right() 1919 and a width of 200 the dialog
    // starts at 1719.
    EXPECT_EQ(dialog.x() + dialog.width(), area.right());
    dialog.placeNear(QPoint(area.left(), area.bottom()));
    EXPECT_EQ(dialog.x(), area.left());
    EXPECT_EQ(dialog.y() + dialog.height(), area.bottom());
}

TEST(LineColorDialog, ClickOutsideClosesItAndDoesNotReachTheWindowBelow)
{
    QWidget below;
    below.setGeometry(0, 0, 600, 400);
    auto* button = new QPushButton("below", &below);
    button->setGeometry(400, 300, 100, 40);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    QSignalSpy pressed(button, &QPushButton::pressed);

    QPointer<LineColorDialog> dialog = new LineColorDialog(&below, "Pitch", 10, 0, 2.0f);
    // The dialog deletes itself on closing, hence the heap and the QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->placeNear(below.mapToGlobal(QPoint(50, 20)));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    // The event is addressed to the button itself, so a count of zero means the open dialog keeps
    // the click from it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 0);
    QTest::qWait(50);
    EXPECT_TRUE(dialog.isNull());
}
