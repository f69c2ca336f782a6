/*
 * Drives the page for the fundamental and its harmonics through its child widgets, found by object
 * name, and checks what reaches the preset, the host and the page's signals. The fixture owns the
 * host and a page built on the host's preset, so a test can change the preset and reload the page,
 * or edit the page and store it back. Edits reach most of the preset only through an explicit
 * store, while loading sliders or matching the spectrum is seen there at once. Several tests also
 * count signals, because the page reports general changes, harmonic changes and frequency changes
 * separately.
 */
#include "ToneGenerator/Window/Fundamental/ToneGeneratorFundamental.h"

#include "../../ToneAnalysis.h"
#include "../FakeToneGeneratorWindowHost.h"
#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Midi/ToneSelection.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"
#include "ToneGenerator/Window/Harmonics/HarmonicAmplitudeEditor.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Ranges/FreqRangeWidgetController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The host is declared before the page and so is destroyed after it; the page holds references to
// the host and its preset for its whole life.
class ToneGeneratorFundamentalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = std::make_unique<ToneGeneratorFundamental>(host, &host.preset);
        page->resize(900, 600);
    }

    template <class T> T* child(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        // A function that returns a value can't use the ASSERT macros, so a wrong name is reported
        // here and null is still returned to the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void choosePitchType(int type)
    {
        auto* combo = child<QComboBox>("m_fundamentalTypeCombo");
        // The entry is found by its stored type, not by its position, so the order of the list
        // doesn't matter to the tests.
        combo->setCurrentIndex(combo->findData(type));
    }
    void setField(const char* name, double value)
    {
        NumericEditSpinBox* box = child<NumericEditWidget>(name)->spinBox();
        box->setValue(value);
        // The widget's own signal is emitted by hand, so the page's handler runs even if the box
        // already held this value.
        emit child<NumericEditWidget>(name)->valueChanged(value);
    }
    // isHidden() reports a widget that was itself hidden. isVisible() would be false for all
    // children here, since most tests never show the page.
    bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }

    FakeToneGeneratorWindowHost host;
    std::unique_ptr<ToneGeneratorFundamental> page;
};

TEST_F(ToneGeneratorFundamentalTest, WhiteNoiseHidesThePitchAndTheHarmonics)
{
    QSignalSpy changed(page.get(), &ToneGeneratorFundamental::hasChanged);
    child<QComboBox>("m_waveformTypeCombo")->setCurrentIndex(1);
    EXPECT_FALSE(shown("m_scaleRange_groupBox"));
    EXPECT_FALSE(shown("m_editSpinBreathiness"));
    EXPECT_EQ(child<QStackedWidget>("m_stackedWidget")->currentIndex(), 1);
    // One choice must be reported once, however many controls it hides.
    EXPECT_EQ(changed.count(), 1);

    child<QComboBox>("m_waveformTypeCombo")->setCurrentIndex(0);
    EXPECT_TRUE(shown("m_scaleRange_groupBox"));
    EXPECT_TRUE(shown("m_editSpinBreathiness"));
    EXPECT_EQ(child<QStackedWidget>("m_stackedWidget")->currentIndex(), 0);
}

TEST_F(ToneGeneratorFundamentalTest, PitchTypeShowsItsControls)
{
    struct Case {
        int type;
        bool to, smoothness, returnToStart, sliderList, clickTrack, harmonics;
    };
    // The columns follow the order of the flags above. A sweep, for instance, has an end and a way
    // back but no smoothness, and the click track is the one row without harmonics.
    const Case cases[] = {
        { Options::ToneGeneratorOptions::ConstantPitch, false, false, false, false, false, true },
        { Options::ToneGeneratorOptions::MajorScale, true, true, true, false, false, true },
        { Options::ToneGeneratorOptions::SweepLog, true, false, true, false, false, true },
        { Options::ToneGeneratorOptions::NoteSliders, false, false, false, true, false, true },
        { Options::ToneGeneratorOptions::ClickTrack, true, false, false, false, true, false },
    };
    for (const Case& c : cases) {
        choosePitchType(c.type);
        EXPECT_EQ(shown("m_fromLabel"), c.to) << c.type;
        EXPECT_EQ(shown("m_editSpinScaleMax"), c.to) << c.type;
        EXPECT_EQ(shown("m_editSpinScaleMin"), !c.sliderList) << c.type;
        EXPECT_EQ(shown("m_editSpinScaleTransition"), c.smoothness) << c.type;
        EXPECT_EQ(shown("m_returnToStart"), c.returnToStart) << c.type;
        EXPECT_EQ(shown("m_sliderPitchText"), c.sliderList) << c.type;
        EXPECT_EQ(shown("m_clickTrackWidget"), c.clickTrack) << c.type;
        EXPECT_EQ(shown("m_groupBox_Overtones"), c.harmonics) << c.type;
        // The click track reuses the label of the start value for its strong click, so the text
        // must change back for the other types.
        EXPECT_EQ(child<QLabel>("m_fromLabel")->text(), c.clickTrack ? "Strong click:" : "from:");
    }
}

// Intervals fix both boxes: return to start is on, one octave is off, and neither can be edited.
// The preset starts with the opposite values, so the forced state can't be mistaken for the loaded
// one.
TEST_F(ToneGeneratorFundamentalTest, IntervalsForceTheBoxesUntilLeft)
{
    host.preset.returnToStart = false;
    host.preset.limitToOneOctave = true;
    page->loadFromOptions();
    auto* back = child<QCheckBox>("m_returnToStart");
    auto* octave = child<QCheckBox>("m_octavesOnly");

    choosePitchType(Options::ToneGeneratorOptions::Intervals);
    EXPECT_TRUE(back->isChecked());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(octave->isChecked());
    EXPECT_FALSE(octave->isEnabled());
    // Storing while the boxes are forced must not lose the user's own choices; the next type
    // brings them back as false and true.
    page->storeToOptions();

    choosePitchType(Options::ToneGeneratorOptions::MajorScale);
    EXPECT_FALSE(back->isChecked());
    EXPECT_TRUE(octave->isChecked());
    EXPECT_TRUE(back->isEnabled() && octave->isEnabled());
}

TEST_F(ToneGeneratorFundamentalTest, OneHarmonicDisablesSpacingAndAmplitude)
{
    auto* number = child<QComboBox>("m_overtoneNumberCombo");
    auto* spacing = child<QComboBox>("m_overtoneSpacingCombo");
    // Entry 0 takes the number of harmonics from the edit box. With a count of 1 there is nothing
    // to space or to weigh, so both lists go gray.
    number->setCurrentIndex(0);
    setField("m_editSpinNumHarmonics", 1);
    EXPECT_FALSE(spacing->isEnabled());
    EXPECT_FALSE(child<QComboBox>("m_overtoneAmplitudeCombo")->isEnabled());
    // Another number type no longer uses the count of 1, so the spacing can be edited again
    // although the box still holds that value.
    number->setCurrentIndex(1);
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_FALSE(shown("m_editSpinNumHarmonics"));
}

// One edit box serves several settings, and the type chosen beside it decides which one is
// written. The neighbors get values of their own first, so a store into the wrong field would
// show.
TEST_F(ToneGeneratorFundamentalTest, StoreWritesOnlyTheFieldOfTheChosenType)
{
    host.preset.numHarmonics = 12;
    host.preset.maxHarmonicFrequency = 24000;
    child<QComboBox>("m_overtoneNumberCombo")->setCurrentIndex(2);
    // With number type 2 the box means the highest frequency: 3000 replaces 24000, and the count
    // stays 12.
    setField("m_editSpinNumHarmonics", 3000);
    child<QComboBox>("m_overtoneSpacingCombo")->setCurrentIndex(3);
    // With spacing type 3 the box holds the added factor, so 1.5 goes there and lacunarity keeps
    // its 2.0.
    setField("m_editSpinLacunarity", 1.5);
    child<QComboBox>("m_overtoneAmplitudeCombo")->setCurrentIndex(1);
    setField("m_editSpinAmplitudeDBDelta", -3.0);
    setField("m_clickTrackBeatsPerMeasure", 7);
    choosePitchType(Options::ToneGeneratorOptions::SemitoneSteps);

    page->storeToOptions();

    EXPECT_EQ(host.preset.overtoneNumberType, 2);
    EXPECT_EQ(host.preset.maxHarmonicFrequency, 3000);
    EXPECT_EQ(host.preset.numHarmonics, 12);
    EXPECT_EQ(host.preset.overtoneSpacingType, 3);
    EXPECT_DOUBLE_EQ(host.preset.addFactor, 1.5);
    EXPECT_DOUBLE_EQ(host.preset.lacunarity, 2.0);
    EXPECT_DOUBLE_EQ(host.preset.harmonicAmplitudeDelta, -3.0);
    EXPECT_EQ(host.preset.beatsPerMeasure, 7);
    EXPECT_EQ(host.preset.fundamentalType, Options::ToneGeneratorOptions::SemitoneSteps);
}

TEST_F(ToneGeneratorFundamentalTest, LoadingFromNoteSliders)
{
    choosePitchType(Options::ToneGeneratorOptions::NoteSliders);
    auto* text = child<QTextEdit>("m_sliderPitchText");
    EXPECT_TRUE(text->toPlainText().startsWith("Create some note sliders"));

    // The sliders are in place before the first click, so only the missing document can be the
    // reason that nothing loads.
    host.documentSliders = { 220.0f, 330.0f };
    host.document = 0;
    QTest::mouseClick(child<QAbstractButton>("m_loadSliderPitchButtonMac"), Qt::LeftButton);
    EXPECT_TRUE(host.preset.customSteps.empty()) << "no document, nothing loaded";

    host.document = 1;
    QSignalSpy changed(page.get(), &ToneGeneratorFundamental::hasChanged);
    emit child<QAbstractButton>("m_loadSliderPitchButtonMac")->clicked();
    // The list counts from 1 and takes its labels from the host. Loading sliders is not reported
    // as a change by the page.
    EXPECT_EQ(text->toPlainText(), "1: 220 Hz\n2: 330 Hz\n");
    EXPECT_EQ(changed.count(), 0);
}

// The page acts on a tone change only if its first argument, the channel, is 0 and its second, the
// kind, is 1. The first two calls each break one of these conditions.
TEST_F(ToneGeneratorFundamentalTest, FocusToneOfChannelZeroMovesTheStartFrequency)
{
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    host.preset.fundamentalFrom = 110.0;
    host.preset.limitToOneOctave = false;
    page->loadFromOptions();
    QSignalSpy frequency(page.get(), &ToneGeneratorFundamental::hasChangedFundamentalFrequency);

    page->onTonesChanged(1, 1, ToneSelection(5, 0, 440.0f));
    page->onTonesChanged(0, 2, ToneSelection(5, 0, 440.0f));
    EXPECT_DOUBLE_EQ(page->rangeController()->from(), 110.0) << "other channels and kinds are ignored";

    // 111 Hz lies about 0.16 semitones above 110 Hz, which is still the same note. The start
    // frequency must stay at exactly 110 and no signal may follow, or small differences would keep
    // shifting the user's value.
    page->onTonesChanged(0, 1, ToneSelection(5, 0, 111.0f));
    EXPECT_DOUBLE_EQ(page->rangeController()->from(), 110.0) << "already on the focus tone's note";
    EXPECT_EQ(frequency.count(), 0);

    page->onTonesChanged(0, 1, ToneSelection(5, 0, 440.0f));
    EXPECT_NEAR(page->rangeController()->from(), 440.0, 0.01);
    EXPECT_EQ(notes.noteIndex(page->rangeController()->from()), notes.noteIndex(440.0));
    EXPECT_EQ(frequency.count(), 1);
}

TEST_F(ToneGeneratorFundamentalTest, ANoteHeldOnTheKeyboardChannelBecomesTheStartFrequency)
{
    // The page as the window makes it, registered with the engine's tone selection.
    ToneDispatcher tones;
    host.dispatcher = &tones;
    host.preset.fundamentalFrom = 110.0;
    host.preset.limitToOneOctave = false;
    // The page from SetUp was built while the host had no dispatcher, so a new one is needed to
    // get registered.
    page = std::make_unique<ToneGeneratorFundamental>(host, &host.preset);
    const FrequencyConverter& notes = FrequencyConverter::getInstance();

    // The same note is sent to channel 1 first, so the later move to 57 can only come from channel
    // 0.
    tones.setNoteTone(1, 57, true);
    EXPECT_DOUBLE_EQ(page->rangeController()->from(), 110.0) << "a tone of another channel";
    tones.setNoteTone(0, 57, true);
    EXPECT_EQ(notes.noteIndex(page->rangeController()->from()), 57);
    tones.setNoteTone(0, 62, true);
    EXPECT_EQ(notes.noteIndex(page->rangeController()->from()), 62) << "the last tone added is the focus";
    tones.removeNoteTone(0, 62, true);
    EXPECT_EQ(notes.noteIndex(page->rangeController()->from()), 62) << "releasing a key keeps the tone";

    // The dispatcher is a local and dies before the fixture's page would, so the page has to go
    // first. The note sent afterwards would reach a destroyed object if the page had stayed
    // registered.
    page.reset();
    tones.setNoteTone(0, 64, true); // the page has left the dispatcher
}

TEST_F(ToneGeneratorFundamentalTest, GeneratorNoteFollowsTheWindowsVisibility)
{
    page->show();
    // Showing is not finished when show() returns; the note is read only after the window is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_FALSE(host.generatorNotes.empty());
    EXPECT_EQ(
        host.generatorNotes.back(), FrequencyConverter::getInstance().noteIndex(host.preset.fundamentalFrom));
    page->hide();
    // Note 0 tells the host that no generator note is to be shown once the page is hidden.
    EXPECT_EQ(host.generatorNotes.back(), 0);
}

TEST_F(ToneGeneratorFundamentalTest, MatchingTheSpectrumReplacesTheFirstAmplitudes)
{
    host.document = 1;
    host.preset.setCustomAmplitudes(std::vector<double>(100, 0.5));
    // Levels are in dB and become amplitudes by 10^(dB/20): 0 gives 1, -6 gives about 0.501 and
    // -20 gives 0.1. Only three are supplied, so the fourth amplitude keeps its 0.5.
    host.harmonicLevels = { 0.0, -6.0, -20.0 };
    QSignalSpy harmonics(page.get(), &ToneGeneratorFundamental::hasChangedHarmonics);
    QSignalSpy changed(page.get(), &ToneGeneratorFundamental::hasChanged);

    page->matchHarmonicsAction()->trigger();

    ASSERT_EQ(host.preset.customAmplitudes.size(), 100u);
    EXPECT_NEAR(host.preset.customAmplitudes[0], 1.0, 1e-12);
    EXPECT_NEAR(host.preset.customAmplitudes[1], std::pow(10.0, -0.3), 1e-12);
    EXPECT_NEAR(host.preset.customAmplitudes[2], 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(host.preset.customAmplitudes[3], 0.5);
    EXPECT_EQ(host.preset.overtoneAmplitudeType, 4);
    EXPECT_EQ(child<QComboBox>("m_overtoneAmplitudeCombo")->currentIndex(), 4);
    EXPECT_EQ(harmonics.count(), 1);
    // The list moves to entry 4 by program, not by the user, so only the harmonics signal may be
    // raised.
    EXPECT_EQ(changed.count(), 0);
}

// The host's list of harmonic levels is left empty, which the page takes as no pitch at the
// cursor.
TEST_F(ToneGeneratorFundamentalTest, MatchingWithoutAPitchWarnsAndChangesNothing)
{
    host.document = 1;
    host.preset.overtoneAmplitudeType = 2;
    bool warned = false;
    // The message box blocks trigger() in an event loop of its own, so the answer must be queued
    // beforehand. The timer fires inside that loop and closes the box; without it the test would
    // hang.
    QTimer::singleShot(0, [&warned] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        warned = box->text().contains("place the cursor on a pitch");
        box->accept();
    });
    page->matchHarmonicsAction()->trigger();
    EXPECT_TRUE(warned);
    EXPECT_EQ(host.preset.overtoneAmplitudeType, 2);
}

TEST_F(ToneGeneratorFundamentalTest, DrawingABarSwitchesToCustomWithoutAChange)
{
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QSignalSpy changed(page.get(), &ToneGeneratorFundamental::hasChanged);
    QSignalSpy harmonics(page.get(), &ToneGeneratorFundamental::hasChangedHarmonics);
    HarmonicAmplitudeEditor* editor = page->harmonicEditor();
    const QPoint bar(int(editor->barSpacing() * 1.5), editor->height() / 2);
    // The editor sets the bar where the last move left the pointer. The move is sent to it, not
    // made with the display's shared pointer, which other test processes may be moving.
    QMouseEvent move(QEvent::MouseMove, QPointF(bar), QPointF(editor->mapToGlobal(bar)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &move);
    QTest::mousePress(editor, Qt::LeftButton, {}, bar);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, bar);
    // The spy's wait() only sees signals raised after it starts, so this also requires the report
    // to come later than the mouse release.
    ASSERT_TRUE(harmonics.wait(1000));
    EXPECT_EQ(child<QComboBox>("m_overtoneAmplitudeCombo")->currentIndex(), 4);
    EXPECT_EQ(changed.count(), 0);
}

// What the page stores is what the generator renders: one harmonic gives a pure tone.
TEST_F(ToneGeneratorFundamentalTest, OneHarmonicRendersAPureTone)
{
    child<QComboBox>("m_overtoneNumberCombo")->setCurrentIndex(0);
    setField("m_editSpinNumHarmonics", 1);
    page->storeToOptions();
    // Duration and pitch are set after the store, so nothing the page wrote can replace them.
    host.preset.duration = 0.5;
    // One bin is 44100 / 4096, about 10.77 Hz, so the tone of about 215.3 Hz falls exactly on bin
    // 20 and doesn't leak into its neighbors.
    host.preset.fundamentalFrom = 44100.0 / 4096.0 * 20.0; // bin-aligned for the rectangular FFT

    const std::vector<float> sound = ToneTest::renderPreset(host.preset);
    const std::vector<double> power = ToneTest::powerSpectrum(sound, 4096, 4096, 2);
    // Bin 40 is the second harmonic and must lie more than 60 dB below the tone. The tiny addend
    // keeps the logarithm finite if that bin is exactly zero.
    EXPECT_LT(ToneTest::decibels(power[40] + 1e-30, power[20]), -60.0);
}

} // namespace
