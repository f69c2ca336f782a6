/*
 * Takes the JavaScript runtime check through one life cycle, against a loopback HTTPS server and a
 * fake runtime in a temporary folder: not installed, installed and matching the release, changed
 * on disk, and failing to run. The steps build on each other and cannot be reordered, because the
 * release is looked up once and reused, and a passed check is remembered until the program file
 * changes. Without a usable sandbox or server the test is skipped.
 */
#include "Online/Tools/JsRuntime.h"

#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"
#include "Support/FakeTools.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"
#include "Support/OnlineSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace OnlineTest;

// The current release is looked up once per run, so the whole life of the
// runtime is one test.
TEST(JsRuntime, ChecksTheInstalledRuntimeAgainstTheRelease)
{
    QString why;
    if (!SandboxedProcessRunner::sandboxAvailable(&why))
        GTEST_SKIP() << why.toStdString();
    LoopbackHttpsServer server;
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    OnlineSettings settings(server.url(), server.url("/tools/github-info-api.php"), "t");
    // Assets for both processor types are offered, so the lookup has a match on x86_64 and on
    // arm64 machines.
    server.put("repos/denoland/deno/releases/latest",
        QJsonDocument(QJsonObject { { "tag_name", "v2.1.4" },
                          { "assets", QJsonArray { QJsonObject { { "name", "deno-x86_64-unknown-linux-gnu.zip" },
                                          { "browser_download_url", server.url("/dl/deno.zip") } },
                                          QJsonObject { { "name", "deno-aarch64-unknown-linux-gnu.zip" },
                                              { "browser_download_url", server.url("/dl/deno-arm.zip") } } } } })
            .toJson());

    QTemporaryDir dir;
    const QString tools = dir.filePath("Downloader");
    ToolInstaller::setToolsFolder(tools);
    // With no program in the tools folder the spec is empty and a check stays due, but running it
    // fails.
    EXPECT_FALSE(JsRuntime::isInstalled());
    EXPECT_TRUE(JsRuntime::runtimeSpec().isEmpty());
    EXPECT_TRUE(JsRuntime::needsCheck());
    EXPECT_FALSE(JsRuntime::check());

    writeFakeRuntime(tools);
    writeText(tools + "/deno-version.txt", "deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0.245.12\n");
    EXPECT_EQ(JsRuntime::runtimeSpec(), "deno:" + tools + "/deno");
    {
        LogCapture log;
        // The version is the whole output of the program without its final newline, both lines
        // included.
        EXPECT_EQ(JsRuntime::installedVersion(), "deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0.245.12");
        ASSERT_TRUE(JsRuntime::check());
        EXPECT_TRUE(log.text().contains("JavaScript runtime ready: deno 2.1.4"));
    }
    // The tag carries a leading "v" and the program's output does not; the check above passed
    // because only the numbers 2.1.4 are compared.
    EXPECT_EQ(JsRuntime::currentRelease().tag, "v2.1.4");
    EXPECT_FALSE(JsRuntime::needsCheck());

    // Same size, other time: checked again, and now outdated.
    writeText(tools + "/deno-version.txt", "deno 2.2.0 (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0.245.12\n");
    // setFileTime() needs an open file, and ReadWrite opens it without truncating, so the size
    // stays the same and only the modification time moves back an hour.
    QFile runtime(tools + "/deno");
    ASSERT_TRUE(runtime.open(QIODevice::ReadWrite));
    runtime.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    runtime.close();
    EXPECT_TRUE(JsRuntime::needsCheck());
    {
        LogCapture log;
        EXPECT_FALSE(JsRuntime::check());
        EXPECT_TRUE(log.text().contains("The installed JavaScript runtime is 'deno 2.2.0"));
    }

    // A runtime that fails leaves the remembered check as it was.
    QSettings store;
    // Read before the failing run, to be compared with the stored value after it.
    const qint64 size = store.value("JsRuntime/LastKnownFileSize").toLongLong();
    writeText(tools + "/deno-fails", "");
    {
        LogCapture log;
        EXPECT_FALSE(JsRuntime::check());
        EXPECT_TRUE(log.text().contains("The JavaScript runtime could not be run (exit code 1): deno: cannot start"));
    }
    EXPECT_EQ(QSettings().value("JsRuntime/LastKnownFileSize").toLongLong(), size);
    // One request for the whole test: the later checks reused the release found by the first
    // lookup.
    EXPECT_EQ(server.requests().count("GET /repos/denoland/deno/releases/latest"), 1);
    // The tools folder is process-wide state and would otherwise still name the temporary
    // directory after it is deleted.
    ToolInstaller::setToolsFolder({});
}

} // namespace
