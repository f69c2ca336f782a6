/*
 * Checks the helpers that show a path in the file manager, run a program and read the clock. The
 * programs are real ones: system tools and small shell scripts written into a temporary folder, so
 * exit codes, signals and failed starts come from the system itself. The meaning of a result from
 * runCommand depends on its second argument, whether to wait.
 */
#include "Core/Files/Processes.h"

#include "TestSupport/TempDir.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempDir;

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Setting the permissions replaces the whole mode, giving the owner read, write and execute;
// without the execute bit the script could not be started.
void writeScript(const fs::path& path, const std::string& body)
{
    TestSupport::writeFile(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
}

TEST(Processes, RevealShowsTheFolderHoldingThePath)
{
    TempDir dir;
    // Quotes, a backslash and blanks in one name would break any step that put the path into a
    // command line unescaped.
    const fs::path odd = dir.file("say \"hi\" \\ back.txt");
    TestSupport::writeFile(odd, "x");
    fs::create_directory(dir.file("sub"));
    EXPECT_EQ(IO::revealFolder(q(odd)), q(dir.path()));
    EXPECT_EQ(IO::revealFolder(q(dir.file("sub"))), q(dir.path()));
    EXPECT_TRUE(IO::revealFolder(q(dir.file("missing.txt"))).isEmpty());
    IO::revealInFinder(q(dir.file("missing.txt"))); // nothing there: nothing is started
}

TEST(Processes, RevealTakesARelativePathFromTheCurrentFolder)
{
    TempDir dir;
    fs::create_directory(dir.file("inner"));
    TestSupport::writeFile(dir.file("inner/take.wav"), "x");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(q(dir.path())));
    const QString folder = IO::revealFolder("inner/take.wav");
    const QString missing = IO::revealFolder("take.wav");
    // The current folder belongs to the whole process, so both results are stored first and it is
    // put back before they are checked.
    QDir::setCurrent(before);
    EXPECT_EQ(folder, q(dir.file("inner")));
    EXPECT_TRUE(missing.isEmpty());
}

TEST(Processes, WaitingRunGivesTheExitCode)
{
    TempDir dir;
    const fs::path script = dir.file("exit three.sh"); // the blank does not split the name
    writeScript(script, "exit 3");
    const fs::path crash = dir.file("crash.sh");
    writeScript(crash, "kill -SEGV $$");
    // An exit code comes back as it is, -1 stands for a program ended by a signal and -2 for one
    // that did not start. The last case gives -2 because the whole text is taken as the program's
    // name, not split into arguments.
    const struct {
        std::string program;
        int code;
    } cases[] = {
        { "/bin/true", 0 },
        { "/bin/false", 1 },
        { script.string(), 3 },
        { crash.string(), -1 },
        { dir.file("missing").string(), -2 },
        { "/bin/true --not-an-argument", -2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IO::runCommand(c.program, true), c.code) << c.program;
}

TEST(Processes, DetachedRunTellsWhetherItStarted)
{
    TempDir dir;
    // Without waiting, 1 means started and 0 not started, so 0 is a failure here and a success in
    // the waiting form.
    EXPECT_EQ(IO::runCommand("/bin/true", false), 1);
    EXPECT_EQ(IO::runCommand(dir.file("missing").string(), false), 0);
}

TEST(Processes, CurrentTimeIsTheWallClock)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const int64_t now = IO::currentTimeMs();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

} // namespace
