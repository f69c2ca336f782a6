// The frequency-range widgets: note combos snap the axis to notes, typed frequencies stay as
// typed, and updates made by the program never reach the handlers.
#include "Guides/Range/ScaleWidgetController.h"
#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Guides/Range/FrequencyEdit.h"
#include "Settings/Colors/ColorTable.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A frequency editor over a real spin box.
class SpinBoxEdit : public FrequencyEdit {
public:
    SpinBoxEdit()
    {
        // The callback is looked up at each change, not when the connection is made, so it can be
        // set or replaced later. Until one is set, a change goes nowhere.
        QObject::connect(&box, &QDoubleSpinBox::valueChanged, [this](double v) {
            if (m_callback)
                m_callback(v);
        });
    }
    void init(double minimum, double maximum, double value, double step) override
    {
        // Setting the range can clamp the value and emit valueChanged, so the blocker stands
        // before the first setter and lasts to the end of the method.
        const QSignalBlocker blocker(box);
        box.setDecimals(0);
        // The range has to come before the value: a spin box clamps to its current range, which by
        // default ends near 100, so an upper frequency of 1000 would be cut down.
        box.setRange(minimum, maximum);
        box.setSingleStep(step);
        box.setValue(value);
        ++inits;
    }
    void setValue(double value) override
    {
        // Updates through this method stay silent. The tests act as a typing user by calling
        // box.setValue directly, which does emit and reaches the callback.
        const QSignalBlocker blocker(box);
        box.setValue(value);
    }
    double value() const override { return box.value(); }
    void setValueChangedCallback(std::function<void(double)> callback) override
    {
        m_callback = std::move(callback);
    }

    QDoubleSpinBox box;
    int inits = 0;

private:
    std::function<void(double)> m_callback;
};

class ScaleWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrequencyConverter::getInstance(); // the axis snaps through the installed note scale
        axis.setScaleMode(LinLogConverter::kLogarithmic, false);
        axis.setPixelSize(500);
        axis.setRange(false, 100.0, 1000.0);
    }
    void make(bool withCombos)
    {
        controller = std::make_unique<ScaleWidgetController>(
            nullptr, withCombos ? &low : nullptr, withCombos ? &high : nullptr, &from, &to);
        // The axis has to be there before initWidgets, which shows its range, here 100 to 1000, in
        // the two editors.
        controller->setConverter(&axis);
        controller->initWidgets();
        // Made last, so that the count starts at zero after the set-up and holds only what a test
        // causes.
        spy = std::make_unique<QSignalSpy>(controller.get(), &ScaleWidgetController::commitScaleChange);
    }
    static int comboIndexOf(int note)
    {
        // Combo rows follow the order of scaleNotes, so a position in that list is a row number. A
        // note outside the scale gives the list's size, one past the last row.
        const std::vector<int>& notes = FrequencyConverter::getInstance().scaleNotes;
        return int(std::find(notes.begin(), notes.end(), note) - notes.begin());
    }
    // Whole hertz, because a range chosen by notes is expected in the same rounding as the
    // editors, which show no decimals.
    static double hz(int note) { return std::round(FrequencyConverter::getInstance().noteFrequency(note)); }

    LinLogConverter axis { 16.0 };
    QComboBox low;
    QComboBox high;
    SpinBoxEdit from;
    SpinBoxEdit to;
    // Declared after the axis and the widgets whose addresses it is given, and before the spy that
    // watches it. Members are destroyed in reverse order, so each goes before what it refers to.
    std::unique_ptr<ScaleWidgetController> controller;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ScaleWidgets, FillsNoteCombosFromC10DownWithBandedOctaves)
{
    make(true);
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    ASSERT_EQ(low.count(), int(notes.scaleNotes.size()));
    EXPECT_EQ(low.itemText(0), notes.getNoteNameQ(120));
    EXPECT_EQ(low.itemText(low.count() - 1), notes.getNoteNameQ(0));
    EXPECT_TRUE(low.itemData(0, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(low.itemData(1, Qt::FontRole).isValid());
    // C10 alone in band 0 (the high colour), B9 .. C9 white, B8 .. C8 band 2.
    EXPECT_EQ(low.itemData(0, Qt::BackgroundRole).value<QColor>(),
        ColorTable::getQColor(ColorTable::NoteComboHigh));
    // An octave of the scale has seven rows, so rows 1 to 7 share one band and row 8, B8, opens
    // the next.
    EXPECT_EQ(low.itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(low.itemData(7, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_NE(low.itemData(8, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(from.inits, 1);
    EXPECT_DOUBLE_EQ(from.value(), 100.0);
    EXPECT_DOUBLE_EQ(to.value(), 1000.0);
}

TEST_F(ScaleWidgets, ChoosingNotesSnapsTheRange)
{
    make(true);
    // Each choice commits once, two in all, although the controller also brings the editors into
    // line with the new range.
    high.setCurrentIndex(comboIndexOf(69)); // A5
    low.setCurrentIndex(comboIndexOf(45)); // A3
    EXPECT_EQ(spy->count(), 2);
    EXPECT_DOUBLE_EQ(axis.requiredMinimum(), hz(45));
    EXPECT_DOUBLE_EQ(axis.requiredMaximum(), hz(69));
    EXPECT_DOUBLE_EQ(from.value(), hz(45));
    EXPECT_TRUE(axis.adjustPianoKeys());

    // Chosen in the other order: the same range.
    low.setCurrentIndex(comboIndexOf(69));
    // The low combo now holds the higher note. The range is taken from the two notes by their
    // order in pitch, so note 45 still gives the minimum.
    high.setCurrentIndex(comboIndexOf(45));
    EXPECT_DOUBLE_EQ(axis.requiredMinimum(), hz(45));
    EXPECT_DOUBLE_EQ(axis.requiredMaximum(), hz(69));
}

TEST_F(ScaleWidgets, TheSameNoteInBothCombosGivesTwoAdjacentNotes)
{
    make(true);
    high.setCurrentIndex(comboIndexOf(57));
    low.setCurrentIndex(comboIndexOf(57)); // A4 in both: A4 .. B4
    EXPECT_DOUBLE_EQ(axis.requiredMinimum(), hz(57));
    // The upper end is the next note of the scale, not the next semitone: 58 is passed over and 59
    // taken. The range therefore never shrinks to zero width here.
    EXPECT_DOUBLE_EQ(axis.requiredMaximum(), hz(59));
    EXPECT_LT(axis.requiredMinimum(), axis.requiredMaximum());
}

TEST_F(ScaleWidgets, TypedFrequenciesStayUnsnappedAndUpdatesStaySilent)
{
    make(true);
    // Goes past SpinBoxEdit::setValue to the box itself, so it counts as typing and commits once.
    from.box.setValue(123.0);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_DOUBLE_EQ(axis.requiredMinimum(), 123.0);
    EXPECT_FALSE(axis.adjustPianoKeys());
    // The combos follow without telling anyone.
    EXPECT_EQ(low.currentIndex(), axis.lowestNoteIndex());

    LinLogConverter engine(16.0);
    engine.setRange(false, 300.0, 600.0);
    controller->setEngineAxis(&engine);
    // Takes over the engine's 300 to 600 Hz in the axis and the editor, with the count still at 1.
    controller->refresh(false, false);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_DOUBLE_EQ(axis.requiredMinimum(), 300.0);
    EXPECT_DOUBLE_EQ(from.value(), 300.0);
    // With both flags set, the same refresh does commit, once, though the engine's range is
    // unchanged.
    controller->refresh(true, true);
    EXPECT_EQ(spy->count(), 2);
}

TEST_F(ScaleWidgets, WorksWithTheEditorsAlone)
{
    make(false);
    // With null combos there is nothing to follow the typed value, and the commit and the axis
    // have to work all the same.
    to.box.setValue(2000.0);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_DOUBLE_EQ(axis.requiredMaximum(), 2000.0);
}

} // namespace
