/*
 * Starts the program with a remote-control socket and drives it over that connection. The
 * startWith methods go through startRemoteProgram() and return only once the view is laid out, so
 * that a test can work on it at once. The save helpers let the program write a project into the
 * world's folder and read the audio back from there. A fatal assertion leaves only the method it
 * stands in, which is why calls to the start methods are wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <algorithm>
#include <filesystem>

namespace {

// Goes to the program as an argument and is also the file name under "runtime" that the client
// connects to, so both uses have to agree.
const std::string socketName = "tonaspect-test-remote";

} // namespace

void RemoteProgramTest::startRemoteProgram(const std::vector<std::string>& files)
{
    std::vector<std::string> args { "--remoteName", socketName };
    args.insert(args.end(), files.begin(), files.end());
    ASSERT_NO_FATAL_FAILURE(startProgram(args));
    // The program has only just been started and may not listen yet; connect() keeps trying until
    // the start deadline.
    ASSERT_TRUE(remote.connect(world().folder() / "runtime" / socketName, Deadlines::start))
        << "the program does not listen on its remote-control socket";
}

void RemoteProgramTest::startWithVoice(const std::vector<std::string>& environment)
{
    // The recording is written on the first call only; a later call in the same test finds m_voice
    // set and ends the running program first.
    if (m_voice.empty()) {
        m_voice = writeRecording(
            "voice.wav", TestSupport::harmonics(220.0, 48000.0, 4 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    } else {
        // The reply is not checked, as waitForExit() decides whether the program has ended. That
        // has to come before the home is replaced and before the next run takes the same socket
        // name.
        remote.call("app.quit");
        ASSERT_TRUE(waitForExit()) << describeWindows();
        world().freshHome();
    }
    // A process receives its environment when it starts, so this has to precede
    // startRemoteProgram().
    world().setProgramEnvironment(environment);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ m_voice }));
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
}

void RemoteProgramTest::startWithQuietTone()
{
    const std::string tone = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
}

void RemoteProgramTest::startWithDocuments(const std::vector<std::string>& files)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram(files));
    // Opening several files is part of starting up, so the longer wait is bounded by the start
    // deadline; the tab count has to match exactly.
    ASSERT_TRUE(waitUntil([&] { return documentTabs().size() == files.size(); }, Deadlines::start))
        << "tabs: " << documentTabs().size();
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
}

void RemoteProgramTest::startWithAddedTake(const std::string& recordingPath, const std::string& takePath)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recordingPath }));
    // The title bears the file name without its folder: "/tmp/a.wav" gives "a.wav - Tonaspect
    // Video".
    const std::string title = std::filesystem::path(recordingPath).filename().string() + " - Tonaspect Video";
    ASSERT_TRUE(waitForTitle(title)) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
    ASSERT_FALSE(
        remote.result("track.add", { { "path", QString::fromStdString(takePath) }, { "align", false } })
            .isEmpty())
        << remote.lastReply();
}

QJsonObject RemoteProgramTest::laidOutView()
{
    QJsonObject view;
    waitUntil([&] {
        view = remote.result("view.get");
        return view.value("framesPerPixel").toInt() > 0;
    }, Deadlines::reaction);
    // The view read last decides, not what waitUntil() returned. An error reply has no
    // framesPerPixel and counts as 0, so callers need to test only isEmpty().
    return view.value("framesPerPixel").toInt() > 0 ? view : QJsonObject();
}

QImage RemoteProgramTest::grabProgramViews(const std::string& name)
{
    // The program writes the picture itself and the test reads it from the same path, so a second
    // grab under one name uses the same file.
    const std::string path = (world().folder() / (name + ".png")).string();
    if (remote.result("window.grab", { { "target", "view" }, { "path", QString::fromStdString(path) } }).isEmpty())
        return QImage();
    return QImage(QString::fromStdString(path));
}

bool RemoteProgramTest::saveProject(const std::filesystem::path& project)
{
    if (remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } })
            .isEmpty()) {
        // ADD_FAILURE records the failure and goes on, which works in a function that returns a
        // value, where a fatal assertion does not compile.
        ADD_FAILURE() << "the project does not save: " << remote.lastReply() << "\nlog:\n" << runLog();
        return false;
    }
    return true;
}

TestSupport::WavContents RemoteProgramTest::savedFirstChannel(const std::string& name)
{
    const std::filesystem::path project = world().folder() / (name + ".tqproj");
    if (!saveProject(project))
        return {};
    TestSupport::WavContents saved = TestSupport::readSound(project / "media/audio.wav");
    // At least 1, because a step of 0 would keep the loop below from ever advancing.
    const auto channels = static_cast<size_t>(std::max(saved.channels, 1));
    std::vector<float> first;
    // Samples are interleaved and only whole frames count: with 2 channels and 7 samples, those at
    // 0, 2 and 4 are taken and the odd last one is left out.
    for (size_t at = 0; at + channels <= saved.samples.size(); at += channels)
        first.push_back(saved.samples[at]);
    saved.samples = std::move(first);
    // The channel count has to follow the reduced samples, or a reader would take them for
    // interleaved ones.
    saved.channels = 1;
    return saved;
}

std::vector<float> RemoteProgramTest::savedSecondTrack(const std::string& name)
{
    const std::filesystem::path project = world().folder() / (name + ".tqproj");
    if (!saveProject(project))
        return {};
    // Samples are returned as read, without the reduction to one channel that savedFirstChannel()
    // makes.
    return TestSupport::readSound(project / "media/reference.wav").samples;
}

testing::AssertionResult RemoteProgramTest::triggerAction(const char* action)
{
    if (remote.result("action.trigger", { { "name", action } }).isEmpty())
        return testing::AssertionFailure() << action << ": " << remote.lastReply();
    return testing::AssertionSuccess();
}

void RemoteProgramTest::showSettingsPage(const QString& title)
{
    QJsonObject page;
    // The pages come as an array, which result() would turn into an empty object, hence call().
    // Should two pages share the title, the later one is taken.
    for (const QJsonValue& entry : remote.call("options.listPages").value("result").toArray()) {
        if (entry.toObject().value("title").toString() == title)
            page = entry.toObject();
    }
    // The last reply is still the page list here, so the message shows which titles there are.
    ASSERT_FALSE(page.isEmpty()) << "no page " << title.toStdString() << ": " << remote.lastReply();
    ASSERT_FALSE(remote.result("options.show", { { "pageId", page.value("pageId") } }).isEmpty())
        << remote.lastReply();
}
