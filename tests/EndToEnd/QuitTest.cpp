// Starting the program in a fresh home and quitting it the two ways a user or a session does.
#include "ProgramTest.h"

#include <csignal>

namespace {

enum class QuitBy { TheFileMenu, Sigterm };

class Quit : public ProgramTest, public testing::WithParamInterface<QuitBy> {
};

TEST_P(Quit, EndsWithStatusZeroAndLogsItsStartAndShutdown)
{
    startProgram();
    // Both ways of quitting wait for this line, so they meet a started program and not one still
    // initializing.
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    if (GetParam() == QuitBy::TheFileMenu)
        ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    else
        program().signal(SIGTERM);

    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    // SIGTERM must lead to an orderly exit too: a process that the signal itself kills has not
    // exited normally and fails here.
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    const std::string log = runLog();
    // A fresh log starts with a byte-order mark and "Program started".
    EXPECT_EQ(log.rfind("\xEF\xBB\xBF", 0), 0u);
    // With no line break in the log this is npos, and substr then takes the whole log.
    const size_t firstLineEnd = log.find('\n');
    EXPECT_NE(log.substr(0, firstLineEnd).find("Program started"), std::string::npos) << log.substr(0, 200);
    // Each search starts where the last match began, which enforces the order; a missing line
    // leaves the position unchanged, so the later ones are still checked.
    size_t at = 0;
    // The line break after "tone generator" keeps that entry from matching the "tone generator
    // player" line.
    for (const char* line : { "completed initialization", "start shutdown", "prune cache", "finished shutdown",
             "AppEngine: begin shutdown", "AppEngine: stopped recording and playback",
             "AppEngine: stopped tone generator\n", "AppEngine: stopped tone generator player\n",
             "AppEngine: stopped midi", "AppEngine: finished shutdown" }) {
        const size_t found = log.find(line, at);
        EXPECT_NE(found, std::string::npos) << "no \"" << line << "\" after the lines before it in:\n" << log;
        if (found != std::string::npos)
            at = found;
    }
}

INSTANTIATE_TEST_SUITE_P(, Quit, testing::Values(QuitBy::TheFileMenu, QuitBy::Sigterm),
    [](const testing::TestParamInfo<QuitBy>& info) {
        return info.param == QuitBy::TheFileMenu ? std::string("ThroughTheFileMenu") : std::string("BySigterm");
    });

} // namespace
