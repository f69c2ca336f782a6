// The engine's changes of a window's time line reach the window's views: its update pass brings
// them up to the new selection, cursor and range, once the change has been made.
#include "SessionFixture.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Session/Document/FileSessionViewData.h"

#include <sndfile.h>

#include <functional>
#include <vector>

namespace {

class TimeLineUpdates : public SessionTest {
};

TEST_F(TimeLineUpdates, TheEnginesSelectionAndCursorChangesUpdateTheWindowsViews)
{
    const auto path = temp.file("tone.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 16000);
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(active(), window);
    // What the views saw when they were updated.
    std::vector<FrameRange> seen;
    window->viewData().updateViews = [&] { seen.push_back(window->selection()); };

    struct Case {
        const char* name;
        std::function<void()> change;
        FrameRange selection;
    };
    const std::vector<Case> cases {
        { "select all", [&] { engine.selectAll(); }, FrameRange(0, 16000) },
        { "clear", [&] { engine.clearSelection(true); }, FrameRange() },
        { "selection in seconds", [&] { engine.setSelectionSeconds(0.5, 1.0); }, FrameRange(4000, 8000) },
        { "selection in frames", [&] { engine.setSelection(FrameRange(100, 900), true); }, FrameRange(100, 900) },
        { "to the end", [&] { engine.goToEnd(true); }, FrameRange() },
    };
    for (const Case& c : cases) {
        seen.clear();
        c.change();
        ASSERT_FALSE(seen.empty()) << c.name << ": the views were not updated";
        EXPECT_EQ(seen.back(), c.selection) << c.name;
    }

    // A change without notification leaves the views to their own caller.
    seen.clear();
    engine.setSelection(FrameRange(200, 400), false);
    EXPECT_TRUE(seen.empty());
    window->viewData().updateViews = {};
}

} // namespace
