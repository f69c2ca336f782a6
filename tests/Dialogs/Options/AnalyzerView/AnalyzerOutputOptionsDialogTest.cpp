/*
 * Drives the analyzer display page over a live engine and checks what a click does to the engine's
 * options and to the page's modified flag. Some controls write to the options within the click;
 * others only mark the page modified, and their value is stored when OnOK runs. A test sets the
 * options first, because the page loads them on its way through makePage, and then reads results
 * back from the same options object. Calling makePage again replaces the page, while the engine
 * and its options carry over.
 */
#include "Dialogs/Options/AnalyzerView/AnalyzerOutputOptionsDialog.h"

#include "Dialogs/Options/Base/LivePageTest.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = AnalyzerOutputOptionsDialog;
using Display = Options::AnalyzerDisplayType;

// Starts with both panes on, and with an orientation in which the stacked box is enabled.
// QCheckBox::click does nothing on a disabled box, so the live test depends on this state.
class AnalyzerDisplayPageTest : public LivePageTest<Page> {
protected:
    AnalyzerDisplayPageTest()
    {
        // The mode is a pair of bits: 2 is the long-term view and 1 the secondary spectrum, so 3
        // shows both.
        options().analyzerDisplayMode = 3;
        options().windowLayout.spectrogramFrequencyVertical = true;
        options().windowLayout.spectrumFrequencyVertical = false;
        display().displaySpectrogram = true;
        display().displaySpectrum = true;
        // Also two bits: 1 puts the pitch on the spectrum and 2 puts it on the spectrogram.
        display().displayPitch = 3;
    }
    Display& display() { return engine.getOptions().analyzerDisplayType(); }
};

// The cases share one engine, so a value flipped by one case stays flipped for those after it.
// Each case therefore compares with the state it finds, not with a fixed value.
TEST_F(AnalyzerDisplayPageTest, LiveBoxesChangeTheOptionsAtOnce)
{
    const struct {
        const char* name;
        QCheckBox* Page::*box;
        // A function rather than a member pointer, since some boxes map to a single bit of an
        // integer and others to a bool.
        std::function<bool(Options::KalventGraphOptions&)> field;
    } cases[] = {
        { "unfilteredSpectrum", &Page::m_unfilteredSpectrumCheckbox,
            [](auto& o) { return o.analyzerDisplayType().unfilteredSpectrum; } },
        { "resonanceCurve", &Page::m_resonanceCurveCheckbox,
            [](auto& o) { return o.analyzerDisplayType().resonanceCurve; } },
        { "pitch on spectrogram", &Page::m_displayPitchOnSpectrogramButton,
            [](auto& o) { return (o.analyzerDisplayType().displayPitch & 2) != 0; } },
        { "pitch on spectrum", &Page::m_displayPitchOnSpectrumButton,
            [](auto& o) { return (o.analyzerDisplayType().displayPitch & 1) != 0; } },
        { "piano beside the spectrogram", &Page::m_pianoOnSpectrogram,
            [](auto& o) {
                return (o.windowLayout.windowVisibility & Options::WindowLayout::PianoBit) != 0;
            } },
        { "staff beside the spectrum", &Page::m_staffViewOnSpectrum,
            [](auto& o) {
                return (o.windowLayout.windowVisibility & Options::WindowLayout::SpectrumAmbitusViewBit) != 0;
            } },
        { "horzSpectrumStacked", &Page::m_horzSpectrumStacked,
            [](auto& o) { return o.windowLayout.horzSpectrumStacked; } },
        { "displaySmoothedCurve", &Page::m_smoothedSpectrumCheckbox,
            [](auto& o) { return o.analyzerDisplayType().displaySmoothedCurve; } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page& p = makePage();
        QCheckBox* box = p.*c.box;
        // Must be read before the click, which changes the option immediately.
        const bool before = c.field(options());
        EXPECT_EQ(box->isChecked(), before);
        box->click();
        EXPECT_EQ(c.field(options()), !before);
        EXPECT_EQ(box->isChecked(), !before);
        // Live controls need no OK.
        EXPECT_FALSE(p.isModified());
    }
}

// Switching off the last visible pane must not leave the mode at 0. The page turns the other pane
// on instead, so mode 2 becomes 1.
TEST_F(AnalyzerDisplayPageTest, RemovingTheOnlyPaneShowsTheOther)
{
    options().analyzerDisplayMode = 2;
    display().displaySpectrum = false;
    // Pitch on the spectrogram only. With displaySpectrum off as well, the spectrum pane has
    // neither curve nor pitch to draw when the test begins.
    display().displayPitch = 2;
    Page& p = makePage();
    EXPECT_TRUE(p.m_longTermViewButton->isChecked());
    EXPECT_FALSE(p.m_secondarySpectrumButton->isChecked());
    p.m_longTermViewButton->click();
    EXPECT_EQ(options().analyzerDisplayMode, 1u);
    EXPECT_TRUE(p.m_secondarySpectrumButton->isChecked());
    EXPECT_FALSE(p.m_longTermViewButton->isChecked());
    // The pane that was just brought in must have something to draw, so the page has to switch on
    // its curve or its pitch. Either one satisfies the test.
    EXPECT_TRUE(p.m_analyzerSpectrumButton->isChecked() || p.m_displayPitchOnSpectrumButton->isChecked());
}

// Walks through the orientation pairs. A vertical spectrum together with a horizontal spectrogram
// is not allowed, and stacking is offered when the spectrogram is vertical and the spectrum
// horizontal.
TEST_F(AnalyzerDisplayPageTest, OrientationsStayConsistent)
{
    options().showSpectrogramOrientation = true;
    options().windowLayout.spectrumFrequencyVertical = true;
    Page& p = makePage();
    // Both are vertical here, so stacking is not on offer.
    EXPECT_FALSE(p.m_horzSpectrumStacked->isEnabled());
    p.m_horizontalSpectrumFrequency->click();
    EXPECT_FALSE(options().windowLayout.spectrumFrequencyVertical);
    EXPECT_TRUE(p.m_horzSpectrumStacked->isEnabled());
    // Making the spectrogram horizontal too leaves both horizontal, which disables stacking again.
    p.m_horizontalSpectrogramFrequency->click();
    EXPECT_FALSE(options().windowLayout.spectrogramFrequencyVertical);
    EXPECT_FALSE(options().windowLayout.spectrumFrequencyVertical);
    EXPECT_FALSE(p.m_horzSpectrumStacked->isEnabled());
    // A vertical spectrum would now clash with the horizontal spectrogram, so this one click must
    // turn both, and the spectrogram's own button must follow.
    p.m_verticalSpectrumFrequency->click();
    EXPECT_TRUE(options().windowLayout.spectrogramFrequencyVertical);
    EXPECT_TRUE(p.m_verticalSpectrogramFrequency->isChecked());
}

// Counterpart of the live test: the click leaves the stored value alone and raises the modified
// flag, then OnOK stores the value and lowers the flag.
TEST_F(AnalyzerDisplayPageTest, DeferredControlsWaitForOnOK)
{
    using Field = bool Display::*;
    const struct {
        const char* name;
        QCheckBox* Page::*box;
        Field field;
    } cases[] = {
        { "useSpectrumTransparency", &Page::m_useSpectrumTransparency, &Display::useSpectrumTransparency },
        { "normalizeSpectrum", &Page::m_normalizeSpectrumButton, &Display::normalizeSpectrum },
        { "trackPitchOn2ndSpectrum", &Page::m_trackPitchOn2ndSpectrumButton,
            &Display::trackPitchOn2ndSpectrum },
        { "showFreqOn2ndSpectrum", &Page::m_trackFreqOn2ndSpectrum, &Display::showFreqOn2ndSpectrum },
        { "showIntensityOn2ndSpectrum", &Page::m_trackIntensityOn2ndSpectrum,
            &Display::showIntensityOn2ndSpectrum },
        { "trackPitchNoteDispatch", &Page::m_trackPitchNoteDisplay, &Display::trackPitchNoteDispatch },
        { "harmonicsLabel", &Page::m_displayHarmonicLabels, &Display::harmonicsLabel },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page& p = makePage();
        const bool before = display().*c.field;
        (p.*c.box)->click();
        // Fails if a deferred control is ever wired to write at once.
        EXPECT_EQ(display().*c.field, before);
        EXPECT_TRUE(p.isModified());
        p.OnOK();
        EXPECT_EQ(display().*c.field, !before);
        EXPECT_FALSE(p.isModified());
    }
}

// Checks the mapping both ways: from button to stored number through OnOK, and from stored number
// back to button through readOptions.
TEST_F(AnalyzerDisplayPageTest, SpectrumTypeButtonsStoreTheirValue)
{
    const struct {
        QToolButton* Page::*button;
        int value;
    } cases[] = {
        { &Page::m_spectrum_outline_only, 0 },
        { &Page::m_spectrum_outline_monochrome_fill, 2 },
        { &Page::m_spectrum_outline_fill, 4 },
        { &Page::m_spectrum_peak_fill, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts from a different type, 5 for the case 0 and 0 for the rest, so an OnOK that
        // stored nothing could not pass.
        display().spectrumType2 = c.value == 0 ? 5 : 0;
        Page& p = makePage();
        (p.*c.button)->click();
        p.OnOK();
        EXPECT_EQ(display().spectrumType2, c.value);
        p.readOptions();
        EXPECT_TRUE((p.*c.button)->isChecked());
    }
}

// Types 1 and 3 have no button. The page must then show none as checked, and OnOK must keep the
// stored number instead of replacing it with a button's value.
TEST_F(AnalyzerDisplayPageTest, ATypeWithoutAButtonSurvivesOnOK)
{
    for (int stored : { 1, 3 }) {
        SCOPED_TRACE(stored);
        display().spectrumType2 = stored;
        Page& p = makePage();
        for (QToolButton* button : { p.m_spectrum_outline_only, p.m_spectrum_outline_monochrome_fill,
                 p.m_spectrum_outline_fill, p.m_spectrum_peak_fill })
            EXPECT_FALSE(button->isChecked());
        // An unrelated edit, so that OnOK has a real change to store while the type stays
        // untouched.
        p.m_useSpectrumTransparency->click();
        p.OnOK();
        EXPECT_EQ(display().spectrumType2, stored);
    }
}

// OnOK clears showMeanPitchLine although the user cannot reach its control, while the neighbouring
// peaks option keeps its value.
TEST_F(AnalyzerDisplayPageTest, OnOKTurnsTheMeanPitchLineOff)
{
    display().showMeanPitchLine = true;
    display().displaySpectrogramPeaks = true;
    Page& p = makePage();
    // The page itself was never shown, so isVisible would be false for any child. isVisibleTo
    // tells whether the control would appear once the page does.
    EXPECT_FALSE(p.m_displayMeanPitchOnSpectrogram->isVisibleTo(&p));
    p.m_normalizeSpectrumButton->click();
    p.OnOK();
    EXPECT_FALSE(display().showMeanPitchLine);
    EXPECT_TRUE(display().displaySpectrogramPeaks);
}

// readOptions drops a pending edit: the box returns to the stored value and the page no longer
// counts as modified.
TEST_F(AnalyzerDisplayPageTest, ReadOptionsPutsTheStoredValuesBack)
{
    display().normalizeSpectrum = false;
    Page& p = makePage();
    p.m_normalizeSpectrumButton->click();
    p.readOptions();
    EXPECT_FALSE(p.m_normalizeSpectrumButton->isChecked());
    EXPECT_FALSE(p.isModified());
}

TEST_F(AnalyzerDisplayPageTest, TheRadiusEditorSetsTheSmoothingRadius)
{
    options().analyzerData.dynamicSmoothingRadius = false;
    options().analyzerData.smoothedCurveRadiusHz = 80.0;
    Page& p = makePage();
    // The spin box can take keyboard focus only once its window is shown.
    p.show();
    EXPECT_DOUBLE_EQ(p.m_smoothedCurveRadius->spinBox()->value(), 80.0);
    NumericEditSpinBox* spin = p.m_smoothedCurveRadius->spinBox();
    spin->setFocus();
    // Selecting the old text makes the typed digits replace it rather than join it.
    spin->selectAll();
    QTest::keyClicks(spin, "120");
    QTest::keyClick(spin, Qt::Key_Return);
    // Return alone carries the radius into the options; OnOK is not called.
    EXPECT_DOUBLE_EQ(options().analyzerData.smoothedCurveRadiusHz, 120.0);
}

} // namespace
