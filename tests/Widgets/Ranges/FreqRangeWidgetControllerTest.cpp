/*
 * Tests the controller that keeps note lists, number editors, an octave checkbox and a swap button
 * in step with one frequency range. The tests act on the widgets as a user would, or call the
 * controller directly, then compare from(), to() and the displayed values. They also count
 * hasChanged, because one action can alter several widgets. A second form of the controller
 * handles a single frequency with one list and one editor.
 */
#include "Widgets/Ranges/FreqRangeWidgetController.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds the widgets by value. Members are destroyed in reverse order, so the controller goes
// before the widgets it points to, and the widgets go before the window. They thereby leave its
// child list in time, and the window does not try to delete them. Keep the window first and the
// controller last.
struct RangeForm {
    explicit RangeForm(double from, double to, bool octaves)
    {
        // Parented before show(), so the children become visible together with the window and can
        // take keyboard input.
        for (QWidget* w :
            std::initializer_list<QWidget*> { &fromNotes, &toNotes, &fromEdit, &toEdit, &octavesOnly, &swap })
            w->setParent(&window);
        toEdit.move(0, 40);
        window.show();
        octavesOnly.setCheckable(true);
        // Set before the controller exists, so this toggle cannot change the range.
        octavesOnly.setChecked(octaves);
        controller = std::make_unique<FreqRangeWidgetController>(
            nullptr, &fromNotes, &toNotes, &fromEdit, &toEdit, &octavesOnly, &swap);
        controller->initRange(from, to, 20000.0, 20000.0);
    }

    QWidget window;
    FontStyleComboBox fromNotes;
    FontStyleComboBox toNotes;
    NumericEditWidget fromEdit;
    NumericEditWidget toEdit;
    QCheckBox octavesOnly;
    QPushButton swap;
    std::unique_ptr<FreqRangeWidgetController> controller;
};

// Replaces the number by typing and commits it with Return, so the editor's own signals drive the
// controller. The window has to be exposed and the line focused first. A failed ASSERT leaves only
// this helper, not the calling test.
void commitNumber(NumericEditWidget& edit, const char* text)
{
    edit.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.window()));
    QLineEdit* line = edit.spinBox()->findChild<QLineEdit*>();
    line->setFocus();
    edit.spinBox()->selectAll(); // the number without its unit
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

} // namespace

TEST(FreqRangeWidgetController, OctavesOnlyKeepsTheEndsAnOctaveApart)
{
    struct Case {
        double from;
        double to;
        bool editFrom;
        const char* typed;
        double expectedFrom;
        double expectedTo;
    };
    // The typed end stays and the other one moves to double or half of it, keeping the direction
    // of the range. In 220-440, typing 300 as from gives 300 * 2 = 600 for to, and typing it as to
    // gives 300 / 2 = 150 for from. A falling range stays falling, as 440-220 with from 300
    // becomes 300-150.
    for (const Case& c :
        { Case { 220, 440, true, "300", 300, 600 }, Case { 220, 440, false, "300", 150, 300 },
            Case { 440, 220, true, "300", 300, 150 }, Case { 440, 220, false, "300", 600, 300 } }) {
        RangeForm form(c.from, c.to, true);
        QSignalSpy changed(form.controller.get(), &FreqRangeWidgetController::hasChanged);
        commitNumber(c.editFrom ? form.fromEdit : form.toEdit, c.typed);
        EXPECT_DOUBLE_EQ(form.controller->from(), c.expectedFrom)
            << c.from << "-" << c.to << " " << c.editFrom;
        EXPECT_DOUBLE_EQ(form.controller->to(), c.expectedTo) << c.from << "-" << c.to << " " << c.editFrom;
        EXPECT_DOUBLE_EQ(form.toEdit.spinBox()->value(), c.expectedTo);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(FreqRangeWidgetController, TickingOctavesOnlySnapsTheRange)
{
    RangeForm form(220, 500, false);
    // The lower end stays at 220 and 500 moves to 220 * 2 = 440.
    form.octavesOnly.click();
    EXPECT_DOUBLE_EQ(form.controller->from(), 220);
    EXPECT_DOUBLE_EQ(form.controller->to(), 440);
}

TEST(FreqRangeWidgetController, SwapExchangesTheEnds)
{
    for (bool octaves : { false, true }) {
        RangeForm form(220, 440, octaves);
        QSignalSpy changed(form.controller.get(), &FreqRangeWidgetController::hasChanged);
        form.swap.click();
        EXPECT_DOUBLE_EQ(form.controller->from(), 440);
        EXPECT_DOUBLE_EQ(form.controller->to(), 220);
        EXPECT_DOUBLE_EQ(form.fromEdit.spinBox()->value(), 440);
        // With octaves only, a swap reports twice; listeners have to cope with the extra signal.
        EXPECT_EQ(changed.count(), octaves ? 2 : 1);
    }
}

TEST(FreqRangeWidgetController, MoveKeepingIntervalSnapsTheOtherEndToANote)
{
    RangeForm form(220, 440, false);
    QSignalSpy changed(form.controller.get(), &FreqRangeWidgetController::hasChanged);
    // The ratio 440 / 220 = 2 carries 330 to 660, and only that second end is snapped to a note.
    // The expected value comes from the converter, so it follows whatever note table is in use.
    form.controller->moveKeepingInterval(330);
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    EXPECT_DOUBLE_EQ(form.controller->from(), 330);
    EXPECT_DOUBLE_EQ(form.controller->to(), notes.noteFrequency(notes.noteIndex(660)));
    EXPECT_EQ(changed.count(), 1);

    RangeForm empty(0, 0, false);
    empty.controller->moveKeepingInterval(330);
    EXPECT_DOUBLE_EQ(empty.controller->to(), 0) << "no division by a zero from";
}

TEST(FreqRangeWidgetController, NoteListsRunInOctaveBandsFromHighToLow)
{
    FontStyleComboBox combo;
    FreqRangeWidgetController::fillNoteList(combo, 3);
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    ASSERT_EQ(combo.count(), static_cast<int>(notes.scaleNotes.size()));
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_GT(FreqRangeWidgetController::rowFrequency(0), FreqRangeWidgetController::rowFrequency(1));
    const auto bold = [&](int row) { return combo.itemData(row, Qt::FontRole).value<QFont>().bold(); };
    const auto band = [&](int row) { return combo.itemData(row, ComboBackgroundColorRole).value<QColor>(); };
    // Row 0 is the end of one octave on its own. Rows 1 to 7 form the next band, closed by the
    // bold row 7, and rows 8 to 14 the one after, so a band has seven rows.
    EXPECT_TRUE(bold(0)) << "the list starts at a C";
    EXPECT_FALSE(bold(1));
    EXPECT_TRUE(bold(7));
    EXPECT_EQ(band(1), QColor(Qt::white));
    EXPECT_EQ(band(7), QColor(Qt::white));
    EXPECT_NE(band(0), QColor(Qt::white));
    EXPECT_NE(band(8), QColor(Qt::white));
    EXPECT_EQ(band(8), band(14));
    EXPECT_NE(band(8), band(0));
    for (int row = 0; row < combo.count(); ++row)
        EXPECT_FALSE(combo.itemText(row).contains(u'#')) << row;
}

TEST(FreqRangeWidgetController, SingleFormFollowsNotesAndNumbers)
{
    // The window owns both widgets and deletes them. The controller is declared later and so is
    // destroyed while they still exist.
    QWidget window;
    auto* notesCombo = new FontStyleComboBox(&window);
    auto* editor = new NumericEditWidget(&window);
    editor->move(0, 40);
    window.show();
    FontStyleComboBox& notes = *notesCombo;
    NumericEditWidget& edit = *editor;
    FreqRangeWidgetController controller(nullptr, &notes, &edit);
    QSignalSpy changed(&controller, &FreqRangeWidgetController::hasChanged);
    controller.initSingle(2, 440.0, 20000.0);
    controller.setSingleValue(261.63);
    EXPECT_EQ(changed.count(), 0) << "init and setSingleValue emit nothing";
    EXPECT_DOUBLE_EQ(FreqRangeWidgetController::rowFrequency(notes.currentIndex()),
        FrequencyConverter::getInstance().noteFrequency(FrequencyConverter::getInstance().noteIndex(261.63)));

    // Rows run from high to low, so one row up is the next higher note.
    notes.setCurrentIndex(notes.currentIndex() - 1);
    EXPECT_EQ(changed.count(), 1);
    // The editor shows two decimals while the controller keeps the full frequency: 293.6648 would
    // appear as 293.66.
    EXPECT_DOUBLE_EQ(edit.spinBox()->value(), std::round(controller.from() * 100) / 100);

    commitNumber(edit, "440");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_DOUBLE_EQ(controller.to(), 440);
    // The typed number moves the note list too, without a further signal.
    EXPECT_DOUBLE_EQ(FreqRangeWidgetController::rowFrequency(notes.currentIndex()), 440);
}
