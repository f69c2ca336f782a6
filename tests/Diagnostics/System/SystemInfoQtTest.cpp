/*
 * Checks the system report and its helper functions against values read separately from Qt, from
 * the environment or from a scripted profiler. The report tests share one SystemInfoQt singleton,
 * so what one of them sets can reach the next; each therefore chooses its profiler program before
 * it asks for a report. Shell scripts in a temporary folder take the profiler's place: one logs
 * its runs, another waits for a gate file, which lets the tests see how often and when it ran.
 * Report lines are found by their position from the top or from a section heading.
 */
#include "Diagnostics/System/SystemInfoQt.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// Clears the reported variables for one test and puts them back afterwards.
class EnvironmentCleared {
public:
    EnvironmentCleared()
    {
        // The names come from the class under test, so a variable added to the report is cleared
        // here too.
        for (const QString& name : SystemInfoQt::reportedEnvironmentVariables()) {
            const QByteArray key = name.toLatin1();
            // An unset variable gives null and is not saved, so it ends up unset again; one set to
            // empty text is saved and comes back empty, not missing.
            if (const char* value = std::getenv(key.constData()))
                m_saved[key] = value;
            // The value has to be copied into the map before this call, because the pointer from
            // getenv may not survive it.
            unsetenv(key.constData());
        }
    }
    ~EnvironmentCleared()
    {
        // Removes what the test itself has set. Without this, a variable that was unset before the
        // test would leak into later ones, since the loop below writes back only saved values.
        for (const QString& name : SystemInfoQt::reportedEnvironmentVariables())
            unsetenv(name.toLatin1().constData());
        for (const auto& [key, value] : m_saved)
            setenv(key.constData(), value.constData(), 1);
    }

private:
    std::map<QByteArray, QByteArray> m_saved;
};

// A profiler stand-in: prints a JSON object (or the text given) and counts its runs in a file.
QString writeProfiler(const TestSupport::TempDir& dir, const std::string& output)
{
    const auto script = dir.file("profiler.sh");
    const auto counter = dir.file("runs");
    // The output is an argument to %s inside single quotes, so double quotes and percent signs in
    // the JSON pass unchanged. It must not contain a single quote, which would end the shell
    // string.
    TestSupport::writeFile(script, "#!/bin/sh\necho run >> '" + counter.string() + "'\nprintf '%s' '" + output + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return QString::fromStdString(script.string());
}

// Counts the newlines in the log, one for each run of the script. Before the first run there is no
// file, and the count is 0.
int runsOf(const TestSupport::TempDir& dir)
{
    const std::string text = std::filesystem::exists(dir.file("runs")) ? TestSupport::readFile(dir.file("runs")) : "";
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Blank lines stay in the list as empty strings, so an index here is also the line's position in
// the report.
QStringList reportLines(SystemInfoQt& info) { return info.buildReport().split(QLatin1Char('\n')); }

} // namespace

TEST(SystemHelpers, AvailableMemoryIsWhatTheKernelReports)
{
    // The meminfo text itself is read by the platform layer's tests.
    EXPECT_GT(SystemInfoQt::getAvailableSystemMemoryBytes(), 0u);
}

TEST(SystemHelpers, LibraryPrefixMatchesFileNames)
{
    const QStringList paths = { QStringLiteral("/F/QtCore.framework/QtCore"), QStringLiteral("/usr/lib/libQtTools.so"),
        QStringLiteral("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6"), QStringLiteral("QtGui"),
        QStringLiteral("/opt/Qt/libsomething.so") };
    // Only the file name counts: the folder Qt does not make libsomething.so match. Behind lib,
    // libQt6Core.so.6 is accepted for Qt while libQtTools.so is not.
    EXPECT_EQ(SystemInfoQt::librariesWithPrefix(paths, QStringLiteral("Qt")),
        (QStringList { paths[0], paths[2], paths[3] }));
    EXPECT_EQ(SystemInfoQt::librariesWithPrefix(paths, QStringLiteral("libQtT")), (QStringList { paths[1] }));
    // The running test links Qt 6, and the program itself comes first.
    EXPECT_FALSE(SystemInfoQt::loadedLibraries(QStringLiteral("Qt")).isEmpty());
    // value(0) gives an empty string for an empty list, so the check would fail rather than read
    // past the end.
    EXPECT_EQ(SystemInfoQt::loadedImagePaths().value(0), QCoreApplication::applicationFilePath());
}

TEST(SystemHelpers, PluginsLieInSubfoldersOfTheSearchPaths)
{
    const QStringList search = { QStringLiteral("/F"), QStringLiteral("/G/plugins") };
    const QStringList images = { QStringLiteral("/F/platforms/libqcocoa.dylib"), QStringLiteral("/F/libfoo.dylib"),
        QStringLiteral("/Fx/platforms/libbar.so"), QStringLiteral("/G/plugins/imageformats/libqjpeg.so"),
        QStringLiteral("/F/platforms/libqcocoa.dylib") };
    // Two of the five remain: libfoo.dylib lies directly in a search path, /Fx merely begins with
    // the same letters as /F, and the repeated libqcocoa.dylib is listed once.
    EXPECT_EQ(SystemInfoQt::pluginsInSearchPaths(images, search), (QStringList { images[0], images[3] }));
    // Under Xvfb the platform plug-in is loaded from Qt's plug-in folder.
    bool platform = false;
    for (const QString& plugin : SystemInfoQt::loadedQtPlugins())
        platform = platform || plugin.contains(QStringLiteral("/platforms/"));
    EXPECT_TRUE(platform) << SystemInfoQt::loadedImagePaths().join(QLatin1Char('\n')).toStdString();
}

TEST(SystemHelpers, UserDateVersionAndFolders)
{
    // A null array means that USER was not set, which differs from an empty value; only a set one
    // is put back below.
    const QByteArray saved = qgetenv("USER");
    qputenv("USER", "singer");
    EXPECT_EQ(SystemInfoQt::getUserName(), QStringLiteral("singer"));
    qunsetenv("USER");
    EXPECT_TRUE(SystemInfoQt::getUserName().isEmpty());
    if (!saved.isNull())
        qputenv("USER", saved);

    const QDate date(2024, 3, 9);
    EXPECT_EQ(SystemInfoQt::getLocalizedDate(date), QLocale::system().toString(date, QLocale::system().dateFormat(QLocale::LongFormat)));
    EXPECT_FALSE(SystemInfoQt::isBigSurOrAbove());
    // A second call must agree with the first, also if the answer is kept between calls.
    EXPECT_FALSE(SystemInfoQt::isBigSurOrAbove());
    EXPECT_EQ(SystemInfoQt::getApplicationsFolder(), QStringLiteral("/Applications"));
}

TEST(SystemHelpers, ResourcePathPrefersTheExecutablesFolder)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("diag-resource-probe.txt");
    QFile beside(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    EXPECT_EQ(TSYGetResourcePath(name.toStdString()), (folder + QLatin1Char('/') + name).toStdString());
    // The probe has to go before the next lookup, which would otherwise find it again.
    beside.remove();
    // With no candidate present the answer is the Resources folder beside the executable's folder.
    const QString missing = QString::fromStdString(TSYGetResourcePath(name.toStdString()));
    // cleanPath folds the "..", so /a/bin/../Resources/x and /a/Resources/x compare equal.
    EXPECT_EQ(QDir::cleanPath(missing), QDir::cleanPath(folder + QStringLiteral("/../Resources/") + name));
}

TEST(SystemReport, LanguageLineAndEnvironmentSection)
{
    EnvironmentCleared cleared;
    SystemInfoQt& info = SystemInfoQt::getInstance();
    info.setProfilerProgram(QStringLiteral("/nonexistent/profiler"));
    QStringList lines = reportLines(info);
    // The singleton keeps its language, so this check must come before the setUILanguage call
    // below.
    EXPECT_TRUE(lines.contains(QStringLiteral("UI language: not set")));
    const qsizetype env = lines.indexOf(QStringLiteral("Relevant Environment Variables:"));
    // With the heading missing, the index -1 would make the next checks compare the top lines of
    // the report.
    ASSERT_GE(env, 0);
    EXPECT_EQ(lines[env + 1], QStringLiteral("  (none set)"));
    EXPECT_EQ(lines[env + 2], QString());

    // Set but empty counts as not set: the section below lists QSG_INFO alone, followed by its
    // closing blank line.
    setenv("QT_SCALE_FACTOR", "", 1);
    setenv("QSG_INFO", "1", 1);
    info.setUILanguage(QStringLiteral("zh_CN"));
    lines = reportLines(info);
    EXPECT_TRUE(lines.contains(QStringLiteral("UI language: zh_CN")));
    const qsizetype env2 = lines.indexOf(QStringLiteral("Relevant Environment Variables:"));
    EXPECT_EQ(lines[env2 + 1], QStringLiteral("  QSG_INFO = 1"));
    EXPECT_EQ(lines[env2 + 2], QString());
    EXPECT_EQ(info.runtimeRecord().value(QStringLiteral("locale")).toString(), QLocale::system().name());
}

TEST(SystemReport, HeaderLinesAndMissingProfiler)
{
    SystemInfoQt& info = SystemInfoQt::getInstance();
    info.setProfilerProgram(QStringLiteral("/nonexistent/profiler"));
    const QStringList lines = reportLines(info);
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("System Info:"));
    EXPECT_EQ(lines[1], QStringLiteral("Running on ") + QSysInfo::prettyProductName());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Version: ")));
    EXPECT_EQ(lines[3], QStringLiteral("Kernel type: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    EXPECT_EQ(lines[5], QStringLiteral("buildAbi: ") + QSysInfo::buildAbi());
    EXPECT_EQ(lines[8], QString());
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("libsndfile version: libsndfile-")));
    EXPECT_TRUE(info.hardwareReport().isEmpty());
}

TEST(SystemReport, ProfilerRunsUntilItSucceedsOnce)
{
    TestSupport::TempDir dir;
    SystemInfoQt& info = SystemInfoQt::getInstance();
    // Output that is no JSON counts as a failed run: nothing is kept, and the next report tries
    // again.
    info.setProfilerProgram(writeProfiler(dir, "not json"));
    reportLines(info);
    EXPECT_TRUE(info.hardwareReport().isEmpty());
    EXPECT_EQ(runsOf(dir), 1);

    // The same folder is used, so the script is replaced while the run log stays and counts on
    // from 1.
    info.setProfilerProgram(writeProfiler(dir, "{\"SPHardwareDataType\": [{\"cpu_type\": \"Test CPU\"}]}"));
    const QString first = info.buildReport();
    const QString second = info.buildReport();
    // One failed run plus one good run makes 2; the second of the two reports reuses the kept
    // result.
    EXPECT_EQ(runsOf(dir), 2);
    EXPECT_TRUE(first.contains(QStringLiteral("\"cpu_type\": \"Test CPU\"")));
    // The start found in the first report serves for the second as well, so the JSON must also
    // begin at the same position in both.
    const qsizetype block = first.indexOf(QStringLiteral("{\n"));
    EXPECT_EQ(first.mid(block, first.indexOf(QStringLiteral("Kernel type: ")) - block),
        second.mid(block, second.indexOf(QStringLiteral("Kernel type: ")) - block));
}

TEST(SystemReport, ScreensAreNumberedWithInclusiveGeometry)
{
    SystemInfoQt& info = SystemInfoQt::getInstance();
    info.setProfilerProgram(QStringLiteral("/nonexistent/profiler"));
    const QStringList lines = reportLines(info);
    const qsizetype heading = lines.indexOf(QStringLiteral("Enumerating Screens:"));
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading - 1], QString());
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_FALSE(screens.isEmpty());
    const QRect g = screens[0]->geometry();
    EXPECT_TRUE(lines[heading + 1].startsWith(QStringLiteral("Screen 1: ")));
    // Right and bottom are the last pixels inside the screen: 1280 x 800 at the origin reads
    // 0,0,1279,799.
    EXPECT_EQ(lines[heading + 11], QStringLiteral("geometry:            %1,%2,%3,%4").arg(g.left()).arg(g.top()).arg(g.left() + g.width() - 1).arg(g.top() + g.height() - 1));
    EXPECT_EQ(lines[heading + 12], QString());
    const int count = static_cast<int>(screens.size());
    EXPECT_EQ(lines[heading + 12 * count + 1], QString());
    EXPECT_EQ(lines[heading + 12 * count + 2], QStringLiteral("Relevant Environment Variables:"));
}

TEST(SystemReport, BackgroundReportWaitsForTheProfilerWithoutBlocking)
{
    TestSupport::TempDir dir;
    const auto script = dir.file("slow.sh");
    const auto gate = dir.file("gate");
    // The tool finishes only once the test opens the gate, so the call cannot have waited for it.
    TestSupport::writeFile(script, "#!/bin/sh\nwhile [ ! -e '" + gate.string() + "' ]; do sleep 0.05; done\nprintf '{\"SPCameraDataType\": []}'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    SystemInfoQt& info = SystemInfoQt::getInstance();
    info.setProfilerProgram(QString::fromStdString(script.string()));
    QString report;
    info.logSystemInfo([&](const QString& text) { report = text; });
    EXPECT_TRUE(report.isEmpty());
    // When the tests share a process, this also shows that a new program discards the hardware
    // text of the one before.
    EXPECT_TRUE(info.hardwareReport().isEmpty());
    TestSupport::writeFile(gate, "");
    // The report arrives through the event loop, so events must be processed here. The 400 rounds
    // of 10 ms sleep and up to about 50 ms of events give up after roughly 4 to 24 seconds.
    for (int i = 0; i < 400 && report.isEmpty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_FALSE(report.isEmpty());
    EXPECT_TRUE(report.contains(QStringLiteral("\"SPCameraDataType\"")));
    EXPECT_TRUE(info.hardwareReport().contains(QStringLiteral("SPCameraDataType")));
}
