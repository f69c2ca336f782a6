/*
 * Checks the commands around settings profiles: saving one, applying one by its hotkey and opening
 * a profile file. Doubles take the place of the dialogs and of the toolbar's command host; they
 * give scripted answers and count the calls, and the tests read those counts. The fixture class
 * also puts a toolbar with the profile selector in force before any window is built, since the
 * window makes its selector from it.
 */
#include "MainWindowFixture.h"

#include "../Toolbars/CommandHostDouble.h"

#include "MainWindow/Window/MainWindowProfileHost.h"
#include "Profiles/ActionID.h"
#include "Profiles/HotkeyTable.h"
#include "Profiles/SettingsSchema.h"
#include "Profiles/ToolbarSchema.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QAction>

#include <fstream>
#include <functional>

using namespace ActionID;

namespace {

// Scripted profile dialogs; installed while it lives.
struct ProfileHostDouble : MainWindowProfileHost {
    ProfileHostDouble() { install(this); }
    ~ProfileHostDouble() override { install(nullptr); }

    bool runSaveProfileDialog(QWidget* window) override
    {
        ++saveRuns;
        parents << window;
        // Runs while the dialog is still open from the window's point of view, so a test can add a
        // profile before the window goes on.
        if (onSave)
            onSave();
        // True asks the window to open the profile manager next.
        return advanced;
    }
    void runProfileManager(QWidget* window) override
    {
        ++managerRuns;
        parents << window;
    }
    bool importSettingsProfile(const QString& path) override
    {
        imports << path;
        return imported;
    }

    std::function<void()> onSave;
    bool advanced = false;
    bool imported = true;
    int saveRuns = 0;
    int managerRuns = 0;
    QList<QWidget*> parents;
    QStringList imports;
};

class ProfileCommandsTest : public MainWindowTest {
protected:
    // Index 0 of the names is a heading and not a profile; the profiles start at index 1.
    ProfileCommandsTest()
    {
        commands.profileNames
            = { QStringLiteral("Settings Profiles"), QStringLiteral("  Mine"), QStringLiteral("  Yours") };
        ToolbarSchema schema;
        schema.table.rows.emplace_back().emplace_back(ID_TOOLS_SELECTPROFILE);
        std::string name = "Profile selector";
        ToolbarSchema::globalManager().addSchema(name, schema, true);
    }
    // The schema manager is global, so the usual toolbar is made current again for the tests that
    // follow.
    ~ProfileCommandsTest() override { ToolbarSchema::globalManager().setCurrentName("Standard"); }

    FontStyleComboBox* selector() const { return window->toolbarWidgets().profileSelector; }

    CommandHostDouble commands;
    ProfileHostDouble profiles;
};

TEST_F(ProfileCommandsTest, SaveProfileRunsTheManagerOnlyWhenTheDialogAsksForItAndResetsTheSelector)
{
    // The doubles live through both rounds, so their records are cleared at the start of each.
    for (bool advanced : { false, true }) {
        SCOPED_TRACE(advanced);
        profiles.saveRuns = 0;
        profiles.managerRuns = 0;
        profiles.parents.clear();
        profiles.advanced = advanced;
        start();
        ASSERT_TRUE(selector());
        // The selector is moved off its heading first; left at 0, the check at the end would pass
        // without any reset.
        selector()->setCurrentIndex(2);
        // Making the window may already have filled the selector, so only the difference from here
        // counts.
        const int fills = commands.fills;

        window->getAction(ID_TOOLS_SAVEPROFILES)->trigger();
        EXPECT_EQ(profiles.saveRuns, 1);
        EXPECT_EQ(profiles.managerRuns, advanced ? 1 : 0);
        for (QWidget* parent : profiles.parents)
            EXPECT_EQ(parent, window.get());
        // The selector lists the profiles anew and stands on its heading.
        EXPECT_EQ(commands.fills, fills + 1);
        EXPECT_EQ(selector()->currentIndex(), 0);
        window.reset();
    }
}

TEST_F(ProfileCommandsTest, AProfileSavedTakesItsProfileKeyAtOnce)
{
    SettingsSchemaManager list;
    // The list is a local object that the program now uses as its own. It has to be withdrawn
    // before the test returns, or a pointer to a dead object would stay behind.
    SettingsSchema::publishManager(&list);
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
    const int entry = HotkeyTable::FirstProfileHotkey;
    table.setKey(entry, 0, QKeySequence(QStringLiteral("Ctrl+Shift+0")));
    start();
    QAction* key = window->getAction(table.command(entry));
    // The list is still empty, so the first profile key has no profile to apply and nothing
    // happens.
    key->trigger();
    EXPECT_EQ(services.appliedProfiles, 0);

    // The profile appears during the dialog. The same action must then apply it without a restart
    // or a new window.
    profiles.onSave = [&] {
        std::string name = "Saved";
        list.addSchema(name, SettingsSchema(), false);
    };
    window->getAction(ID_TOOLS_SAVEPROFILES)->trigger();
    EXPECT_EQ(key->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+0")));
    key->trigger();
    EXPECT_EQ(services.appliedProfiles, 1);
    // Compares addresses: the services get the profile in the list itself, not a copy of it.
    EXPECT_EQ(services.lastProfile, &list.schemas().at("Saved"));

    SettingsSchema::publishManager(nullptr);
    table.loadDefaultValues();
}

TEST_F(ProfileCommandsTest, SaveProfileIsNotConnectedBeforeTheSecondStartUpStage)
{
    // makeWindow stops before the start-up stages, so the action exists but its trigger reaches
    // nothing.
    makeWindow();
    window->getAction(ID_TOOLS_SAVEPROFILES)->trigger();
    EXPECT_EQ(profiles.saveRuns, 0);
}

struct ProfileFileCase {
    const char* name;
    const char* content; // nullptr: no such file
    bool imported;
    bool opened;
    bool asked; // the import was asked for
    bool warned; // the window reported an open error
};

class ProfileFileOpening : public ProfileCommandsTest,
                           public testing::WithParamInterface<ProfileFileCase> { };

TEST_P(ProfileFileOpening, ASettingsProfileFileIsImportedNotOpenedAsADocument)
{
    const ProfileFileCase& c = GetParam();
    const QString file = path(c.name);
    // A null content leaves the file missing, while an empty string makes a file of zero bytes;
    // the two lead to different results.
    if (c.content) {
        std::ofstream out(file.toStdString());
        out << c.content;
    }
    profiles.imported = c.imported;
    start();
    const int fills = commands.fills;
    const QStringList tabs = tabTexts();

    EXPECT_EQ(window->openFile(file, 1, 1), c.opened);
    EXPECT_EQ(profiles.imports, c.asked ? QStringList { file } : QStringList());
    EXPECT_EQ(prompts.warnings.size(), c.warned ? 1 : 0)
        << prompts.warnings.join(QStringLiteral("; ")).toStdString();
    if (c.warned)
        EXPECT_EQ(
            prompts.warnings.value(0), QStringLiteral("Open Error: Could not open the file: %1").arg(file));
    // The selector is filled again even when the import was refused, so this hangs on the asking
    // and not on the result.
    if (c.asked)
        EXPECT_EQ(commands.fills, fills + 1);
    // No document window is made for it.
    settle();
    EXPECT_EQ(tabTexts(), tabs);
}

// The ending is recognised in capitals too. An empty file gets a warning and no import, a missing
// one fails with neither, and a refused import fails without an open error.
INSTANTIATE_TEST_SUITE_P(, ProfileFileOpening,
    testing::Values(ProfileFileCase { "Exported.tqxp", "<TonalrixSurveyor/>", true, true, true, false },
        ProfileFileCase { "CAPITALS.TQXP", "<TonalrixSurveyor/>", true, true, true, false },
        ProfileFileCase { "Refused.tqxp", "not a profile", false, false, true, false },
        ProfileFileCase { "Empty.tqxp", "", true, false, false, true },
        ProfileFileCase { "Missing.tqxp", nullptr, true, false, false, false }),
    [](const testing::TestParamInfo<ProfileFileCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the ending is
        // cut off: Exported.tqxp becomes Exported.
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

} // namespace
