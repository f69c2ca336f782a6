// The file manager that Project Media's Show in Folder starts gets the environment the program was
// given: here a system bus that never answers, which the program turns off for itself.
#include "RemoteProgramTest.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/SilentSocketServer.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using TestSupport::SilentSocketServer;

using StartedProgramEnvironment = RemoteProgramTest;

TEST_F(StartedProgramEnvironment, ShowInFolderStartsTheFileManagerWithTheBusAsGiven)
{
    // The socket lies in the world's own folder; its address goes to the program and is looked for
    // again in the report.
    SilentSocketServer silent((world().folder() / "silent-system-bus").string(),
        SilentSocketServer::Behaviour::TakesAndNeverAnswers);
    // The desktop's opener, found first on the PATH, writes its folder and its environment.
    const fs::path bin = world().folder() / "bin";
    fs::create_directories(bin);
    const fs::path report = world().folder() / "opened.txt";
    // env runs inside the script, so the report shows the environment that the started process was
    // given. The text goes to a ".part" file that mv renames, so once opened.txt exists it is
    // complete and the wait below need only look for the file.
    TestSupport::writeFile(bin / "xdg-open",
        "#!/bin/sh\n{ printf 'folder=%s\\n' \"$1\"; env; } > '" + report.string() + ".part' && mv '"
            + report.string() + ".part' '" + report.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The script's folder comes before the rest of the PATH, which has to stay because the script
    // itself needs env and mv.
    world().setProgramEnvironment({ "DBUS_SYSTEM_BUS_ADDRESS=" + silent.address(),
        "PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin") });

    fs::create_directories(world().folder() / "takes");
    const std::string voice = (world().folder() / "takes" / "voice.wav").string();
    TestSupport::writeWav(
        voice, TestSupport::sine(220.0, 48000, 48000, 0.5), 1, 48000, TestSupport::SampleFormat::Pcm16);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ voice }));
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    // Without this, the last checks would also pass in a program that never changed the variable
    // for itself.
    ASSERT_NE(runLog().find("does not answer within"), std::string::npos)
        << "the system bus was not turned off";

    ASSERT_TRUE(choose("File", "Project Media…")) << describeWindows();
    ASSERT_TRUE(pressButton("Project Media", "Show in Folder"));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(report); }, Deadlines::reaction))
        << "no file manager started";
    const std::string opened = TestSupport::readFile(report);
    EXPECT_NE(opened.find("folder=" + (world().folder() / "takes").string() + "\n"), std::string::npos)
        << opened;
    // The folder line comes first in the report, so each variable has a line break before it; the
    // two breaks together demand the whole, unaltered value.
    EXPECT_NE(opened.find("\nDBUS_SYSTEM_BUS_ADDRESS=" + silent.address() + "\n"), std::string::npos)
        << opened;
    EXPECT_EQ(opened.find("disabled:"), std::string::npos) << opened;
    ASSERT_TRUE(pressButton("Project Media", "Close"));
}

} // namespace
