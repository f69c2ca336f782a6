/*
 * Drives a shown ambitus page through its combo box, buttons and property grid, and checks what it
 * stores against the shared AmbitusDataTable. The fixture fills that table with three presets and
 * then builds a page over it. Tests edit through grid or buttons and read the outcome from
 * page->manager(), the page's own working set. Those edits stay out of the table until OnOK, so a
 * test that looks at the table has to apply first. Some grid rebuilds are deferred, and tests then
 * run processEvents before looking at the rows again.
 */
#include "Dialogs/Customize/Ranges/CustomizeAmbitusViewDialog.h"

#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"
#include "Dialogs/Customize/Ranges/CustomizeAmbitusDataCtrl.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Profiles/SchemaComboRoles.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Range = Options::AmbitusData::Range;

// Uses one text for both the stored and the displayed category, so a combo heading can be found by
// the same string that hiddenNames() holds.
Options::AmbitusData preset(const std::string& category, int displayMode, std::vector<Range> ranges)
{
    Options::AmbitusData data;
    data.ranges = std::move(ranges);
    data.category = data.displayCategory = category;
    data.displayMode = displayMode;
    return data;
}

// Derives four frequencies from two: 200 and 400 give 200, about 220, 360 and 400. The track
// starts at -1, which the tests later read to see that an original preset was left alone.
Range range(const std::string& name, int colorKind, double low, double high)
{
    Range r(name, 0x336699, -1, low, low * 1.1, high * 0.9, high);
    r.colorKind = colorKind;
    return r;
}

// Sub-rows of a property by name.
QtProperty* row(QtProperty* parent, const QString& name)
{
    for (QtProperty* child : parent->subProperties()) {
        if (child->propertyName() == name)
            return child;
    }
    return nullptr;
}

QStringList rowNames(QtProperty* parent)
{
    QStringList names;
    for (QtProperty* child : parent->subProperties())
        names << child->propertyName();
    return names;
}

// The presets cover the cases the tests need: "Soprano" is read-only with three ranges of colour
// kinds 0, 2 and 3, "Alto3" is read-only with a name ending in a digit, and "Mine" is editable
// with a single range.
class AmbitusPageTest : public ::testing::Test {
protected:
    AmbitusPageTest()
    {
        engine.createImplementation(nullptr, nullptr);
        AmbitusDataTable& table = AmbitusDataTable::instance();
        // The table is shared by the whole process, so it is emptied first; entries from an
        // earlier test would otherwise appear in the combo box and affect the numbering of copies.
        table = AmbitusDataTable();
        add("Soprano",
            preset("Voices", 0,
                { range("Low", 0, 200, 400), range("Middle", 2, 400, 800), range("High", 3, 800, 1600) }),
            true);
        add("Alto3", preset("Voices", 0, { range("Alto", 1, 150, 700) }), true);
        add("Mine", preset("Own", 0, { range("Only", 2, 100, 300) }), false);
        // The adding steps work on the current entry, so the choice is set back here. Each test
        // starts on the read-only "Soprano" unless it chooses something else.
        table.setCurrentName("Soprano");
        CustomizeUIChanges::installNotifier([this] { ++published; });
        makePage();
    }
    ~AmbitusPageTest() override
    {
        // The page goes first, while the notifier and the table it works with are still in place.
        // The notifier is cleared next because its lambda holds this fixture's pointer, which must
        // not outlive the test.
        page.reset();
        CustomizeUIChanges::installNotifier({});
        AmbitusDataTable::instance() = AmbitusDataTable();
    }

    // Builds a new page from the present state of the table; tests call it again after changing
    // the table or applying. It returns void because ASSERT_TRUE can only leave a void function.
    // The page must really be on screen, since isVisible() is false for children of a window that
    // is not shown.
    void makePage()
    {
        // Destroys the old page before the new one is constructed, so that two pages never exist
        // side by side.
        page.reset();
        page = std::make_unique<CustomizeAmbitusViewDialog>();
        page->setLiveApply(true);
        page->resize(700, 500);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    // The flags are set through current(), so this relies on addSchema leaving the new entry as
    // the current one.
    static void add(std::string name, const Options::AmbitusData& data, bool readOnly)
    {
        AmbitusDataTable& table = AmbitusDataTable::instance();
        table.addSchema(name, data, false);
        table.current()->readOnly = readOnly;
        table.current()->isDefault = false;
    }
    CustomizeAmbitusDataCtrl* grid() { return page->m_propertyControl; }
    // Looks the group up at each call and gives null for an index out of range. Tests should call
    // it again after a rebuild instead of keeping the pointer.
    QtProperty* group(int index) { return grid()->rangeGroups().value(index); }
    QtProperty* presetRow() { return grid()->properties().value(0); }
    void setValue(QtProperty* property, const QVariant& value)
    {
        ASSERT_NE(property, nullptr);
        grid()->manager()->setValue(property, value);
    }
    // Searches by the entry name role, not the visible text, so category headings are not matched
    // by accident. An unknown name gives index -1, which clears the combo box's selection.
    void choose(const char* name)
    {
        page->schemeListCombo->setCurrentIndex(
            page->schemeListCombo->findData(QString::fromLatin1(name), SchemaComboRoles::EntryName));
    }
    void selectRange(int index) { grid()->setCurrentItem(grid()->items(group(index)).value(0)); }
    // Gives the index of the selected range, -1 when the current item is some other row such as a
    // name or the preset row, and -2 when there is no current item.
    int selectedRange()
    {
        QtBrowserItem* item = grid()->currentItem();
        return item ? int(grid()->rangeGroups().indexOf(item->property())) : -2;
    }
    std::vector<std::string> rangeNames(const char* presetName)
    {
        std::vector<std::string> names;
        for (const Range& r : page->manager().schemas().at(presetName).ranges)
            names.push_back(r.name);
        return names;
    }

    // Declared before the strings and the page, so it is constructed before them and destroyed
    // after them.
    AppEngine engine { false, true };
    StringTableQt strings;
    std::unique_ptr<CustomizeAmbitusViewDialog> page;
    int published = 0;
};

// The side panel keeps its fifth of the page, but never so narrow that a button or box in it loses
// part of its text (the range buttons side by side need more than a fifth of a narrow page).
TEST_F(AmbitusPageTest, TheSidePanelGivesItsButtonsTheirWholeText)
{
    // A fifth of these widths is 112, 133 and 300. The first two probe whether the buttons' size
    // hints win over the fraction, the last whether the fraction holds when there is room.
    for (const int width : { 560, 667, 1500 }) {
        SCOPED_TRACE(width);
        page->resize(width, 500);
        QCoreApplication::processEvents();
        for (const QAbstractButton* button : page->profilePanel->findChildren<QAbstractButton*>()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
        EXPECT_GE(page->profilePanel->width(), width / 5);
    }
    EXPECT_EQ(page->profilePanel->width(), 300) << "a wide page keeps the fraction";
}

// A name without a trailing number gets 1 appended, while a trailing number is raised, so
// "Soprano" gives "Soprano1" and "Alto3" gives "Alto4". The edit lands in the copy, the copy
// becomes current, and the original keeps track -1.
TEST_F(AmbitusPageTest, EditingAReadOnlyPresetMakesANumberedCopy)
{
    struct Case {
        const char* original;
        const char* copy;
    };
    for (const Case c : { Case { "Soprano", "Soprano1" }, Case { "Alto3", "Alto4" } }) {
        SCOPED_TRACE(c.original);
        choose(c.original);
        setValue(row(group(0), "Track"), 5);
        EXPECT_EQ(page->manager().currentName(), c.copy);
        EXPECT_EQ(page->schemeListCombo->currentData(SchemaComboRoles::EntryName).toString(), c.copy);
        EXPECT_EQ(page->manager().schemas().at(c.copy).ranges[0].track, 5);
        EXPECT_FALSE(page->manager().schemas().at(c.copy).readOnly);
        EXPECT_EQ(page->manager().schemas().at(c.original).ranges[0].track, -1);
        EXPECT_TRUE(page->isModified());
    }
    // Nothing reaches the program until the page applies.
    EXPECT_FALSE(AmbitusDataTable::instance().schemas().contains("Soprano1"));
    page->OnOK();
    EXPECT_TRUE(AmbitusDataTable::instance().schemas().contains("Soprano1"));
    EXPECT_EQ(AmbitusDataTable::instance().currentName(), "Alto4");
    // One range shows that the active data comes from "Alto4"; "Soprano1" has three.
    EXPECT_EQ(Options::AmbitusData::active().ranges.size(), 1u);
    EXPECT_EQ(Options::AmbitusData::active().ranges[0].track, 5);
    // Two copies were made, but the program is notified once, by the single OnOK.
    EXPECT_EQ(published, 1);
}

// The three "Soprano" ranges show the colour kinds side by side: kind 0 has no colour row, kind 2
// has one, and kind 3 has a start and an end colour.
TEST_F(AmbitusPageTest, RowsFollowRangeAndColourTypes)
{
    EXPECT_EQ(rowNames(group(0)),
        QStringList(
            { "Name", "Track", "Color Type", "Outer End", "Inner End", "Inner Start", "Outer Start" }));
    EXPECT_EQ(rowNames(group(1)),
        QStringList({ "Name", "Track", "Color Type", "Color", "Outer End", "Inner End", "Inner Start",
            "Outer Start" }));
    EXPECT_EQ(rowNames(group(2)),
        QStringList({ "Name", "Track", "Color Type", "Start Color", "End Color", "Outer End", "Inner End",
            "Inner Start", "Outer Start" }));
    EXPECT_EQ(row(presetRow(), "Cent Radius"), nullptr);

    // Mode 1: a colour row for every range, no colour type.
    setValue(row(presetRow(), "Range type"), 1);
    // The rows are rebuilt from the event loop, so they are read only after it has run.
    QCoreApplication::processEvents();
    EXPECT_NE(row(presetRow(), "Cent Radius"), nullptr);
    EXPECT_EQ(rowNames(group(0)), QStringList({ "Name", "Track", "Color", "Frequency (Hz)" }));
    EXPECT_EQ(
        rowNames(group(2)), QStringList({ "Name", "Track", "Start Color", "End Color", "Frequency (Hz)" }));
    // Changing the range type counts as an edit of the preset, so the read-only "Soprano" was
    // copied here too.
    EXPECT_EQ(page->manager().currentName(), "Soprano1");
}

// The colour type is changed through its open editor, as the user does; the
// rebuild that follows must not delete that editor inside its own signal.
TEST_F(AmbitusPageTest, ChangingTheColourTypeInItsEditorRebuildsTheGroupSafely)
{
    choose("Mine");
    QtProperty* colorType = row(group(0), "Color Type");
    ASSERT_NE(colorType, nullptr);
    // Opens the real editor. Item views parent their editors to the viewport, which is why the
    // combo box is searched for there.
    QtBrowserItem* item = grid()->items(colorType).value(0);
    grid()->scrollToItemAtTop(item);
    grid()->editItem(item);
    QComboBox* editor = grid()->treeWidget()->viewport()->findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr);
    QtProperty* oldGroup = group(0);
    // The editor's index is the colour kind itself: index 3 is stored as colorKind 3. Setting it
    // emits the change signal synchronously, with the editor still on the call stack.
    editor->setCurrentIndex(3);
    // The edited row and its group live on until the editor's change has returned.
    EXPECT_EQ(group(0), oldGroup);
    EXPECT_TRUE(oldGroup->subProperties().contains(colorType));
    // Lets the postponed rebuild run. From here on the rows are fetched afresh, because oldGroup
    // and colorType may be gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowNames(group(0)),
        QStringList({ "Name", "Track", "Color Type", "Start Color", "End Color", "Outer End", "Inner End",
            "Inner Start", "Outer Start" }));
    EXPECT_EQ(page->manager().schemas().at("Mine").ranges[0].colorKind, 3);

    setValue(row(group(0), "Color Type"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(row(group(0), "Start Color"), nullptr);
    EXPECT_EQ(row(group(0), "Color"), nullptr);
}

// Comparing the row's pointer before and after the edit proves that the group was not rebuilt. No
// events are processed, so the new heading has to be there as soon as setValue returns.
TEST_F(AmbitusPageTest, OtherEditsOnlyRefreshValues)
{
    choose("Mine");
    QtProperty* name = row(group(0), "Name");
    setValue(name, QStringLiteral("Renamed"));
    // Same rows, and the group takes the edited name at once.
    EXPECT_EQ(row(group(0), "Name"), name);
    EXPECT_EQ(group(0)->propertyName(), "Renamed");
    EXPECT_EQ(rangeNames("Mine"), std::vector<std::string>({ "Renamed" }));
}

TEST_F(AmbitusPageTest, RangeButtonsFollowTheSelectedRow)
{
    struct Case {
        const char* preset;
        int selected;
        bool remove;
        bool up;
        bool down;
    };
    // Covers the first, middle and last of three ranges, then a sole range. Up needs a range
    // above, Down one below, and Remove a second range, so for "Mine" all three are off.
    for (const Case c : { Case { "Soprano", 0, true, false, true }, Case { "Soprano", 1, true, true, true },
             Case { "Soprano", 2, true, true, false }, Case { "Mine", 0, false, false, false } }) {
        SCOPED_TRACE(std::string(c.preset) + " " + std::to_string(c.selected));
        choose(c.preset);
        selectRange(c.selected);
        EXPECT_TRUE(page->addButton->isEnabled());
        EXPECT_EQ(page->removeButton->isEnabled(), c.remove);
        EXPECT_EQ(page->moveUpButton->isEnabled(), c.up);
        EXPECT_EQ(page->moveDownButton->isEnabled(), c.down);
    }
    // The preset row or a value row: only Add.
    grid()->setCurrentItem(grid()->topLevelItems().value(0));
    EXPECT_FALSE(page->removeButton->isEnabled());
    EXPECT_FALSE(page->moveUpButton->isEnabled());
}

// The copy of the read-only preset and the move both happen within the click, and no events are
// processed before the checks.
TEST_F(AmbitusPageTest, MovingKeepsTheMovedRangeSelected)
{
    selectRange(0);
    page->moveDownButton->click();
    EXPECT_EQ(page->manager().currentName(), "Soprano1");
    EXPECT_EQ(rangeNames("Soprano1"), std::vector<std::string>({ "Middle", "Low", "High" }));
    EXPECT_EQ(selectedRange(), 1);
    EXPECT_EQ(group(1)->propertyName(), "Low");
    // Nothing is selected again in between, so this click restores the order only if the selection
    // followed "Low" to index 1.
    page->moveUpButton->click();
    EXPECT_EQ(rangeNames("Soprano1"), std::vector<std::string>({ "Low", "Middle", "High" }));
    EXPECT_EQ(selectedRange(), 0);
    EXPECT_FALSE(page->moveUpButton->isEnabled());
}

// Removing the last of three leaves nothing at index 2, so the selection falls back to 1. Removing
// index 0 moves "Middle" up into that place, and the selection stays at 0.
TEST_F(AmbitusPageTest, RemovingSelectsTheRangeNowInItsPlace)
{
    selectRange(2);
    page->removeButton->click();
    EXPECT_EQ(rangeNames("Soprano1"), std::vector<std::string>({ "Low", "Middle" }));
    EXPECT_EQ(selectedRange(), 1);
    selectRange(0);
    page->removeButton->click();
    EXPECT_EQ(rangeNames("Soprano1"), std::vector<std::string>({ "Middle" }));
    EXPECT_EQ(selectedRange(), 0);
    // The last range cannot go.
    EXPECT_FALSE(page->removeButton->isEnabled());
}

TEST_F(AmbitusPageTest, AddAppendsAnEmptyCustomRangeAndSelectsItsName)
{
    choose("Mine");
    page->addButton->click();
    // "Mine" is editable, so the range is added to the preset itself and no copy is made.
    const std::vector<Range>& ranges = page->manager().schemas().at("Mine").ranges;
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[1].colorKind, 2);
    EXPECT_EQ(ranges[1].outerEnd, 1.0);
    EXPECT_EQ(ranges[1].innerStart, 0.1);
    ASSERT_NE(grid()->currentItem(), nullptr);
    // The current item is the name row inside the new group, not the group, so selectedRange()
    // would give -1 here.
    EXPECT_EQ(grid()->currentItem()->property(), grid()->nameRows().value(1));
}

TEST_F(AmbitusPageTest, ACategoryRowHidesTheGridAndCanBeHiddenFromTheStaff)
{
    // Headings are rows of the same combo box and can be selected. They are found by their text,
    // as they stand for a category and not for an entry.
    const int header = page->schemeListCombo->findText(QStringLiteral("Own"));
    ASSERT_GE(header, 0);
    ASSERT_TRUE(page->schemeListCombo->itemData(header, SchemaComboRoles::CategoryHeader).toBool());
    page->schemeListCombo->setCurrentIndex(header);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_TRUE(page->m_hideCategoryLabel->isVisible());
    EXPECT_FALSE(page->addButton->isEnabled());
    EXPECT_FALSE(page->renameCopyButton->isEnabled());
    EXPECT_TRUE(page->isVisibleCheckBox->isChecked());

    // The box starts checked, so one click unchecks it and adds the category to the hidden names,
    // first in the page's manager and after OnOK in the table.
    page->isVisibleCheckBox->click();
    EXPECT_TRUE(page->manager().hiddenNames().contains("Own"));
    page->OnOK();
    EXPECT_TRUE(AmbitusDataTable::instance().hiddenNames().contains("Own"));
    // This page still lists the hidden category.
    makePage();
    EXPECT_GE(page->schemeListCombo->findText(QStringLiteral("Own")), 0);
    choose("Mine");
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_FALSE(page->m_hideCategoryLabel->isVisible());
}

TEST_F(AmbitusPageTest, ReadOptionsTakesOverAnOutsideChoiceOnly)
{
    AmbitusDataTable::instance().setCurrentName("Soprano");
    // The page now stands on "Mine" and the table on "Soprano"; readOptions settles the difference
    // in favour of the table.
    choose("Mine");
    page->readOptions();
    EXPECT_EQ(page->manager().currentName(), "Soprano");
    EXPECT_EQ(group(0)->propertyName(), "Low");

    setValue(row(group(0), "Track"), 3);
    // The edit before this made "Soprano1", and applying makes it the table's current preset too.
    // The next edit changes only the page's version, from track 3 to 7.
    page->OnOK();
    setValue(row(group(0), "Track"), 7);
    // Same current name as the program's: the page keeps its unapplied edit.
    page->readOptions();
    EXPECT_EQ(page->manager().currentName(), "Soprano1");
    EXPECT_EQ(page->manager().schemas().at("Soprano1").ranges[0].track, 7);
}

TEST_F(AmbitusPageTest, PeriodRangesTakeComputedColoursAndOrder)
{
    Range a("Second", 0, -1, 0, 0, 0, 0);
    a.period = 2.0;
    a.octave = 0;
    Range b("First", 0, -1, 0, 0, 0, 0);
    b.period = 1.0;
    b.octave = 0;
    add("Planets", preset("Own", 2, { a, b }), false);
    AmbitusDataTable::instance().setCurrentName("Planets");
    // "Planets" was added after the fixture had made its page, so a new page is needed to show it.
    makePage();
    EXPECT_EQ(rowNames(group(0)), QStringList({ "Name", "Track", "Color", "Period plus octave", "Octave" }));

    // Colours are stored with blue in the high byte, so QColor(1, 2, 3) would be kept as 0x030201
    // if the edit were taken over. The stored value must differ from that, and the grid must show
    // the stored one.
    setValue(row(group(0), "Color"), QColor(1, 2, 3));
    const Options::AmbitusData& stored = page->manager().schemas().at("Planets");
    // The colour follows the frequency, not the edit.
    EXPECT_NE(stored.ranges[0].customColor, 0x030201u);
    EXPECT_LE(stored.ranges[0].transposedFrequency, stored.ranges[1].transposedFrequency);
    EXPECT_EQ(colorToBgr(grid()->manager()->value(row(group(0), "Color")).value<QColor>()),
        stored.ranges[0].customColor & 0xFFFFFFu);
    // In this mode the heading is compared with displayName, not with the plain name.
    EXPECT_EQ(group(0)->propertyName(), QString::fromStdString(stored.ranges[0].displayName));
}

} // namespace
