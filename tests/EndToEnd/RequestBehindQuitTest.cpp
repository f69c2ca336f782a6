// A request that reaches the program behind app.quit, in the same write or from a second client
// while the first quits: it runs whole before the shutdown or is answered with an error. The
// program ends normally, removes its socket and leaves what the request writes whole or not at all.
#include "RemoteProgramTest.h"

#include "RichDocuments.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QJsonDocument>

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

using TestSupport::firstDifference;

// OneWrite sends both requests over the first client's connection in a single call. SecondClient
// sends the request over a connection of its own, once the quit has been answered.
enum class Delivery { OneWrite, SecondClient };

struct BehindQuit {
    const char* name;
    const char* method;
    Delivery delivery;
};

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

class RequestBehindQuit : public RemoteProgramTest, public testing::WithParamInterface<BehindQuit> {
protected:
    fs::path project() { return world().folder() / "behind.tqproj"; }
    fs::path picture() { return world().folder() / "behind.png"; }
    fs::path voice() { return world().folder() / "voice.wav"; }
    fs::path take() { return world().folder() / "take.wav"; }

    // A method without a branch here is sent with empty parameters, as session.get and file.save
    // are, so a new case that needs arguments needs a branch too.
    QJsonObject params(const std::string& method)
    {
        if (method == "file.saveProject")
            return { { "path", qpath(project()) } };
        if (method == "window.grab")
            return { { "target", "view" }, { "path", qpath(picture()) } };
        // This request reads its file: the test writes take.wav before the program starts.
        if (method == "track.add")
            return { { "path", qpath(take()) } };
        return {};
    }

    // What the request leaves on disk is whole: everything when it answered a result, nothing or
    // everything when it answered an error.
    void expectWhole(const std::string& method, bool ran, const std::vector<float>& original,
        const std::vector<float>& edited)
    {
        // "!ran || exists" demands the file only after a result. After an error the file may be
        // missing, but if it is there, it has to pass the same content check.
        if (method == "file.saveProject") {
            EXPECT_TRUE(!ran || fs::exists(project())) << "the project was reported saved";
            if (fs::exists(project())) {
                // The comparison is with the unedited samples because only the file.save case
                // edits the recording. A firstDifference of -1 means that the two are equal.
                const TestSupport::WavContents saved = TestSupport::readSound(project() / "media/audio.wav");
                EXPECT_EQ(firstDifference(saved.samples, original), -1) << "the project's audio";
            }
        } else if (method == "window.grab") {
            EXPECT_TRUE(!ran || fs::exists(picture())) << "the picture was reported saved";
            if (fs::exists(picture()))
                EXPECT_FALSE(QImage(qpath(picture())).isNull()) << "the picture does not read";
        } else if (method == "file.save") {
            // voice.wav exists before the request, so its content is what counts. After an error
            // either the old or the new samples pass, but a mixture of them fails.
            const std::vector<float> onDisk = TestSupport::readSound(voice()).samples;
            if (ran)
                EXPECT_EQ(firstDifference(onDisk, edited), -1) << "the saved edit";
            else
                EXPECT_TRUE(firstDifference(onDisk, original) == -1 || firstDifference(onDisk, edited) == -1)
                    << "the file is neither the original nor the edit";
        }
    }
};

TEST_P(RequestBehindQuit, RunsWholeOrIsAnsweredAndTheProgramEndsCleanly)
{
    const BehindQuit& behind = GetParam();
    // Held as a std::string so that the comparisons with literals compare text, not pointers.
    const std::string method = behind.method;
    writeRecording("take.wav", TestSupport::harmonics(330.0, 48000.0, 2 * 48000, { 0.4, 0.2 }));
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    // Read back from the file before any edit, so the expected samples are the ones the file
    // really holds.
    const std::vector<float> original = TestSupport::readSound(voice()).samples;
    std::vector<float> edited = original;
    if (method == "file.save") {
        // A second deleted, so that the save has something to write.
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.0 } }).isEmpty())
            << remote.lastReply();
        // The trigger is repeated until it answers with a result and stops at the first one, so
        // that the deletion is not applied again.
        ASSERT_TRUE(waitUntil(
            [&] { return !remote.result("action.trigger", { { "name", "ID_EDIT_CLEAR" } }).isEmpty(); },
            Deadlines::reaction))
            << remote.lastReply();
        ASSERT_TRUE(waitUntil([&] { return remote.result("session.get").value("isModified").toBool(); },
            Deadlines::reaction))
            << remote.lastReply();
        // Mirrors the deletion in memory: 1.0 s to 2.0 s at 48 kHz is samples 48000 up to, but not
        // including, 96000. The indices hold for one channel.
        edited.erase(edited.begin() + 48000, edited.begin() + 2 * 48000);
    }
    const fs::path socket = world().runtimeFolder() / "tonaspect-test-remote";
    ASSERT_TRUE(fs::exists(socket));
    RemoteClient second;
    ASSERT_TRUE(second.connect(socket, Deadlines::start));
    // The answered ping shows that this connection is being served before the quit begins, so a
    // later silence comes from the shutdown.
    ASSERT_TRUE(second.call("app.ping").contains("result")) << second.lastReply();

    const QJsonObject quit { { "discardChanges", true } };
    // No value means that the connection did not close in time, whereas an empty vector means that
    // it closed without a reply.
    std::optional<std::vector<QJsonObject>> replies;
    if (behind.delivery == Delivery::OneWrite) {
        ASSERT_TRUE(remote.sendTogether({ { "app.quit", quit }, { behind.method, params(method) } }));
        replies = remote.repliesUntilClosed(Deadlines::exit);
        ASSERT_TRUE(replies.has_value()) << "the connection is still open; " << program().describeEnd();
        // Both requests need a reply here, the quit's first; a connection that closes after the
        // quit's reply alone fails the test.
        ASSERT_EQ(replies->size(), 2u) << "the replies: " << (replies->empty() ? "" : text(replies->front()));
        EXPECT_TRUE(replies->at(0).value("result").toObject().value("quitting").toBool()) << text(replies->at(0));
    } else {
        // call waits for the reply, so the quit is already accepted when the second client sends
        // its request.
        const QJsonObject quitting = remote.call("app.quit", quit);
        ASSERT_TRUE(quitting.value("result").toObject().value("quitting").toBool()) << text(quitting);
        // Sent at once, while the window closes; a request that comes after the program has stopped
        // reading finds the connection closed without an answer.
        second.send(behind.method, params(method));
        replies = second.repliesUntilClosed(Deadlines::exit);
        ASSERT_TRUE(replies.has_value()) << "the second connection is still open; " << program().describeEnd();
        ASSERT_LE(replies->size(), 1u);
        // With the quit's reply put in front, both deliveries leave it at index 0 and the
        // request's reply, if there is one, at index 1.
        replies->insert(replies->begin(), quitting);
    }
    // The files are judged only after the exit, when the program can no longer change them.
    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    EXPECT_FALSE(fs::exists(socket)) << "the socket is left";

    // Stays false when no reply came, so expectWhole then applies the same rule as after an error.
    bool ran = false;
    if (replies->size() == 2) {
        const QJsonObject& reply = replies->at(1);
        ran = reply.contains("result");
        std::cout << behind.method << " behind app.quit: " << text(reply) << "\n";
        EXPECT_TRUE(ran || !reply.value("error").toObject().value("message").toString().isEmpty()) << text(reply);
    }
    expectWhole(method, ran, original, edited);
    EXPECT_EQ(RichDocuments::sanitizerReport(world().folder() / "program-1.out"), "");
}

// Pairs each of the five methods with both deliveries, which makes ten cases.
std::vector<BehindQuit> cases()
{
    std::vector<BehindQuit> all;
    const std::pair<const char*, const char*> methods[] = { { "SaveProject", "file.saveProject" },
        { "WindowGrab", "window.grab" }, { "SessionGet", "session.get" }, { "FileSave", "file.save" },
        { "TrackAdd", "track.add" } };
    for (const auto& [name, method] : methods) {
        all.push_back({ name, method, Delivery::OneWrite });
        all.push_back({ name, method, Delivery::SecondClient });
    }
    return all;
}

// The suffix keeps the two cases of a method apart, as in SaveProjectInOneWrite and
// SaveProjectFromASecondClient; GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(, RequestBehindQuit, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<BehindQuit>& info) {
        return std::string(info.param.name)
            + (info.param.delivery == Delivery::OneWrite ? "InOneWrite" : "FromASecondClient");
    });

} // namespace
