// Links and files open with the desktop's opener of the given environment.
#include "Core/Files/UrlOpener.h"

#include "Core/Files/GivenEnvironment.h"

#include "TestSupport/TempDir.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Writes the body behind a shell shebang and gives the owner read, write and execute rights. Both
// are needed: the shebang names the interpreter, and without the execute bit the file could not be
// started as a program.
void writeScript(const fs::path& path, const std::string& body)
{
    TestSupport::writeFile(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
}

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Each of the two folders serves as a whole search path of its own, so a case decides what can be
// found by the folder it names, whatever programs the machine has. The scripts made here do
// nothing but succeed, as the command test only compares the command lists.
class UrlOpenerTest : public testing::Test {
protected:
    UrlOpenerTest()
    {
        fs::create_directories(withOpener);
        fs::create_directories(withBrowsers);
        writeScript(withOpener / "xdg-open", "exit 0");
        writeScript(withBrowsers / "firefox", "exit 0");
        writeScript(withBrowsers / "lynx", "exit 0");
    }
    // Builds on an empty environment, so nothing of the test process leaks in. A null browser
    // leaves its variable out altogether, which is not the same as setting it to an empty text.
    QProcessEnvironment environment(
        const fs::path& path, const char* defaultBrowser, const char* browser) const
    {
        QProcessEnvironment result;
        result.insert(QStringLiteral("PATH"), q(path));
        if (defaultBrowser)
            result.insert(QStringLiteral("DEFAULT_BROWSER"), QString::fromUtf8(defaultBrowser));
        if (browser)
            result.insert(QStringLiteral("BROWSER"), QString::fromUtf8(browser));
        return result;
    }

    // Has to be declared before the two paths: members are initialised in order of declaration,
    // and both paths are made from it.
    TestSupport::TempDir dir;
    const fs::path withOpener = dir.file("opener");
    const fs::path withBrowsers = dir.file("browsers");
};

TEST_F(UrlOpenerTest, TheOpenerIsXdgOpenElseTheNamedBrowserForALink)
{
    // The escaped space and the ampersand show that a link is passed on fully encoded and as one
    // single argument.
    const QUrl link(QStringLiteral("https://example.org/support/?a=1&b=two%20words"));
    const QString encoded = link.toString(QUrl::FullyEncoded);
    // The space in the folder's name shows that a file is passed as its plain path, neither
    // escaped nor as a file URL.
    const QUrl file = QUrl::fromLocalFile(q(dir.file("a folder")));
    const QString firefox = q(withBrowsers / "firefox");
    const std::string firefoxPath = firefox.toStdString();
    struct Case {
        const char* name;
        QUrl url;
        fs::path path;
        const char* defaultBrowser;
        const char* browser;
        // The program by its whole path, then its arguments. An empty list means that there is
        // nothing to start.
        QStringList command;
    } cases[] = {
        { "xdg-open first", link, withOpener, nullptr, "firefox", { q(withOpener / "xdg-open"), encoded } },
        { "a file as its path", file, withOpener, nullptr, nullptr,
            { q(withOpener / "xdg-open"), q(dir.file("a folder")) } },
        { "the browser with the link after it", link, withBrowsers, nullptr, "firefox",
            { firefox, encoded } },
        { "the link where %s stands", link, withBrowsers, nullptr, "firefox --new-window %s --private",
            { firefox, "--new-window", encoded, "--private" } },
        { "the first of a list", link, withBrowsers, nullptr, "firefox:lynx", { firefox, encoded } },
        { "DEFAULT_BROWSER before BROWSER", link, withBrowsers, "lynx", "firefox",
            { q(withBrowsers / "lynx"), encoded } },
        { "a browser by its whole path", link, dir.file("nowhere"), nullptr, firefoxPath.c_str(),
            { firefox, encoded } },
        { "a browser that is not there", link, withBrowsers, nullptr, "chromium", {} },
        { "no browser named", link, withBrowsers, nullptr, nullptr, {} },
        { "a file is not given to a browser", file, withBrowsers, nullptr, "firefox", {} },
        { "no link", QUrl(), withOpener, nullptr, nullptr, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlOpener::command(c.url, environment(c.path, c.defaultBrowser, c.browser)), c.command);
    }
}

TEST_F(UrlOpenerTest, QtsOwnOpeningsStartTheOpenerWithTheGivenEnvironment)
{
    const fs::path report = dir.file("report.txt");
    // The report is written under another name and then renamed, so the waiting loop, which looks
    // only for the file's existence, can't read it half written. A variable missing from the
    // environment is reported as "unset".
    writeScript(withOpener / "xdg-open",
        "printf '%s|%s' \"$1\" \"${TSV_GIVEN-unset}\" > '" + report.string() + ".part'; mv '"
            + report.string() + ".part' '" + report.string() + "'");
    // The old search path stays behind the opener's folder because the script itself needs mv from
    // it.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (withOpener.string() + ":" + path).c_str(), 1);
    ::setenv("TSV_GIVEN", "as given", 1);
    // Must stand between the two groups of setenv calls: the values before it are the ones
    // expected in the report, those after it must not show up.
    GivenEnvironment::keep();
    ::setenv("TSV_GIVEN", "changed", 1);
    ::setenv("PATH", path.c_str(), 1);

    // Removes the last report first, so that an earlier opening can't pass for this one, then
    // polls for the new one. The started program runs on its own, hence the wait. After 30 seconds
    // the text "not started" is returned, which then fails the comparison.
    const auto reportAfter = [&](const auto& open) {
        fs::remove(report);
        open();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(report) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fs::exists(report) ? TestSupport::readFile(report) : std::string("not started");
    };
    const QUrl link(QStringLiteral("https://example.org/help"));
    EXPECT_EQ(reportAfter([&] { EXPECT_TRUE(UrlOpener::open(link)); }), "https://example.org/help|as given");
    {
        // install() comes before the QDesktopServices calls, and the opener lives until both
        // reports have been read.
        UrlOpener opener;
        opener.install();
        EXPECT_EQ(reportAfter([&] { QDesktopServices::openUrl(link); }), "https://example.org/help|as given");
        // The folder goes in as a file URL and must arrive at the opener as a plain path.
        EXPECT_EQ(reportAfter([&] { QDesktopServices::openUrl(QUrl::fromLocalFile(q(dir.path()))); }),
            dir.path().string() + "|as given");
    }
    ::unsetenv("TSV_GIVEN");
}

} // namespace
