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
    window->updateShortcuts();
    action->trigger();
    EXPECT_EQ(services.appliedProfiles, 2);

    // Without the profile list nothing is applied.
    SettingsSchema::publishManager(nullptr);
    action->trigger();
    EXPECT_EQ(services.appliedProfiles, 2);

    table.deleteProfile(name);
    table.loadDefaultValues();
}

} // namespace
