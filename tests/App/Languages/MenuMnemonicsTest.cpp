// In every language of the language table, every menu of the program window gives each of its
// entries a mnemonic letter of its own, so that the letter pressed in the open menu runs the entry
// instead of moving the highlight between the entries that share it: the menu bar, its menus and
// their submenus, the views' context menus and the toolbar buttons' drop-down menus, read from the
// window as the program builds them, so that texts added later are checked too.
#include "App/Languages/LanguageManager.h"
#include "App/Languages/LanguageSwitch.h"
#include "MainWindow/Window/HiddenActionKeys.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One menu as the user meets it: its name in the failures and its entries.
struct ShownMenu {
    QString name;
    QList<QAction*> entries;
};

class MenuMnemonicsTest : public ProgramWindowFixture {
protected:
    ~MenuMnemonicsTest() override { QSettings().remove(QStringLiteral("application/language")); }

    void addMenu(QMenu* menu, const QString& name, std::vector<ShownMenu>& menus, std::set<QMenu*>& seen)
    {
        if (!menu || !seen.insert(menu).second)
            return;
        menus.push_back({ name, menu->actions() });
        for (QAction* action : menu->actions())
            addMenu(action->menu(), name + QStringLiteral(" > ") + action->text(), menus, seen);
    }

    // The menu bar (with the menus on it), the numbered menus and the drop-down menus of the
    // window's actions.
    std::vector<ShownMenu> shownMenus()
    {
        std::vector<ShownMenu> menus;
        std::set<QMenu*> seen;
        menus.push_back({ QStringLiteral("the menu bar"), window->menuBar()->actions() });
        for (QAction* action : window->menuBar()->actions())
            addMenu(action->menu(), action->text(), menus, seen);
        for (int number = 1; number <= 29; ++number)
            addMenu(window->getMenu(number), QStringLiteral("menu %1").arg(number), menus, seen);
        // The commands' own menus: the toolbar buttons' drop-downs. (The menus that the window took
        // off the menu bar are shown nowhere.)
        for (int id = 0; id < MainWindowBase::kCommandCount; ++id) {
            if (QAction* action = window->getAction(id))
                addMenu(action->menu(), QStringLiteral("the drop-down menu of ") + action->text(), menus, seen);
        }
        return menus;
    }

    // An entry counts while some state shows it: hidden ones too, unless the window hid the
    // action for good (its keys then work through a stand-in, and no menu shows it).
    bool counts(const QAction* action) const
    {
        return !action->isSeparator() && !window->hiddenActionKeys().standIn(action);
    }

    // The English texts that the commands are given share these letters in the long-term view's
    // menu: Cu&t and S&taff View, &Paste and &Piano; a language may keep them shared.
    bool sharedAsInEnglish(const std::vector<QAction*>& entries) const
    {
        const std::set<QAction*> group(entries.begin(), entries.end());
        for (const auto& [a, b] : { std::pair { ActionID::ID_EDIT_CUT, ActionID::ID_VIEW_AMBITUSVIEW },
                 std::pair { ActionID::ID_EDIT_PASTE, ActionID::ID_VIEW_PIANO } }) {
            if (group == std::set<QAction*> { window->getAction(a), window->getAction(b) })
                return true;
        }
        return false;
    }

    LanguageManager languages;
};

TEST_F(MenuMnemonicsTest, EveryEntryOfEveryMenuHasALetterOfItsOwnInEveryLanguage)
{
    start();
    int checkedMenus = 0;
    for (int index = 1; index <= 15; ++index) {
        languages.setLanguage(index);
        const std::string code = languages.getLanguageCode().toStdString();
        SCOPED_TRACE(code);
        LanguageSwitch::apply(languages, window.get(), false, {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        if (index == 2)
            ASSERT_EQ(window->topMenu(MainWindowBase::FileMenu)->title(), QStringLiteral("&Datei"));

        for (const ShownMenu& menu : shownMenus()) {
            std::map<int, std::vector<QAction*>> byLetter;
            for (QAction* action : menu.entries) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
                if (counts(action) && !mnemonic.isEmpty())
                    byLetter[mnemonic[0].toCombined()].push_back(action);
            }
            for (const auto& [letter, entries] : byLetter) {
                if (entries.size() < 2 || sharedAsInEnglish(entries))
                    continue;
                QStringList texts;
                for (const QAction* action : entries)
                    texts << QStringLiteral("\"%1\"").arg(action->text());
                ADD_FAILURE() << code << ", " << menu.name.toStdString() << ": "
                              << QKeySequence(letter).toString().toStdString() << " in "
                              << texts.join(QStringLiteral(", ")).toStdString();
            }
            ++checkedMenus;
        }
    }
    // The menu bar's eight menus and the numbered ones at least, in each language.
    EXPECT_GE(checkedMenus, 15 * 38);
}

} // namespace
