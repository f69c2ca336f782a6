/*
 * Drives the Save Profile dialog through its own widgets and checks the outcome in three places:
 * the published profile list, the calls recorded by the host double and the message boxes logged
 * by the answerer. The fixture creates the dialog on first use, so a test adds its profiles first
 * and the dialog then opens on that list. Choosing a row, typing a name and ticking parts are kept
 * apart, because the dialog treats a chosen profile differently from a typed name.
 */
#include "Dialogs/Customize/Profiles/SaveProfileDialog.h"

#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "ProfileTestSupport.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SaveProfileDialogTest : public ::testing::Test {
protected:
    SaveProfileDialog& dialog()
    {
        if (!m_dialog)
            m_dialog = std::make_unique<SaveProfileDialog>();
        return *m_dialog;
    }
    QString name() { return dialog().schemeList->lineEdit()->text(); }
    // Picks a row as a user would. Qt emits activated only for user interaction, so
    // setCurrentIndex alone would not trigger it and the signal is emitted by hand. The rows carry
    // two leading spaces, which the caller has to include. A failed ASSERT leaves only this
    // helper; the test goes on.
    void choose(const QString& row)
    {
        const int index = dialog().schemeList->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        dialog().schemeList->setCurrentIndex(index);
        emit dialog().schemeList->activated(index);
    }
    // Returns part indexes in row order, not sorted by number, so expected vectors have to follow
    // the order of the list.
    std::vector<int> checkedParts()
    {
        std::vector<int> checked;
        for (int i = 0; i < dialog().m_properties->count(); ++i) {
            if (dialog().m_properties->item(i)->checkState() == Qt::Checked)
                checked.push_back(dialog().m_properties->item(i)->data(Qt::UserRole).toInt());
        }
        return checked;
    }
    // A part without a row is ignored silently.
    void setChecked(int part, bool checked)
    {
        for (int i = 0; i < dialog().m_properties->count(); ++i) {
            QListWidgetItem* item = dialog().m_properties->item(i);
            if (item->data(Qt::UserRole).toInt() == part)
                item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    const SettingsSchema& published(const std::string& entry) { return profiles.list.schemas().at(entry); }

    ProfileListFixture profiles;
    ProfileHostDouble host;
    MessageBoxAnswerer answerer;
    // Declared last and so destroyed first, while the list and the host are still installed.
    std::unique_ptr<SaveProfileDialog> m_dialog;
};

// "User Profile" is taken, so a 1 is appended. The current profile holds only part 3, yet all
// twelve rows start checked: the initial ticks do not come from the current profile.
TEST_F(SaveProfileDialogTest, OpensWithAFreeDefaultNameAndAllTwelvePartsChecked)
{
    profiles.add("User Profile", profile(parts({ 1 }), "Mine"));
    profiles.add("Writable", profile(parts({ 3 }), "Mine"));
    profiles.list.setCurrentName("Writable");
    EXPECT_EQ(name(), "User Profile1");
    EXPECT_EQ(dialog().m_properties->count(), 12);
    EXPECT_EQ(checkedParts().size(), 12u);
    EXPECT_EQ(dialog().windowTitle(), "Save Profile");
    EXPECT_EQ(
        dialog().buttonBox->button(QDialogButtonBox::Save)->text(), "Write application settings to profile");
}

TEST_F(SaveProfileDialogTest, SavingAWritableChoiceOverwritesItWithTheCheckedParts)
{
    profiles.add("Writable",
        profile(parts({ SettingsSchema::TimeZoom, SettingsSchema::ColorMap }), "Mine", false, "own"));
    choose("  Writable");
    EXPECT_EQ(name(), "Writable");
    EXPECT_EQ(checkedParts(), (std::vector<int> { SettingsSchema::TimeZoom, SettingsSchema::ColorMap }));
    setChecked(SettingsSchema::ColorMap, false);

    dialog().buttonBox->button(QDialogButtonBox::Save)->click();
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    ASSERT_EQ(host.stored.size(), 1u);
    EXPECT_EQ(host.stored[0], parts({ SettingsSchema::TimeZoom }));
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(profiles.list.schemas().size(), 1u);
    EXPECT_EQ(published("Writable").included, parts({ SettingsSchema::TimeZoom }));
    EXPECT_EQ(published("Writable").description, "own");
    // "live" is written only by the host double, so finding it here shows that the entry the host
    // filled is the one that was published.
    EXPECT_EQ(published("Writable").getContentDescription(SettingsSchema::TimeZoom), "live");
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Profile Saved");
    EXPECT_EQ(
        answerer.texts[0], "The current application settings were saved into the profile\n\"Writable\".");
}

// Toolbars and CursorSettings have no row to tick. Their bits have to be carried over from the
// chosen profile, or saving it untouched would drop them.
TEST_F(SaveProfileDialogTest, ARestoredChoiceKeepsThePartsTheListDoesNotShow)
{
    profiles.add("Wide",
        profile(
            parts({ SettingsSchema::TimeZoom, SettingsSchema::Toolbars, SettingsSchema::CursorSettings })));
    choose("  Wide");
    dialog().buttonBox->button(QDialogButtonBox::Save)->click();
    EXPECT_EQ(published("Wide").included,
        parts({ SettingsSchema::TimeZoom, SettingsSchema::Toolbars, SettingsSchema::CursorSettings }));
}

TEST_F(SaveProfileDialogTest, AReadOnlyChoiceIsSavedAsAWritableCopy)
{
    profiles.add(
        "Factory", profile(parts({ SettingsSchema::AnalyzerSettings }), "Built", true, "factory text"));
    choose("  Factory");
    // The free name appears as soon as the row is chosen, so there is no conflict left to announce
    // when saving.
    EXPECT_EQ(name(), "Factory1");
    dialog().buttonBox->button(QDialogButtonBox::Save)->click();
    ASSERT_TRUE(profiles.list.schemas().contains("Factory1"));
    const SettingsSchema& copy = published("Factory1");
    EXPECT_FALSE(copy.readOnly);
    EXPECT_EQ(copy.description, "factory text");
    EXPECT_EQ(copy.included, parts({ SettingsSchema::AnalyzerSettings }));
    EXPECT_TRUE(published("Factory").readOnly);
    EXPECT_FALSE(answerer.titles.contains("Profile Name Conflict"));
}

TEST_F(SaveProfileDialogTest, ATypedReadOnlyNameIsSavedUnderAFreeVariantWithANotice)
{
    profiles.add("Factory", profile(0, "Built", true));
    // Typing bypasses the choice of a row, so the clash with the read-only entry is found only on
    // saving, and the notice comes before any other box.
    dialog().schemeList->lineEdit()->setText("Factory");
    dialog().buttonBox->button(QDialogButtonBox::Save)->click();
    ASSERT_GE(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Profile Name Conflict");
    EXPECT_EQ(answerer.texts[0],
        "A read-only profile named \"Factory\" already exists. Your profile will be saved as \"Factory1\".");
    EXPECT_TRUE(profiles.list.schemas().contains("Factory1"));
}

// "Wide" is in the list but was not chosen, so its parts without a row must not leak into the new
// profile.
TEST_F(SaveProfileDialogTest, ANewNameGetsExactlyTheCheckedParts)
{
    profiles.add("Wide", profile(parts({ SettingsSchema::Toolbars, SettingsSchema::AllUserSettings })));
    dialog().schemeList->lineEdit()->setText("Fresh");
    setChecked(SettingsSchema::TimeZoom, false);
    dialog().buttonBox->button(QDialogButtonBox::Save)->click();
    int64_t expected = 0;
    // The twelve listed parts in row order, without the unchecked Time Zoom.
    for (int part : { 3, 12, 2, 4, 0, 11, 9, 10, 13, 14, 7 })
        expected |= int64_t(1) << part;
    EXPECT_EQ(published("Fresh").included, expected);
    EXPECT_EQ(profiles.list.currentName(), "Fresh");
}

TEST_F(SaveProfileDialogTest, ABlankNameFallsBackToTheDefault)
{
    dialog().schemeList->lineEdit()->setText("   ");
    // The fallback shows in the field itself, with no save in between. The list is empty here, so
    // the name needs no number.
    EXPECT_EQ(name(), "User Profile");
}

TEST_F(SaveProfileDialogTest, AdvancedSavesNameAndPartsWithoutTheLiveSettings)
{
    dialog().schemeList->lineEdit()->setText("Later");
    dialog().m_advancedButton->click();
    // Both buttons end with Accepted, so advanced() is what tells the caller which way the dialog
    // was closed.
    EXPECT_TRUE(dialog().advanced());
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_TRUE(host.stored.empty());
    EXPECT_EQ(host.saves, 1);
    ASSERT_TRUE(profiles.list.schemas().contains("Later"));
    EXPECT_TRUE(answerer.titles.isEmpty());
}

// The main window gives a new profile its profile key; the settings written by the save keep it.
TEST_F(SaveProfileDialogTest, TheSavedProfileTakesItsKeyBeforeTheSettingsAreWritten)
{
    // Captures the state at the moment the dialog asks for a shortcut update: the profile must
    // already be listed and the settings not yet saved. Starting savesBefore at -1 keeps "not
    // called" distinct from "called after 0 saves".
    struct Shortcuts : ShortcutHost {
        Shortcuts(const SettingsSchemaManager& list, const ProfileHostDouble& host)
            : list(list)
            , host(host)
        {
            install(this);
        }
        ~Shortcuts() { install(nullptr); }
        void updateShortcuts() override
        {
            listed = list.schemas().contains("Keyed");
            savesBefore = host.saves;
        }
        const SettingsSchemaManager& list;
        const ProfileHostDouble& host;
        bool listed = false;
        int savesBefore = -1;
    } shortcuts(profiles.list, host);
    dialog().schemeList->lineEdit()->setText("Keyed");
    dialog().buttonBox->button(QDialogButtonBox::Save)->click();
    EXPECT_TRUE(shortcuts.listed);
    EXPECT_EQ(shortcuts.savesBefore, 0);
    EXPECT_EQ(host.saves, 1);
}

TEST_F(SaveProfileDialogTest, ClosingOtherwiseChangesNothing)
{
    profiles.add("Kept", profile(parts({ 1 })));
    dialog().schemeList->lineEdit()->setText("Unsaved");
    dialog().reject();
    EXPECT_FALSE(dialog().advanced());
    EXPECT_FALSE(profiles.list.schemas().contains("Unsaved"));
    EXPECT_EQ(host.saves, 0);
}

} // namespace
