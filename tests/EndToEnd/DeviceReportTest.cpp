// The device report in the log: a start writes once the devices it lists for the run, after the
// settings are read and the texts translated, with every entry on its own indented line. A device
// that comes while the program runs makes the render window probe for a graphics device
// transition, which the RHI's debug log says.
#include "RemoteProgramTest.h"

#include <string>

namespace {

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

using DeviceReport = RemoteProgramTest;

TEST_F(DeviceReport, AStartLogsTheDevicesItListsOnce)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    std::string log;
    ASSERT_TRUE(waitUntil([&] {
        log = world().readLog();
        return log.find("completed initialization") != std::string::npos;
    }, Deadlines::start)) << log;
    EXPECT_EQ(occurrences(log, "(Message) Input Devices:\n"), 1u) << log;
    const size_t report = log.find("Input Devices:\n");
    ASSERT_NE(report, std::string::npos) << log;
    const std::string text = log.substr(report);
    // The sound server's source through RtAudio, the default recording interface, then the
    // generator under its translated name and the output tap's source.
    EXPECT_NE(text.find("Input Devices:\n   Null Input (Api: 3, ID: )\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n   Sound Generator (Api: 0, ID: )\n   System audio (all apps) (Api: 3, ID: )\n"
                        "Output Devices:\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Output Devices:\n   pulse\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Midiout Devices:\n   no MIDI output\n   Internal software synthesizer\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Midiin Devices:\n   no MIDI input\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nDevices for RtAudio \n\nDevice Name = Null Input\n"), std::string::npos) << text;
    EXPECT_LT(report, log.find("completed initialization")) << "the report comes with the start";
}

TEST_F(DeviceReport, ANewDeviceStartsTheDisplayChangeProbe)
{
    writeUserSettings("  <Options logLevel3=\"4\" />\n");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    // The device watcher runs from the first picture on.
    ASSERT_TRUE(waitForLog("*** QRhi Context Information ***")) << runLog();
    ASSERT_TRUE(waitUntil([&] { return !remote.result("app.waitIdle").isEmpty(); }, Deadlines::reaction));
    const std::string probe
        = "RHI: display change probe - continuous updates for 12 x 250 ms to detect a device transition";
    EXPECT_EQ(runLog().find(probe), std::string::npos) << "probed before any device came";
    ASSERT_TRUE(world().pactl({ "load-module", "module-null-sink", "sink_name=tsv_second_sink" }));
    EXPECT_TRUE(waitForLog("starting device change timer")) << runLog();
    EXPECT_TRUE(waitForLog(probe)) << runLog();
}
