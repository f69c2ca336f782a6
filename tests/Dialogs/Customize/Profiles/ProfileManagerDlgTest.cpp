/*
 * Drives the profile dialog through its own controls, with doubles in place of file choosers, the
 * save dialog, the shortcut host and the profile host, and with message boxes answered
 * automatically. The dialog edits a working copy of the published list; saving a profile or ending
 * the dialog carries the edits over. Profiles must therefore be added before the dialog is first
 * asked for. Import is also called directly, on lists that the test makes itself. Shortcuts live
 * in process-wide objects, which are reset after each test.
 */
#include "Dialogs/Customize/Profiles/ProfileManagerDlg.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "Dialogs/Customize/Profiles/ProfileImportFileChooser.h"
#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "ProfileTestSupport.h"
#include "Profiles/HotkeySchema.h"
#include "../Schemas/SaveSchemaRunnerDouble.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Controls/ClickableLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Registers itself for both import and export while it lives and gives the same path to each, so a
// test can export a file and import it again without changing anything.
class FileChoosers : public ProfileImportFileChooser, public SchemaExportFileChooser {
public:
    FileChoosers()
    {
        ProfileImportFileChooser::install(this);
        SchemaExportFileChooser::install(this);
    }
    // Both registrations must be undone, since the installed pointers would otherwise outlast the
    // object and reach into the next test.
    ~FileChoosers() override
    {
        ProfileImportFileChooser::install(nullptr);
        SchemaExportFileChooser::install(nullptr);
    }
    QString getOpenFileName(QWidget*, const QString&, const QString&) override { return path; }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return path;
    }
    QString path;
};

// Counts the requests to update shortcuts, which shows whether the end of the dialog was carried
// through.
class ShortcutHostDouble : public ShortcutHost {
public:
    ShortcutHostDouble() { install(this); }
    ~ShortcutHostDouble() { install(nullptr); }
    void updateShortcuts() override { ++updates; }
    int updates = 0;
};

class ProfileManagerTest : public ::testing::Test {
protected:
    ProfileManagerTest() { m_options.showExportedFilesInExplorer = false; }
    ~ProfileManagerTest() override
    {
        // The hotkey schemas and the live key table are shared by the whole process, so keys set
        // in one test would otherwise turn up in later ones.
        HotkeySchema::globalManager() = HotkeySchemaManager();
        HotkeyTable::HotkeyTableInstance::getInstance() = HotkeyTable::HotkeyTableInstance();
    }

    // Builds the dialog on the first call, from the profiles published at that moment. After
    // m_dialog is reset, the next call builds a new one from the list as it then is.
    ProfileManagerDlg& dialog()
    {
        if (!m_dialog)
            m_dialog = std::make_unique<ProfileManagerDlg>();
        return *m_dialog;
    }
    // Needs the row text exactly as shown, with the two-space indent of a profile. A missing row
    // fails the test but only leaves this helper, so the caller still goes on.
    void choose(const QString& row)
    {
        const int index = dialog().schemeList->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        dialog().schemeList->setCurrentIndex(index);
    }
    // Finds the row by the part number stored in its user data, so tests do not depend on the
    // order of the list. Gives null for a part that has no row.
    QListWidgetItem* partItem(int part)
    {
        for (int i = 0; i < dialog().m_properties->count(); ++i) {
            if (dialog().m_properties->item(i)->data(Qt::UserRole).toInt() == part)
                return dialog().m_properties->item(i);
        }
        return nullptr;
    }
    int checkedCount()
    {
        int count = 0;
        for (int i = 0; i < dialog().m_properties->count(); ++i)
            count += dialog().m_properties->item(i)->checkState() == Qt::Checked;
        return count;
    }
    // This is the dialog's own list; profiles.list is the published one. Comparing the two shows
    // whether an edit has been carried over yet.
    const SettingsSchemaManager& working() { return dialog().manager(); }
    QString filePath(const std::string& name) { return QString::fromStdString(temp.file(name).string()); }
    // Returns void because ASSERT_TRUE can only be used in such functions. The file is flushed and
    // closed when the local QFile goes away, so it can be read right after the call.
    void writeFile(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    Options::KalventGraphOptions m_options { true };
    ProfileListFixture profiles;
    ProfileHostDouble host;
    ShortcutHostDouble shortcuts;
    SaveSchemaRunnerDouble runner;
    FileChoosers files;
    MessageBoxAnswerer answerer;
    TestSupport::TempDir temp;
    // Declared last and so destroyed first, while the doubles, the options and the published
    // profiles that it works with still exist.
    std::unique_ptr<ProfileManagerDlg> m_dialog;
};

TEST_F(ProfileManagerTest, ShowsTheCurrentProfileWithItsPartsAndFields)
{
    profiles.add("Choir",
        profile(parts({ SettingsSchema::TimeZoom, SettingsSchema::Toolbars }), "Singing", false, "warm"));
    EXPECT_EQ(dialog().windowTitle(), "Profile Settings");
    EXPECT_EQ(dialog().m_profileName->text(), "Choir");
    EXPECT_EQ(dialog().m_categoryCtrl->currentText(), "Singing");
    EXPECT_EQ(dialog().m_descriptionCtrl->toPlainText(), "warm");
    // The list shows a row for each of 15 parts, whether the profile includes it or not; the
    // profile's own two are the checked ones.
    EXPECT_EQ(dialog().m_properties->count(), 15);
    EXPECT_EQ(checkedCount(), 2);
    EXPECT_TRUE(dialog().m_writeSettingsToProfileButton->isEnabled());
    EXPECT_TRUE(dialog().deleteSchemeButton->isEnabled());
}

// Both profiles are read-only, so neither can be edited or deleted. They differ in the read-only
// box: it can be cleared for "Locked" but is disabled for the built-in default. Applying a profile
// and opening the save dialog stay possible for both.
TEST_F(ProfileManagerTest, ControlsFollowTheSelectedProfilesProtection)
{
    SettingsSchema builtIn = profile(0, "Factory", true);
    builtIn.isDefault = true;
    profiles.add("Default", builtIn);
    profiles.add("Locked", profile(0, "Factory", true));
    struct Case {
        const char* row;
        bool fields, remove, readOnlyEnabled, readOnlyChecked;
    };
    for (const Case& c :
        { Case { "  Default", false, false, false, true }, Case { "  Locked", false, false, true, true } }) {
        choose(c.row);
        EXPECT_EQ(dialog().m_properties->isEnabled(), c.fields) << c.row;
        EXPECT_EQ(dialog().m_writeSettingsToProfileButton->isEnabled(), c.fields) << c.row;
        EXPECT_EQ(dialog().deleteSchemeButton->isEnabled(), c.remove) << c.row;
        EXPECT_EQ(dialog().isReadOnlyCheckbox->isEnabled(), c.readOnlyEnabled) << c.row;
        EXPECT_EQ(dialog().isReadOnlyCheckbox->isChecked(), c.readOnlyChecked) << c.row;
        EXPECT_TRUE(dialog().m_activateProfileButton->isEnabled()) << c.row;
        EXPECT_TRUE(dialog().saveSchemeButton->isEnabled()) << c.row;
    }
}

TEST_F(ProfileManagerTest, CreateNewProposesAFreeNameAndStartsWithNoParts)
{
    // Takes the name that the dialog would propose, so the proposal has to move on to "New
    // profile1".
    profiles.add("New profile", profile(0, "Misc"));
    runner.answer.accepted = true;
    runner.answer.name = "Fresh";
    runner.answer.description = "about";
    runner.answer.category = "";
    dialog().createSchemeButton->click();
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_EQ(runner.requests[0].name, "New profile1");
    EXPECT_EQ(runner.requests[0].title, "Create New Profile");
    EXPECT_EQ(working().currentName(), "Fresh");
    EXPECT_EQ(working().current()->description, "about");
    EXPECT_EQ(checkedCount(), 0);

    // The category follows the checked parts until the profile has one of its own.
    partItem(SettingsSchema::TimeZoom)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog().m_categoryCtrl->currentText(), "Time Zoom");
    // With Time Zoom already checked this makes four parts, too many to be joined into a category
    // name.
    for (int part : { 0, 2, 3 })
        partItem(part)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog().m_categoryCtrl->currentText(), "many components");

    // Calls clicked() directly instead of sending a mouse press. Unchecking everything leaves the
    // category text as it was, so clearing the parts does not bring back an empty category.
    dialog().m_checkTypesNone->clicked();
    EXPECT_EQ(checkedCount(), 0);
    EXPECT_EQ(dialog().m_categoryCtrl->currentText(), "many components");
    dialog().m_checkTypesAll->clicked();
    EXPECT_EQ(checkedCount(), 15);
}

TEST_F(ProfileManagerTest, DeleteAsksFirstAndTheEndOfTheDialogPublishesTheList)
{
    profiles.add("Alpha", profile(0, "Cat"));
    profiles.add("Beta", profile(0, "Cat"));
    choose("  Alpha");
    // The answer is queued before the click, because the confirmation is modal and click() returns
    // only after it has been closed.
    answerer.queue(QMessageBox::No);
    dialog().deleteSchemeButton->click();
    EXPECT_TRUE(working().schemas().contains("Alpha"));
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Confirm Deletion");
    EXPECT_EQ(answerer.texts[0], "Delete \"Alpha\"?");

    answerer.queue(QMessageBox::Yes);
    dialog().deleteSchemeButton->click();
    EXPECT_FALSE(working().schemas().contains("Alpha"));
    // With the selected profile gone, the dialog moves on to the remaining one and shows its
    // fields.
    EXPECT_EQ(dialog().m_profileName->text(), "Beta");
    EXPECT_TRUE(profiles.list.schemas().contains("Alpha")); // until the dialog ends

    // Escape ends the dialog; the edits still reach the published list.
    dialog().show();
    // The key press needs a window that is really shown, so the test waits for it before sending
    // Escape.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    EXPECT_FALSE(profiles.list.schemas().contains("Alpha"));
    EXPECT_EQ(shortcuts.updates, 1);
}

// With no profile left there is nothing to apply, export or edit, so the controls must be disabled
// and not keep working on the deleted entry.
TEST_F(ProfileManagerTest, DeletingTheLastProfileLeavesTheFieldsDisabled)
{
    profiles.add("Only", profile(0, "Cat"));
    answerer.queue(QMessageBox::Yes);
    dialog().deleteSchemeButton->click();
    EXPECT_TRUE(working().schemas().empty());
    EXPECT_FALSE(dialog().m_properties->isEnabled());
    EXPECT_FALSE(dialog().m_activateProfileButton->isEnabled());
    EXPECT_FALSE(dialog().m_exportToFileButton->isEnabled());
}

// Saving combines the checked rows with what the loaded profile held. Parts without a row survive
// an untouched save, so keyboard shortcuts stay beside Time Zoom. "All user settings" also stays
// when nothing is checked, but gives way once a single part is: the colour map case ends with the
// colour map alone.
TEST_F(ProfileManagerTest, SaveProfileStoresCheckedPartsAndKeepsUnlistedOnes)
{
    struct Case {
        const char* name;
        int64_t loaded;
        std::vector<int> check;
        int64_t saved;
    };
    const std::vector<Case> cases = {
        { "AllUserSettingsAlone", parts({ SettingsSchema::AllUserSettings }), {},
            parts({ SettingsSchema::AllUserSettings }) },
        { "ShortcutsStay", parts({ SettingsSchema::KeyboardShortcuts, SettingsSchema::TimeZoom }), {},
            parts({ SettingsSchema::KeyboardShortcuts, SettingsSchema::TimeZoom }) },
        // Checking a listed part gives up "All user settings", as checking it in the list would.
        { "AllUserSettingsYieldsToAPart", parts({ SettingsSchema::AllUserSettings }),
            { SettingsSchema::ColorMap }, parts({ SettingsSchema::ColorMap }) },
    };
    for (const Case& c : cases) {
        // The old dialog has to go before the list is replaced, so that the next dialog() call
        // loads this case's profile and not the previous one's.
        m_dialog.reset();
        profiles.list = SettingsSchemaManager();
        profiles.add("Target", profile(c.loaded, "Cat", false));
        for (int part : c.check)
            partItem(part)->setCheckState(Qt::Checked);
        dialog().m_descriptionCtrl->setPlainText(QString::fromLatin1(c.name));
        dialog().m_writeSettingsToProfileButton->click();
        // Read from the published list while the dialog is still open: this button does not wait
        // for the dialog to end.
        EXPECT_EQ(profiles.list.schemas().at("Target").included, c.saved) << c.name;
        EXPECT_EQ(profiles.list.schemas().at("Target").description, c.name) << c.name;
    }
    // Three cases with one click each, so the host must have been asked to save exactly three
    // times.
    EXPECT_EQ(host.saves, 3);
    EXPECT_EQ(host.stored.size(), 3u);
    EXPECT_EQ(answerer.titles.last(), "Profile Saved");
    EXPECT_EQ(partItem(SettingsSchema::ColorMap)->text().toStdString(), "Spectrum Colormap: live");
}

TEST_F(ProfileManagerTest, ActivateAppliesTheSelectedProfile)
{
    profiles.add("Alpha", profile(parts({ 4 }), "Cat"));
    dialog().m_activateProfileButton->click();
    // The host records the parts mask of what it was told to apply, so one entry equal to part 4
    // means one application with nothing added.
    EXPECT_EQ(host.applied, (std::vector<int64_t> { parts({ 4 }) }));
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Profile Applied");
    EXPECT_EQ(answerer.texts[0], "The settings from the profile \"Alpha\" were applied.");
}

// Tags decide whether an imported profile is already there, and names only have to be free. The
// same tag adds nothing and still counts as success; another tag under the same name adds a
// renamed, read-only copy.
TEST_F(ProfileManagerTest, AnExportedProfileImportsBackReadOnlyUnderAFreeName)
{
    profiles.add("Stage", profile(parts({ 1, 4 }), "Cat", false, "bright", "tag-1"));
    files.path = filePath("stage.tqxp");
    dialog().m_exportToFileButton->click();
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Profile Exported");
    EXPECT_TRUE(QFile::exists(files.path));

    // Same tag: the profile is only selected.
    SettingsSchemaManager list = profiles.list;
    EXPECT_TRUE(ProfileManagerDlg::importProfile(files.path.toStdString(), list, false));
    EXPECT_EQ(list.schemas().size(), 1u);

    // Another list holding the name under another tag: added read-only as "Stage1".
    SettingsSchemaManager other;
    std::string name = "Stage";
    other.addSchema(name, profile(0, "Cat", false, "", "tag-2"), false);
    EXPECT_TRUE(ProfileManagerDlg::importProfile(files.path.toStdString(), other, true));
    ASSERT_TRUE(other.schemas().contains("Stage1"));
    EXPECT_EQ(other.currentName(), "Stage1");
    const SettingsSchema& imported = other.schemas().at("Stage1");
    EXPECT_TRUE(imported.readOnly);
    EXPECT_EQ(imported.description, "bright");
    EXPECT_EQ(imported.included, parts({ 1, 4 }));
    EXPECT_EQ(answerer.titles.last(), "Profile Imported");
    // The message gives the name that was finally used and not the one in the file, so the user
    // can find the profile.
    EXPECT_EQ(answerer.texts.last(), "Successfully imported the profile\n\"Stage1\".");
}

// Two missing tags must not count as the same tag. If they did, importing "Plain" would only
// select "Untagged" and add nothing.
TEST_F(ProfileManagerTest, AFileWithoutTagIsAddedEvenBesideProfilesWithoutTag)
{
    profiles.add("Untagged", profile(0, "Cat"));
    files.path = filePath("plain.tqxp");
    writeFile(files.path, "<TonalrixSurveyor name=\"Plain\" releaseVersion=\"7\" included=\"2\"/>");
    dialog().m_importFromFileButton->click();
    EXPECT_TRUE(working().schemas().contains("Plain"));
    EXPECT_EQ(working().currentName(), "Plain");
    EXPECT_EQ(dialog().m_profileName->text(), "Plain");
    EXPECT_EQ(answerer.texts.last(), "Successfully imported the profile\n\"Plain\".");
}

// Each refused file gives one message and leaves the list and its current name unchanged. Release
// version 7 is accepted in the other tests, so 8 stands for a file that is too new.
TEST_F(ProfileManagerTest, ABadFileIsRefusedWithAMessageAndChangesNothing)
{
    profiles.add("Kept", profile(0, "Cat"));
    struct Case {
        const char* name;
        QByteArray contents;
    };
    for (const Case& c :
        { Case { "WrongRoot", "<Something name=\"x\"/>" }, Case { "Malformed", "<TonalrixSurveyor name=" },
            Case { "Newer", "<TonalrixSurveyor name=\"x\" releaseVersion=\"8\"/>" },
            Case { "DeepNesting",
                QByteArray("<TonalrixSurveyor>") + QByteArray(20000, 'a').replace("a", "<a>") } }) {
        const QString path = filePath(std::string(c.name) + ".tqxp");
        writeFile(path, c.contents);
        SettingsSchemaManager list = profiles.list;
        // The answerer collects boxes over all cases, so the count is taken before each import and
        // must rise by exactly one.
        const int boxes = answerer.titles.size();
        EXPECT_FALSE(ProfileManagerDlg::importProfile(path.toStdString(), list, true)) << c.name;
        EXPECT_EQ(list.schemas().size(), 1u) << c.name;
        EXPECT_EQ(list.currentName(), "Kept") << c.name;
        ASSERT_EQ(answerer.titles.size(), boxes + 1) << c.name;
        EXPECT_EQ(answerer.titles.last(), "Import Profile") << c.name;
        EXPECT_EQ(answerer.texts.last(), QString("The file %1 could not be loaded.").arg(path)) << c.name;
    }
    // A file that cannot be read at all fails quietly.
    SettingsSchemaManager list = profiles.list;
    const int boxes = answerer.titles.size();
    EXPECT_FALSE(ProfileManagerDlg::importProfile(filePath("missing.tqxp").toStdString(), list, true));
    EXPECT_EQ(answerer.titles.size(), boxes);
}

// A key belongs to one command at a time, so giving Ctrl+1 to the profile takes it from command 1.
// The current set is built in and read-only, so the change goes into a new set "Standard1", while
// "Standard" keeps its key.
TEST_F(ProfileManagerTest, AShortcutMovesToTheProfileAndForksTheBuiltInSet)
{
    HotkeySchemaManager sets;
    std::string standard = "Standard";
    HotkeySchema builtIn;
    builtIn.table.setKey(1, 0, QKeySequence("Ctrl+1"));
    sets.addSchema(standard, builtIn, false);
    sets.current()->readOnly = sets.current()->isDefault = true;
    HotkeySchema::globalManager() = sets;
    // The live table is given the same keys as the current set, so both start out in agreement, as
    // the dialog reads and changes them together.
    HotkeyTable::HotkeyTableInstance::getInstance() = builtIn.table;

    profiles.add("Alpha", profile(0, "Cat"));
    dialog().m_hotkey->setKeySequence(QKeySequence("Ctrl+1"));
    // Setting the sequence from code does not count as finished typing, so the signal that makes
    // the dialog take the key over is sent by hand.
    emit dialog().m_hotkey->editingFinished();

    // A reference to the shared table and not a copy, so the check after clearing the key sees the
    // new state.
    const HotkeyTable::HotkeyTableInstance& live = HotkeyTable::HotkeyTableInstance::getInstance();
    const int slot = live.getProfileHotkeyIndex("Alpha");
    // No profile had a key before, so "Alpha" gets the first of the slots kept for profiles.
    ASSERT_EQ(slot, HotkeyTable::FirstProfileHotkey);
    EXPECT_EQ(live.key(slot, 0), QKeySequence("Ctrl+1"));
    EXPECT_TRUE(live.key(1, 0).isEmpty());
    EXPECT_EQ(HotkeySchema::globalManager().currentName(), "Standard1");
    EXPECT_EQ(HotkeySchema::globalManager().schemas().at("Standard").table.key(1, 0), QKeySequence("Ctrl+1"));
    EXPECT_EQ(HotkeySchema::globalManager().current()->table.key(slot, 0), QKeySequence("Ctrl+1"));

    dialog().m_clearKeyButton->click();
    EXPECT_TRUE(live.key(slot, 0).isEmpty());
    EXPECT_TRUE(dialog().m_hotkey->keySequence().isEmpty());
}

} // namespace

namespace {

// One button leads to both actions, and the answer's action decides. A copy takes its texts from
// the answer but its parts from the selected profile, and since "Alpha" is taken it is named
// "Alpha1". That copy is then current, so the rename that follows turns it, and not "Alpha", into
// "Beta".
TEST_F(ProfileManagerTest, RenameAndCopyTakeTheDialogsTexts)
{
    profiles.add("Alpha", profile(parts({ 2 }), "Cat", false, "old"));
    runner.answer.accepted = true;
    runner.answer.action = SaveSchemaDialogRunner::Action::Copy;
    runner.answer.name = "Alpha";
    runner.answer.description = "copied";
    runner.answer.category = "Other";
    dialog().saveSchemeButton->click();
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_TRUE(runner.requests[0].renaming);
    EXPECT_EQ(runner.requests[0].description, "old");
    EXPECT_EQ(runner.requests[0].category, "Cat");
    EXPECT_EQ(working().currentName(), "Alpha1");
    EXPECT_EQ(working().current()->description, "copied");
    EXPECT_EQ(working().current()->categoryText, "Other");
    EXPECT_EQ(working().current()->included, parts({ 2 }));

    runner.answer.action = SaveSchemaDialogRunner::Action::Rename;
    runner.answer.name = "Beta";
    dialog().saveSchemeButton->click();
    EXPECT_FALSE(working().schemas().contains("Alpha1"));
    EXPECT_EQ(dialog().m_profileName->text(), "Beta");
}

// Unlike an import from the dialog, this path works on the published list without a dialog and
// applies the profile at once. The mask 16 in the file must reach the host as the colour map part
// alone.
TEST_F(ProfileManagerTest, AnOpenedSettingsFileIsImportedAndApplied)
{
    const QString path = filePath("opened.tqxp");
    writeFile(path, "<TonalrixSurveyor name=\"Opened\" releaseVersion=\"7\" tag=\"t9\" included=\"16\"/>");
    EXPECT_TRUE(ProfileManagerDlg::importProfileFile(path.toStdString(), true));
    ASSERT_TRUE(profiles.list.schemas().contains("Opened"));
    EXPECT_EQ(profiles.list.currentName(), "Opened");
    EXPECT_EQ(host.applied, (std::vector<int64_t> { parts({ SettingsSchema::ColorMap }) }));
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Profile Applied");

    // A file that cannot be read at all imports nothing and says nothing.
    EXPECT_FALSE(ProfileManagerDlg::importProfileFile(filePath("missing.tqxp").toStdString(), true));
    // Still one application and one box, both from the first file.
    EXPECT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(answerer.titles.size(), 1);
}

} // namespace
