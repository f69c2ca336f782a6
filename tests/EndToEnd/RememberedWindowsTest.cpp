// The view a file is remembered with when its windows close, as the marker database keeps it: a
// file shown in two windows one above the other (Window > Duplicate to Second Window) that closes
// with the program or with Window > Close All is remembered with both windows and their split; one
// whose windows close one after the other is remembered with the window that closed last alone.
// Opened again, at the next start or in the same run, the file comes back in the windows and the
// split it was remembered with.
#include "RemoteProgramTest.h"

#include "DatabaseRows.h"
#include "Polling.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Ending { Quit, CloseAll, OneAfterTheOther };

struct Case {
    const char* name;
    Ending ending;
    bool bothWindows;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class RememberedWindows : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    long voiceTabs() const
    {
        const std::vector<std::string> tabs = documentTabs();
        return std::count_if(
            tabs.begin(), tabs.end(), [](const std::string& tab) { return tab.rfind("voice.wav", 0) == 0; });
    }

    // The tab lists on the screen that hold a tab of the voice: two when its windows stand in two
    // panes.
    long voiceTabLists() const
    {
        const auto window = mainWindow();
        if (!window)
            return 0;
        const auto lists = window->findAll(
            [](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB_LIST && n.showing(); }, 4);
        return std::count_if(lists.begin(), lists.end(), [](const Accessible& list) {
            const auto tabs = list.children();
            return std::any_of(tabs.begin(), tabs.end(), [](const Accessible& tab) {
                return tab.role() == ATSPI_ROLE_PAGE_TAB && tab.name().rfind("voice.wav", 0) == 0;
            });
        });
    }

    // The view text of the file's row.
    std::string storedView(const std::string& fileName)
    {
        std::string error;
        const auto rows = DatabaseRows::query(world().dataFolder() / "tsyMetaData.db",
            "SELECT view FROM files WHERE filename = ?", { QString::fromStdString(fileName) }, error);
        return rows ? *rows : error;
    }
};

TEST_P(RememberedWindows, BothWindowsAreRememberedWhenTheyCloseTogether)
{
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_TRUE(choose("Window", "Duplicate to Second Window")) << describeWindows();
    ASSERT_TRUE(waitUntil(
        [&] {
            std::vector<std::string> tabs = documentTabs();
            std::sort(tabs.begin(), tabs.end());
            return tabs == std::vector<std::string> { "voice.wav:1", "voice.wav:2" };
        },
        Deadlines::reaction))
        << describeWindows();
    ASSERT_EQ(storedView("voice.wav").find("<View "), std::string::npos)
        << "a view of two windows before they close";
    remote.result("app.waitIdle");

    switch (c.ending) {
    case Ending::Quit:
        ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
        ASSERT_TRUE(waitForExit()) << describeWindows();
        break;
    case Ending::CloseAll:
        ASSERT_TRUE(choose("Window", "Close All")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return voiceTabs() == 0; }, Deadlines::reaction)) << describeWindows();
        break;
    case Ending::OneAfterTheOther:
        ASSERT_TRUE(choose("File", "Close")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return voiceTabs() == 1; }, Deadlines::reaction)) << describeWindows();
        ASSERT_TRUE(choose("File", "Close")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return voiceTabs() == 0; }, Deadlines::reaction)) << describeWindows();
        break;
    }
    std::string view;
    ASSERT_TRUE(
        waitUntil([&] { return (view = storedView("voice.wav")).find("<FileView") != std::string::npos; },
            Deadlines::reaction))
        << "no view is remembered: " << view;
    if (c.bothWindows) {
        EXPECT_NE(view.find("<View "), std::string::npos) << view;
        EXPECT_NE(view.find("tiling=\"horizontal\""), std::string::npos) << view;
    } else {
        EXPECT_EQ(view.find("<View "), std::string::npos) << view;
        EXPECT_EQ(view.find("tiling="), std::string::npos) << view;
    }

    const std::string voice = (world().folder() / "voice.wav").string();
    if (c.ending == Ending::Quit) {
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ voice }));
    } else {
        ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(voice) } }).isEmpty())
            << remote.lastReply();
    }
    const long windows = c.bothWindows ? 2 : 1;
    EXPECT_TRUE(waitUntil([&] { return voiceTabs() == windows && voiceTabLists() == windows; }, Deadlines::reaction))
        << "opened again, the voice is not in " << windows << " window(s) and pane(s):\n"
        << describeWindows();
    remote.result("app.waitIdle");
    EXPECT_EQ(voiceTabs(), windows) << "a window more than remembered:\n" << describeWindows();
}

const Case cases[] = {
    { "Quit", Ending::Quit, true },
    { "CloseAll", Ending::CloseAll, true },
    { "OneAfterTheOther", Ending::OneAfterTheOther, false },
};

INSTANTIATE_TEST_SUITE_P(, RememberedWindows, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
