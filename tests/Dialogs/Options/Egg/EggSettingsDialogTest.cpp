/*
 * Drives the egg settings page over a live engine, from stored options to controls and back. The
 * boxes and view switches are written by OnOK, whereas the criterion level and the reset button
 * reach the options at once. Loading matters as much as storing, because OnOK must not damage
 * settings the user never touched. The last test looks at the tabbed parent, which owns such a
 * page but does not offer it as a tab.
 */
#include "Dialogs/Options/Egg/EggSettingsDialog.h"

#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Display/ColourMapChoice.h"
#include "Dialogs/Options/Tabs/AnalyzerViewSettingsParent.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = EggSettingsDialog;
using Egg = Options::EggDisplaySettings;

// Several stored values differ on purpose from what a reset gives, such as a criterion level of
// 0.3 against 0.5 and a smoothing radius of 2.0 against 1.5. A page that showed defaults instead
// of the stored values would be caught.
class EggPageTest : public LivePageTest<Page> {
protected:
    EggPageTest()
    {
        Egg& egg = options().eggDisplaySettings;
        egg.eggHistoryShowCQ = true;
        egg.eggHistoryShowMin = false;
        egg.displayShortTermAudio = true;
        egg.invertDisplayEGG = true;
        egg.eggAudioDelay = 2.5;
        egg.EggColorMap2 = "Grey";
        egg.DEggColorMap = "Sinebow";
        options().tqOptions.criterionLevel = 0.3;
        options().tqOptions.useDEGGPeaks = false;
        options().tqOptions.smoothingRadius = 2.0;
        options().windowLayout.setEggHistoryVisible(true);
        options().windowLayout.setShortTermViewsVisible(false);
    }
};

// One unrelated box is clicked and the page applied. Any control that was not loaded properly
// would then write its own value over the stored one.
TEST_F(EggPageTest, AnApplyKeepsTheStoredValuesOfUntouchedControls)
{
    Page& p = makePage();
    p.m_eggOnTop->click();
    p.OnOK();
    const Egg& egg = options().eggDisplaySettings;
    EXPECT_TRUE(egg.eggHistoryShowCQ);
    EXPECT_FALSE(egg.eggHistoryShowMin);
    EXPECT_TRUE(egg.displayShortTermAudio);
    EXPECT_TRUE(egg.invertDisplayEGG);
    EXPECT_DOUBLE_EQ(egg.eggAudioDelay, 2.5);
    EXPECT_EQ(egg.EggColorMap2, "Grey");
    EXPECT_EQ(egg.DEggColorMap, "Sinebow");
    EXPECT_DOUBLE_EQ(options().tqOptions.criterionLevel, 0.3);
    EXPECT_FALSE(options().tqOptions.useDEGGPeaks);
    EXPECT_DOUBLE_EQ(options().tqOptions.smoothingRadius, 2.0);
    // The visibility settings share one integer, so they are checked bit by bit: the history stays
    // on and the short-term view stays off.
    EXPECT_NE(options().windowLayout.windowVisibility & Options::WindowLayout::EggHistoryBit, 0u);
    EXPECT_EQ(options().windowLayout.windowVisibility & Options::WindowLayout::ShortTermEggBit, 0u);
}

TEST_F(EggPageTest, EachBoxIsStoredOnOK)
{
    const struct {
        const char* name;
        QCheckBox* Page::*box;
        bool Egg::*field;
    } cases[] = {
        { "eggHistoryShowWavegram", &Page::m_eggHistoryWavegram, &Egg::eggHistoryShowWavegram },
        { "eggHistoryShowDEggWavegram", &Page::m_eggHistoryDEGGWavegram, &Egg::eggHistoryShowDEggWavegram },
        { "eggHistoryShowCQ", &Page::m_eggHistoryCQ, &Egg::eggHistoryShowCQ },
        { "eggHistoryShowMax", &Page::m_eggHistoryDEGGMax, &Egg::eggHistoryShowMax },
        { "eggHistoryShowMin", &Page::m_eggHistoryDEGGMin, &Egg::eggHistoryShowMin },
        { "displayShortTermAudio", &Page::m_shortTermAudio, &Egg::displayShortTermAudio },
        { "displayShortTermDAudio", &Page::m_shortTermAudioDerivative, &Egg::displayShortTermDAudio },
        { "displayShortTermEgg", &Page::m_shortTermEGG, &Egg::displayShortTermEgg },
        { "displayShortTermDEgg", &Page::m_shortTermDEGG, &Egg::displayShortTermDEgg },
        { "shortTermEggOnTop", &Page::m_eggOnTop, &Egg::shortTermEggOnTop },
    };
    // The options outlive each page, so boxes stored by earlier cases stay changed while later
    // ones run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page& p = makePage();
        const bool before = options().eggDisplaySettings.*c.field;
        // Shows that the box was loaded from the option; without this a reversed box could go
        // unnoticed.
        EXPECT_EQ((p.*c.box)->isChecked(), before);
        (p.*c.box)->click();
        EXPECT_TRUE(p.isModified());
        p.OnOK();
        EXPECT_EQ(options().eggDisplaySettings.*c.field, !before);
    }
}

// The fixture starts with the history on and the short-term views off, so both clicks reverse a
// state. The second box stands for two bits, audio and egg, and must set them together.
TEST_F(EggPageTest, TheViewBoxesSetTheirBits)
{
    Page& p = makePage();
    p.m_CQHistoryButton->click();
    p.m_shortTermAudioEggButton->click();
    p.OnOK();
    const uint32_t bits = options().windowLayout.windowVisibility;
    EXPECT_EQ(bits & Options::WindowLayout::EggHistoryBit, 0u);
    EXPECT_NE(bits & Options::WindowLayout::ShortTermAudioBit, 0u);
    EXPECT_NE(bits & Options::WindowLayout::ShortTermEggBit, 0u);
}

// The editor works in percent and the option holds a fraction: 0.3 is shown as 30, and typing 50
// stores 0.5. Return is enough; OnOK is not called.
TEST_F(EggPageTest, TheCriterionLevelIsStoredAsAFractionAtOnce)
{
    Page& p = makePage();
    p.show();
    NumericEditSpinBox* spin = p.m_criterionLevelWidget->spinBox();
    EXPECT_DOUBLE_EQ(spin->value(), 30.0);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "50");
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(options().tqOptions.criterionLevel, 0.5);
}

// Reset writes the criterion level straight to the options and refreshes the controls, yet it also
// leaves the page modified. The chosen colour map is not part of the reset, so it stays at the
// fixture's "Grey".
TEST_F(EggPageTest, ResetShowsTheDefaults)
{
    Page& p = makePage();
    p.m_defaultSettingsButton->click();
    EXPECT_DOUBLE_EQ(options().tqOptions.criterionLevel, 0.5);
    EXPECT_DOUBLE_EQ(p.m_criterionLevelWidget->spinBox()->value(), 50.0);
    EXPECT_DOUBLE_EQ(p.m_smoothingRadius->spinBox()->value(), 1.5);
    EXPECT_TRUE(p.m_usedEGGPeaks->isChecked());
    EXPECT_TRUE(p.isModified());
    EXPECT_EQ(p.eggColourMap().currentName(), "Grey");
}

TEST_F(EggPageTest, TheAnalyzerViewPageKeepsItHidden)
{
    AnalyzerViewSettingsParent parent;
    ASSERT_NE(parent.eggPage(), nullptr);
    ASSERT_EQ(parent.tabCount(), 2);
    for (int i = 0; i < parent.tabCount(); ++i)
        EXPECT_NE(parent.tabWidget(i), parent.eggPage());
    // A child of a hidden window is never visible, so the checks below mean something only once
    // the parent is shown.
    parent.show();
    for (int i = 0; i < parent.tabCount(); ++i) {
        // Goes through each tab, since changing tabs could otherwise bring the page into view.
        parent.setCurrentTab(i);
        EXPECT_FALSE(parent.eggPage()->isVisible());
    }
}

} // namespace
