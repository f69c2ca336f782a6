/*
 * These tests run the colour map dialog against a real engine and check when edits stay in the
 * dialog and when they reach the program. The fixture sets up a built-in map and two editable
 * ones, puts known values into the options and counts each published change. Edits go to the
 * dialog's own list of maps; OnOK() or the delayed live apply then copies them to the program's
 * map table and options, while OnCancel() drops them. Since the tables are shared by the whole
 * process, the fixture and some tests put them back.
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"

#include "Core/Listeners/CustomUIListenerList.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeLinkedColors.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeSettingsPage.h"
#include "Dialogs/Customize/ColourMaps/CustomizeLinkedColorsCtrl.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Profiles/FontTable.h"
#include "Profiles/SchemaComboRoles.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include "GuiInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

namespace {

using Slider = ColorGradientModel::Slider;

// Builds a map from position and colour pairs, with red in the low byte of each word. A built-in
// map is both read-only and marked as default, which is what makes the dialog edit a copy of it.
ColorGradientModel map(std::initializer_list<std::pair<float, uint32_t>> points, bool builtIn = false)
{
    ColorGradientModel model(false);
    for (const auto& [position, word] : points)
        model.sliders().push_back(Slider(position, word));
    model.readOnly = builtIn;
    model.isDefault = builtIn;
    return model;
}

class ColorSchemeDialogTest : public ::testing::Test {
protected:
    ColorSchemeDialogTest()
    {
        // Comes first, since options() reads from the engine. The maps and options below must in
        // turn be in place before the dialog is created, as it starts from them.
        engine.createImplementation(nullptr, nullptr);
        ColorMapTable& table = ColorMapTable::instance();
        table = ColorMapTable();
        add("Standard", map({ { 0.0f, 0x000000 }, { 0.5f, 0x00FF00 }, { 1.0f, 0xFFFFFF } }, true));
        add("Alpha", map({ { 0.0f, 0x0000FF }, { 1.0f, 0xFF0000 } }));
        add("Beta", map({ { 0.0f, 0x00FF00 }, { 1.0f, 0x0000FF } }));
        table.setCurrentName("Standard");
        Options::KalventGraphOptions& o = options();
        o.colorGradient() = table.schemas().at("Standard");
        o.analyzerData.colorMapTop = -20.0;
        o.analyzerData.colorMapRange = 60.0;
        o.analyzerData.spectrumExtraRange = 20.0;
        o.analyzerDisplayType().useSpectrogramShadeEffect = false;
        o.activeColorSchemeTab = 0;
        // Each call stands for one change handed to the program. The function refers to this
        // fixture, so the destructor has to remove it.
        CustomizeUIChanges::installNotifier([this] { ++published; });
        page = std::make_unique<ColorSchemeDialog>();
        // As the settings window does; edits only count as changes with it.
        page->setLiveApply(true);
        page->resize(700, 420);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        // Painting the editor lays out its markers; without it the first press would find nothing
        // to hit.
        editor()->grab();
    }
    ~ColorSchemeDialogTest() override
    {
        // The dialog goes first, while the engine, the notifier and the map table it may still use
        // are in place.
        page.reset();
        CustomizeUIChanges::installNotifier({});
        ColorMapTable::instance() = ColorMapTable();
    }

    static void add(std::string name, const ColorGradientModel& model)
    {
        ColorMapTable::instance().addSchema(name, model, false);
        // schemas() gives read-only access, so the cast reaches the stored map and sets its flags
        // directly. The tests thus do not depend on what addSchema() does with them.
        ColorGradientModel& stored
            = const_cast<ColorGradientModel&>(ColorMapTable::instance().schemas().at(name));
        stored.readOnly = model.readOnly;
        stored.isDefault = model.isDefault;
    }
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    ColorGradientEditor* editor() { return page->m_colorGradientEditor; }
    ColorSchemeSettingsPage* settings() { return page->m_settingsTab; }
    void choose(const char* name)
    {
        // Looks the entry up by its stored name instead of its shown text. An unknown name gives
        // index -1, which would clear the selection.
        page->schemeList->setCurrentIndex(
            page->schemeList->findData(QString::fromLatin1(name), SchemaComboRoles::EntryName));
    }
    QPoint markerAt(double position)
    {
        return QPoint(editor()->barRect().center().x(), int(editor()->rowOfPosition(position)));
    }

    // Declared before the dialog, so it is also destroyed after it.
    AppEngine engine { false, true };
    std::unique_ptr<ColorSchemeDialog> page;
    int published = 0;
};

TEST_F(ColorSchemeDialogTest, DraggingAPointOfABuiltInMapEditsANumberedCopy)
{
    EXPECT_FALSE(page->isModified());
    const QPoint start = markerAt(0.5);
    GuiInput::press(editor(), start);
    // The first move of 8 rows already starts the drag and brings about the copy. The other four
    // must carry on with the copy's point, up to 40 rows from the start.
    for (int step = 1; step <= 5; ++step)
        GuiInput::move(editor(), start - QPoint(0, 8 * step));
    GuiInput::release(editor(), start - QPoint(0, 40));

    const ColorMapManager& list = page->manager();
    EXPECT_EQ(list.currentName(), "Standard1");
    EXPECT_EQ(page->schemeList->currentData(SchemaComboRoles::EntryName).toString(), "Standard1");
    // The whole drag moved the copy's point; the built-in map is untouched.
    const double expected = editor()->positionOfRow(start.y() - 40);
    const auto& copy = list.schemas().at("Standard1").sliders();
    // The second point is the dragged one; it must match the row of the last move, not that of the
    // move which made the copy.
    EXPECT_NEAR(std::next(copy.begin())->position, expected, 1e-6);
    EXPECT_FALSE(list.schemas().at("Standard1").readOnly);
    EXPECT_EQ(std::next(list.schemas().at("Standard").sliders().begin())->position, 0.5f);
    EXPECT_TRUE(page->isModified());
    // Nothing reaches the program before OnOK.
    EXPECT_FALSE(ColorMapTable::instance().schemas().contains("Standard1"));
    EXPECT_EQ(published, 0);

    // One call makes the copy the program's current map, writes it to the options and publishes
    // exactly once. After that nothing is left to apply.
    page->OnOK();
    EXPECT_EQ(ColorMapTable::instance().currentName(), "Standard1");
    EXPECT_NEAR(std::next(options().colorGradient().sliders().begin())->position, expected, 1e-6);
    EXPECT_EQ(published, 1);
    EXPECT_FALSE(page->isModified());
}

TEST_F(ColorSchemeDialogTest, LiveApplyPutsAnEditInForceAfterTheApplyDelay)
{
    choose("Alpha");
    settings()->m_reverseOrderButton->click();
    // The click alone publishes nothing, because the edit waits for the apply delay.
    EXPECT_EQ(published, 0);
    // Returns as soon as the change is published; the 3 seconds are only an upper limit.
    ASSERT_TRUE(QTest::qWaitFor([this] { return published > 0; }, 3000));
    EXPECT_EQ(ColorMapTable::instance().currentName(), "Alpha");
    const auto& live = options().colorGradient().sliders();
    // Alpha began with red, 0x0000FF, at position 0. After the reversal its former top colour,
    // blue, comes first.
    EXPECT_EQ(colorWordFromRgbF(live.front().red, live.front().green, live.front().blue), 0xFF0000u);
    EXPECT_FALSE(page->isModified());
}

TEST_F(ColorSchemeDialogTest, ReadOnlyBoxFollowsTheEntry)
{
    // The built-in map is current at the start: its box is ticked but cannot be changed, and the
    // map cannot be deleted.
    EXPECT_FALSE(page->isReadOnlyCheckBox->isEnabled());
    EXPECT_TRUE(page->isReadOnlyCheckBox->isChecked());
    EXPECT_FALSE(page->deleteSchemeButton->isEnabled());

    choose("Alpha");
    EXPECT_TRUE(page->isReadOnlyCheckBox->isEnabled());
    EXPECT_FALSE(page->isReadOnlyCheckBox->isChecked());
    EXPECT_TRUE(page->deleteSchemeButton->isEnabled());
    // Ticking the box locks the map itself. It keeps its name, unlike an edit of a built-in map,
    // which moves to a numbered copy.
    page->isReadOnlyCheckBox->click();
    EXPECT_TRUE(page->manager().schemas().at("Alpha").readOnly);
    EXPECT_FALSE(page->deleteSchemeButton->isEnabled());
    EXPECT_EQ(page->schemeList->currentData(SchemaComboRoles::EntryName).toString(), "Alpha");
}

TEST_F(ColorSchemeDialogTest, TheGeneratorSwitchReplacesControlPoints)
{
    choose("Alpha");
    QCheckBox* useFunction = settings()->m_useFunction;
    EXPECT_TRUE(settings()->m_controlPointsGroup->isEnabled());
    EXPECT_FALSE(settings()->m_generatorControlsWidget->isEnabled());

    // Switching to the generator empties the list of points, and the dialog's own list of maps
    // takes on the change at once.
    useFunction->click();
    ColorGradientModel& model = editor()->model();
    EXPECT_TRUE(model.useGenerator);
    EXPECT_TRUE(model.sliders().empty());
    EXPECT_FALSE(settings()->m_controlPointsGroup->isEnabled());
    EXPECT_TRUE(settings()->m_generatorControlsWidget->isEnabled());
    EXPECT_TRUE(page->manager().schemas().at("Alpha").useGenerator);

    useFunction->click();
    // Switching back samples the generator at 16 evenly spaced positions: 0, 1/15, 2/15 and so on
    // up to 1.
    ASSERT_EQ(model.sliders().size(), 16u);
    int i = 0;
    for (const Slider& s : model.sliders())
        EXPECT_NEAR(s.position, i++ / 15.0, 1e-6);
    // The points carry the generated colours, not the map's former blue and red.
    ColorGradientModel generated(model);
    // The copy is switched back to the generator to get a reference colour for position 0, while
    // the edited map stays as it is. The mask leaves only the three colour bytes to compare.
    generated.useGenerator = true;
    ColorGradientTable table(4096, 0);
    generated.fillTable(table, 0, 0.0f);
    EXPECT_EQ(colorWordFromRgbF(
                  model.sliders().front().red, model.sliders().front().green, model.sliders().front().blue),
        table.entries.front() & 0xFFFFFF);
    EXPECT_FALSE(model.useGenerator);
    EXPECT_TRUE(settings()->m_controlPointsGroup->isEnabled());
}

TEST_F(ColorSchemeDialogTest, DynamicRangeIsClampedOnOkAndShownAgain)
{
    settings()->m_colorMapTop->setValue(-80.0);
    // Sent by hand, so the dialog hears of the new value whether or not setValue() signals it.
    emit settings()->m_colorMapTop->valueChanged(-80.0);
    EXPECT_EQ(editor()->axisTop(), -80.0);
    EXPECT_TRUE(page->isModified());
    page->OnOK();
    // While editing, the axis follows the typed -80. OnOK() limits it to -50 and writes that value
    // back to the spin box and the axis, so the display agrees with the options.
    EXPECT_EQ(options().analyzerData.colorMapTop, -50.0);
    EXPECT_EQ(settings()->m_colorMapTop->spinBox()->value(), -50.0);
    EXPECT_EQ(editor()->axisTop(), -50.0);
}

TEST_F(ColorSchemeDialogTest, CancelKeepsTheProgramsMapsButNotTheReliefSwitch)
{
    choose("Alpha");
    settings()->m_spaceEvenlyButton->click();
    settings()->m_reverseOrderButton->click();
    settings()->m_spectrogramShadeEffect->click();
    // The relief switch writes straight to the program's options, so there is nothing for
    // OnCancel() to take back.
    EXPECT_TRUE(options().analyzerDisplayType().useSpectrogramShadeEffect);
    page->setCurrentTab(1);
    // The map edits are still waiting for the apply delay at this point, and the zero count below
    // shows that they are dropped.
    page->OnCancel();
    // Destroyed before the checks, so that anything the dialog writes while closing is covered
    // too. The reset in the fixture's destructor then finds an empty pointer and does nothing.
    page.reset();
    EXPECT_EQ(ColorMapTable::instance().currentName(), "Standard");
    const auto& alpha = ColorMapTable::instance().schemas().at("Alpha").sliders();
    EXPECT_EQ(colorWordFromRgbF(alpha.front().red, alpha.front().green, alpha.front().blue), 0x0000FFu);
    // Three points mean that the options still hold the Standard map, since Alpha has two.
    EXPECT_EQ(options().colorGradient().sliders().size(), 3u);
    EXPECT_TRUE(options().analyzerDisplayType().useSpectrogramShadeEffect);
    EXPECT_EQ(options().activeColorSchemeTab, 1);
    EXPECT_EQ(published, 0);
}

TEST_F(ColorSchemeDialogTest, DeletingAsksAndSelectsANeighbour)
{
    struct Case {
        const char* deleted;
        const char* next;
    };
    // "Alpha" is first by name: the next one follows; any other gives the one before it.
    for (const Case c : { Case { "Beta", "Alpha" }, Case { "Alpha", "Standard" } }) {
        SCOPED_TRACE(c.deleted);
        choose(c.deleted);
        QString question;
        // Set up before the click, as the question must be answered before the deletion can be
        // checked.
        GuiInput::whenShown<QMessageBox>([&](QMessageBox* box) {
            question = box->windowTitle() + ": " + box->text();
            box->button(QMessageBox::Yes)->click();
        });
        page->deleteSchemeButton->click();
        EXPECT_EQ(question, QStringLiteral("Confirm Deletion: Delete \"%1\"?").arg(c.deleted));
        EXPECT_FALSE(page->manager().schemas().contains(c.deleted));
        EXPECT_EQ(page->manager().currentName(), c.next);
        EXPECT_EQ(page->schemeList->currentData(SchemaComboRoles::EntryName).toString(), c.next);
    }
}

TEST_F(ColorSchemeDialogTest, LinkedColoursBecomeSetForEveryShownEntryAndApplyOnOk)
{
    CustomizeLinkedColorsCtrl* grid = page->linkedColorsControl();
    // Entries of groups left out of editors have no row, whatever their own flag.
    for (int hidden :
        { int(ColorTable::MeanPitchLine), int(ColorTable::FileMarkerText), int(ColorTable::VibratoRateLine),
            int(ColorTable::EggAndAudioLine), int(ColorTable::CqHistoryLine) })
        EXPECT_EQ(grid->colorProperty(hidden), nullptr) << hidden;
    QtVariantProperty* background = grid->colorProperty(ColorTable::Background);
    ASSERT_NE(background, nullptr);
    // The map has no linked colour of its own yet, so the grid shows the program's colour. The
    // mask drops the top byte, which a QColor word does not carry here.
    EXPECT_EQ(colorToBgr(grid->manager()->value(background).value<QColor>()),
        ColorTable::getColorRgb(ColorTable::Background) & 0xFFFFFFu);
    EXPECT_FALSE(editor()->model().linkedColors.isSet(ColorTable::Background));

    // The current map is built in, so this edit goes to the copy "Standard1" as well.
    grid->manager()->setValue(background, QColor(10, 20, 30));
    const ColorTable::ColorTableInstance& linked = page->manager().schemas().at("Standard1").linkedColors;
    // Red 10, green 20 and blue 30 are 0x0A, 0x14 and 0x1E; with red in the low byte they make
    // 0x1E140A.
    EXPECT_EQ(linked.color(ColorTable::Background), 0x1E140Au);
    // Only the background was edited, yet another shown entry is now set too. An entry without a
    // row stays unset.
    EXPECT_TRUE(linked.isSet(ColorTable::ScaleBackground));
    EXPECT_FALSE(linked.isSet(ColorTable::FileMarkerText));

    page->OnOK();
    EXPECT_EQ(ColorTable::getColorRgb(ColorTable::Background) & 0xFFFFFFu, 0x1E140Au);
}

TEST_F(ColorSchemeDialogTest, ACustomisationChangeReachesTheEditorWhileTheLinkedColoursShow)
{
    FontTable::FontTableInstance& fonts = FontTable::FontTableInstance::getInstance();
    // Kept as a copy, because the font and colour tables belong to the whole process and are put
    // back at the end.
    const FontData scalesBefore = fonts.fonts[FontTable::Scales];
    ColorTable::ColorTableInstance& colours = ColorTable::instance();
    const uint32_t backgroundBefore = colours.color(ColorTable::Background);
    CustomizeLinkedColorsCtrl* grid = page->linkedColorsControl();
    QtVariantProperty* background = grid->colorProperty(ColorTable::Background);
    ASSERT_NE(background, nullptr);
    const auto shownBackground
        = [&] { return colorToBgr(grid->manager()->value(background).value<QColor>()); };
    // A larger scale font and another background, as a customisation page puts them in force.
    const auto customise = [&](int points, uint32_t colour) {
        FontTable::FontTableInstance::setFontSize(fonts, FontTable::Scales, points);
        colours.setColor(ColorTable::Background, colour);
        // Listeners are told only after both tables hold the new values. Processing events then
        // lets any queued update run before the checks.
        CustomUIListenerList::notifyCurrent();
        QCoreApplication::processEvents();
    };

    // On the settings tab the editor and the grid stay as they are.
    page->m_tabWidget->setCurrentWidget(page->m_settingsTab);
    QCoreApplication::processEvents();
    const int barLeft = editor()->barRect().left();
    customise(30, 0x102030u);
    EXPECT_EQ(editor()->barRect().left(), barLeft);
    EXPECT_NE(shownBackground(), 0x102030u);

    // With the linked colours shown, the axis labels take the large font (the bar moves right to
    // leave them room) and the grid the new colour.
    page->m_tabWidget->setCurrentWidget(page->m_linkedColorsTab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->m_linkedColorsTab->isVisible());
    // Size and colour both differ from the first call, so the checks cannot pass on values left
    // over from it.
    customise(32, 0x405060u);
    EXPECT_GT(editor()->barRect().left(), barLeft);
    EXPECT_EQ(shownBackground(), 0x405060u);

    fonts.fonts[FontTable::Scales] = scalesBefore;
    colours.setColor(ColorTable::Background, backgroundBefore);
    // Restoring the tables alone does not move the bar; the editor has to be told. The bar
    // returning to its first place shows that the old font is in use again.
    CustomUIListenerList::notifyCurrent();
    EXPECT_EQ(editor()->barRect().left(), barLeft);
}

} // namespace
