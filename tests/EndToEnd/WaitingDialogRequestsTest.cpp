// A script that waits for each reply while a modal dialog waits for the user: a dialog opened from
// another one (Help > Open Sample File, the clock-drift reference), the web-link dialog of a
// trigger, and the save question of a quit. Every request is answered as it comes: what the dialog
// does not let through is refused with the dialog's text and changes nothing, the looks at windows
// run, and the script goes on to close the dialogs or answer the question.
#include "RemoteProgramTest.h"

#include "RichDocuments.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

const QString kRefusal = QStringLiteral(
    "a dialog waits for an answer (\"%1\"): until it is closed, by hand or with window.closeModal, only "
    "that and the commands that look at windows run");

class WaitingDialogRequests : public RemoteProgramTest {
protected:
    std::filesystem::path socket() { return world().runtimeFolder() / "tonaspect-test-remote"; }

    // The selector control of that name in the waiting modal dialog, as window.listSelectors gives
    // it; an empty object when there is none.
    QJsonObject selector(const QString& control)
    {
        const QJsonArray controls
            = remote.call("window.listSelectors", { { "target", "modal" } }).value("result").toArray();
        for (const QJsonValue& entry : controls) {
            if (entry.toObject().value("control").toString() == control)
                return entry.toObject();
        }
        return {};
    }

    // window.select on the control is answered at once with the guard's refusal for the dialog,
    // and the control is as it was.
    void expectSelectRefused(const QString& control, const QString& title, const QString& className)
    {
        const QJsonObject before = selector(control);
        ASSERT_FALSE(before.isEmpty()) << control.toStdString() << " is not listed: " << remote.lastReply();
        // Another entry than the current one, where there are two.
        const int item = before.value("current").toInt() == 1 ? 0 : 1;
        const auto sent = std::chrono::steady_clock::now();
        const QJsonObject reply = remote.call(
            "window.select", { { "target", "modal" }, { "control", control }, { "item", item } });
        ASSERT_FALSE(reply.isEmpty()) << "window.select on " << control.toStdString() << " got no answer";
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(15)) << control.toStdString();
        EXPECT_EQ(reply.value("error").toObject(),
            QJsonObject({ { "code", -32008 }, { "message", kRefusal.arg(title) },
                { "data",
                    QJsonObject {
                        { "method", "window.select" }, { "className", className }, { "title", title } } } }))
            << text(reply);
        EXPECT_EQ(selector(control), before) << control.toStdString() << " changed";
    }

    // Closes the waiting modal dialog as Escape does; fails unless it was that class and went.
    testing::AssertionResult closeModal(const QString& className)
    {
        const QJsonObject closed = remote.result("window.closeModal");
        if (closed != QJsonObject({ { "closed", true }, { "className", className } }))
            return testing::AssertionFailure() << "window.closeModal: " << remote.lastReply();
        return testing::AssertionSuccess();
    }

    // Triggers the action from a connection of its own, whose reply comes when the dialog that
    // the action opens has closed, and waits for the dialog's window.
    testing::AssertionResult openThroughTrigger(
        RemoteClient& opener, const char* action, const std::string& title)
    {
        if (!opener.connect(socket(), Deadlines::start)
            || !opener.send("action.trigger", { { "name", action } }))
            return testing::AssertionFailure() << "no second connection";
        if (!waitUntil([&] { return window(title).has_value(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "no window \"" << title << "\":\n" << describeWindows();
        return testing::AssertionSuccess();
    }

    // The program answers outside any dialog again and its sanitizers said nothing.
    void expectServedAfterwards(RemoteClient& opener)
    {
        EXPECT_TRUE(waitUntil([&] { return opener.replied(); }, Deadlines::reaction))
            << "the trigger is not answered once its dialog has closed";
        EXPECT_TRUE(remote.call("session.list").contains("result")) << remote.lastReply();
        EXPECT_EQ(RichDocuments::sanitizerReport(world().folder() / "program-1.out"), "");
    }
};

TEST_F(WaitingDialogRequests, InTheClockDriftDialogOpenedFromTheSampleLibraryEachRequestIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    RemoteClient opener;
    ASSERT_TRUE(openThroughTrigger(opener, "ID_HELP_OPENSAMPLEFILES", "Sample Library"));

    // The generated entry, the last row of the expanded tree, picked as a user picks it: the
    // library is modal, so a script cannot.
    const std::optional<Accessible> library = window("Sample Library");
    ASSERT_TRUE(library);
    const std::optional<Accessible> tree = library->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_TREE || n.role() == ATSPI_ROLE_TREE_TABLE; });
    ASSERT_TRUE(tree) << library->describe(6);
    const auto generatedCell = [&] {
        return tree->find([](const Accessible& n) { return n.name() == "Clock drift reference video…"; }, 4);
    };
    ASSERT_TRUE(generatedCell()) << tree->describe(3);
    const std::optional<Accessible::Rect> area = tree->extents();
    ASSERT_TRUE(area);
    // Below the header, in the first row.
    ASSERT_TRUE(screen().focusWindow(program().pid(), "Sample Library"));
    screen().click(area->x + area->width / 4, area->y + 40);
    screen().pressKeys("End");
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> cell = generatedCell();
            return cell && cell->has(ATSPI_STATE_SELECTED);
        },
        Deadlines::reaction))
        << tree->describe(3);
    ASSERT_TRUE(pressButton("Sample Library", "Open"));
    const std::string generator = "Generate Clock Drift Reference";
    ASSERT_TRUE(waitUntil([&] { return window(generator).has_value(); }, Deadlines::reaction))
        << describeWindows();

    ASSERT_NO_FATAL_FAILURE(
        expectSelectRefused("m_duration", QString::fromStdString(generator), "ClockDriftGeneratorDialog"));
    EXPECT_TRUE(window(generator)) << "the refusal closed the dialog";
    // The looks run, and what is refused waits for nothing: one after the other at once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(remote.call("session.list").value("error").toObject().value("code").toInt(), -32008)
            << remote.lastReply();
        EXPECT_TRUE(remote.call("window.list").contains("result")) << remote.lastReply();
    }
    ASSERT_TRUE(closeModal("ClockDriftGeneratorDialog"));
    // The library waits again, with its own title.
    ASSERT_NO_FATAL_FAILURE(expectSelectRefused("m_sampleTree", "Sample Library", "SampleLibraryDialog"));
    ASSERT_TRUE(closeModal("SampleLibraryDialog"));
    expectServedAfterwards(opener);
}

TEST_F(WaitingDialogRequests, InTheWebLinkDialogOfATriggerEachSelectIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    RemoteClient opener;
    ASSERT_TRUE(openThroughTrigger(opener, "ID_FILE_OPEN_VIDEOLINK", "Open Web Link"));
    ASSERT_FALSE(selector("m_audioFormats").value("enabled").toBool(true)) << "the formats are not disabled";
    for (const char* control : { "m_outputFolderControl", "m_audioFormats" })
        ASSERT_NO_FATAL_FAILURE(expectSelectRefused(control, "Open Web Link", "OpenVideolinkDialog"))
            << control;
    EXPECT_TRUE(window("Open Web Link")) << "the refusals closed the dialog";
    ASSERT_TRUE(closeModal("OpenVideolinkDialog"));
    expectServedAfterwards(opener);
}

// The close of app.quit asks whether to save a changed document: meanwhile a request is refused with
// the question's text at once, the looks at windows run, and the answer ends the program.
TEST_F(WaitingDialogRequests, BehindAQuitThatAsksWhetherToSaveARequestIsRefusedAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(remote.result("file.new").isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("session.setEggAudioDelay", { { "delayMs", 3 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(remote.result("app.quit").value("quitting").toBool()) << remote.lastReply();
    const std::optional<MessageBox> box = waitForMessageBox();
    ASSERT_TRUE(box) << "no save question:\n" << describeWindows();
    ASSERT_EQ(box->texts.size(), 1u) << box->window.describe(6);
    const QString question = QString::fromStdString(box->texts.front());

    const auto sent = std::chrono::steady_clock::now();
    const QJsonObject refused = remote.call("session.list");
    ASSERT_FALSE(refused.isEmpty()) << "session.list got no answer while the question waits";
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(15));
    EXPECT_EQ(refused.value("error").toObject(),
        QJsonObject({ { "code", -32008 }, { "message", kRefusal.arg(question) },
            { "data",
                QJsonObject { { "method", "session.list" }, { "className", "QMessageBox" },
                    { "title", QString::fromStdString(box->title) }, { "text", question } } } }))
        << text(refused);
    const QJsonArray windows = remote.call("window.list").value("result").toArray();
    EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](const QJsonValue& w) {
        return w.toObject().value("className").toString() == "QMessageBox";
    })) << remote.lastReply();
    EXPECT_TRUE(window(box->title)) << "the refusal answered the question";

    const std::optional<Accessible> no = box->button("No");
    ASSERT_TRUE(no && no->doAction()) << box->buttonList();
    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    EXPECT_FALSE(std::filesystem::exists(socket())) << "the socket is left";
    EXPECT_EQ(RichDocuments::sanitizerReport(world().folder() / "program-1.out"), "");
}

} // namespace
