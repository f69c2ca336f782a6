// The video view's context menu offers the Playback Speed menu just before its frame steps; the
// speed chosen there is the one the menu shows checked next time and the one the settings keep.
// Read as a screen reader reads the menus, chosen with the pointer.
#include "RemoteProgramTest.h"

#include "Polling.h"
#include "RichDocuments.h"

#include "TestSupport/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Compared for equality with the accessible names of the menu items, so the multiplication sign
// and the spaces have to match exactly.
const std::string halfSpeed = "Speed 0.5\u00d7 (slow)";
const std::string normalSpeed = "Normal speed (1\u00d7)";

// Keeps the order of the menu's children, which the test relies on when it compares the positions
// of two entries.
std::vector<std::string> names(const Accessible& menu)
{
    std::vector<std::string> result;
    for (const Accessible& item : menu.children())
        result.push_back(item.name());
    return result;
}

// For failure messages: the items A and B become "A", "B" with their quotes, and an empty list
// becomes an empty text.
std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "\"" : ", \"") + item + "\"";
    return text;
}

class PlaybackSpeedMenu : public RemoteProgramTest {
protected:
    // The clip open with its video filling the views.
    void openClip()
    {
        const std::string clip = RichDocuments::writeVideo(world().folder());
        ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
        // The settings have to be in place before the program starts, and the file needs its
        // folder first.
        std::filesystem::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <WindowLayout videoPlacement=\"5\" />\n"
            "</TonalrixSurveyor>\n");
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ clip }));
        ASSERT_TRUE(waitForTitle("clip.mp4 - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        // openSpeedMenu takes its click point from the views' area, so the layout has to be there
        // before it is called.
        ASSERT_FALSE(laidOutView().isEmpty()) << "the views are not laid out: " << remote.lastReply();
        remote.result("app.waitIdle");
    }

    // Right-clicks the middle of the video and opens the Playback Speed menu of the context menu
    // that shows, with the pointer; the speed menu, or none.
    std::optional<Accessible> openSpeedMenu(std::vector<std::string>& contextItems)
    {
        const auto area = viewsArea();
        if (!area)
            return std::nullopt;
        screen().rightClick(area->x + area->width / 2, area->y + area->height / 2);
        std::optional<Accessible> context;
        // The predicate assigns context as it polls, so a successful wait leaves the menu it found
        // there.
        if (!waitUntil([&] { return (context = shownPopupMenu()).has_value(); }, Deadlines::reaction))
            return std::nullopt;
        // Filled before anything below can fail, so that the caller can list the entries even when
        // no speed menu is returned.
        contextItems = names(*context);
        const auto speed = context->find([](const Accessible& n) { return n.name() == "Playback Speed"; }, 1);
        const auto place = speed ? speed->extents() : std::nullopt;
        if (!place)
            return std::nullopt;
        // The pointer only rests on the entry, without a click; hovering is what opens the
        // submenu.
        screen().moveTo(place->x + place->width / 2, place->y + place->height / 2);
        std::optional<Accessible> shown;
        waitUntil(
            [&] {
                shown = shownPopupMenu();
                // Until the submenu shows, the popup found may still be the context menu; a
                // different accessible path tells the two apart.
                return shown && shown->path() != context->path();
            },
            Deadlines::reaction);
        // The wait's result is dropped, so the condition is tested again: after a timeout shown
        // may be empty or still hold the context menu.
        return shown && shown->path() != context->path() ? shown : std::nullopt;
    }

    std::optional<Accessible> item(const Accessible& menu, const std::string& name)
    {
        return menu.find([&](const Accessible& n) { return n.name() == name; }, 1);
    }

    void closeMenus()
    {
        // Two menus can be open, the speed menu over the context menu, hence up to two presses of
        // Esc. If the first closes only the submenu, its wait runs the full second before the
        // second press.
        for (int i = 0; i < 2 && shownPopupMenu(); ++i) {
            screen().pressKeys("Esc");
            waitUntil([&] { return !shownPopupMenu(); }, std::chrono::milliseconds(1000));
        }
        EXPECT_FALSE(shownPopupMenu()) << "a menu stays open";
    }
};

TEST_F(PlaybackSpeedMenu, TheVideoViewsMenuSetsTheSpeedThatTheSettingsKeep)
{
    ASSERT_NO_FATAL_FAILURE(openClip());

    std::vector<std::string> context;
    std::optional<Accessible> speed = openSpeedMenu(context);
    ASSERT_TRUE(speed) << "no Playback Speed menu opens from the video's context menu: " << joined(context);
    const auto offered = std::find(context.begin(), context.end(), "Playback Speed");
    const auto step = std::find(context.begin(), context.end(), "Step Backward");
    // Needed before the comparison: with no such entry step would be end(), and any entry found
    // would count as coming before it.
    ASSERT_NE(step, context.end()) << joined(context);
    EXPECT_LT(offered, step) << "Playback Speed comes before the frame steps: " << joined(context);
    EXPECT_EQ(std::count(context.begin(), context.end(), "Playback Speed"), 1) << joined(context);

    std::optional<Accessible> half = item(*speed, halfSpeed);
    std::optional<Accessible> normal = item(*speed, normalSpeed);
    ASSERT_TRUE(half && normal) << speed->describe(2);
    // The settings written by openClip name no speed, so the normal one is expected at first.
    EXPECT_TRUE(normal->has(ATSPI_STATE_CHECKED));
    EXPECT_FALSE(half->has(ATSPI_STATE_CHECKED));
    // Read while the menu is still open, since the click needs the item's place on the screen.
    const auto place = half->extents();
    ASSERT_TRUE(place);
    screen().moveTo(place->x + place->width / 2, place->y + place->height / 2);
    screen().click(place->x + place->width / 2, place->y + place->height / 2);
    EXPECT_TRUE(waitUntil([&] { return !shownPopupMenu(); }, Deadlines::reaction)) << "the menus stay open";

    // Opened again, the menu shows the speed in force, and it is there once.
    speed = openSpeedMenu(context);
    ASSERT_TRUE(speed) << "the Playback Speed menu does not open again: " << joined(context);
    // A second opening must not add the entry to the context menu again.
    EXPECT_EQ(std::count(context.begin(), context.end(), "Playback Speed"), 1) << joined(context);
    half = item(*speed, halfSpeed);
    normal = item(*speed, normalSpeed);
    ASSERT_TRUE(half && normal) << speed->describe(2);
    EXPECT_TRUE(half->has(ATSPI_STATE_CHECKED));
    EXPECT_FALSE(normal->has(ATSPI_STATE_CHECKED));
    closeMenus();

    remote.call("app.quit");
    // The settings are read only once the program has ended, so that whatever it writes while
    // quitting is in the file.
    ASSERT_TRUE(waitForExit()) << describeWindows();
    std::ifstream in(world().dataFolder() / "UserSettings.tsy", std::ios::binary);
    const std::string settings { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // A file that cannot be opened leaves the text empty, so this fails as well.
    EXPECT_NE(settings.find("playbackSpeed=\"0.5\""), std::string::npos)
        << "the settings do not keep the speed";
}

} // namespace
