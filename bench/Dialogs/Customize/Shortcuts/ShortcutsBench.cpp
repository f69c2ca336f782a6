// The shortcut grid and the profile list: loading a set into the grid (about 150 key rows and
// 13 profile rows, on every set switch and fork), one key edit with the page's read-back, and
// filling the toolbar's profile combo with 500 profiles.
#include "Dialogs/Customize/Profiles/ProfileList.h"
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysCtrl.h"
#include "Profiles/ActionID.h"
#include "Profiles/MainWindowTexts.h"
#include "Profiles/SettingsSchema.h"

#include "../CustomizeBenchApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ensureApplication()
{
    customizeBenchApplication();
}

// Stands in for the main window's texts. Each command and menu gets a distinct caption built from
// its number, and NoCommand gets an empty one.
class Texts : public MainWindowTexts {
public:
    QString actionText(int command) const override
    {
        return command == ActionID::NoCommand ? QString() : QStringLiteral("Command %1").arg(command);
    }
    QString menuTitle(int menu) const override { return QStringLiteral("Menu %1").arg(menu); }
};

// Every command with a primary key, and 20 profiles published.
struct ShortcutEnvironment {
    ShortcutEnvironment()
    {
        // Registers the address of a member, as publishManager does below, so the environment has
        // to outlive each grid that uses it. The benchmarks declare it before the grid for that
        // reason.
        MainWindowTexts::setRegistered(&texts);
        for (int i = 0; i < 20; ++i) {
            // Counting from 100 gives names of equal length, "Profile 100" to "Profile 119", whose
            // alphabetical order is also their numerical order.
            std::string profile = "Profile " + std::to_string(100 + i);
            profiles.addSchema(profile, SettingsSchema(), false);
        }
        SettingsSchema::publishManager(&profiles);
        // Each entry gets its own two-stroke sequence: the remainder picks the first letter and
        // the quotient the second. Entry 0 is Ctrl+Alt+A, A and entry 27 is Ctrl+Alt+B, B. Profile
        // hotkeys, from FirstProfileHotkey on, are left without a key here.
        for (int entry = 0; entry < HotkeyTable::FirstProfileHotkey; ++entry)
            schema.table.setKey(entry, 0,
                QKeySequence(QStringLiteral("Ctrl+Alt+%1, %2")
                                 .arg(QChar(u'A' + entry % 26))
                                 .arg(QChar(u'A' + entry / 26)),
                    QKeySequence::PortableText));
    }
    // Withdraws both global registrations while the members they point to are still alive, since
    // members are destroyed after this body.
    ~ShortcutEnvironment()
    {
        SettingsSchema::publishManager(nullptr);
        MainWindowTexts::setRegistered(nullptr);
    }
    Texts texts;
    SettingsSchemaManager profiles;
    HotkeySchema schema;
};

// Plays the part of the page: it registers itself with the grid and, on each property change,
// copies the grid's whole schema into read. That puts the cost of the read-back inside the timed
// edit.
class ReadBack : public CustomizeHotkeysCtrl::Client {
public:
    explicit ReadBack(CustomizeHotkeysCtrl& grid)
        : m_grid(grid)
    {
        grid.setClient(this);
    }
    void OnPropertyChanged(QTreeWidgetItem*, const QVariant&) override { m_grid.GetSchema(read); }
    HotkeySchema read;

private:
    CustomizeHotkeysCtrl& m_grid;
};

void BM_HotkeyGridSetSchema(benchmark::State& state)
{
    ensureApplication();
    ShortcutEnvironment environment;
    CustomizeHotkeysCtrl grid;
    for (auto _ : state)
        grid.SetSchema(environment.schema);
    // Counts the rows one level below the groups, after the timing, so the counter shows how many
    // rows a single SetSchema had to fill.
    int rows = 0;
    for (int i = 0; i < grid.topLevelItemCount(); ++i)
        rows += grid.topLevelItem(i)->childCount();
    state.counters["keyRows"] = rows;
}
BENCHMARK(BM_HotkeyGridSetSchema)->Unit(benchmark::kMillisecond);

void BM_HotkeyGridKeyEdit(benchmark::State& state)
{
    ensureApplication();
    ShortcutEnvironment environment;
    CustomizeHotkeysCtrl grid;
    ReadBack client(grid);
    grid.SetSchema(environment.schema);
    QTreeWidgetItem* row = grid.keyRow(2 * 3);
    int step = 0;
    // Cycles through F1 to F12, so each call carries a key other than the one set before it; step
    // 12 returns to F1. Setting the same key again could hide the cost of a change.
    for (auto _ : state)
        grid.setValue(row, QKeySequence(QKeyCombination(Qt::Key(Qt::Key_F1 + (step++ % 12)))));
}
BENCHMARK(BM_HotkeyGridKeyEdit)->Unit(benchmark::kMicrosecond);

void BM_ProfileListFill(benchmark::State& state)
{
    ensureApplication();
    SettingsSchemaManager profiles;
    for (int i = 0; i < state.range(0); ++i) {
        SettingsSchema profile;
        // Sets a single bit, 0 to 17, in turn: profile 17 has bit 17 and profile 18 starts again
        // at bit 0. The shift is done in 64 bits.
        profile.included = int64_t(1) << (i % 18);
        profile.description = "Profile number " + std::to_string(i) + "\nsecond line";
        std::string name = "Profile " + std::to_string(i);
        profiles.addSchema(name, profile, false);
    }
    SettingsSchema::publishManager(&profiles);
    QComboBox combo;
    for (auto _ : state) {
        // A new list is built on the same combo in each pass, so the time covers both filling the
        // combo and destroying the list.
        ProfileList list(&combo);
        benchmark::DoNotOptimize(list.rowNames().size());
    }
    // The manager is a local of this function, so the global pointer is cleared before it goes out
    // of scope.
    SettingsSchema::publishManager(nullptr);
}
BENCHMARK(BM_ProfileListFill)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
