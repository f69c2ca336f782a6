/*
 * Checks that the dialog keeps a slider's fundamental and one chosen harmonic or subharmonic in
 * step. A test opens the dialog on a slider at 220 Hz, edits one spin box and reads the other
 * editor and frequency(), which reports the fundamental. The harmonic index picks the factor: 0 is
 * the fundamental itself, 2 means three times it, and -1 means half of it.
 */
#include "ToneGenerator/Window/SetSliderFrequencyDialog.h"

#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Guides/Sliders/Model/SliderLine.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct Opened {
    explicit Opened(float hz, int harmonic)
    {
        slider.setFrequency(false, hz);
        dialog = std::make_unique<SetSliderFrequencyDialog>(SliderHarmonicRef(0, &slider, harmonic));
    }
    // The dialog is given a pointer to this slider, so the slider is declared first: members are
    // destroyed in reverse order and the dialog goes before it.
    SliderLine slider;
    std::unique_ptr<SetSliderFrequencyDialog> dialog;
};

TEST(SetSliderFrequencyDialogTest, ShowsTheRowOfTheChosenHarmonicOnly)
{
    struct Case {
        int harmonic;
        bool harmonicRow;
        bool subRow;
        QString label;
        double shown;
    };
    // With a fundamental of 220, index 2 shows 220 * 3 = 660 and index -1 shows 220 / 2 = 110.
    // Index 0 leaves both extra rows hidden, so its label and value are not compared.
    const Case cases[] = {
        { 0, false, false, {}, 0.0 },
        { 2, true, false, "Harmonic 3:", 660.0 },
        { -1, false, true, "Subharmonic 1/2:", 110.0 },
    };
    for (const Case& c : cases) {
        Opened opened(220.0f, c.harmonic);
        SetSliderFrequencyDialog& dialog = *opened.dialog;
        EXPECT_EQ(!dialog.harmonicEditor()->isHidden(), c.harmonicRow) << c.harmonic;
        EXPECT_EQ(!dialog.subHarmonicEditor()->isHidden(), c.subRow) << c.harmonic;
        EXPECT_DOUBLE_EQ(dialog.fundamentalEditor()->spinBox()->value(), 220.0);
        if (c.harmonicRow) {
            EXPECT_EQ(dialog.harmonicLabel()->text(), c.label);
            EXPECT_DOUBLE_EQ(dialog.harmonicEditor()->spinBox()->value(), c.shown);
        }
        if (c.subRow) {
            EXPECT_EQ(dialog.subHarmonicLabel()->text(), c.label);
            EXPECT_DOUBLE_EQ(dialog.subHarmonicEditor()->spinBox()->value(), c.shown);
        }
        EXPECT_FLOAT_EQ(dialog.frequency(), 220.0f);
    }
}

TEST(SetSliderFrequencyDialogTest, EditingTheHarmonicMovesTheFundamental)
{
    Opened opened(220.0f, 2);
    // Index 2 is the third harmonic, so 900 / 3 gives a fundamental of 300.
    opened.dialog->harmonicEditor()->spinBox()->setValue(900.0);
    EXPECT_FLOAT_EQ(opened.dialog->frequency(), 300.0f);
    EXPECT_DOUBLE_EQ(opened.dialog->fundamentalEditor()->spinBox()->value(), 300.0);
    EXPECT_FLOAT_EQ(opened.slider.frequency, 220.0f) << "the caller's slider stays until it applies the result";
}

TEST(SetSliderFrequencyDialogTest, EditingTheFundamentalMovesTheSubharmonic)
{
    Opened opened(220.0f, -1);
    opened.dialog->fundamentalEditor()->spinBox()->setValue(500.0);
    EXPECT_DOUBLE_EQ(opened.dialog->subHarmonicEditor()->spinBox()->value(), 250.0);
    EXPECT_FLOAT_EQ(opened.dialog->frequency(), 500.0f);
}

TEST(SetSliderFrequencyDialogTest, AValueBeyondTheBoundWidensTheOtherEditor)
{
    {
        Opened opened(220.0f, -1);
        // Half the fundamental is 15000, so the fundamental becomes 30000. Its maximum follows to
        // 45000, one and a half times the new value; a spin box would otherwise clamp the value to
        // its old maximum.
        opened.dialog->subHarmonicEditor()->spinBox()->setValue(15000.0);
        EXPECT_FLOAT_EQ(opened.dialog->frequency(), 30000.0f);
        EXPECT_DOUBLE_EQ(opened.dialog->fundamentalEditor()->spinBox()->maximum(), 45000.0);
        EXPECT_DOUBLE_EQ(opened.dialog->fundamentalEditor()->spinBox()->value(), 30000.0);
    }
    {
        Opened opened(220.0f, 1);
        EXPECT_DOUBLE_EQ(opened.dialog->harmonicEditor()->spinBox()->maximum(), 40000.0);
        // Index 1 doubles the fundamental: 15000 * 2 = 30000. The maximum moves from 40000 to 1.5
        // * 30000 = 45000, although 30000 would have fitted under the old one.
        opened.dialog->fundamentalEditor()->spinBox()->setValue(15000.0);
        EXPECT_DOUBLE_EQ(opened.dialog->harmonicEditor()->spinBox()->maximum(), 45000.0);
        EXPECT_DOUBLE_EQ(opened.dialog->harmonicEditor()->spinBox()->value(), 30000.0);
    }
}

} // namespace
