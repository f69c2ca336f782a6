// The built-in keyboard shortcuts on the program's own window: the default settings read as at
// start-up, their current set copied into the live table, and the keys pressed in the window.
#include "App/Settings/CustomizePages.h"
#include "App/Settings/SettingsSchemaApplication.h"
#include "App/Settings/SettingsProfileParts.h"
#include "App/Settings/UserSettingsFile.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysDialog.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "Profiles/ActionID.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/HotkeyTable.h"
#include "Profiles/SettingsSchema.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ActionID;
using ProgramWindowTest::waitFor;

QKeySequence keys(const char* text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

// Takes every shortcut event of the actions it watches, so that no command runs, and records
// which action got it and whether Qt found the key ambiguous.
class ShortcutRecorder : public QObject {
public:
    struct Hit {
        QAction* action;
        bool ambiguous;
    };

    void watch(QAction* action) { action->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return QObject::eventFilter(watched, event);
        hits.push_back(
            { qobject_cast<QAction*>(watched), static_cast<QShortcutEvent*>(event)->isAmbiguous() });
        return true;
    }

    std::vector<Hit> hits;
};

class DefaultHotkeys : public ProgramWindowFixture {
protected:
    DefaultHotkeys()
    {
        // The settings parts and the built-in defaults, as the program reads them at its start.
        QFile resource(QStringLiteral(":/res/DefaultSettings.tsy"));
        EXPECT_TRUE(resource.open(QIODevice::ReadOnly));
        EXPECT_TRUE(SettingsProfileParts::registerUserSettings(settings.document()));
        settings.loadDefaults(resource.readAll());
        HotkeySchema::installCurrent();
    }
    ~DefaultHotkeys() override
    {
        window.reset();
        OptionsPageMakers::clear();
        SettingsSchema::publishManager(nullptr);
        HotkeySchema::globalManager() = HotkeySchemaManager();
        HotkeyTable::HotkeyTableInstance::getInstance() = HotkeyTable::HotkeyTableInstance();
    }

    void activate()
    {
        if (QApplication::activeWindow() == window.get())
            return;
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == window.get(); }, 5000));
    }

    // Without a window manager the X server may leave no window focused: the window is made
    // active again before each key.
    void press(QWindow* target, const QKeySequence& sequence)
    {
        activate();
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
    }

    // The Keyboard Shortcuts page of a new Settings window: the read-only "Standard" alone, chosen.
    void expectThePageShowsTheBuiltInSetAlone()
    {
        CustomizePages::install();
        OptionsSheet sheet(QStringLiteral("Settings"), window.get(), 8);
        auto* page = dynamic_cast<CustomizeHotkeysDialog*>(sheet.currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->schemeListCombo->currentText(), QStringLiteral("Standard"));
        EXPECT_EQ(page->schemeListCombo->count(), 1);
        EXPECT_TRUE(page->renameCopyButton->isEnabled());
        EXPECT_FALSE(page->deleteButton->isEnabled());
        EXPECT_FALSE(page->isReadOnlyCheckBox->isEnabled());
        EXPECT_TRUE(page->isReadOnlyCheckBox->isChecked());
    }

    UserSettingsFile settings { QString::fromStdString(temp.path().string()) + QStringLiteral("/") };
};

TEST_F(DefaultHotkeys, StartUpGivesTheActionsTheKeysOfTheStandardSet)
{
    EXPECT_EQ(HotkeySchema::globalManager().currentName(), "Standard");
    start();
    struct Case {
        int command;
        QList<QKeySequence> shortcuts;
    };
    const std::vector<Case> cases {
        { ID_TOOLS_OPTIONS, { keys("F10") } },
        { ID_VIEW_STATUSBAR, { keys("Shift+F6") } },
        { ID_FILE_SAVE, { keys("Ctrl+S") } },
        { ID_EDIT_CLEAR, { keys("Del") } },
        { ID_TOOLS_PLAY, { keys("Space") } },
        { ID_TOOLS_STARTANALYZER, { keys("Ctrl+Space"), keys("R") } },
        { ID_APP_EXIT, { keys("Ctrl+Q") } },
        { ID_TOOLS_ZOOMIN, { keys("1") } },
        { ID_OPTIONS_AUDIO, { keys("F2") } },
        { ID_FREQSCALE_NEWFILTER, { keys("F") } },
    };
    for (const Case& c : cases) {
        QAction* action = window->getAction(c.command);
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_EQ(action->shortcuts(), c.shortcuts) << action->text().toStdString();
    }
    // The Tools menu shows the key of its Settings item.
    QAction* options = window->getAction(ID_TOOLS_OPTIONS);
    bool shown = false;
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu() && top->menu()->actions().contains(options))
            shown = true;
    }
    EXPECT_TRUE(shown);

    // No key is held by two actions; the scale's Add Filter takes the key of the Filters menu's
    // own, and only one of them is reachable at a time (the scale's is in its context menu).
    std::map<QString, QString> holders;
    for (int id = 0; id < NoCommand; ++id) {
        QAction* action = window->getAction(id);
        if (!action || id == ID_FREQSCALE_NEWFILTER)
            continue;
        for (const QKeySequence& sequence : action->shortcuts()) {
            const QString text = sequence.toString(QKeySequence::PortableText);
            const auto [it, added] = holders.emplace(text, action->text());
            EXPECT_TRUE(added) << text.toStdString() << " is held by " << it->second.toStdString() << " and "
                               << action->text().toStdString();
        }
    }
}

TEST_F(DefaultHotkeys, EachDefaultKeyReachesExactlyItsOwnAction)
{
    // A settings profile on each profile hotkey: the three built-in profiles, which the Standard
    // set binds, and ten more, bound as the profile manager binds them.
    SettingsSchemaManager profiles;
    HotkeyTable::HotkeyTableInstance& live = HotkeyTable::HotkeyTableInstance::getInstance();
    for (std::string name : { "Standard Time Zoom", "Tonaspect Lin Layout", "Tonaspect Log Layout" })
        profiles.addSchema(name, SettingsSchema(), false);
    for (int i = 3; i < HotkeyTable::kProfileHotkeys; ++i) {
        std::string name = "Profile " + std::to_string(i);
        profiles.addSchema(name, SettingsSchema(), false);
        live.registerProfile(name);
    }
    SettingsSchema::publishManager(&profiles);
    start();
    ProgramWindowTest::writeTone(temp.file("tone.wav"));
    ASSERT_NE(openDocument(temp.file("tone.wav")), nullptr);

    ShortcutRecorder recorder;
    std::set<QAction*> actions;
    for (QAction* action : window->findChildren<QAction*>())
        actions.insert(action);
    for (int id = 0; id < NoCommand; ++id) {
        if (QAction* action = window->getAction(id))
            actions.insert(action);
    }
    for (QAction* action : actions)
        recorder.watch(action);

    QWindow* target = window->windowHandle();
    std::vector<std::string> withoutAction;
    for (int entry = 0; entry < HotkeyTable::NumHotkeys; ++entry) {
        // The screenshot key has no action: the application's key filter takes it.
        if (entry == HotkeyTable::kScreenshotHotkey || live.isHeading(entry))
            continue;
        const std::string name = HotkeyTable::keyName(entry);
        QAction* action = window->getAction(live.command(entry));
        if (!action) {
            withoutAction.push_back(name);
            continue;
        }
        for (int slot = 0; slot < 2; ++slot) {
            const QKeySequence sequence = live.key(entry, slot);
            if (sequence.isEmpty())
                continue;
            const std::string text = sequence.toString(QKeySequence::PortableText).toStdString();
            // Whether a command can run now is not the question here.
            action->setEnabled(true);
            recorder.hits.clear();
            press(target, sequence);
            EXPECT_EQ(recorder.hits.size(), 1u) << name << " " << text;
            if (recorder.hits.size() != 1)
                continue;
            // A command that no menu shows takes its keys through the window's stand-in.
            QAction* standIn = window->hiddenActionKeys().standIn(action);
            EXPECT_EQ(recorder.hits[0].action, standIn ? standIn : action)
                << name << " " << text << " reached " << recorder.hits[0].action->text().toStdString();
            EXPECT_FALSE(recorder.hits[0].ambiguous) << name << " " << text;
        }
    }
    // X11 sends Shift+Tab as Backtab.
    recorder.hits.clear();
    activate();
    QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(recorder.hits.size(), 1u);
    EXPECT_EQ(recorder.hits[0].action, window->getAction(ID_WINDOW_PREVIOUS));

    // The two selection steps are commands of the table that the window has no action for.
    EXPECT_EQ(withoutAction, (std::vector<std::string> { "Select Add Left", "Select Add Right" }));
}

TEST_F(DefaultHotkeys, KeysRunTheirCommandsInTheWindowAndOverTheViews)
{
    start();
    ProgramWindowTest::writeTone(temp.file("tone.wav"), 2.0);
    ASSERT_NE(openDocument(temp.file("tone.wav")), nullptr);

    // Space over the document's views plays it, and again stops it.
    QWindow* graph = window->documentPanes()->graphWindow();
    ASSERT_NE(graph, nullptr);
    press(graph, keys("Space"));
    EXPECT_TRUE(waitFor([this] { return !engine.isIdle(); }, 5000)) << "Space plays";
    // Play commands as close together as a key's repeat are taken as one: the second press comes
    // later, as a user's does.
    QTest::qWait(150);
    press(graph, keys("Space"));
    EXPECT_TRUE(waitFor([this] { return engine.isIdle(); }, 5000)) << "Space stops";

    // Shift+F6 hides the status bar.
    ASSERT_TRUE(window->statusBar()->isVisible());
    press(window->windowHandle(), keys("Shift+F6"));
    EXPECT_TRUE(waitFor([this] { return !window->statusBar()->isVisible(); }, 5000));

    // F10 opens the Settings window.
    press(window->windowHandle(), keys("F10"));
    EXPECT_TRUE(
        waitFor([this] { return window->optionsSheet() && window->optionsSheet()->isVisible(); }, 5000));
}

TEST_F(DefaultHotkeys, TextFieldsKeepTheKeysWithoutModifier)
{
    start();
    ShortcutRecorder recorder;
    for (QAction* action : window->findChildren<QAction*>())
        recorder.watch(action);
    const auto type = [](QLineEdit& edit) {
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("1 sv0"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_Delete);
    };

    // A text field in a dialog over the window.
    QDialog dialog(window.get());
    QLineEdit inDialog(&dialog);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &dialog; }, 5000));
    type(inDialog);
    EXPECT_EQ(inDialog.text(), QStringLiteral(" sv"));
    dialog.close();

    // And one in the window itself.
    auto* inWindow = new QLineEdit(window->statusBar());
    window->statusBar()->addWidget(inWindow);
    inWindow->show();
    activate();
    type(*inWindow);
    EXPECT_EQ(inWindow->text(), QStringLiteral(" sv"));
    EXPECT_TRUE(recorder.hits.empty());
}

TEST_F(DefaultHotkeys, TheShortcutsPageSelectsTheBuiltInSet)
{
    start();
    expectThePageShowsTheBuiltInSetAlone();
}

TEST_F(DefaultHotkeys, ApplyingTheSavedSettingsAsAProfileKeepsTheBuiltInSets)
{
    start();
    std::vector<std::string> colourMaps;
    for (const auto& [name, map] : ColorMapTable::instance().schemas())
        colourMaps.push_back(name);
    // The user's saved settings, applied as a profile of all settings: its shortcut table holds
    // only the user's part, which has no set of its own.
    ASSERT_TRUE(settings.save(nullptr));
    SettingsSchema profile;
    profile.included = int64_t(1) << SettingsSchema::AllUserSettings;
    ASSERT_TRUE(profile.profile.loadFromFilePath(settings.path().toUtf8()));
    ASSERT_TRUE(profile.profile.hasData("HotkeySchemaTable"));
    SettingsSchemaTarget target;
    target.setUpdatesSuspended = [this](bool suspended) { engine.setUpdatesSuspended(suspended); };
    target.requestUpdate = [this](int level) { engine.requestUpdate(level, false); };
    target.registerParts = [](const SettingsSchema&, Profile& document) {
        ASSERT_TRUE(SettingsProfileParts::registerAllSettings(document));
    };
    applySettingsSchema(profile, target);

    const HotkeySchemaManager& sets = HotkeySchema::globalManager();
    ASSERT_EQ(sets.schemas().size(), 1u);
    ASSERT_TRUE(sets.schemas().contains("Standard"));
    const HotkeySchema& standard = sets.schemas().at("Standard");
    EXPECT_TRUE(standard.isDefault);
    EXPECT_TRUE(standard.readOnly);
    EXPECT_EQ(sets.current(), &standard);
    std::vector<std::string> colourMapsAfter;
    for (const auto& [name, map] : ColorMapTable::instance().schemas())
        colourMapsAfter.push_back(name);
    EXPECT_EQ(colourMapsAfter, colourMaps);

    // The shortcuts page still offers the built-in set, with its keys.
    expectThePageShowsTheBuiltInSetAlone();
    HotkeySchema::installCurrent();
    const HotkeyTable::HotkeyTableInstance& live = HotkeyTable::HotkeyTableInstance::getInstance();
    int options = -1;
    for (int entry = 0; entry < HotkeyTable::NumHotkeys; ++entry) {
        if (!live.isHeading(entry) && live.command(entry) == ID_TOOLS_OPTIONS)
            options = entry;
    }
    ASSERT_GE(options, 0);
    EXPECT_EQ(live.key(options, 0), keys("F10"));
}

} // namespace
