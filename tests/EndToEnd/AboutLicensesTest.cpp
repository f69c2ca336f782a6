// Help > About Tonaspect Video and its link "Third-party licenses", reached with the keyboard as
// a user without a mouse does (Tab from link to link, Return): the desktop is asked to show the
// folder "Licenses" beside the program, which holds the licence texts of the open-source software
// that the program uses, and the box stays open. The desktop's opener is a stand-in on the
// program's PATH that writes down what it is asked to open.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class AboutLicenses : public ProgramTest { };

TEST_F(AboutLicenses, TheThirdPartyLinkShowsTheFolderOfLicenceTexts)
{
    const fs::path desktop = world().folder() / "desktop";
    fs::create_directories(desktop);
    const fs::path opened = world().folder() / "opened.txt";
    {
        std::ofstream opener(desktop / "xdg-open");
        opener << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened.string() << "'\n";
    }
    fs::permissions(desktop / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    world().setProgramEnvironment({ "PATH=" + desktop.string() + ":" + (path ? path : "/usr/bin:/bin") });
    ASSERT_NO_FATAL_FAILURE(startProgram());

    ASSERT_TRUE(choose("Help", "About Tonaspect Video")) << describeWindows();
    std::optional<Accessible> about;
    ASSERT_TRUE(
        waitUntil([&] { return (about = window("About Tonaspect Video")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    ASSERT_TRUE(waitUntil(
        [&] { return screen().focusWindow(program().pid(), "About Tonaspect Video"); }, Deadlines::reaction));
    ASSERT_TRUE(waitUntil([&] { return about->has(ATSPI_STATE_ACTIVE); }, Deadlines::reaction))
        << describeWindows();
    // The page's links in order: the web site, the release notes, the licence terms, then the
    // third-party licences.
    for (int link = 0; link < 4; ++link)
        screen().pressKeys("Tab");
    screen().pressKeys("Return");

    std::string asked;
    ASSERT_TRUE(waitUntil(
        [&] { return fs::exists(opened) && !(asked = TestSupport::readFile(opened.string())).empty(); },
        Deadlines::reaction))
        << "the desktop was asked to open nothing";
    ASSERT_EQ(std::count(asked.begin(), asked.end(), '\n'), 1) << asked;
    // The opener gets the folder as a path or as a file link.
    const QString target = QString::fromStdString(asked.substr(0, asked.find('\n')));
    const QUrl url(target);
    ASSERT_TRUE(target.startsWith(QLatin1Char('/')) || url.isLocalFile()) << asked;
    const fs::path folder = (url.isLocalFile() ? url.toLocalFile() : target).toStdString();
    EXPECT_EQ(folder.filename(), "Licenses");
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const char* text : { "README.txt", "Qt.txt", "FFmpeg.txt", "PortAudio.txt", "FluidSynth.txt",
             "libsndfile.txt", "libsamplerate.txt", "RtAudio.txt", "common-licenses/LGPL-2.1.txt",
             "common-licenses/LGPL-3.txt" }) {
        EXPECT_TRUE(fs::is_regular_file(folder / text) && fs::file_size(folder / text) > 0)
            << text << " is missing or empty";
    }
    EXPECT_NE(TestSupport::readFile((folder / "common-licenses/LGPL-2.1.txt").string())
                  .find("GNU LESSER GENERAL PUBLIC LICENSE"),
        std::string::npos);
    EXPECT_TRUE(window("About Tonaspect Video").has_value()) << "the box closed:\n" << describeWindows();
}

} // namespace
