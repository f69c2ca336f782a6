/*
 * Checks how a help page's address is built, how a local help file is found and how a page is
 * handed to the desktop. The first two need no running program: one compares addresses with a
 * table, the other looks in a temporary folder. The last puts a small script in front of the real
 * opener by changing PATH, passes an address from pageUrl() to show() and reads back what the
 * script received. PATH belongs to the whole process, so it is put back as soon as show() returns.
 */
#include "App/Help/OnlineHelp.h"

#include "App/Startup/CommandLineOptions.h"

#include "TestSupport/TempDir.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(OnlineHelp, PageAddressesPutTheSlashBeforeTheFirstHash)
{
    const struct {
        int server;
        const char* code;
        const char* anchor;
        const char* url;
    } cases[] = {
        { CommandLineOptions::Production, "de", "", "https://www.wendo-software.com/de/doc/" },
        { CommandLineOptions::Production, "en", "spectrum", "https://www.wendo-software.com/en/doc/spectrum/" },
        { CommandLineOptions::Staging, "zh-tw", "views#pitch#x", "https://staging.wendo-software.com/zh-tw/doc/views/#pitch#x" },
        { CommandLineOptions::Localhost, "pt", "#top", "http://localhost:4321/pt/doc//#top" },
    };
    // Only the first hash matters: "views#pitch#x" becomes "views/#pitch#x". An anchor that starts
    // with a hash has an empty page name, so its slash follows the one after "doc" directly and
    // gives "doc//#top".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        EXPECT_EQ(OnlineHelp::pageUrl(c.server, QString::fromLatin1(c.code), QString::fromLatin1(c.anchor)).toString(),
            QString::fromLatin1(c.url));
    }
}

TEST(OnlineHelp, ACompiledHelpFileBesideTheProgramIsFoundForItsLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(OnlineHelp::compiledHelpFile(folder.path(), true).isEmpty());
    QFile english(folder.filePath(QStringLiteral("TonalrixSurveyorEN.chm")));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    // The file stays empty, because being there under the right name is enough for it to be found.
    english.close();
    EXPECT_EQ(OnlineHelp::compiledHelpFile(folder.path(), true), folder.path() + QStringLiteral("/TonalrixSurveyorEN.chm"));
    // Any other language looks for the German file.
    EXPECT_TRUE(OnlineHelp::compiledHelpFile(folder.path(), false).isEmpty());
    QFile german(folder.filePath(QStringLiteral("TonalrixSurveyorDE.chm")));
    ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    german.close();
    EXPECT_EQ(OnlineHelp::compiledHelpFile(folder.path(), false), folder.path() + QStringLiteral("/TonalrixSurveyorDE.chm"));
}

TEST(OnlineHelp, OpensThePageWithTheDesktopsOpener)
{
    // The opener of this test's PATH writes the link it is given.
    TestSupport::TempDir dir;
    const std::filesystem::path opened = dir.file("opened.txt");
    // The script writes to a ".part" file and then renames it. The test waits for the final name
    // to appear, so it can never read a half-written link.
    TestSupport::writeFile(dir.file("xdg-open"),
        "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened.string() + ".part' && mv '" + opened.string()
            + ".part' '" + opened.string() + "'\n");
    std::filesystem::permissions(dir.file("xdg-open"), std::filesystem::perms::owner_all);
    // The value is copied into a string, since the pointer from getenv() may no longer be valid
    // once setenv() has changed the variable.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path().string() + ":" + path).c_str(), 1);
    const QUrl url = OnlineHelp::pageUrl(CommandLineOptions::Production, QStringLiteral("en"), QStringLiteral("a#b"));
    const bool shown = OnlineHelp::show(url, nullptr);
    ::setenv("PATH", path.c_str(), 1);
    // PATH is already restored at this point, so skipping leaves nothing behind for later tests.
    if (!shown)
        GTEST_SKIP() << "the network is reported as disconnected here";
    // The opener is a separate process and may still be running when show() returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(opened); }, 30000));
    EXPECT_EQ(TestSupport::readFile(opened), url.toString(QUrl::FullyEncoded).toStdString());
}

} // namespace
