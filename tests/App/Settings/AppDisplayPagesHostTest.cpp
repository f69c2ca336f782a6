// The display pages' host in the program: the pages edit the active document's note sliders, run
// the main window's label commands and pick colour maps from the program's list.
#include "App/Settings/AppDisplayPagesHost.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"
#include "Dialogs/Options/Egg/EggSettingsDialog.h"
#include "Dialogs/Options/Sliders/SliderOptionsDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Commands/SliderDataCommandTarget.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"
#include "Window/ProgramWindowFixture.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

// Builds the display pages and their colour map combo against the real window and checks that
// edits land in the active document's sliders or in the engine's options. The pages find their
// host, the colour maps and the slider commands through process-wide objects, so the fixture
// installs these before a test and puts them back afterwards. Tests that need a document call
// start() first and then open a generated tone.
class AppDisplayPagesHostTest : public ProgramWindowFixture {
protected:
    AppDisplayPagesHostTest()
        : ProgramWindowFixture(Sliders::Program)
    {
        for (const char* name : { "Blue", "Green", "Red" }) {
            std::string entry = name;
            ColorMapTable::instance().addSchema(entry, ColorGradientModel(true), true);
        }
        // The current map is one that the tests never pick, so a combo that followed the table
        // instead of its own choice would show the wrong name.
        ColorMapTable::instance().setCurrentName("Green");
        DisplayPagesHost::install(&host);
        // The program's slider commands, as the application object installs them.
        SliderCommandTarget::install(&SliderDataCommandTarget::instance());
    }
    ~AppDisplayPagesHostTest() override
    {
        // The body of the destructor runs before the members are destroyed, so the installed
        // pointer to host is gone before host itself is.
        SliderCommandTarget::install(nullptr);
        DisplayPagesHost::install(nullptr);
        // Assigning through the base reference puts back only the ColorMapManager part of the
        // shared table, which is the part that m_savedMaps copied.
        static_cast<ColorMapManager&>(ColorMapTable::instance()) = m_savedMaps;
    }

    // Returns null when the document does not open or when its sliders are not a SliderData, so
    // callers assert on the result before using it.
    SliderData* openToneWithSliders()
    {
        const auto file = temp.file("tone.wav");
        ProgramWindowTest::writeTone(file);
        SessionHandle* session = openDocument(file);
        return session ? dynamic_cast<SliderData*>(session->document().sliders()) : nullptr;
    }

    // Initialised before the constructor body adds Blue, Green and Red, so the copy holds the
    // table as it was before the test.
    ColorMapManager m_savedMaps { ColorMapTable::instance() };
    AppDisplayPagesHost host { [this] { return window.get(); } };
};

TEST_F(AppDisplayPagesHostTest, ThePagesEditTheActiveDocumentsSliders)
{
    start();
    SliderData* own = host.activeSliderData();
    ASSERT_NE(own, nullptr);
    // Without a window's document the pages edit the engine's own sliders.
    AppDisplayPagesHost withoutWindow { [] { return nullptr; } };
    EXPECT_EQ(withoutWindow.activeSliderData(), EngineDefaultSliders::current());
    SliderData* sliders = openToneWithSliders();
    ASSERT_NE(sliders, nullptr);
    EXPECT_EQ(host.activeSliderData(), sliders);
    EXPECT_NE(sliders, own);

    // Starting from true makes the cleared check box a real change, which OnOK has to carry into
    // this document's options.
    sliders->options.showSliders = true;
    SliderOptionsDialog page(nullptr);
    page.m_showSliders->setChecked(false);
    page.OnOK();
    EXPECT_FALSE(sliders->options.showSliders);
}

TEST_F(AppDisplayPagesHostTest, TheLabelCommandsFlipTheActiveDocumentsLabels)
{
    start();
    SliderData* sliders = openToneWithSliders();
    ASSERT_NE(sliders, nullptr);
    // Each row ties a command to the option it flips and to the host's getter for that option, so
    // one loop can check that all three agree.
    const struct {
        int command;
        bool SliderData::LabelOptions::*field;
        bool (AppDisplayPagesHost::*shown)() const;
    } cases[] = {
        { DisplayPagesHost::kShowNoteNameCommand, &SliderData::LabelOptions::showNoteName,
            &AppDisplayPagesHost::sliderLabelsShowNoteName },
        { DisplayPagesHost::kShowFrequencyCommand, &SliderData::LabelOptions::showFrequency,
            &AppDisplayPagesHost::sliderLabelsShowFrequency },
    };
    for (const auto& c : cases) {
        // The starting value is read rather than assumed, so the check holds whichever way the
        // label is set at first.
        const bool before = sliders->options.*c.field;
        EXPECT_EQ((host.*c.shown)(), before) << c.command;
        host.triggerCommand(c.command);
        EXPECT_EQ(sliders->options.*c.field, !before) << c.command;
        EXPECT_EQ((host.*c.shown)(), !before) << c.command;
    }
}

TEST_F(AppDisplayPagesHostTest, AColourMapChoiceListsTheProgramsMapsAndReportsOnlyTheUsersPick)
{
    std::unique_ptr<ColourMapChoice> choice = host.makeColourMapChoice(nullptr);
    // The choice is made without a parent widget, so this pointer deletes its widget. Being
    // declared after choice, it is destroyed first.
    std::unique_ptr<QWidget> owner(choice->widget());
    auto* combo = qobject_cast<ColorSchemeCombo*>(choice->widget());
    ASSERT_NE(combo, nullptr);
    // findText gives -1 when nothing matches, and setting that index below would clear the combo
    // instead of picking Red.
    ASSERT_NE(combo->findText(QStringLiteral("Red"), Qt::MatchEndsWith), -1);
    int reports = 0;
    // Set before the first setCurrentName, so that a report caused by code rather than by a pick
    // would be counted.
    choice->changed = [&] { ++reports; };

    choice->setCurrentName("Blue");
    EXPECT_EQ(choice->currentName(), "Blue");
    EXPECT_TRUE(combo->currentText().endsWith(QStringLiteral("Blue")));
    EXPECT_EQ(reports, 0);

    // Changing the combo's index stands in for the user's pick. It must report exactly once and
    // update the name.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Red"), Qt::MatchEndsWith));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(choice->currentName(), "Red");

    // A stored map the list lacks is kept, not replaced by the shown one.
    choice->setCurrentName("Gone");
    EXPECT_EQ(choice->currentName(), "Gone");
    EXPECT_EQ(reports, 1);
}

TEST_F(AppDisplayPagesHostTest, TheEggPageStoresTheMapPickedInItsCombo)
{
    Options::EggDisplaySettings& egg = AppEngine::current()->getOptions().eggDisplaySettings;
    // Set before the page is built, because the page's combo is expected to show Blue from the
    // start.
    egg.EggColorMap2 = "Blue";
    EggSettingsDialog page;
    page.setLiveApply(true);
    auto* combo = qobject_cast<ColorSchemeCombo*>(page.eggColourMap().widget());
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->currentText().endsWith(QStringLiteral("Blue")));
    combo->setCurrentIndex(combo->findText(QStringLiteral("Red"), Qt::MatchEndsWith));
    EXPECT_TRUE(page.isModified());
    page.OnOK();
    EXPECT_EQ(egg.EggColorMap2, "Red");
}

} // namespace
