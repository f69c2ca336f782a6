// With "Show context menu titles" on, a context menu opens with its title at the top: the name
// of the view it belongs to (the spectrogram's "Long-Term View", the time ruler's "Timeline") or
// of the device the toolbar's level and volume sliders choose ("Input Device", "Output Device").
// With it off, the menus open with their first command. Read as a screen reader reads the menus.
#include "RemoteProgramTest.h"
#include "WaveLanes.h"

#include "TestSupport/TempDir.h"

#include <algorithm>
#include <filesystem>

namespace {

struct Case {
    const char* name;
    bool titles;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = { { "On", true }, { "Off", false } };

class ContextMenuTitles : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    // Settings with the option, and the "Standard" toolbars, which hold the level and volume
    // sliders (after the brightness and zoom sliders, in this order).
    void writeSettings()
    {
        std::filesystem::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
                        "  <Options showContextMenuTitles=\"")
                + (GetParam().titles ? "true" : "false")
                + "\" />\n"
                  "  <ToolbarSchemaTable current=\"Standard\" />\n"
                  "</TonalrixSurveyor>\n");
    }

    // The menu that a right click at the point opens, as it shows; its items' names in order.
    std::vector<std::string> menuAt(int x, int y)
    {
        screen().rightClick(x, y);
        std::optional<Accessible> menu;
        std::vector<std::string> names;
        waitUntil(
            [&] {
                menu = shownPopupMenu();
                names.clear();
                if (menu) {
                    for (const Accessible& item : menu->children())
                        names.push_back(item.name());
                }
                return !names.empty();
            },
            Deadlines::reaction);
        screen().pressKeys("Esc");
        EXPECT_TRUE(waitUntil([&] { return !shownPopupMenu(); }, Deadlines::reaction))
            << "the menu stays open";
        return names;
    }

    void expectTitle(const std::vector<std::string>& items, const std::string& title)
    {
        ASSERT_FALSE(items.empty()) << "no menu opens";
        if (GetParam().titles) {
            EXPECT_EQ(items.front(), title);
            EXPECT_EQ(std::count(items.begin(), items.end(), title), 1);
        } else {
            EXPECT_EQ(std::count(items.begin(), items.end(), title), 0) << "a title, with titles off";
            EXPECT_FALSE(items.front().empty()) << "an item that names nothing leads the menu";
        }
    }
};

TEST_P(ContextMenuTitles, MenusAreTitledOnlyWhenTheOptionIsOn)
{
    writeSettings();
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    remote.result("app.waitIdle");
    const auto window = mainWindow();
    ASSERT_TRUE(window);
    const Accessible::Rect frame = *window->extents();

    WaveLanes::Views lanes;
    QImage last;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("views"); },
        [&](const QImage& image) {
            lanes = WaveLanes::find(image);
            return lanes.ruler.size() == 1;
        },
        last))
        << "no time ruler; see views.png";
    const WaveLanes::Lane& ruler = lanes.ruler[0];
    {
        SCOPED_TRACE("the time ruler");
        expectTitle(menuAt(frame.x + (ruler.left + ruler.right) / 2, frame.y + ruler.middle), "Timeline");
    }
    {
        // Above the time ruler, well inside the spectrogram.
        SCOPED_TRACE("the spectrogram");
        expectTitle(
            menuAt(frame.x + (ruler.left + ruler.right) / 2, frame.y + ruler.middle / 2), "Long-Term View");
    }

    std::vector<Accessible> sliders
        = window->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_SLIDER && n.showing(); });
    std::vector<Accessible::Rect> places;
    for (const Accessible& slider : sliders) {
        if (const auto extents = slider.extents())
            places.push_back(*extents);
    }
    std::sort(places.begin(), places.end(), [](const Accessible::Rect& a, const Accessible::Rect& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    ASSERT_EQ(places.size(), 4u) << window->describe(4);
    const auto centre
        = [](const Accessible::Rect& r) { return std::pair(r.x + r.width / 2, r.y + r.height / 2); };
    {
        SCOPED_TRACE("the input level slider");
        const auto [x, y] = centre(places[2]);
        expectTitle(menuAt(x, y), "Input Device");
    }
    {
        SCOPED_TRACE("the output volume slider");
        const auto [x, y] = centre(places[3]);
        expectTitle(menuAt(x, y), "Output Device");
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, ContextMenuTitles, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
