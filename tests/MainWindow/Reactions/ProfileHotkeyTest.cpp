/*
 * Follows a profile hotkey from its entry in the hotkey table through the window's action to the
 * applied profile. The published profile manager and the table are shared by the whole process.
 * The tests therefore fill them before start(), where the window reads them, and put them back at
 * the end.
 */
#include "Window/MainWindowFixture.h"

#include "Profiles/HotkeyTable.h"
#include "Profiles/SettingsSchema.h"

#include <QAction>

namespace {

TEST_F(MainWindowTest, AProfileHotkeyAppliesItsProfileOnceAfterTheHotkeysAreAppliedAgain)
{
    SettingsSchemaManager profiles;
    std::string name = "Singing";
    profiles.addSchema(name, SettingsSchema(), false);
    // Publishes the address of a local object, so it must be withdrawn before the test returns.
    SettingsSchema::publishManager(&profiles);
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
    table.registerProfile(name);
    const int entry = table.getProfileHotkeyIndex(name);
    ASSERT_GE(entry, HotkeyTable::FirstProfileHotkey);
    table.setKey(entry, 0, QKeySequence(QStringLiteral("Ctrl+Alt+1")));

    start();
    QAction* action = window->getAction(table.command(entry));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+1")));
    action->trigger();
    EXPECT_EQ(services.appliedProfiles, 1);
    // Applying the table again must not connect the action a second time, or the next trigger
    // would bring the count to 3 instead of 2.
    window->updateShortcuts();
    action->trigger();
    EXPECT_EQ(services.appliedProfiles, 2);

    // Without the profile list nothing is applied.
    SettingsSchema::publishManager(nullptr);
    action->trigger();
    EXPECT_EQ(services.appliedProfiles, 2);

    // The table outlives the test, so the profile and its key must not stay for the next one.
    table.deleteProfile(name);
    table.loadDefaultValues();
}

// The Standard set holds keys for the profile hotkeys by entry, not by profile: the listed
// profiles take those entries in name order when the window applies the table.
TEST_F(MainWindowTest, TheListedProfilesTakeTheStandardProfileKeysInNameOrder)
{
    SettingsSchemaManager profiles;
    // Added with Log before Lin, so the expected order of Lin in slot 0 and Log in slot 1 can come
    // only from the names.
    for (std::string name : { "Tonaspect Log Layout", "Tonaspect Lin Layout" })
        profiles.addSchema(name, SettingsSchema(), false);
    SettingsSchema::publishManager(&profiles);
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
    // Only keys are set here, and no profile is registered: tying the profiles to the entries is
    // left to the window.
    for (int slot = 0; slot < 2; ++slot)
        table.setKey(HotkeyTable::FirstProfileHotkey + slot, 0,
            QKeySequence(QStringLiteral("Ctrl+Shift+%1").arg(slot)));

    start();
    for (int slot = 0; slot < 2; ++slot) {
        const int entry = HotkeyTable::FirstProfileHotkey + slot;
        QAction* action = window->getAction(table.command(entry));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+%1").arg(slot)));
        action->trigger();
        EXPECT_EQ(services.appliedProfiles, slot + 1);
        // Compares addresses, so the window has to hand over the schema stored in the manager, not
        // a copy.
        EXPECT_EQ(services.lastProfile,
            &profiles.schemas().at(slot == 0 ? "Tonaspect Lin Layout" : "Tonaspect Log Layout"));
    }
    // The third entry names no profile: its action applies nothing.
    window->getAction(table.command(HotkeyTable::FirstProfileHotkey + 2))->trigger();
    EXPECT_EQ(services.appliedProfiles, 2);

    SettingsSchema::publishManager(nullptr);
    table.loadDefaultValues();
}

} // namespace
