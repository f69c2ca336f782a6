// A file open in two windows (Window > Duplicate to Second Window): the second window opens on
// what the first shows (its range, selection and cursor), beside it, and the command given again
// brings the second window back to the first one's view; quitting, Close All, Close All but Active
// and closing the inactive window through remote control end or go on as they should, with no crash
// and no sanitizer report.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

std::string qtext(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

enum class Ending { TheFileMenu, AppQuit, CloseAllKeys, CloseAllButActiveKeys, SessionCloseOfTheInactive };

struct Way {
    const char* name;
    Ending ending;
    // How many windows stay open; the program then goes on and is quit afterwards.
    int remaining;
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.name;
}

class SecondWindow : public RemoteProgramTest, public testing::WithParamInterface<Way> {
protected:
    QJsonArray sessions() { return remote.call("session.list").value("result").toArray(); }

    // The lines of the program's output (every run of this test) that a sanitizer wrote.
    std::string sanitizerReports()
    {
        std::string found;
        for (const auto& entry : std::filesystem::directory_iterator(world().folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("program-", 0) != 0 || entry.path().extension() != ".out")
                continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (line.find("Sanitizer") != std::string::npos
                    || line.find("runtime error:") != std::string::npos)
                    found += name + ": " + line + "\n";
            }
        }
        return found;
    }

    void expectACleanEnd()
    {
        ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
        EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
        EXPECT_EQ(sanitizerReports(), "");
    }
};

TEST_P(SecondWindow, ClosingEndsOrGoesOnWithoutACrash)
{
    const Way& way = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_FALSE(
        remote.result("action.trigger", { { "name", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" } }).isEmpty())
        << remote.lastReply();
    // One tab in each of the two panes.
    ASSERT_TRUE(waitUntil(
        [&] {
            std::vector<std::string> tabs = documentTabs();
            std::sort(tabs.begin(), tabs.end());
            return tabs == std::vector<std::string> { "voice.wav:1", "voice.wav:2" };
        },
        Deadlines::reaction))
        << "the tabs are not those of two windows of the file; the windows:\n"
        << describeWindows();
    ASSERT_EQ(sessions().size(), 2) << remote.lastReply();

    switch (way.ending) {
    case Ending::TheFileMenu:
        ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
        break;
    case Ending::AppQuit:
        ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
        break;
    case Ending::CloseAllKeys:
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+W"));
        break;
    case Ending::CloseAllButActiveKeys:
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Alt+W"));
        break;
    case Ending::SessionCloseOfTheInactive:
        for (const QJsonValue& session : sessions()) {
            if (!session.toObject().value("isActive").toBool()) {
                ASSERT_FALSE(
                    remote.result("session.close", { { "session", session.toObject().value("session") } })
                        .isEmpty())
                    << remote.lastReply();
                break;
            }
        }
        break;
    }
    if (way.remaining < 0) {
        ASSERT_NO_FATAL_FAILURE(expectACleanEnd());
        return;
    }

    // The program goes on with what is left, the window that stays under the file's plain name.
    ASSERT_TRUE(waitUntil([&] { return int(sessions().size()) == way.remaining; }, Deadlines::reaction))
        << "the open sessions: " << remote.lastReply() << "\n"
        << describeWindows();
    if (way.remaining == 1) {
        EXPECT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        EXPECT_TRUE(waitUntil(
            [&] { return documentTabs() == std::vector<std::string> { "voice.wav" }; }, Deadlines::reaction))
            << describeWindows();
    } else {
        EXPECT_TRUE(waitForTitle("Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    }
    EXPECT_FALSE(remote.result("app.info").isEmpty())
        << "the program does not answer: " << remote.lastReply();
    ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(expectACleanEnd());
}

class SecondWindowView : public RemoteProgramTest {
protected:
    // The session ids of the open windows, in the order of session.list.
    std::vector<int> windowIds()
    {
        std::vector<int> ids;
        for (const QJsonValue& session : remote.call("session.list").value("result").toArray())
            ids.push_back(session.toObject().value("session").toInt());
        return ids;
    }

    QJsonObject viewOf(int session) { return remote.result("view.get", { { "session", session } }); }

    // The document tab bars on the screen: two while two panes show side by side.
    int shownTabBars() const
    {
        const auto window = mainWindow();
        if (!window)
            return 0;
        const std::vector<Accessible> bars = window->findAll(
            [](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB_LIST && n.showing(); }, 8);
        return int(std::count_if(bars.begin(), bars.end(), [](const Accessible& bar) {
            const std::vector<Accessible> tabs = bar.children();
            return std::any_of(tabs.begin(), tabs.end(),
                [](const Accessible& t) { return t.role() == ATSPI_ROLE_PAGE_TAB; });
        }));
    }

    // The fields of the second window's view that must be the first one's.
    // The spectrogram's range may differ by a column, which its pane's width rounds.
    static void expectTheSameView(
        const QJsonObject& first, const QJsonObject& second, const std::string& when)
    {
        for (const char* field :
            { "timelineStartSec", "timelineEndSec", "playbackSec", "selectionStartSec", "selectionEndSec" })
            EXPECT_NEAR(second.value(field).toDouble(-100), first.value(field).toDouble(-200), 0.002)
                << field << " " << when;
        for (const char* field : { "spectrogramStartSec", "spectrogramEndSec" })
            EXPECT_NEAR(second.value(field).toDouble(-100), first.value(field).toDouble(-200), 0.01)
                << field << " " << when;
    }

    QJsonObject waitForTwoWindowsLike(int first, int second, const QJsonObject& model)
    {
        QJsonObject shown;
        waitUntil(
            [&] {
                shown = viewOf(second);
                for (const char* field : { "timelineStartSec", "timelineEndSec", "playbackSec",
                         "selectionStartSec", "selectionEndSec" })
                    if (std::abs(shown.value(field).toDouble(-100) - model.value(field).toDouble(-200))
                        > 0.002)
                        return false;
                return true;
            },
            Deadlines::reaction);
        (void)first;
        return shown;
    }
};

TEST_F(SecondWindowView, OpensOnTheFirstWindowsViewBesideItAndIsBroughtBackToItByTheCommand)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    // The first window zoomed into the second half, with a selection and the cursor inside it.
    const QJsonObject set = remote.result("view.set",
        { { "timelineStartSec", 1.5 }, { "timelineEndSec", 3.5 }, { "selectionStartSec", 2.0 },
            { "selectionEndSec", 2.75 }, { "playbackSec", 2.25 } });
    ASSERT_FALSE(set.isEmpty()) << remote.lastReply();
    const std::vector<int> before = windowIds();
    ASSERT_EQ(before.size(), 1u) << remote.lastReply();
    const int first = before.front();
    const QJsonObject model = viewOf(first);
    ASSERT_NEAR(model.value("selectionStartSec").toDouble(), 2.0, 0.01) << qtext(model);
    ASSERT_NEAR(model.value("playbackSec").toDouble(), 2.25, 0.01) << qtext(model);

    ASSERT_FALSE(
        remote.result("action.trigger", { { "name", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return windowIds().size() == 2; }, Deadlines::reaction))
        << remote.lastReply();
    std::vector<int> ids = windowIds();
    const int second = ids[0] == first ? ids[1] : ids[0];
    const QJsonObject opened = waitForTwoWindowsLike(first, second, model);
    expectTheSameView(model, opened, "in the new window");
    // Both windows show at once, side by side, the first one active.
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::vector<std::string> tabs = documentTabs();
            return std::find(tabs.begin(), tabs.end(), "voice.wav:1") != tabs.end()
                && std::find(tabs.begin(), tabs.end(), "voice.wav:2") != tabs.end();
        },
        Deadlines::reaction))
        << describeWindows();
    EXPECT_TRUE(waitUntil([&] { return shownTabBars() == 2; }, Deadlines::reaction))
        << "the two windows are not in two panes:\n"
        << describeWindows();

    // The second window goes elsewhere; the command, given in it, brings it back to the first
    // window's view and opens no third window.
    ASSERT_FALSE(
        remote
            .result("view.set",
                { { "session", second }, { "timelineStartSec", 0.0 }, { "timelineEndSec", 1.0 },
                    { "selectionStartSec", 0.25 }, { "selectionEndSec", 0.5 }, { "playbackSec", 0.75 } })
            .isEmpty())
        << remote.lastReply();
    ASSERT_NEAR(viewOf(second).value("playbackSec").toDouble(), 0.75, 0.01) << remote.lastReply();
    ASSERT_FALSE(
        remote.result("action.trigger", { { "name", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" } }).isEmpty())
        << remote.lastReply();
    const QJsonObject synced = waitForTwoWindowsLike(first, second, model);
    expectTheSameView(model, synced, "after the command given in the second window");
    EXPECT_EQ(windowIds().size(), 2u) << remote.lastReply();
    expectTheSameView(model, viewOf(first), "in the first window afterwards");
}

INSTANTIATE_TEST_SUITE_P(, SecondWindow,
    testing::Values(Way { "ThroughTheFileMenu", Ending::TheFileMenu, -1 },
        Way { "ByAppQuit", Ending::AppQuit, -1 }, Way { "CloseAll", Ending::CloseAllKeys, 0 },
        Way { "CloseAllButActive", Ending::CloseAllButActiveKeys, 1 },
        Way { "SessionCloseOfTheInactiveWindow", Ending::SessionCloseOfTheInactive, 1 }),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

} // namespace
