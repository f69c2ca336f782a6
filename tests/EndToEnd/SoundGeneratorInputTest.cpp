// "Sound Generator" as the recording input: chosen on the Recording page, it starts once for the
// level meter of the open Settings window (its start is logged once, not again and again while
// the window stays open), and a take recorded while a piano key is held holds the key's A4.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"

#include <QJsonArray>

#include <chrono>
#include <string>

namespace {

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class SoundGeneratorInput : public RemoteProgramTest { };

TEST_F(SoundGeneratorInput, StartsOnceAndRecordsTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
    ASSERT_FALSE(remote.result("options.show", { { "pageId", 1 }, { "tab", 0 } }).isEmpty()) << remote.lastReply();
    int entry = -1;
    for (const QJsonValue& control : remote.call("window.listSelectors", { { "target", "options" } }).value("result").toArray()) {
        const QJsonObject selector = control.toObject();
        if (selector.value("control").toString() != "m_inputSources")
            continue;
        const QJsonArray items = selector.value("items").toArray();
        for (int i = 0; i < items.size(); ++i)
            if (items[i].toObject().value("text").toString() == "Sound Generator")
                entry = i;
    }
    ASSERT_GE(entry, 0) << "the input list offers no \"Sound Generator\"";
    ASSERT_FALSE(remote.result("window.select", { { "target", "options" }, { "control", "m_inputSources" }, { "item", entry } })
                     .isEmpty())
        << remote.lastReply();
    const std::string started = "starting recording on 'Sound Generator'";
    ASSERT_TRUE(waitForLog(started)) << runLog();
    // Two seconds in which the program keeps answering: its level meter asks for levels several
    // times meanwhile, and the running input is not started again. (A loaded machine that asks
    // less often cannot make this fail.)
    const auto since = std::chrono::steady_clock::now();
    waitUntil(
        [&] {
            remote.call("app.ping");
            return std::chrono::steady_clock::now() - since >= std::chrono::seconds(2);
        },
        Deadlines::reaction);
    EXPECT_EQ(occurrences(runLog(), started), 1u) << runLog();

    // The window's level meter keeps asking for levels while the key sounds and the take is made.
    ASSERT_FALSE(remote.result("piano.noteOn", { { "note", 69 } }).isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("menu.trigger", { { "text", "Record" } }).isEmpty()) << remote.lastReply();
    EXPECT_TRUE(waitUntil([&] { return remote.result("session.get").value("durationSec").toDouble() >= 1.5; },
        Deadlines::reaction))
        << remote.lastReply();
    remote.result("transport.stop");
    remote.result("piano.noteOff", {});
    // Then one start for the take, and at most one when the meter takes over again.
    const std::string log = runLog();
    EXPECT_GE(occurrences(log, started), 2u) << log;
    EXPECT_LE(occurrences(log, started), 3u) << log;

    const TestSupport::WavContents take = savedFirstChannel("take");
    ASSERT_GT(take.samples.size(), size_t(take.sampleRate)) << runLog();
    const TestSupport::HeardSound heard = TestSupport::analyseHeard(take.samples, take.sampleRate);
    ASSERT_GT(heard.peak, 0.005f) << "the take is silent";
    const size_t first = std::min(heard.begin, take.samples.size() - size_t(take.sampleRate));
    const std::vector<float> second(take.samples.begin() + std::ptrdiff_t(first),
        take.samples.begin() + std::ptrdiff_t(first) + take.sampleRate);
    EXPECT_NEAR(TestSupport::fundamentalOf(second, take.sampleRate, 25.0, 4200.0), 440.0, 1.0);
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
