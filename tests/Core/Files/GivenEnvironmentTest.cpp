// The environment that started programs get: the one the program was started with, whatever it
// changed of its own since.
#include "Core/Files/GivenEnvironment.h"
#include "Core/Files/Processes.h"

#include "TestSupport/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A script that writes the variable, or "unset", into the file.
fs::path writeReporter(const TestSupport::TempDir& dir, const fs::path& into)
{
    const fs::path script = dir.file("report.sh");
    // The shell's +x form tells a variable that is set but empty from one that is not set. The
    // text goes to a .part file that is then renamed, so whoever waits for the report never reads
    // half of it.
    TestSupport::writeFile(script,
        "#!/bin/sh\nif [ -n \"${TSV_GIVEN+x}\" ]; then printf '%s' \"$TSV_GIVEN\" > '" + into.string()
            + ".part'; else printf unset > '" + into.string() + ".part'; fi\nmv '" + into.string()
            + ".part' '" + into.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// Waits for a detached child's report.
std::string reportOf(const fs::path& file)
{
    // A steady clock keeps the limit of 30 seconds independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The fallback text equals no expected value, so a child that never reported fails the
    // comparison with a readable message.
    return fs::exists(file) ? TestSupport::readFile(file) : std::string("no report");
}

TEST(GivenEnvironment, StartedProgramsGetTheVariablesAsTheyWereWhenKept)
{
    TestSupport::TempDir dir;
    const fs::path report = dir.file("report.txt");
    const fs::path script = writeReporter(dir, report);
    struct Case {
        const char* name;
        const char* given; // null: not set at the start
        const char* changed; // null: removed afterwards
    } cases[] = {
        { "set, then turned off", "unix:path=/run/user/1000/bus", "disabled:" },
        { "not set, then set", nullptr, "disabled:" },
        { "set, then removed", "given", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.given)
            ::setenv("TSV_GIVEN", c.given, 1);
        else
            ::unsetenv("TSV_GIVEN");
        // Has to run between the two changes: it keeps the value of given, and changed must not
        // show up afterwards. Each round keeps anew and replaces what the round before had kept.
        GivenEnvironment::keep();
        ASSERT_TRUE(GivenEnvironment::isKept());
        if (c.changed)
            ::setenv("TSV_GIVEN", c.changed, 1);
        else
            ::unsetenv("TSV_GIVEN");
        // Derived from given alone: the later change must not reach a started program.
        const std::string expected = c.given ? c.given : "unset";

        EXPECT_EQ(GivenEnvironment::processEnvironment()
                      .value(QStringLiteral("TSV_GIVEN"), QStringLiteral("unset"))
                      .toStdString(),
            expected);
        // Each way of starting a program.
        fs::remove(report);
        EXPECT_EQ(GivenEnvironment::execute(QString::fromStdString(script.string()), {}), 0);
        EXPECT_EQ(reportOf(report), expected) << "execute";
        // The old report has to go before the next start, or reportOf would return it at once and
        // prove nothing.
        fs::remove(report);
        EXPECT_EQ(IO::runCommand(script.string(), true), 0);
        EXPECT_EQ(reportOf(report), expected) << "runCommand";
        fs::remove(report);
        // Returns without waiting for the child, which is why reportOf polls for the file.
        ASSERT_TRUE(GivenEnvironment::startDetached(QString::fromStdString(script.string()), {}));
        EXPECT_EQ(reportOf(report), expected) << "startDetached";
        fs::remove(report);
        QProcess process;
        // Must come before start, since a process receives its environment when it is started.
        GivenEnvironment::applyTo(process);
        process.start(QString::fromStdString(script.string()), {});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(reportOf(report), expected) << "applyTo";

        // The texts for a start without allocation name the same.
        bool found = false;
        // A list of NAME=value texts that ends with a null pointer, like environ. The 10 is the
        // length of "TSV_GIVEN=", so the rest of the entry is the value.
        for (char* const* entry = GivenEnvironment::entries(); *entry; ++entry) {
            if (std::strncmp(*entry, "TSV_GIVEN=", 10) == 0) {
                // In the round without a given value no entry should exist; if one does, this
                // comparison fails as well.
                EXPECT_EQ(std::string(*entry + 10), c.given ? c.given : "(none)");
                found = true;
            }
        }
        // A variable that was not set must be missing from the list, not present with an empty
        // value.
        EXPECT_EQ(found, c.given != nullptr);
    }
    ::unsetenv("TSV_GIVEN");
}

TEST(GivenEnvironment, WithoutAKeptOneProgramsGetTheProcesssOwn)
{
    // Needs a process in which keep() has not run, because the kept environment is shared by the
    // whole process.
    ASSERT_FALSE(GivenEnvironment::isKept());
    // Null and not an empty list, so a caller has to check before walking through it.
    EXPECT_EQ(GivenEnvironment::entries(), nullptr);
    ::setenv("TSV_GIVEN", "now", 1);
    // With nothing kept, the current environment is used, including a variable set a moment ago.
    EXPECT_EQ(
        GivenEnvironment::processEnvironment().value(QStringLiteral("TSV_GIVEN")), QStringLiteral("now"));
    TestSupport::TempDir dir;
    const fs::path report = dir.file("report.txt");
    EXPECT_EQ(GivenEnvironment::execute(QString::fromStdString(writeReporter(dir, report).string()), {}), 0);
    EXPECT_EQ(reportOf(report), "now");
    ::unsetenv("TSV_GIVEN");
}

} // namespace
