// Every command of action.list, triggered through remote control one after another in a rich
// state: a saved two-track project with a selection, a note slider and a frequency filter as the
// active document, a stereo recording and a video clip beside it. Dialogs that a command opens are
// answered as Escape answers them; the commands that open a browser, reach the network or end the
// program are left out, and those that close documents come last, once the project is saved. The program must answer every
// command (no hang), keep running, and its sanitizers report nothing; a failure names the command.
#include "RemoteProgramTest.h"

#include "RichDocuments.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <set>

namespace {

// Browser, network and helper programs, and the end of the program.
const std::set<std::string> kLeftOut { "ID_APP_EXIT", "ID_FILE_OPEN_VIDEOLINK", "ID_HELP_FINDER",
    "ID_HELP_SHOW_QUICKSTART", "ID_HELP_SUPPORT_WEBSITE", "ID_HELP_SENDSUPPORTREQUEST",
    "ID_HELP_CHECKFORNEWVERSION", "ID_HELP_OPENSAMPLEFILES", "ID_HELP_EDIT_TRANSLATION",
    "ID_MARKERCONTEXT_EXPLORE_FOLDER" };
// Run after all others, on the saved project: they open a second window of it and close windows.
const std::vector<std::string> kLast { "ID_WINDOW_NEWWINDOWOFCURRENTFILE", "ID_WINDOW_CLOSEALLBUTACTIVE",
    "ID_FILE_CLOSE", "ID_WINDOW_CLOSE_ALL" };

class ActionSweep : public RemoteProgramTest {
protected:
    // Runs the call on the script's connection while a second connection closes every modal
    // window that shows meanwhile, as Escape closes it; the call's whole reply, or an empty object
    // when none came before the deadline.
    QJsonObject closingDialogs(const std::function<QJsonObject()>& call)
    {
        std::future<QJsonObject> reply = std::async(std::launch::async, call);
        while (reply.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
            if (!program().running())
                break;
            const QJsonArray windows = watcher.call("window.list").value("result").toArray();
            const bool modal = std::any_of(windows.begin(), windows.end(),
                [](const QJsonValue& w) { return w.toObject().value("kind").toString() == "modal"; });
            if (modal)
                watcher.call("window.closeModal");
        }
        return reply.get();
    }

    bool enabled(const std::string& name)
    {
        const QJsonArray actions = remote.call("action.list").value("result").toArray();
        return std::any_of(actions.begin(), actions.end(), [&](const QJsonValue& a) {
            return a.toObject().value("name").toString().toStdString() == name && a.toObject().value("enabled").toBool();
        });
    }

    // Brings the rich document back to the front with its selection, after a command that made
    // or activated another document or cleared the selection, and waits (a while at most) until
    // the command states follow.
    void restoreRichState()
    {
        QJsonObject active = remote.result("session.get");
        if (active.value("session").toInt() != rich) {
            remote.call("session.activate", { { "session", rich } });
            active = remote.result("session.get");
        }
        // Delete All and Crop leave too little to select: undone.
        if (active.value("durationSec").toDouble() < 3.0 && enabled("ID_EDIT_UNDO")) {
            closingDialogs([&] { return remote.call("action.trigger", { { "name", "ID_EDIT_UNDO" } }); });
            active = remote.result("session.get");
        }
        if (!active.value("selection").toObject().value("isEmpty").toBool(true)
            || active.value("durationSec").toDouble() < 3.0)
            return;
        remote.call("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } });
        waitUntil([&] { return enabled("ID_EDIT_CUT"); }, std::chrono::seconds(5), std::chrono::milliseconds(250));
    }

    // Triggers the command and waits until the program is idle again; a failure says what went
    // wrong at which command.
    testing::AssertionResult sweep(const std::string& name)
    {
        if (rich >= 0)
            restoreRichState();
        const QString action = QString::fromStdString(name);
        QJsonObject reply;
        for (int attempt = 0; attempt < 3; ++attempt) {
            reply = closingDialogs([&] { return remote.call("action.trigger", { { "name", action } }); });
            // A dialog that a former command left waiting is answered, and the command tried again.
            if (reply.value("error").toObject().value("code").toInt() != -32008)
                break;
        }
        if (reply.isEmpty())
            return ended(name, "no answer to action.trigger");
        if (reply.contains("error"))
            refused.push_back(name + ": " + reply.value("error").toObject().value("message").toString().toStdString());
        else
            ++triggered;
        const QJsonObject idle = closingDialogs([&] { return remote.call("app.waitIdle"); });
        if (idle.isEmpty())
            return ended(name, "no answer to app.waitIdle");
        remote.call("transport.stop");
        remote.call("options.close");
        const QJsonObject ping = remote.call("app.ping");
        if (ping.isEmpty())
            return ended(name, "no answer to app.ping");
        if (const std::string report = RichDocuments::sanitizerReport(output()); !report.empty())
            return testing::AssertionFailure() << name << ": a sanitizer report:\n" << report;
        return testing::AssertionSuccess();
    }

    testing::AssertionResult ended(const std::string& name, const std::string& what)
    {
        return testing::AssertionFailure() << name << ": " << what << "; the program: " << program().describeEnd()
                                           << "\n" << RichDocuments::sanitizerReport(output());
    }


    std::filesystem::path output() { return world().folder() / "program-1.out"; }

    RemoteClient watcher;
    // The session of the two-track project.
    int rich = -1;
    int triggered = 0;
    // The commands that did not run, with the program's reason (disabled in this state, ...).
    std::vector<std::string> refused;
};

TEST_F(ActionSweep, EveryCommandRunsInARichStateWithoutACrashAHangOrASanitizerReport)
{
    const std::filesystem::path folder = world().folder();
    const std::string video = RichDocuments::writeVideo(folder);
    ASSERT_FALSE(video.empty()) << "ffmpeg made no clip";
    const std::string voice = writeRecording("voice.wav",
        TestSupport::harmonics(220.0, 48000.0, 8 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    const std::string take = writeRecording("take.wav", TestSupport::harmonics(330.0, 48000.0, 8 * 48000, { 0.4, 0.2 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ RichDocuments::writeStereo(folder), video, voice }));
    ASSERT_TRUE(watcher.connect(world().runtimeFolder() / "tonaspect-test-remote", Deadlines::start));
    ASSERT_TRUE(waitUntil([&] { return documentTabs().size() == 3; }, Deadlines::start))
        << "tabs: " << documentTabs().size();
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << mainWindowTitle();
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    // The active document: two tracks, saved as a project, with a note slider, a filter and a
    // selection.
    ASSERT_TRUE(remote.call("track.add", { { "path", QString::fromStdString(take) } }, Deadlines::start)
                    .contains("result"))
        << remote.lastReply();
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } }).isEmpty())
        << remote.lastReply();
    for (const char* item : { "ID_INSERTNOTESLIDER", "ID_FILTER_ADD_FILTER" }) {
        ASSERT_TRUE(waitUntil([&] { return enabled(item); }, Deadlines::reaction)) << item;
        ASSERT_TRUE(sweep(item));
        ASSERT_TRUE(refused.empty()) << refused.back();
    }
    const std::string project = (folder / "rich.tqproj").string();
    ASSERT_TRUE(remote.call("file.saveProject", { { "path", QString::fromStdString(project) } }, Deadlines::start)
                    .contains("result"))
        << remote.lastReply();
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } }).isEmpty())
        << remote.lastReply();

    rich = remote.result("session.get").value("session").toInt(-1);
    ASSERT_GE(rich, 0) << remote.lastReply();

    const QJsonArray actions = remote.call("action.list").value("result").toArray();
    ASSERT_GT(actions.size(), 300) << remote.lastReply();
    std::vector<std::string> order;
    for (const QJsonValue& action : actions) {
        const std::string name = action.toObject().value("name").toString().toStdString();
        if (!kLeftOut.count(name) && std::find(kLast.begin(), kLast.end(), name) == kLast.end())
            order.push_back(name);
    }
    for (const std::string& name : order) {
        const testing::AssertionResult swept = sweep(name);
        ASSERT_TRUE(swept);
    }
    // The project alone and saved, so that the closing commands close windows without a question.
    for (const QJsonValue& session : remote.call("session.list").value("result").toArray()) {
        const int id = session.toObject().value("session").toInt();
        if (id != rich)
            remote.call("session.close", { { "session", id }, { "discardChanges", true } });
    }
    restoreRichState();
    ASSERT_TRUE(remote.call("file.save", {}, Deadlines::start).contains("result")) << remote.lastReply();
    for (const std::string& name : kLast) {
        const testing::AssertionResult swept = sweep(name);
        ASSERT_TRUE(swept);
    }
    std::cout << triggered << " commands ran; " << remote.call("session.list").value("result").toArray().size()
              << " documents stay open; " << refused.size() << " commands did not run:\n";
    for (const std::string& line : refused)
        std::cout << "  " << line << "\n";
    EXPECT_TRUE(program().running()) << program().describeEnd();
    EXPECT_EQ(RichDocuments::sanitizerReport(output()), "");
}

} // namespace
