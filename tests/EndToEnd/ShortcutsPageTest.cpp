// Settings > Keyboard Shortcuts names every group and command as the menus do, readable in each
// Appearance, and a key set there works in the main window at once.
#include "ShortcutsPageProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QColor>
#include <QJsonArray>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Theme {
    const char* name;
    int iconTheme; // the Appearance in the settings: 1 light, 2 dark
};

class ShortcutsPage : public ShortcutsPageProgramTest, public testing::WithParamInterface<Theme> {
protected:
    // A cell of the shortcut grid, with where it shows.
    struct Cell {
        Accessible node;
        Accessible::Rect rect;
    };
    struct Row {
        Cell command;
        Cell shortcut;
    };

    void SetUp() override
    {
        RemoteProgramTest::SetUp();
        std::filesystem::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TonalrixSurveyor releaseVersion=\"7\" "
            "build=\"10487\">\n"
            "  <Options iconTheme=\""
                + std::to_string(GetParam().iconTheme) + "\" />\n</TonalrixSurveyor>\n");
    }

    // The rows of the grid that show, top to bottom: the name and the shortcut cell of each.
    std::vector<Row> rows() const
    {
        const auto tree = grid();
        const auto view = tree ? tree->extents() : std::nullopt;
        if (!view)
            return {};
        // The cells come row by row, one for each of the two columns.
        std::vector<Accessible> cells;
        int top = view->y;
        for (const Accessible& child : tree->children()) {
            if (child.role() == ATSPI_ROLE_TABLE_CELL)
                cells.push_back(child);
            else if (child.role() == ATSPI_ROLE_TABLE_COLUMN_HEADER)
                if (const auto header = child.extents())
                    top = std::max(top, header->y + header->height);
        }
        std::vector<Row> shown;
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            const auto name = cells[i].extents();
            const auto key = cells[i + 1].extents();
            if (name && key && name->y >= top && name->y + name->height <= view->y + view->height)
                shown.push_back({ { cells[i], *name }, { cells[i + 1], *key } });
        }
        return shown;
    }

    static std::vector<std::string> commandNames(const std::vector<Row>& rows)
    {
        std::vector<std::string> out;
        for (const Row& row : rows)
            out.push_back(row.command.node.name());
        return out;
    }
};

// The share of a cell's pixels that stand out from its commonest colour: the ink of its text.
double inkShare(const QImage& cell)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            ++counts[cell.pixel(x, y)];
    if (counts.empty())
        return 0.0;
    const QColor background(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first);
    int ink = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            ink += std::abs(QColor(cell.pixel(x, y)).lightness() - background.lightness()) > 96;
    return double(ink) / double(cell.width() * cell.height());
}

TEST_P(ShortcutsPage, TheFirstColumnNamesGroupsAndCommandsAndAKeySetThereWorks)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    ASSERT_NO_FATAL_FAILURE(openThePage());

    // The menus' titles head the groups, the commands' menu texts name their rows.
    std::vector<Row> shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = rows();
            return shown.size() >= 8;
        },
        Deadlines::reaction))
        << grid()->describe(2);
    const std::vector<std::string> names = commandNames(shown);
    const std::vector<std::string> expected { "File", "New", "Open Local File", "Close", "Save", "Save As",
        "Edit" };
    for (const std::string& name : expected)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
            << "\"" << name << "\" is not in the first column: " << testing::PrintToString(names);
    for (const std::string& name : names)
        EXPECT_FALSE(name.empty()) << testing::PrintToString(names);
    // Each name shows whole.
    for (const QJsonValue& clipped :
        remote.call("window.clippedText", { { "target", "options" } }).value("result").toArray()) {
        const std::string text = clipped.toObject().value("text").toString().toStdString();
        EXPECT_EQ(std::find(names.begin(), names.end(), text), names.end()) << "\"" << text << "\" is cut";
    }
    const auto row = [&](const std::string& name) {
        return std::find_if(
            shown.begin(), shown.end(), [&](const Row& r) { return r.command.node.name() == name; });
    };

    // The names are drawn readably: a group's title and a command's name stand out from their rows.
    for (const char* name : { "File", "New" }) {
        ASSERT_NE(row(name), shown.end());
        const Accessible::Rect& cell = row(name)->command.rect;
        // Judged once the grid has drawn it: two grabs a moment apart agree.
        QImage image;
        Pictures::waitForSettled([&] { return screen().grab(QRect(cell.x, cell.y, cell.width, cell.height)); },
            [](const QImage& grab) { return inkShare(grab) > 0.01; }, image);
        image.save(
            QString::fromStdString((world().folder() / (std::string("cell-") + name + ".png")).string()));
        EXPECT_GT(inkShare(image), 0.01) << name << " is not drawn readably; see cell-" << name << ".png";
    }

    // A new key for New, typed into its Shortcut cell.
    ASSERT_NE(row("New"), shown.end());
    const Cell newKey = row("New")->shortcut;
    EXPECT_EQ(newKey.node.name(), "Ctrl+N");
    screen().click(newKey.rect.x + newKey.rect.width / 2, newKey.rect.y + newKey.rect.height / 2);
    screen().pressKeys("Ctrl+Alt+B");
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto now = rows();
            return std::any_of(now.begin(), now.end(), [](const Row& r) {
                return r.command.node.name() == "New" && r.shortcut.node.name() == "Ctrl+Alt+B";
            });
        },
        Deadlines::reaction))
        << grid()->describe(2);

    // The page applies its change; the key makes a new document in the main window.
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
    ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction))
        << describeWindows();
    const size_t documents = documentTabs().size();
    pressKeysInMainWindow("Ctrl+Alt+B");
    EXPECT_TRUE(waitUntil([&] { return documentTabs().size() == documents + 1; }, Deadlines::reaction))
        << "the key made no document:\n"
        << describeWindows();
}

INSTANTIATE_TEST_SUITE_P(, ShortcutsPage, testing::Values(Theme { "Light", 1 }, Theme { "Dark", 2 }),
    [](const testing::TestParamInfo<Theme>& info) { return std::string(info.param.name); });

} // namespace
