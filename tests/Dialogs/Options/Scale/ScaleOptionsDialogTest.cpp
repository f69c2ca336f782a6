/*
 * Checks the frequency scale page of the options against the engine and the shared note converter.
 * The fixture puts both into a known state; a test then builds the page with makePage, works its
 * controls and compares the stored values before and after OnOK. Concert pitch and notation reach
 * the converter at once, while the scale mode, line types, accidentals and colours wait for OnOK.
 * The converter is a singleton that outlives a test, so the fixture saves its settings and puts
 * them back. Options that a test needs as starting values are set before makePage.
 */
#include "Dialogs/Options/Scale/ScaleOptionsDialog.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Display/DisplayPagesHostDouble.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "MainWindow/Toolbars/ToolbarFrequencyEditor.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Replaces the colour map combo with a bare widget and a name held in memory, so a test can play
// the user's part through pick.
class ColourMapDouble : public ColourMapChoice {
public:
    explicit ColourMapDouble(QWidget* parent)
        : m_widget(new QWidget(parent))
    {
    }
    QWidget* widget() const override { return m_widget; }
    void setCurrentName(const std::string& name) override { m_name = name; }
    std::string currentName() const override { return m_name; }
    // What the combo does when the user picks a map.
    void pick(const std::string& name)
    {
        // Choosing the name already held is no change, so the callback must not run.
        if (name == m_name)
            return;
        // The name is stored before the callback runs, so a listener that asks for currentName
        // gets the new map.
        m_name = name;
        if (changed)
            changed();
    }

private:
    QWidget* m_widget;
    std::string m_name;
};

class HostDouble : public DisplayPagesHostDouble {
public:
    std::unique_ptr<ColourMapChoice> makeColourMapChoice(QWidget* parent) override
    {
        auto choice = std::make_unique<ColourMapDouble>(parent);
        // Ownership leaves with the return value. This borrowed pointer lets a test reach the
        // double and is valid only as long as the receiver keeps the choice.
        colourMap = choice.get();
        return choice;
    }
    QWidget* makeColourSwatch(QWidget* parent, int entry) override
    {
        swatchEntry = entry;
        return new QWidget(parent);
    }
    ColourMapDouble* colourMap = nullptr;
    // Stays -1 until a swatch is requested, which tells "never asked" apart from a real entry
    // number.
    int swatchEntry = -1;
};

class ScalePageTest : public LivePageTest<ScaleOptionsDialog> {
protected:
    ScalePageTest()
    {
        // The values follow the member order of the saved struct: a1, notation, sharp.
        saved = { notes().a1Freq, notes().notation, notes().useSharpAccidental };
        notes().a1Freq = 440.0;
        notes().setNotationSystem(1);
        notes().useSharpAccidental = true;
        // a1Freq is a plain field, so writing it recalculates nothing; the note tables are rebuilt
        // here, once the settings are in place.
        notes().recalculateAllTables();
        setEngineRange(1, 100.0, 5000.0);
    }
    ~ScalePageTest() override
    {
        // The page goes first, while the host and the test's converter settings still exist, so
        // that its teardown cannot touch the restored values.
        page.reset();
        notes().a1Freq = saved.a1;
        notes().setNotationSystem(saved.notation);
        notes().useSharpAccidental = saved.sharp;
        notes().recalculateAllTables();
    }
    static FrequencyConverter& notes() { return FrequencyConverter::getInstance(); }
    const LinLogConverter& engineAxis() { return engine.implementation()->frequencyScale(); }
    void setEngineRange(int mode, double from, double to)
    {
        // The engine hands out its axis as const, so the change is made on a copy and committed
        // through the engine. That is also the route by which an open page learns of it.
        LinLogConverter axis(engineAxis());
        axis.setScaleMode(mode, false);
        axis.setRange(false, from, to);
        engine.commitFrequencyRangeChange(axis);
    }

    HostDouble host;
    struct {
        double a1;
        int notation;
        bool sharp;
    } saved {};
};

TEST_F(ScalePageTest, EachScaleModeKeepsItsOwnLineType)
{
    ScaleOptionsDialog& p = makePage();
    // isVisible is false for a child of a hidden window, so the visibility checks below need the
    // page shown.
    p.show();
    EXPECT_TRUE(p.m_scaleLogButton->isChecked());
    EXPECT_EQ(p.m_backgroundLineType->currentText(), "Piano Notes");
    EXPECT_FALSE(p.m_editSpinLineSpacing->isVisible());
    p.m_scaleLinearButton->click();
    EXPECT_EQ(p.workingAxis().scaleMode(), 0);
    EXPECT_EQ(p.m_backgroundLineType->currentText(), "Frequency Scale Ticks");
    // Index 2 is the line type that needs a spacing, so its editor appears. The choice belongs to
    // linear mode: going back to log brings back "Piano Notes" and hides the editor, and OnOK
    // stores 2 for linear and 0 for log.
    p.m_backgroundLineType->setCurrentIndex(2);
    EXPECT_TRUE(p.m_editSpinLineSpacing->isVisible());
    p.m_scaleLogButton->click();
    EXPECT_EQ(p.m_backgroundLineType->currentText(), "Piano Notes");
    EXPECT_FALSE(p.m_editSpinLineSpacing->isVisible());
    // Nothing is stored before OK.
    EXPECT_EQ(options().frequencyBackgroundLineTypeLin, 1);
    EXPECT_EQ(engineAxis().scaleMode(), 1);
    p.OnOK();
    EXPECT_EQ(options().frequencyBackgroundLineTypeLin, 2);
    EXPECT_EQ(options().frequencyBackgroundLineTypeLog, 0);
}

TEST_F(ScalePageTest, TheScaleModeReachesTheEngineOnOK)
{
    ScaleOptionsDialog& p = makePage();
    p.m_scaleLinearButton->click();
    EXPECT_TRUE(p.isModified());
    p.OnOK();
    // Mode 0 is linear and 1 is logarithmic; the fixture started the engine at 1.
    EXPECT_EQ(engineAxis().scaleMode(), 0);
    EXPECT_FALSE(p.isModified());
}

TEST_F(ScalePageTest, ConcertPitchChangesEveryNoteAtOnce)
{
    ScaleOptionsDialog& p = makePage();
    p.show();
    typeInto(p.m_editSpinConcertPitch, "442");
    // Note frequencies scale with the concert pitch: 349.23 * 442 / 440 = 350.82. The converter
    // has the new value without OnOK.
    EXPECT_NEAR(notes().noteFrequency(53), 350.82, 0.01);
    EXPECT_TRUE(p.isModified());
    p.m_resetConcertPitch->click();
    EXPECT_DOUBLE_EQ(notes().a1Freq, 440.0);
    EXPECT_DOUBLE_EQ(p.m_editSpinConcertPitch->spinBox()->value(), 440.0);
    EXPECT_NEAR(notes().noteFrequency(53), 349.23, 0.01);
}

TEST_F(ScalePageTest, NotationRefillsTheNoteListsAtOnce)
{
    ScaleOptionsDialog& p = makePage();
    const QString before = p.m_minNoteCombo->currentText();
    const int lowIndex = p.m_minNoteCombo->currentIndex();
    EXPECT_EQ(p.m_pitchNotationList->count(), 4);
    p.m_pitchNotationList->setCurrentIndex(3);
    EXPECT_EQ(notes().notation, 3);
    // The refill must keep the selected index, because entry i of the combo stands for
    // scaleNotes[i]. Only the spelling of that note may change.
    EXPECT_EQ(p.m_minNoteCombo->currentIndex(), lowIndex);
    EXPECT_NE(p.m_minNoteCombo->currentText(), before);
    EXPECT_EQ(p.m_minNoteCombo->currentText(),
        notes().getNoteNameQ(notes().scaleNotes[static_cast<size_t>(lowIndex)]));
    EXPECT_TRUE(p.isModified());
}

TEST_F(ScalePageTest, LabelBoxesRunTheMainWindowCommands)
{
    host.noteNames = true;
    host.frequencies = false;
    ScaleOptionsDialog& p = makePage();
    EXPECT_TRUE(p.m_displayNote->isChecked());
    EXPECT_FALSE(p.m_displayFrequency->isChecked());
    p.m_displayNote->click();
    p.m_displayFrequency->click();
    // The clicks go straight to the host as commands 163 and 164, in click order. Nothing is left
    // for OnOK to store, so the page stays unmodified.
    EXPECT_EQ(host.commands, std::vector<int>({ 163, 164 }));
    EXPECT_FALSE(p.isModified());
}

TEST_F(ScalePageTest, AnEngineRangeChangeShowsOnThePage)
{
    ScaleOptionsDialog& p = makePage();
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMin->value(), 100.0);
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMax->value(), 5000.0);
    // Changes the range behind the open page. The editors and the page's working axis must both
    // follow, or a later OnOK could write the old 100 to 5000 back.
    setEngineRange(1, 200.0, 3000.0);
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMin->value(), 200.0);
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMax->value(), 3000.0);
    EXPECT_DOUBLE_EQ(p.workingAxis().requiredMinimum(), 200.0);
}

TEST_F(ScalePageTest, OnOKStoresEachControl)
{
    options().drawTempered = true;
    options().frequencyBackgroundLineSpacing = 1000.0;
    options().analyzerDisplayType().colorPitchByFrequency = false;
    options().analyzerDisplayType().pitchFrequencyColorMap = "Sinebow";
    ScaleOptionsDialog& p = makePage();
    p.show();
    EXPECT_EQ(host.swatchEntry, 10);
    p.m_drawTemperedButton->click();
    p.m_flatButton->click();
    p.m_colorPitchByFrequency->click();
    host.colourMap->pick("Grey");
    p.m_scaleLinearButton->click();
    // The spacing editor is shown for line type 2, so the type is chosen before a spacing is
    // typed.
    p.m_backgroundLineType->setCurrentIndex(2);
    typeInto(p.m_editSpinLineSpacing, "250");
    // Nothing but the note converter's live settings has changed yet.
    EXPECT_TRUE(options().drawTempered);
    // Unlike pitch and notation, the choice of flats does not reach the converter until OnOK.
    EXPECT_TRUE(notes().useSharpAccidental);
    p.OnOK();
    EXPECT_FALSE(options().drawTempered);
    EXPECT_FALSE(notes().useSharpAccidental);
    EXPECT_TRUE(options().analyzerDisplayType().colorPitchByFrequency);
    EXPECT_EQ(options().analyzerDisplayType().pitchFrequencyColorMap, "Grey");
    EXPECT_DOUBLE_EQ(options().frequencyBackgroundLineSpacing, 250.0);
}

TEST_F(ScalePageTest, PickingTheCurrentColourMapChangesNothing)
{
    // Set before the page is built, so that the double already holds "Sinebow" when the same name
    // is picked. With another name loaded, pick would fire changed.
    options().analyzerDisplayType().pitchFrequencyColorMap = "Sinebow";
    ScaleOptionsDialog& p = makePage();
    host.colourMap->pick("Sinebow");
    EXPECT_FALSE(p.isModified());
}

TEST_F(ScalePageTest, ReadOptionsDropsRangeEditsNotApplied)
{
    ScaleOptionsDialog& p = makePage();
    p.m_scaleLinearButton->click();
    // Reloading takes the axis from the engine again, which is still at mode 1, so the uncommitted
    // switch to linear is lost.
    p.readOptions();
    EXPECT_EQ(p.workingAxis().scaleMode(), 1);
    EXPECT_TRUE(p.m_scaleLogButton->isChecked());
}

} // namespace
