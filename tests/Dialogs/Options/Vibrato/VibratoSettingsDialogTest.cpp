/*
 * Drives the vibrato options page through its real controls and compares the engine's stored
 * options with what was typed or clicked. Most tests set option values first, then build the page
 * so that it loads them, act on a control and read the options back. Number editors are checked
 * after OnOK, while the rate and extent boxes and the reset button are checked without it. The
 * last test looks at the page inside its analyzer view parent.
 */
#include "Dialogs/Options/Vibrato/VibratoSettingsDialog.h"

#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Tabs/AnalyzerViewSettingsParent.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = VibratoSettingsDialog;

class VibratoPageTest : public LivePageTest<Page> {
protected:
    // Known values go in before a page is built, so a test sets only the fields it is about. The
    // time resolution lives in analyzerData, outside the display settings that setDefaults covers,
    // and so is set on its own.
    VibratoPageTest()
    {
        options().vibratoDisplaySettings.setDefaults();
        options().analyzerData.vibratoTimeResolution = 100.0;
        options().windowLayout.setVibratoViewVisible(true);
    }
    Options::VibratoDisplaySettings& vibrato() { return engine.getOptions().vibratoDisplaySettings; }
};

TEST_F(VibratoPageTest, EditorsStoreTheirFieldsInTheirUnits)
{
    using V = Options::VibratoDisplaySettings;
    // Member pointers let one loop serve six editor and field pairs. Mean interval and minimum
    // period are typed in thousandths of the stored unit, so 350 is stored as 0.35 and 40 as 0.04;
    // the other four keep the typed number.
    const struct {
        NumericEditWidget* Page::*editor;
        const char* typed;
        double V::*field;
        double stored;
    } cases[] = {
        { &Page::m_meanInterval, "350", &V::meanInterval, 0.35 },
        { &Page::m_minimumPeriod, "40", &V::minimumPeriod, 0.04 },
        { &Page::m_peakThreshold, "7.5", &V::peakThreshold, 7.5 },
        { &Page::m_maxMeanStep, "300", &V::maxMeanStep, 300.0 },
        { &Page::m_rateTo, "12", &V::rateTo, 12.0 },
        { &Page::m_extentTo, "400", &V::extentTo, 400.0 },
    };
    Page& p = makePage();
    p.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(p.*c.editor, c.typed);
        EXPECT_TRUE(p.isModified());
        p.OnOK();
        // The tolerance allows for rounding in the scaled values, as 0.35 has no exact binary
        // form.
        EXPECT_NEAR(vibrato().*c.field, c.stored, 1e-9);
    }
    typeInto(p.m_vibratoTimeResolution, "150");
    p.OnOK();
    EXPECT_DOUBLE_EQ(options().analyzerData.vibratoTimeResolution, 150.0);
}

// Nothing is typed here: the page built from the defaults shows 0.0, and OnOK writes that shown
// value back to rateFrom.
TEST_F(VibratoPageTest, ARateBelowTheEditorRangeIsStoredAsItsLowerEnd)
{
    Page& p = makePage();
    EXPECT_DOUBLE_EQ(p.m_rateFrom->spinBox()->value(), 0.0);
    p.OnOK();
    EXPECT_DOUBLE_EQ(vibrato().rateFrom, 0.0);
}

TEST_F(VibratoPageTest, TheViewBoxEnablesItsRowsAndNeedsOneCurve)
{
    // With both curves off and the view hidden, one click on the view box has to turn a curve on
    // as well, and rate is the one expected.
    vibrato().showRate = false;
    vibrato().showExtent = false;
    options().windowLayout.setVibratoViewVisible(false);
    Page& p = makePage();
    EXPECT_FALSE(p.m_displayVibratoView->isChecked());
    EXPECT_FALSE(p.m_showRate->isEnabled());
    EXPECT_FALSE(p.m_rateFrom->isEnabled());
    // Mean pitch, the numeric mean interval and the reset button do not depend on the view being
    // shown.
    EXPECT_TRUE(p.m_showMeanPitch->isEnabled());
    EXPECT_TRUE(p.m_meanInterval->isEnabled());
    EXPECT_TRUE(p.m_defaultSettingsButton->isEnabled());
    p.m_displayVibratoView->click();
    EXPECT_TRUE(p.m_showRate->isChecked());
    EXPECT_TRUE(p.m_extentTo->isEnabled());
    EXPECT_TRUE(p.isModified());
    p.OnOK();
    EXPECT_NE(options().windowLayout.windowVisibility & Options::WindowLayout::VibratoViewBit, 0u);
    EXPECT_TRUE(vibrato().showRate);
}

TEST_F(VibratoPageTest, AnApplyKeepsTheStoredViewFlags)
{
    options().analyzerDisplayType().showMeanPitchLine = true;
    Page& p = makePage();
    EXPECT_TRUE(p.m_displayVibratoView->isChecked());
    typeInto(p.m_peakThreshold, "6");
    p.OnOK();
    EXPECT_NE(options().windowLayout.windowVisibility & Options::WindowLayout::VibratoViewBit, 0u);
    EXPECT_TRUE(options().analyzerDisplayType().showMeanPitchLine);
}

// No OnOK is called, so the options must change in the click itself.
TEST_F(VibratoPageTest, RateAndExtentBoxesActAtOnce)
{
    Page& p = makePage();
    p.m_showRate->click();
    EXPECT_FALSE(vibrato().showRate);
    EXPECT_TRUE(p.isModified());
    p.m_showExtent->click();
    EXPECT_FALSE(vibrato().showExtent);
    // Neither curve: the view's bit follows.
    EXPECT_EQ(options().windowLayout.windowVisibility & Options::WindowLayout::VibratoViewBit, 0u);
    EXPECT_FALSE(p.m_displayVibratoView->isChecked());
}

TEST_F(VibratoPageTest, ResetRestoresTheNumbersAndKeepsTheBoxes)
{
    vibrato().meanInterval = 0.5;
    options().analyzerData.vibratoTimeResolution = 40.0;
    Page& p = makePage();
    p.m_showExtent->click();
    // Reset writes the options without OnOK and refreshes the editor, where the stored 0.2 appears
    // as 200. The extent box switched off just before must stay off.
    p.m_defaultSettingsButton->click();
    EXPECT_DOUBLE_EQ(vibrato().meanInterval, 0.2);
    EXPECT_DOUBLE_EQ(options().analyzerData.vibratoTimeResolution, 100.0);
    EXPECT_DOUBLE_EQ(p.m_meanInterval->spinBox()->value(), 200.0);
    EXPECT_FALSE(p.m_showExtent->isChecked());
    EXPECT_TRUE(p.isModified());
}

TEST_F(VibratoPageTest, FillingMarksNothing)
{
    Page& p = makePage();
    // The option changes behind the page's back, so it has to be read again and the controls
    // refilled; setting a control from code must not count as a user's edit.
    vibrato().maxMeanStep = 50.0;
    p.readOptions();
    p.fillControls();
    EXPECT_DOUBLE_EQ(p.m_maxMeanStep->spinBox()->value(), 50.0);
    EXPECT_FALSE(p.isModified());
}

TEST_F(VibratoPageTest, TheAnalyzerViewPageKeepsItHidden)
{
    AnalyzerViewSettingsParent parent;
    ASSERT_NE(parent.vibratoPage(), nullptr);
    ASSERT_EQ(parent.tabCount(), 2);
    for (int i = 0; i < parent.tabCount(); ++i)
        EXPECT_NE(parent.tabWidget(i), parent.vibratoPage());
    // A child of a window that is not shown reports itself invisible anyway, so the checks below
    // mean something only after this call.
    parent.show();
    for (int i = 0; i < parent.tabCount(); ++i) {
        parent.setCurrentTab(i);
        EXPECT_FALSE(parent.vibratoPage()->isVisible());
    }
}

} // namespace
