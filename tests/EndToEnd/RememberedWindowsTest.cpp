// The view a file is remembered with when its windows close, as the marker database keeps it: a
// file shown in two windows one above the other (Window > Duplicate to Second Window) that closes
// with the program or with Window > Close All is remembered with both windows and their split; one
// whose windows close one after the other is remembered with the window that closed last alone.
// Opened again, at the next start or in the same run, the file comes back in the windows and the
// split it was remembered with, each window at the time range it showed.
#include "RemoteProgramTest.h"

#include "DatabaseRows.h"
#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>
#include <QJsonObject>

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

// A file silent for its first ten seconds and sounding a tone for the next ten, the first window
// at 1-5 s and the second at 12-16 s: after the next start the pane of the second window draws
// the tone in its spectrogram and the pane of the first one draws none.
class RememberedWindowViews : public RemoteProgramTest {
protected:
    // The windows of the file as the program lists them, in the order of their ids.
    std::vector<int> sessionsOf(const std::string& name)
    {
        std::vector<int> sessions;
        for (const QJsonValue& entry : remote.call("session.list").value("result").toArray()) {
            if (entry.toObject().value("displayName").toString().toStdString() == name)
                sessions.push_back(entry.toObject().value("session").toInt());
        }
        std::sort(sessions.begin(), sessions.end());
        return sessions;
    }

    // The pixels right of the staff and the keyboard in the warm colours of the colour map, with
    // which the spectrogram draws a tone: the waveform and the range boxes are blue, the scales
    // grey.
    static long tonePixels(const QImage& image)
    {
        long count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() / 4; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qRed(pixel) >= 180 && qRed(pixel) - qBlue(pixel) >= 60 ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(RememberedWindowViews, EachWindowComesBackAtItsOwnTimeRange)
{
    std::vector<float> samples(size_t(20 * 48000), 0.0f);
    const std::vector<float> tone = TestSupport::sine(440.0, 48000, 10 * 48000, 0.3);
    std::copy(tone.begin(), tone.end(), samples.begin() + 10 * 48000);
    const std::string path = writeRecording("halves.wav", samples);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("halves.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    ASSERT_TRUE(choose("Window", "Duplicate to Second Window")) << describeWindows();
    std::vector<int> sessions;
    ASSERT_TRUE(waitUntil([&] { return (sessions = sessionsOf("halves.wav")).size() == 2; }, Deadlines::reaction))
        << describeWindows();
    const struct {
        double start;
        double end;
    } ranges[] = { { 1.0, 5.0 }, { 12.0, 16.0 } };
    for (size_t i = 0; i < 2; ++i) {
        const QJsonObject view = remote.result("view.set",
            { { "session", sessions[i] }, { "spectrogramStartSec", ranges[i].start },
                { "spectrogramEndSec", ranges[i].end }, { "timelineStartSec", 0.0 }, { "timelineEndSec", 20.0 } });
        ASSERT_NEAR(view.value("spectrogramStartSec").toDouble(), ranges[i].start, 0.05) << remote.lastReply();
    }
    remote.result("app.waitIdle");
    // A window laid out only after its view was set shows that view too.
    for (size_t i = 0; i < 2; ++i) {
        QJsonObject view;
        EXPECT_TRUE(waitUntil(
            [&] {
                view = remote.result("view.get", { { "session", sessions[i] } });
                return view.value("timePixels").toInt() > 0;
            },
            Deadlines::reaction))
            << "window " << i + 1 << " is not laid out: " << remote.lastReply();
        EXPECT_NEAR(view.value("spectrogramStartSec").toDouble(), ranges[i].start, 0.05)
            << remote.lastReply();
        EXPECT_NEAR(view.value("spectrogramEndSec").toDouble(), ranges[i].end, 0.05) << remote.lastReply();
    }
    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << describeWindows();

    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitUntil([&] { return sessionsOf("halves.wav").size() == 2; }, Deadlines::reaction))
        << describeWindows();
    remote.result("app.waitIdle");
    // Before the next start each window showed silence or the tone; only the second window
    // shows the tone.
    QImage views;
    long drawnTone = 0;
    const bool drawn = Pictures::waitForSettled([&] { return grabProgramViews("reopened"); },
        [&](const QImage& image) { return (drawnTone = tonePixels(image)) > image.width(); }, views);
    EXPECT_TRUE(drawn) << "no window shows the tone: " << drawnTone << " pixels of it (reopened.png)";
    const QJsonObject second = remote.result("view.get", { { "session", sessionsOf("halves.wav").back() } });
    EXPECT_NEAR(second.value("spectrogramStartSec").toDouble(), 12.0, 0.05) << remote.lastReply();
}

INSTANTIATE_TEST_SUITE_P(, RememberedWindows, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
