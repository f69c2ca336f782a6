/*
 * Checks how the spectrogram peaks page moves values between its controls and the engine's
 * options. The fixture stores known values first, and makePage then builds a page that shows them.
 * Edits stay in the page until OnOK, which writes them only if the page is modified; a change
 * notice goes the other way and refills the controls. The last test looks at the page inside its
 * parent, where it exists but is never shown.
 */
#include "Dialogs/Options/Peaks/SpectrogramPeaksSettings.h"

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
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PeaksPageTest : public LivePageTest<SpectrogramPeaksSettings> {
protected:
    PeaksPageTest()
    {
        // These values differ from the ones typed in the tests, so a control that was not stored
        // shows up as a failure. The display flag starts off, so one click switches it on.
        Options::AnalyzerData& data = options().analyzerData;
        data.numSpectrogramPeaks = 2;
        data.minPeakIntensity = -60.0;
        data.minPeakFrequency = 50.0;
        data.maxPeakFrequency = 5000.0;
        options().analyzerDisplayType().displaySpectrogramPeaks = false;
    }
};

TEST_F(PeaksPageTest, OnOKStoresEachControl)
{
    SpectrogramPeaksSettings& p = makePage();
    p.show();
    EXPECT_DOUBLE_EQ(p.m_maxFrequency->spinBox()->value(), 5000.0);
    p.m_displaySpectrogramPeaks->click();
    typeInto(p.m_numPeaks, "7");
    typeInto(p.m_minIntensity, "-45");
    typeInto(p.m_minFrequency, "80");
    typeInto(p.m_maxFrequency, "3000");
    // Nothing is stored before the apply.
    EXPECT_EQ(options().analyzerData.numSpectrogramPeaks, 2);
    p.OnOK();
    EXPECT_TRUE(options().analyzerDisplayType().displaySpectrogramPeaks);
    EXPECT_EQ(options().analyzerData.numSpectrogramPeaks, 7);
    EXPECT_DOUBLE_EQ(options().analyzerData.minPeakIntensity, -45.0);
    EXPECT_DOUBLE_EQ(options().analyzerData.minPeakFrequency, 80.0);
    EXPECT_DOUBLE_EQ(options().analyzerData.maxPeakFrequency, 3000.0);
    EXPECT_FALSE(p.isModified());
}

TEST_F(PeaksPageTest, AnUnmodifiedPageWritesNothing)
{
    SpectrogramPeaksSettings& p = makePage();
    // The page was filled with 2 and is not told about the 9. If OnOK wrote without looking at the
    // modified flag, it would put the 2 back.
    options().analyzerData.numSpectrogramPeaks = 9;
    p.OnOK();
    EXPECT_EQ(options().analyzerData.numSpectrogramPeaks, 9);
}

TEST_F(PeaksPageTest, ChangesElsewhereShowWithoutAnEdit)
{
    SpectrogramPeaksSettings& p = makePage();
    options().analyzerData.numSpectrogramPeaks = 5;
    options().analyzerDisplayType().displaySpectrogramPeaks = true;
    // The fields above were set directly, so it is this notice that makes the page read them.
    options().notifyOptionsChanged(nullptr);
    EXPECT_DOUBLE_EQ(p.m_numPeaks->spinBox()->value(), 5.0);
    EXPECT_TRUE(p.m_displaySpectrogramPeaks->isChecked());
    EXPECT_FALSE(p.isModified());
}

TEST_F(PeaksPageTest, TheAnalyzerViewPageKeepsItHidden)
{
    AnalyzerViewSettingsParent parent;
    ASSERT_NE(parent.peaksPage(), nullptr);
    // The peaks page exists but is not one of the two tabs, so code that holds on to it keeps
    // working although no tab leads to it.
    ASSERT_EQ(parent.tabCount(), 2);
    for (int i = 0; i < parent.tabCount(); ++i)
        EXPECT_NE(parent.tabWidget(i), parent.peaksPage());
    parent.show();
    // Selecting each tab in turn shows that no choice of tab brings the page into view.
    for (int i = 0; i < parent.tabCount(); ++i) {
        parent.setCurrentTab(i);
        EXPECT_FALSE(parent.peaksPage()->isVisible());
    }
}

} // namespace
