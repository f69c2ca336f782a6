// The system report that start-up writes into the log names the user-interface language only when
// a translation of the program's own is installed: "UI language: not set" in English, the texts'
// own language, which has none (it said "en"), and "UI language: de" once the user has chosen
// German.
#include "RemoteProgramTest.h"

#include <string>

namespace {

using SystemReportLanguage = RemoteProgramTest;

// The report's line that names the language, from the log of this run.
std::string languageLine(const std::string& log)
{
    const std::size_t report = log.find("System Info:");
    const std::size_t at = log.find("\nUI language: ", report);
    if (report == std::string::npos || at == std::string::npos)
        return {};
    return log.substr(at + 1, log.find('\n', at + 1) - at - 1);
}

TEST_F(SystemReportLanguage, NamesTheLanguageOfAnInstalledTranslationOnly)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("Relevant Environment Variables:")) << runLog();
    EXPECT_EQ(languageLine(runLog()), "UI language: not set") << runLog();

    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();

    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("Relevant Environment Variables:")) << runLog();
    EXPECT_NE(runLog().find("Installed translation '"), std::string::npos) << runLog();
    EXPECT_EQ(languageLine(runLog()), "UI language: de") << runLog();
}

} // namespace
