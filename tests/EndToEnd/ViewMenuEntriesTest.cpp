// The views' context menus offer what the view and the document have: the staff's menu one "Hide
// Staff View"; the time ruler's menu of a document with one track and no video none of the track
// entries (hide, align, show hidden, remove the added track, the channel roles, the filmstrip), and
// of a document with an added take those that act on its two tracks. An entry that a menu hides
// stays on a toolbar that holds it once the menu has closed. Read as a screen reader reads the
// menus and the toolbar that show.
#include "RemoteProgramTest.h"
#include "WaveLanes.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> trackEntries { "Hide This Track", "This Channel Is Audio", "This Channel Is EGG",
    "Adjust Track Offsets", "Show All Hidden Tracks", "Remove Added Audio Track", "Video Filmstrip" };

class ViewMenuEntries : public RemoteProgramTest {
protected:
    // The names of the entries that show in the menu a right click at the point opens.
    std::vector<std::string> shownEntriesAt(int x, int y)
    {
        const PoppedMenu popped = rightClickMenu(QPoint(x, y));
        std::vector<std::string> names;
        for (const Accessible& item : popped.items) {
            if (item.showing() && !item.name().empty())
                names.push_back(item.name());
        }
        screen().pressKeys("Esc");
        EXPECT_TRUE(menuCloses());
        return names;
    }

    // Where the time ruler's lanes lie on the screen once the views are laid out.
    std::vector<QPoint> rulerLaneCentres(size_t lanes)
    {
        const auto window = mainWindow();
        if (!window || !window->extents()) {
            ADD_FAILURE() << "no main window";
            return {};
        }
        const Accessible::Rect frame = *window->extents();
        WaveLanes::Views found;
        QImage last;
        if (!Pictures::waitForSettled([&] { return grabMainWindow("views"); },
                [&](const QImage& image) {
                    found = WaveLanes::find(image);
                    return found.ruler.size() == lanes;
                },
                last)) {
            ADD_FAILURE() << "not " << lanes << " time ruler lanes; see views.png";
            return {};
        }
        std::vector<QPoint> centres;
        for (const WaveLanes::Lane& lane : found.ruler)
            centres.emplace_back(frame.x + (lane.left + lane.right) / 2, frame.y + lane.middle);
        return centres;
    }

    static size_t count(const std::vector<std::string>& names, const std::string& name)
    {
        return size_t(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(ViewMenuEntries, TheStaffMenuHidesTheStaffOnce)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const std::vector<QPoint> ruler = rulerLaneCentres(1);
    ASSERT_EQ(ruler.size(), 1u);
    const auto window = mainWindow();
    ASSERT_TRUE(window && window->extents());
    // The staff stands at the window's left edge, beside the spectrogram above the time ruler.
    const std::vector<std::string> names = shownEntriesAt(window->extents()->x + 30, ruler[0].y() / 2);
    ASSERT_EQ(count(names, "Use Sharp Accidental"), 1u) << "not the staff's menu";
    EXPECT_EQ(count(names, "Hide Staff View"), 1u);
}

TEST_F(ViewMenuEntries, OneTrackOffersNoTrackEntries)
{
    // A toolbar of the user's own with the track commands on it.
    writeUserSettings("  <ToolbarSchemaTable current=\"Tracks\">\n"
                      "    <ToolbarSchema name=\"Tracks\">\n"
                      "      <Toolbars><Toolbar><Row0><Tool id=\"ID_FILE_OPEN\" /><Tool id=\"ID_ALIGN_THIS_TRACK\" />"
                      "<Tool id=\"ID_SHOW_ALL_HIDDEN_TRACKS\" /></Row0></Toolbar></Toolbars>\n"
                      "    </ToolbarSchema>\n"
                      "  </ToolbarSchemaTable>\n");
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const auto toolButton = [&](const std::string& name) {
        const auto window = mainWindow();
        return window ? window->find([&](const Accessible& n) {
            return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == name && n.showing();
        })
                      : std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return toolButton("Adjust Track Offsets").has_value(); }, Deadlines::reaction))
        << mainWindow()->describe(8);
    const std::vector<QPoint> ruler = rulerLaneCentres(1);
    ASSERT_EQ(ruler.size(), 1u);
    const std::vector<std::string> names = shownEntriesAt(ruler[0].x(), ruler[0].y());
    ASSERT_EQ(count(names, "Hide Timeline"), 1u) << "not the time ruler's menu";
    for (const std::string& entry : trackEntries)
        EXPECT_EQ(count(names, entry), 0u) << entry;
    for (const char* button : { "Adjust Track Offsets", "Show All Hidden Tracks" })
        EXPECT_TRUE(waitUntil([&] { return toolButton(button).has_value(); }, Deadlines::reaction))
            << button << " left the toolbar with the menu";
}

TEST_F(ViewMenuEntries, AnAddedTakeOffersTheEntriesOfTwoTracks)
{
    const std::string recording
        = writeRecording("recording.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
    const std::string take = writeRecording("take.wav", TestSupport::sine(330.0, 48000, 3 * 48000, 0.1));
    ASSERT_NO_FATAL_FAILURE(startWithAddedTake(recording, take));
    const std::vector<QPoint> ruler = rulerLaneCentres(2);
    ASSERT_EQ(ruler.size(), 2u);
    const std::vector<std::string> names = shownEntriesAt(ruler[1].x(), ruler[1].y());
    ASSERT_EQ(count(names, "Hide Timeline"), 1u) << "not the time ruler's menu";
    for (const char* entry :
        { "Hide This Track", "Adjust Track Offsets", "Show All Hidden Tracks", "Remove Added Audio Track" })
        EXPECT_EQ(count(names, entry), 1u) << entry;
    for (const char* entry : { "This Channel Is Audio", "This Channel Is EGG", "Video Filmstrip" })
        EXPECT_EQ(count(names, entry), 0u) << entry;
}

} // namespace
