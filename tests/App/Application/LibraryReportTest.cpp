/*
 * Feeds made-up library paths to LibraryReport and checks how they are sorted, what text the
 * report holds, and what counts as loaded later. Building a report also records its list as the
 * start-up state, which loadedAfterStartup compares with, so the order of calls matters. The last
 * case uses the libraries of the running process instead.
 */
#include "App/Application/LibraryReport.h"

#include <gtest/gtest.h>

namespace {

const QStringList kFolders { "/usr/lib/x86_64-linux-gnu/qt6/plugins", "/opt/app/plugins" };

// The report is built after the first frame: a run that ends before it has no start-up list.
TEST(LibraryReport, BeforeAnyReportNothingCountsAsLoadedLater)
{
    // Has to run before the cases that call build, as they leave a start-up list behind for the
    // whole process. GoogleTest keeps the order of definition unless told to shuffle.
    EXPECT_TRUE(LibraryReport::loadedAfterStartup({ "/usr/lib/libQt6Core.so.6" }, kFolders).isEmpty());
}

TEST(LibraryReport, SortsLoadedLibrariesIntoQtLibrariesAndPlugins)
{
    // The last path begins with the text of a plugin folder, /opt/app/plugins, but lies in
    // plugins-old. It must not count as a plugin, so a folder has to match as a whole path
    // component.
    const QStringList loaded { "/lib/x86_64-linux-gnu/libc.so.6", "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6",
        "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so", "/usr/lib/libsndfile.so.1",
        "/opt/app/plugins-old/libx.so" };
    EXPECT_EQ(LibraryReport::qtFrameworks(loaded), QStringList { "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6" });
    EXPECT_EQ(LibraryReport::qtPlugins(loaded, kFolders),
        QStringList { "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so" });
}

TEST(LibraryReport, ReportAndTheLibrariesLoadedLater)
{
    const QStringList atStart { "/usr/lib/libQt6Core.so.6" };
    const QString report = LibraryReport::build(atStart, kFolders);
    EXPECT_TRUE(report.contains(QStringLiteral("*** LGPL libraries in use ***\nQt ")));
    EXPECT_TRUE(report.contains(QStringLiteral(":\n  /usr/lib/libQt6Core.so.6\nQt plugin folders, searched in this order:\n"
                                               "  /usr/lib/x86_64-linux-gnu/qt6/plugins\n  /opt/app/plugins\n")))
        << report.toStdString();
    // No start-up library lies in a plugin folder, so the heading is left out instead of standing
    // over an empty list.
    EXPECT_FALSE(report.contains(QStringLiteral("Qt plugins loaded so far:")));
    EXPECT_TRUE(report.contains(QStringLiteral("libsndfile")));
    EXPECT_TRUE(report.contains(QStringLiteral("FluidSynth ")));
    // FFmpeg's libraries with their versions, then the decoders this process has.
    EXPECT_TRUE(report.contains(QStringLiteral("\n  libavcodec "))) << report.toStdString();
    const qsizetype decoders = report.indexOf(QStringLiteral("*** In-process FFmpeg decoders (libavcodec "));
    ASSERT_GE(decoders, 0) << report.toStdString();
    EXPECT_GT(decoders, report.indexOf(QStringLiteral("FluidSynth ")));
    // The search starts at the decoder heading, so an earlier mention of H.264 cannot satisfy it;
    // a missing one gives -1 and fails.
    EXPECT_GT(report.indexOf(QStringLiteral("H.264"), decoders), decoders);

    EXPECT_TRUE(LibraryReport::loadedAfterStartup(atStart, kFolders).isEmpty());
    // Adds one Qt library and one plugin from the second folder. The report names just these two,
    // without the library already there at the start.
    const QStringList later = atStart + QStringList { "/usr/lib/libQt6Network.so.6", "/opt/app/plugins/tls/libqopensslbackend.so" };
    EXPECT_EQ(LibraryReport::loadedAfterStartup(later, kFolders),
        QStringLiteral("Qt frameworks and plugins loaded after startup:\n  /usr/lib/libQt6Network.so.6\n"
                       "  /opt/app/plugins/tls/libqopensslbackend.so"));
}

TEST(LibraryReport, WithoutSeparateQtLibrariesTheQtLineHasNoColon)
{
    const QString report = LibraryReport::build({ "/lib/libc.so.6" }, {});
    // The version comes from the running Qt, so the expected line holds for whichever one the test
    // is run with.
    EXPECT_TRUE(report.contains(QStringLiteral("\nQt ") + QString::fromLatin1(qVersion()) + QStringLiteral("\n")))
        << report.toStdString();
}

TEST(LibraryReport, ThisProcessHasItsQtLibrariesListed)
{
    EXPECT_FALSE(LibraryReport::qtFrameworks(LibraryReport::loadedLibraries()).isEmpty());
}

} // namespace
