// A colour swatch on a Settings page edits the current font and colour scheme at once: the Fonts
// and Colors page shows the edit, and an edit made on that page afterwards keeps it, also in
// "UserSettings.tsy" after quitting. Before, the page kept its own copy of a scheme that a swatch
// had changed in place, showed the old value and wrote it back with its next edit.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QColor>
#include <QXmlStreamReader>

#include <string>

namespace {

// The "width" of a colour of the current font and colour scheme in the settings file.
std::string storedWidth(const std::string& text, const std::string& colour)
{
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    std::string current;
    bool inCurrent = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto value = [&](const char* key) { return attributes.value(key).toString().toStdString(); };
        const std::string tag = reader.name().toString().toStdString();
        if (tag == "FontAndColorTable")
            current = value("current");
        else if (tag == "FontAndColorSchema")
            inCurrent = value("name") == current;
        else if (inCurrent && tag == "Color" && value("name") == colour)
            return value("width");
    }
    return {};
}

class SwatchEdits : public RemoteProgramTest {
protected:
    // The value cell of a row of the Fonts and Colors page's grid; empty when it is not shown.
    std::optional<Accessible> gridValue(const std::string& row) const
    {
        const std::optional<Accessible> settings = window("Settings");
        const std::optional<Accessible> tree = settings
            ? settings->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_TREE && n.showing(); })
            : std::nullopt;
        if (!tree)
            return std::nullopt;
        const std::vector<Accessible> cells = tree->children();
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            if (cells[i].role() == ATSPI_ROLE_TABLE_CELL && cells[i].name() == row)
                return cells[i + 1];
        return std::nullopt;
    }

    std::string gridText(const std::string& row) const
    {
        const std::optional<Accessible> cell = gridValue(row);
        return cell ? cell->name() : std::string();
    }

    // Types the width into the open line dialog's field and leaves it.
    void typeWidth(const std::string& width)
    {
        std::optional<Accessible> field;
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::optional<Accessible> dialog = window("Line Properties - Time Cursor Line");
                field = dialog ? dialog->find([](const Accessible& n) {
                    return n.role() == ATSPI_ROLE_SPIN_BUTTON && n.showing();
                })
                               : std::nullopt;
                return field && field->extents();
            },
            Deadlines::reaction))
            << describeWindows();
        const auto area = field->extents();
        const double wanted = std::stod(width);
        // The first click may only give the dialog the keyboard.
        for (int attempt = 0; attempt < 3; ++attempt) {
            screen().focusWindow(program().pid(), "Line Properties - Time Cursor Line");
            screen().click(area->x + area->width / 2, area->y + area->height / 2);
            screen().pressKeys("Ctrl+A");
            for (char key : width)
                screen().pressKeys(key == '.' ? "period" : std::string(1, key));
            screen().pressKeys("Tab");
            if (waitUntil([&] { return field->value() == wanted; }, Deadlines::reaction))
                return;
        }
        FAIL() << "the width field shows " << field->text();
    }

    // Types a value into a value cell of the grid: a click opens the cell's editor (the first may
    // only activate the window), Return takes the value.
    bool typeIntoGrid(const std::string& row, const std::vector<std::string>& keys, const std::string& shown)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            screen().focusWindow(program().pid(), "Settings");
            const std::optional<Accessible> cell = gridValue(row);
            const std::optional<Accessible::Rect> area = cell ? cell->extents() : std::nullopt;
            if (!area)
                return false;
            screen().click(area->x + area->width / 2, area->y + area->height / 2);
            screen().pressKeys("Ctrl+A");
            for (const std::string& key : keys)
                screen().pressKeys(key);
            screen().pressKeys("Return");
            if (waitUntil([&] { return gridText(row) == shown; }, Deadlines::reaction))
                return true;
        }
        return false;
    }
};

TEST_F(SwatchEdits, TheFontsAndColorsPageKeepsASwatchsEdit)
{
    // A scheme of the user's own is current, so that a swatch edits it in place.
    writeUserSettings("  <FontAndColorTable current=\"Mine\">\n    <FontAndColorSchema name=\"Mine\" />\n"
                      "  </FontAndColorTable>\n");
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());

    // The Navigation page's swatch beside "Time Cursor Line": the time cursor line's grey.
    ASSERT_FALSE(remote.result("options.show", { { "pageId", 13 }, { "tab", 0 } }).isEmpty()) << remote.lastReply();
    std::optional<Accessible::Rect> sheet;
    std::optional<Accessible::Rect> box;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> settings = window("Settings");
            const std::optional<Accessible> found = settings ? settings->find([](const Accessible& n) {
                return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Time Cursor Line" && n.showing();
            })
                                                             : std::nullopt;
            sheet = settings ? settings->extents() : std::nullopt;
            box = found ? found->extents() : std::nullopt;
            return sheet && box;
        },
        Deadlines::reaction))
        << describeWindows();
    const std::string path = (world().folder() / "navigation.png").string();
    remote.result("app.waitIdle");
    ASSERT_FALSE(remote.result("window.grab", { { "target", "options" }, { "path", QString::fromStdString(path) } })
                     .isEmpty())
        << remote.lastReply();
    const QImage picture(QString::fromStdString(path));
    int swatchX = -1;
    for (int x = box->x + box->width - sheet->x; x < picture.width() && swatchX < 0; ++x) {
        const QColor c(picture.pixel(x, box->y + box->height / 2 - sheet->y));
        if (c.red() == 0x70 && c.green() == 0x70 && c.blue() == 0x70)
            swatchX = x + 4;
    }
    ASSERT_GE(swatchX, 0) << "no swatch beside the check box; see " << path;
    screen().click(sheet->x + swatchX, box->y + box->height / 2);

    // Two widths in turn; the page shows each.
    ASSERT_NO_FATAL_FAILURE(typeWidth("3"));
    ASSERT_FALSE(remote.result("options.show", { { "pageId", 9 } }).isEmpty()) << remote.lastReply();
    EXPECT_TRUE(waitUntil([&] { return gridText("Time Cursor Line Thickness") == "3.00"; }, Deadlines::reaction))
        << "the Fonts and Colors page shows \"" << gridText("Time Cursor Line Thickness") << "\"";
    ASSERT_NO_FATAL_FAILURE(typeWidth("5"));
    EXPECT_TRUE(waitUntil([&] { return gridText("Time Cursor Line Thickness") == "5.00"; }, Deadlines::reaction))
        << "the Fonts and Colors page shows \"" << gridText("Time Cursor Line Thickness") << "\"";
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Line Properties - Time Cursor Line"));

    // An edit on the Fonts and Colors page: the selection line's thickness.
    EXPECT_TRUE(typeIntoGrid("Selection Line Thickness", { "2", "period", "5" }, "2.50"))
        << "the page shows \"" << gridText("Selection Line Thickness") << "\"";
    EXPECT_EQ(gridText("Time Cursor Line Thickness"), "5.00");

    ASSERT_FALSE(remote.call("options.close").contains("error")) << remote.lastReply();
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::string text = TestSupport::readFile(world().dataFolder() / "UserSettings.tsy");
    EXPECT_EQ(storedWidth(text, "TimeCursorLine"), "5.0") << text.substr(0, 3000);
    EXPECT_EQ(storedWidth(text, "SelectionLine"), "2.5") << text.substr(0, 3000);
}

} // namespace
