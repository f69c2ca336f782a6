/*
 * Tests the settings page that manages font and colour schemes: editing, renaming, copying,
 * deleting, protecting and choosing them. The page works on its own scheme list, reached through
 * working(), while the program uses the global manager and the live tables. Edits change the
 * page's list first and reach the program through OnOK or, inside the settings window, after a
 * delay; readOptions carries changes the other way. The fixture counts notifications to show when
 * the program is told. Modal dialogs are answered by a timer that has to be queued before the
 * click that opens them.
 */
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsDialog.h"

#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Dialogs/Customize/PropertyBrowser/QtColorEditWidget.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "FontsAndColorsFixture.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using FontsAndColorsFixture::kVibratoColor;

// Holds the engine, the strings and the page under test, and puts a known list with the schemes
// Standard and Mine into the global manager. Standard is read-only and current at the start, with
// pitch colour 0x0000FF; Mine is editable and has 0x00FF00.
class FontsPageTest : public ::testing::Test {
protected:
    FontsPageTest()
    {
        engine.createImplementation(nullptr, nullptr);
        FontAndColorSchema::globalManager() = FontsAndColorsFixture::list();
        CustomizeUIChanges::installNotifier([this] { ++notifications; });
        // The live table is not loaded from the test list here, so this value serves both to show
        // that nothing was applied and to restore the pitch colour at the end.
        liveBefore = ColorTable::instance().color(ColorTable::PitchLine);
    }
    ~FontsPageTest() override
    {
        // The page is destroyed while the notifier and the global list it was used with are still
        // there. The notifier is cleared next because it captures this fixture.
        page.reset();
        CustomizeUIChanges::installNotifier({});
        FontAndColorSchema::globalManager() = FontAndColorSchemaManager();
        ColorTable::instance().setColor(ColorTable::PitchLine, liveBefore);
    }
    CustomizeFontsAndColorsDialog& makePage()
    {
        page = std::make_unique<CustomizeFontsAndColorsDialog>();
        page->setLiveApply(true); // as the settings window does
        page->resize(700, 500);
        return *page;
    }
    // Reads through the page, so makePage has to run first; the settings window test never calls
    // it and must not use this.
    FontAndColorSchemaManager& working() { return page->manager(); }
    void editPitchColor(const QColor& color)
    {
        // Setting the property's value takes the same path through the grid as an edit in a row,
        // without opening an editor.
        page->propertyControl()->colorProperty(ColorTable::PitchLine)->setValue(color);
    }
    // Answers the next modal dialog or message box.
    static void answerNext(std::function<void(QWidget*)> answer)
    {
        // The zero timeout fires in the event loop of the dialog that the next click opens. Queued
        // after the click it would come too late, since that click does not return until the
        // dialog closes.
        QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
    }

    AppEngine engine { false, true };
    StringTableQt strings;
    std::unique_ptr<CustomizeFontsAndColorsDialog> page;
    int notifications = 0;
    uint32_t liveBefore = 0;
};

// A colour chosen in the row's own editor and colour dialog, while the
// built-in scheme is current.
TEST_F(FontsPageTest, EditingAReadOnlySchemeMakesACopyThatKeepsTheRowlessEntries)
{
    makePage().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    CustomizeFontsAndColorsCtrl* grid = page->propertyControl();
    QtVariantProperty* pitch = grid->colorProperty(ColorTable::PitchLine);
    QTreeWidget* tree = grid->treeWidget();
    QTreeWidgetItem* row = grid->treeItem(grid->items(pitch).first());
    tree->scrollToItem(row);
    QCoreApplication::processEvents();
    // Clicks 30 pixels into the value column, at the middle of the row, which opens the row's
    // editor. The row is scrolled into view and pending events are handled first, so that the
    // rectangle is up to date.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
        QPoint(tree->columnViewportPosition(1) + 30, tree->visualItemRect(row).center().y()));
    auto* editor = tree->findChild<QtColorEditWidget*>();
    ASSERT_NE(editor, nullptr);
    answerNext([](QWidget* dialog) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(QColor(0x11, 0x22, 0x33));
        colors->accept();
    });
    // Returns after the queued answer has accepted the colour dialog, so the checks below see the
    // finished edit.
    QTest::mouseClick(editor->button(), Qt::LeftButton);

    EXPECT_EQ(working().currentName(), "Standard1");
    EXPECT_EQ(page->schemeListCombo()->currentText(), "Standard1");
    EXPECT_TRUE(page->isModified());
    // The built-in scheme must keep its colour and its protection, while the copy takes the new
    // colour and is neither read-only nor a default.
    const FontAndColorSchema& original = working().schemas().at("Standard");
    EXPECT_EQ(original.colors.color(ColorTable::PitchLine), 0x0000FFu);
    EXPECT_TRUE(original.readOnly);
    const FontAndColorSchema& copy = *working().current();
    EXPECT_EQ(copy.colors.color(ColorTable::PitchLine), 0x332211u);
    EXPECT_FALSE(copy.readOnly);
    EXPECT_FALSE(copy.isDefault);
    // Entries without rows keep the current scheme's values, not the built-in ones.
    EXPECT_EQ(copy.colors.color(ColorTable::VibratoRateLine), kVibratoColor);
    EXPECT_EQ(copy.fonts.fonts[FontTable::Markers].face, FontsAndColorsFixture::kMarkerFace);

    // A second edit goes into the copy.
    editPitchColor(QColor(0x44, 0x55, 0x66));
    // Standard, Mine and Standard1: the copy is editable, so another edit does not create a
    // Standard2.
    EXPECT_EQ(working().schemas().size(), 3u);
    EXPECT_EQ(working().current()->colors.color(ColorTable::PitchLine), 0x665544u);
    // Nothing reached the program before OK.
    EXPECT_EQ(FontAndColorSchema::globalManager().schemas().size(), 2u);
    EXPECT_EQ(notifications, 0);
}

TEST_F(FontsPageTest, OkPutsTheSchemeInForceOnlyWhenModified)
{
    makePage();
    // Without an edit OK does nothing: no notification, and the live colour stays as it was.
    page->OnOK();
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(ColorTable::instance().color(ColorTable::PitchLine), liveBefore);

    editPitchColor(QColor(0x10, 0x20, 0x30));
    // The colour edit above has already made Standard1, so the font goes into the same copy, and
    // one OK sends a single notification for both edits.
    page->propertyControl()->fontProperty(FontTable::Piano)->setValue(QFont("Serif", 17));
    page->OnOK();
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(FontAndColorSchema::globalManager().currentName(), "Standard1");
    EXPECT_EQ(ColorTable::instance().color(ColorTable::PitchLine), 0x302010u);
    EXPECT_EQ(ColorTable::instance().color(ColorTable::VibratoRateLine), kVibratoColor);
    EXPECT_EQ(FontTable::getFont(FontTable::Piano).face, "Serif");
    // OK also stores which rows are expanded, under the page's own key in the options.
    EXPECT_FALSE(engine.getOptions().expansionState().find("FontsAndColors").values.empty());
}

TEST_F(FontsPageTest, ReadOptionsKeepsEditsWhileTheProgramsSchemeIsTheSame)
{
    makePage();
    working().setCurrentName("Mine");
    // The page's list and the program's list both name Mine as current, so reading finds no change
    // of scheme and the edit 0x030201 has to stay.
    FontAndColorSchema::globalManager().setCurrentName("Mine");
    editPitchColor(QColor(1, 2, 3));
    page->readOptions();
    EXPECT_EQ(working().current()->colors.color(ColorTable::PitchLine), 0x030201u);

    // Now the program's current scheme differs from the page's. The page takes over the program's
    // list, and the unsaved edit is lost: Mine is back at 0x00FF00.
    FontAndColorSchema::globalManager().setCurrentName("Standard");
    page->readOptions();
    EXPECT_EQ(working().currentName(), "Standard");
    EXPECT_EQ(working().schemas().at("Mine").colors.color(ColorTable::PitchLine), 0x00FF00u);
}

// A colour swatch of another page changes the program's current scheme in place: the page's next
// read takes the change over, in its copy and in its grid, without becoming modified.
TEST_F(FontsPageTest, ReadOptionsTakesOverTheCurrentSchemeChangedInPlace)
{
    FontAndColorSchema::globalManager().setCurrentName("Mine");
    makePage();
    // Changes the program's scheme after the page has taken its copy. The name stays Mine, so
    // comparing names alone would miss the change.
    FontAndColorSchema::globalManager().current()->colors.setColor(ColorTable::PitchLine, 0x123456u);
    // As the settings window reads its pages.
    page->setLiveApply(false);
    page->readOptions();
    page->setLiveApply(true);
    EXPECT_EQ(working().current()->colors.color(ColorTable::PitchLine), 0x123456u);
    // 0x123456 has 0x56 in its low byte, so the row shows red 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(page->propertyControl()->colorProperty(ColorTable::PitchLine)->value().value<QColor>(),
        QColor(0x56, 0x34, 0x12));
    EXPECT_FALSE(page->isModified());
}

// Runs Rename / Copy with the dialog answered by typing a name and choosing an action.
struct RenameCase {
    // The scheme that is current when the dialog opens; the typed name and the action are applied
    // to it.
    const char* current;
    const char* typed;
    bool copy;
    const char* expectedCurrent;
    size_t expectedCount;
};

TEST_F(FontsPageTest, RenameAndCopyFollowTheTypedName)
{
    // Renaming to the own name changes nothing. A name already taken gets a number: Mine typed as
    // Standard becomes Standard1, and Standard copied as Mine becomes Mine1. An empty name leaves
    // the list alone. Renaming keeps the count at 2, and a successful copy raises it to 3.
    const RenameCase cases[] = {
        { "Mine", "Mine", false, "Mine", 2 },
        { "Mine", "Standard", false, "Standard1", 2 },
        { "Mine", "", true, "Mine", 2 },
        { "Standard", "Mine", true, "Mine1", 3 },
    };
    for (const RenameCase& c : cases) {
        FontAndColorSchema::globalManager() = FontsAndColorsFixture::list();
        FontAndColorSchema::globalManager().setCurrentName(c.current);
        makePage();
        const bool protectedEntry = std::string(c.current) == "Standard";
        answerNext([c, protectedEntry](QWidget* widget) {
            auto* dialog = qobject_cast<SaveSchemaDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Rename / Copy Profile");
            // A protected scheme cannot be renamed, so the dialog hides the choice between rename
            // and copy for it.
            EXPECT_EQ(dialog->saveActionGroup()->isHidden(), protectedEntry);
            EXPECT_TRUE(dialog->descriptionEdit()->isHidden());
            dialog->nameEdit()->setText(c.typed);
            (c.copy ? dialog->copyButton() : dialog->renameButton())->setChecked(true);
            if (c.copy)
                dialog->copyButton()->click();
            else
                dialog->renameButton()->click();
            // Save closes the dialog, which lets the click on the page's button below return.
            dialog->buttonBox()->button(QDialogButtonBox::Save)->click();
        });
        page->renameCopyButton()->click();
        EXPECT_EQ(working().currentName(), c.expectedCurrent) << c.current << " -> " << c.typed;
        EXPECT_EQ(working().schemas().size(), c.expectedCount) << c.current << " -> " << c.typed;
        EXPECT_EQ(page->schemeListCombo()->currentText().toStdString(), c.expectedCurrent);
        // Drops the page before the next case replaces the global list, so each case starts with a
        // page built from a fresh list.
        page.reset();
    }
}

TEST_F(FontsPageTest, DeleteAsksAndMovesToANeighbour)
{
    FontAndColorSchemaManager list = FontsAndColorsFixture::list();
    std::string name = "Zed";
    // Zed sorts after Mine and Standard, so deleting it leaves no following entry and the
    // selection has to move back to Standard.
    list.addSchema(name, FontAndColorSchema(), false);
    FontAndColorSchema::globalManager() = list;
    FontAndColorSchema::globalManager().setCurrentName("Zed");
    makePage();
    QString question;
    // The question can be captured by reference because the delete click below does not return
    // before the box is answered.
    answerNext([&question](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        question = box->windowTitle() + "|" + box->text();
        box->button(QMessageBox::Yes)->click();
    });
    page->deleteButton()->click();
    EXPECT_EQ(question, "Confirm Deletion|Delete \"Zed\"?");
    EXPECT_EQ(working().currentName(), "Standard"); // the previous entry

    working().setCurrentName("Mine");
    // Setting the name in the manager goes past the page's controls, so the page is reloaded to
    // show Mine before its delete button is used.
    page->reload(true);
    answerNext([](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->button(QMessageBox::No)->click();
    });
    page->deleteButton()->click();
    // Answering No keeps the scheme.
    EXPECT_TRUE(working().schemas().contains("Mine"));

    // Built-in entries cannot be deleted.
    working().setCurrentName("Standard");
    page->reload(true);
    EXPECT_FALSE(page->deleteButton()->isEnabled());
}

TEST_F(FontsPageTest, ReadOnlyBoxProtectsTheEntryAndBuiltInStaysProtected)
{
    FontAndColorSchema::globalManager().setCurrentName("Mine");
    makePage();
    EXPECT_TRUE(page->deleteButton()->isEnabled());
    EXPECT_TRUE(page->readOnlyCheckBox()->isEnabled());
    page->readOnlyCheckBox()->click();
    // The tick goes straight into the page's list, which blocks deletion and counts as a
    // modification.
    EXPECT_TRUE(working().schemas().at("Mine").readOnly);
    EXPECT_FALSE(page->deleteButton()->isEnabled());
    EXPECT_TRUE(page->isModified());

    working().setCurrentName("Standard");
    page->reload(true);
    // For the built-in scheme the box is ticked but disabled, so its protection cannot be taken
    // off here.
    EXPECT_FALSE(page->readOnlyCheckBox()->isEnabled());
    EXPECT_TRUE(page->readOnlyCheckBox()->isChecked());
}

TEST_F(FontsPageTest, ChoosingAnotherSchemeShowsItsValues)
{
    makePage();
    const int row = page->schemeListCombo()->findText("Mine");
    ASSERT_GE(row, 0);
    // Goes through the combo box rather than the manager, so the page itself has to switch the
    // scheme and refill its grid.
    page->schemeListCombo()->setCurrentIndex(row);
    EXPECT_EQ(working().currentName(), "Mine");
    EXPECT_EQ(page->propertyControl()->colorProperty(ColorTable::PitchLine)->value().value<QColor>(),
        QColor(0, 0xFF, 0));
    // Choosing a scheme is a change in its own right, even though no value in it was edited.
    EXPECT_TRUE(page->isModified());
    EXPECT_TRUE(page->deleteButton()->isEnabled());
}

// Installed as page 9 of the settings window, an edit is applied live.
TEST_F(FontsPageTest, InTheSettingsWindowAnEditAppliesAfterItsDelay)
{
    // The window builds its pages through installed makers. Number 9 is used again as the sheet's
    // start page, so currentPage() returns this page.
    OptionsPageMakers::install(9, [](QWidget* parent) { return new CustomizeFontsAndColorsDialog(parent); });
    {
        // The inner block destroys the sheet and its page before the makers are cleared and before
        // the fixture removes its notifier.
        OptionsSheet sheet("Settings", nullptr, 9);
        sheet.show();
        auto* fonts = qobject_cast<CustomizeFontsAndColorsDialog*>(sheet.currentPage());
        ASSERT_NE(fonts, nullptr);
        fonts->propertyControl()->colorProperty(ColorTable::PitchLine)->setValue(QColor(0x0A, 0x0B, 0x0C));
        // Nothing is applied within the setValue call itself. The wait below runs the event loop
        // until the delayed change arrives, for at most three seconds.
        EXPECT_EQ(notifications, 0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return notifications == 1; }, 3000));
        EXPECT_EQ(ColorTable::instance().color(ColorTable::PitchLine), 0x0C0B0Au);
        // The start scheme is read-only, so applying live also creates the copy Standard1 and
        // makes it the program's current scheme, without OK.
        EXPECT_EQ(FontAndColorSchema::globalManager().currentName(), "Standard1");
    }
    OptionsPageMakers::clear();
}

} // namespace
