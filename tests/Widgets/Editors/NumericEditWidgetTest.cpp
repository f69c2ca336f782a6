/*
 * Checks the numeric editor, a spin box with a unit plus an arrow button that opens a slider, and
 * a small button that opens a menu. The value travels both ways: slider positions are converted
 * into spin box values and reported by valueChanged, while setValue moves the slider silently.
 * Slider changes count only between a sideways pointer move and the release. Because that depends
 * on the real pointer, ShownEditor holds a PointerLock and moves the pointer with QCursor.
 */
#include "TestSupport/PointerLock.h"
#include "Widgets/Editors/ContextMenuButton.h"
#include "Widgets/Editors/NumericEditButton.h"
#include "Widgets/Editors/NumericEditSlider.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// An editor in a shown window, with the pop-up slider driven as the user
// drives it: press on the arrow, move sideways, slider positions, release.
class ShownEditor {
    // Being the first member it is also destroyed last, after the window is gone.
    TestSupport::PointerLock m_pointer; // taken before the window shows

public:
    ShownEditor()
    {
        editor = new NumericEditWidget(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void press()
    {
        const QPoint centre = editor->button()->rect().center();
        // The synthetic press does not move the real pointer, so it is put on the arrow first;
        // moveSideways() then measures from there.
        QCursor::setPos(editor->button()->mapToGlobal(centre));
        QTest::qWait(20);
        QTest::mousePress(editor->button(), Qt::LeftButton, {}, centre);
    }
    void moveSideways()
    {
        QCursor::setPos(QCursor::pos() + QPoint(7, 0));
        const int opened = editor->button()->mapToGlobal(editor->button()->rect().center()).x();
        // setPos may take effect late, so this waits until the pointer has left the column it was
        // pressed in.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QCursor::pos().x() != opened; }, 1000));
    }
    // Goes to the button, which received the press, even though the slider is open.
    void release() { QTest::mouseRelease(editor->button(), Qt::LeftButton, {}, editor->button()->rect().center()); }
    void slideTo(int position) { editor->button()->slider()->setValue(position); }

    QWidget window;
    // Owned by window, its parent.
    NumericEditWidget* editor;
};

} // namespace

TEST(NumericEditWidget, LogarithmicHertzEditor)
{
    ShownEditor shown;
    NumericEditWidget& editor = *shown.editor;
    // After unit, decimals and scale come minimum, maximum, value and step.
    editor.init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 440, 1);
    EXPECT_EQ(editor.spinBox()->suffix(), " Hz");
    EXPECT_EQ(editor.spinBox()->text(), "440 Hz");
    NumericEditSlider* slider = editor.button()->slider();
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->value(), 74);
    EXPECT_EQ(slider->width(), 200);

    QSignalSpy changed(&editor, &NumericEditWidget::valueChanged);
    shown.press();
    EXPECT_TRUE(slider->isVisible());
    shown.slideTo(60);
    EXPECT_EQ(changed.count(), 0) << "changes before a sideways move come from opening";
    shown.moveSideways();
    shown.slideTo(100);
    shown.slideTo(1);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 20000.0);
    // The ends of the slider give the exact limits; position 1 yields 0 although zero has no
    // logarithm.
    EXPECT_DOUBLE_EQ(changed.at(1).at(0).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(editor.spinBox()->value(), 0.0);
    shown.release();
    EXPECT_FALSE(slider->isVisible());
    shown.slideTo(50);
    EXPECT_EQ(changed.count(), 2) << "a closed slider reports nothing";
}

TEST(NumericEditWidget, LogarithmicSliderKeepsTwoSignificantDigits)
{
    ShownEditor shown;
    NumericEditWidget& editor = *shown.editor;
    editor.init(NumericUnit::Times, 3, NumericScale::Logarithmic, 0.05, 20, 1, 0.005);
    EXPECT_EQ(editor.spinBox()->suffix(), "\u00D7");
    QSignalSpy changed(&editor, &NumericEditWidget::valueChanged);
    shown.press();
    shown.moveSideways();
    struct Case {
        int position;
        double value;
    };
    // 1 is the geometric mean of 0.05 and 20, which puts it at the middle of the logarithmic
    // slider.
    EXPECT_EQ(shown.editor->button()->slider()->value(), 50);
    // The spin box has three decimals, so the coarse steps 6.0 and 6.5 come from the slider's
    // conversion, not from the box's rounding.
    for (const Case& c : { Case { 80, 6.0 }, Case { 81, 6.5 }, Case { 50, 1.0 } }) {
        shown.slideTo(c.position);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_NEAR(editor.spinBox()->value(), c.value, 1e-9) << c.position;
        EXPECT_NEAR(changed.last().at(0).toDouble(), c.value, 1e-9) << c.position;
    }
    shown.release();
}

TEST(NumericEditWidget, PressAndReleaseWithoutMovingChangesNothing)
{
    ShownEditor shown;
    shown.editor->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 440, 1);
    QSignalSpy changed(shown.editor, &NumericEditWidget::valueChanged);
    // The slider has 100 positions for the range up to 20000, so writing its position back on
    // opening could alter 440.
    shown.press();
    shown.release();
    // Delivers events still queued, in case a report comes late.
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_DOUBLE_EQ(shown.editor->spinBox()->value(), 440.0);
}

TEST(NumericEditWidget, LinearRangesAndUnits)
{
    NumericEditWidget decibel;
    decibel.initInteger(-100, 0, -50, NumericUnit::Decibel);
    EXPECT_EQ(decibel.button()->slider()->minimum(), -100);
    EXPECT_EQ(decibel.button()->slider()->maximum(), 0);
    EXPECT_EQ(decibel.button()->slider()->value(), -50);
    EXPECT_EQ(decibel.spinBox()->suffix(), " dB");

    NumericEditWidget angle;
    angle.init(NumericUnit::Degree, 1, NumericScale::Linear, -360, 360, 0, 0.1);
    // The slider holds integers, so one decimal scales the range by 10: 360 becomes 3600.
    EXPECT_EQ(angle.button()->slider()->minimum(), -3600);
    EXPECT_EQ(angle.button()->slider()->maximum(), 3600);
    EXPECT_EQ(angle.spinBox()->suffix(), "\u00B0");
    angle.spinBox()->setUnit(NumericUnit::DegreeAbove);
    EXPECT_EQ(angle.spinBox()->prefix(), "> ");
    // An unknown unit clears the prefix but leaves the suffix of the unit before it.
    angle.spinBox()->setUnit(static_cast<NumericUnit>(99));
    EXPECT_EQ(angle.spinBox()->prefix(), "");
    EXPECT_EQ(angle.spinBox()->suffix(), "\u00B0");
    angle.spinBox()->setUnit(NumericUnit::None);
    EXPECT_EQ(angle.spinBox()->suffix(), "");
}

TEST(NumericEditWidget, SetValueEmitsNothingAndMovesTheSlider)
{
    NumericEditWidget editor;
    editor.initInteger(-100, 0, -50, NumericUnit::Decibel);
    QSignalSpy changed(&editor, &NumericEditWidget::valueChanged);
    editor.setValue(-20);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(editor.button()->slider()->value(), -20);
    // Below the minimum: spin box and slider both stop at -100, from where stepUp() goes to -99.
    editor.setValue(-500);
    EXPECT_DOUBLE_EQ(editor.spinBox()->value(), -100.0);
    EXPECT_EQ(editor.button()->slider()->value(), -100);
    // Stepping counts as an edit by the user and is reported, unlike setValue().
    editor.spinBox()->stepUp();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.first().first().toDouble(), -99.0);
    EXPECT_EQ(editor.button()->slider()->value(), -99);
}

TEST(NumericEditWidget, CursorStaysBeforeTheSuffixAndDoubleClickSelectsTheNumber)
{
    ShownEditor shown;
    shown.editor->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 440, 1);
    QLineEdit* edit = shown.editor->spinBox()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    shown.editor->spinBox()->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    // Three is the length of 440; End must not pass into the suffix.
    EXPECT_EQ(edit->cursorPosition(), 3);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
    EXPECT_EQ(edit->selectedText(), "440");
}

TEST(NumericEditWidget, SpaceGoesToTheApplicationOutsideDialogs)
{
    QMainWindow window;
    auto* toolbarEditor = new NumericEditWidget(&window);
    window.setCentralWidget(toolbarEditor);
    toolbarEditor->initInteger(0, 10, 5, NumericUnit::None);
    QAction play("Play", &window);
    play.setShortcut(Qt::Key_Space);
    // With an application-wide shortcut the key press reaches the action unless the focused field
    // claims it first.
    play.setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(&play);
    QSignalSpy triggered(&play, &QAction::triggered);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Shortcuts are matched against the active window, so it is set explicitly before the focus.
    QApplication::setActiveWindow(&window);
    toolbarEditor->spinBox()->setFocus();
    QTest::keyClick(toolbarEditor->spinBox()->findChild<QLineEdit*>(), Qt::Key_Space);
    EXPECT_EQ(triggered.count(), 1);

    QDialog dialog(&window);
    auto* dialogEditor = new NumericEditWidget(&dialog);
    dialogEditor->initInteger(0, 10, 5, NumericUnit::None);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    dialogEditor->spinBox()->setFocus();
    QTest::keyClick(dialogEditor->spinBox()->findChild<QLineEdit*>(), Qt::Key_Space);
    // Still 1: the field in the dialog keeps Space for itself.
    EXPECT_EQ(triggered.count(), 1);
}

// A page of fields is made and configured before it goes into its dialog (the sound generator's
// pages are); an editor moved out of a dialog into the main window gives Space back.
TEST(NumericEditWidget, SpaceFollowsWhereTheEditorIsWhenTheKeyComes)
{
    QMainWindow window;
    QAction play("Play", &window);
    play.setShortcut(Qt::Key_Space);
    play.setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(&play);
    QSignalSpy triggered(&play, &QAction::triggered);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QDialog dialog(&window);
    // Without a parent here, so the editor cannot yet learn from its window whether it will be in
    // a dialog.
    auto* page = new QWidget;
    auto* editor = new NumericEditWidget(page);
    editor->init(NumericUnit::Percent, 2, NumericScale::Linear, 0, 100, 10, 1);
    auto* layout = new QVBoxLayout(&dialog);
    // Reparents the page, and the editor with it, into the dialog.
    layout->addWidget(page);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    editor->spinBox()->setFocus();
    QTest::keyClick(editor->spinBox()->findChild<QLineEdit*>(), Qt::Key_Space);
    EXPECT_EQ(triggered.count(), 0) << "Space in the dialog's field";

    // Takes the page out of the dialog and makes the window its owner; the same editor must now
    // let Space through.
    window.setCentralWidget(page);
    dialog.hide();
    QApplication::setActiveWindow(&window);
    editor->spinBox()->setFocus();
    QTest::keyClick(editor->spinBox()->findChild<QLineEdit*>(), Qt::Key_Space);
    EXPECT_EQ(triggered.count(), 1) << "Space in the main window's field";
}

TEST(ContextMenuButton, SwallowsClicksWithoutMenuAndStaysDownWhileItsMenuIsOpen)
{
    QWidget window;
    auto* button = new ContextMenuButton(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QToolButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(button->width(), 12);

    QMenu menu;
    menu.addAction("Entry");
    button->setContextMenu(&menu);
    QTest::mousePress(button, Qt::LeftButton);
    // The menu may open after the press returns, hence the wait; hiding it releases the button at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000));
    EXPECT_TRUE(button->isDown());
    menu.hide();
    EXPECT_FALSE(button->isDown());
}
