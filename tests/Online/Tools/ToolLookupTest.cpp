/*
 * Tests how the latest release of a tool is found and how versions, processors and asset names are
 * interpreted. A lookup asks the code host first and turns to the tool information service when no
 * usable asset comes from there; both are played by one loopback server, whose request log shows
 * which was asked. The tests at the end call the parsing and table functions directly and need no
 * server.
 */
#include "Online/Tools/ToolInstaller.h"

#include "Support/LoopbackHttpsServer.h"
#include "Support/OnlineSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using OnlineTest::LoopbackHttpsServer;
using OnlineTest::OnlineSettings;

QJsonObject assetNamed(const QString& name, const QString& url)
{
    return QJsonObject { { "name", name }, { "browser_download_url", url } };
}

// The release name is derived from the tag but differs from it, so a mix-up of the two fields
// would be noticed.
QByteArray release(const QString& tag, const QJsonArray& assets)
{
    return QJsonDocument(QJsonObject { { "tag_name", tag }, { "name", "Release " + tag }, { "assets", assets } }).toJson();
}

// The settings can only be built from the address of a running server, hence the pointer. They are
// declared after the server and are therefore destroyed before it.
class ToolLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        // On another processor the lookup would search for asset names that these fixtures do not
        // contain.
        if (ToolInstaller::currentArch() != ToolInstaller::Arch::X86_64)
            GTEST_SKIP() << "the release fixtures are x86_64 ones";
        settings = std::make_unique<OnlineSettings>(server.url(), server.url("/tools/github-info-api.php"), "token123");
    }

    LoopbackHttpsServer server;
    std::unique_ptr<OnlineSettings> settings;
};

TEST_F(ToolLookupTest, CodeHostReleasePicksTheLinuxAssetAndItsChecksum)
{
    // "yt-dlp_linux_armv7l" begins like the wanted name and is listed before it, so a match on the
    // beginning alone would pick the wrong file. The checksum address comes from the asset with
    // ".sha256sum" added to the chosen name.
    server.put("repos/yt-dlp/yt-dlp/releases/latest",
        release("2025.11.12",
            { assetNamed("yt-dlp_macos", "https://example.invalid/mac"),
                assetNamed("yt-dlp_linux_armv7l", "https://example.invalid/armv7"),
                assetNamed("yt-dlp_linux", server.url("/dl/yt-dlp_linux")),
                assetNamed("yt-dlp_linux.sha256sum", server.url("/dl/yt-dlp_linux.sha256sum")) }));
    ToolInstaller::ToolRelease found;
    // The last argument is the installed version: 2025.11.12 is later than 2025.10.22, which sets
    // isNewer.
    ASSERT_TRUE(ToolInstaller::findLatestRelease(ToolInstaller::ytDlpTool(), found, "2025.10.22"));
    EXPECT_EQ(found.tag, "2025.11.12");
    EXPECT_EQ(found.name, "Release 2025.11.12");
    EXPECT_EQ(found.downloadUrl, server.url("/dl/yt-dlp_linux"));
    EXPECT_EQ(found.checksumUrl, server.url("/dl/yt-dlp_linux.sha256sum"));
    EXPECT_TRUE(found.isNewer);
    // A single request shows that the service is left alone once an asset is found, and that a
    // lookup does not yet download the checksum.
    EXPECT_EQ(server.requests(), QStringList { "GET /repos/yt-dlp/yt-dlp/releases/latest" });
}

TEST_F(ToolLookupTest, MissingAssetFallsBackToTheToolInformationService)
{
    // The release exists but offers only a macOS build, so the code host's answer is valid and
    // still of no use here.
    server.put("repos/denoland/deno/releases/latest",
        release("v2.1.4", { assetNamed("deno-x86_64-apple-darwin.zip", "https://example.invalid/deno.zip") }));
    server.put("tools/github-info-api.php",
        R"({"status":"success","data":{"version":"2.1.4","download":")" + server.url("/dl/deno.zip").toUtf8() + R"("}})");
    ToolInstaller::ToolRelease found;
    ASSERT_TRUE(ToolInstaller::findLatestRelease(ToolInstaller::denoTool(), found, {}));
    // The tag is now the service's version, without the "v" of the code host's tag.
    EXPECT_EQ(found.tag, "2.1.4");
    EXPECT_EQ(found.downloadUrl, server.url("/dl/deno.zip"));
    // Installed only once the checksum published beside it matches.
    EXPECT_EQ(found.checksumUrl, server.url("/dl/deno.zip.sha256sum"));
    const QStringList requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // The second request is the fallback, a form post whose token is the one given to the settings
    // in SetUp().
    EXPECT_EQ(requests.at(1), "POST /tools/github-info-api.php arch=x86_64&os=linux&project=DENO&token=token123");
}

// A lookup fails only when both sources give nothing usable. An empty field in a case means that
// this source serves no answer.
TEST_F(ToolLookupTest, RefusedReleases)
{
    struct Case {
        const char* label;
        QByteArray codeHost;
        QByteArray service;
    };
    // The status is compared with regard to case, so "Success" is no success. A plain http
    // download is refused from either source, which is why that case fills both fields.
    const Case cases[] = {
        { "status with a capital S", {}, R"({"status":"Success","data":{"version":"1.0","download":"https://x.invalid/a"}})" },
        { "empty data", {}, R"({"status":"success","data":{}})" },
        { "plain http download", release("1.0", { assetNamed("yt-dlp_linux", "http://127.0.0.1/yt-dlp_linux") }),
            R"({"status":"success","data":{"version":"1.0","download":"http://127.0.0.1/yt-dlp_linux"}})" },
        { "no answer at all", {}, {} },
    };
    for (const Case& c : cases) {
        // Removes the answers of the previous case; a case with an empty field would otherwise be
        // given those.
        QFile::remove(server.root() + "/repos/yt-dlp/yt-dlp/releases/latest");
        QFile::remove(server.root() + "/tools/github-info-api.php");
        if (!c.codeHost.isEmpty())
            server.put("repos/yt-dlp/yt-dlp/releases/latest", c.codeHost);
        if (!c.service.isEmpty())
            server.put("tools/github-info-api.php", c.service);
        ToolInstaller::ToolRelease found;
        EXPECT_FALSE(ToolInstaller::findLatestRelease(ToolInstaller::ytDlpTool(), found, {})) << c.label;
        // A refused address must not stay behind in the result, where a caller could still use it.
        EXPECT_TRUE(found.downloadUrl.isEmpty()) << c.label;
    }
}

// A version is the first dotted number in a text: "2025.01.15" gives 2025, 1, 15 with the leading
// zero dropped, and a text without digits gives a null version.
TEST(ToolVersions, ParseCompareAndMatch)
{
    EXPECT_EQ(ToolInstaller::parseVersion("deno 2.1.4 (stable, release)"), QVersionNumber(2, 1, 4));
    EXPECT_EQ(ToolInstaller::parseVersion("2025.01.15"), QVersionNumber(2025, 1, 15));
    EXPECT_TRUE(ToolInstaller::parseVersion("none").isNull());

    struct Case {
        const char* a;
        const char* b;
        bool newer;
        bool same;
    };
    // An empty version is neither newer nor the same. "1.2.0" counts as newer than "1.2" because
    // QVersionNumber ranks the longer of two otherwise equal numbers higher. In the last row only
    // 2.1.4 is read, and the v8 number on the second line plays no part.
    const Case cases[] = {
        { "2025.01.15", "2024.12.31", true, false },
        { "", "1.0", false, false },
        { "v1.2", "1.2", false, true },
        { "1.2.0", "1.2", true, false },
        { "deno 2.1.4\nv8 12.9", "v2.1.4", false, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolInstaller::isNewerVersion(c.a, c.b), c.newer) << c.a << " vs " << c.b;
        EXPECT_EQ(ToolInstaller::isSameVersion(c.a, c.b), c.same) << c.a << " vs " << c.b;
    }
}

TEST(ToolTable, ProcessorTextsAndLinuxNames)
{
    using ToolInstaller::Arch;
    EXPECT_EQ(ToolInstaller::archFromCpuText("arm64"), Arch::Arm64);
    EXPECT_EQ(ToolInstaller::archFromCpuText("AArch64"), Arch::Arm64);
    EXPECT_EQ(ToolInstaller::archFromCpuText("i686"), Arch::X86);
    // Unlike "i686", this text gives X86_64, so not every 32-bit name leads to X86.
    EXPECT_EQ(ToolInstaller::archFromCpuText("i586"), Arch::X86_64);
    EXPECT_EQ(ToolInstaller::archFromCpuText("x86_64"), Arch::X86_64);

    EXPECT_EQ(ToolInstaller::executableName(ToolInstaller::ytDlpTool()), "yt-dlp_linux");
    EXPECT_EQ(ToolInstaller::executableName(ToolInstaller::denoTool()), "deno");
    // The pattern has to cover the whole asset name; otherwise the checksum file, which begins
    // with the same text, could be taken for the program. A combination without an asset gives a
    // null pointer, which callers must test for.
    const auto* deno = ToolInstaller::findAssetPattern(ToolInstaller::denoTool(), ToolInstaller::Os::Linux, Arch::Arm64);
    ASSERT_NE(deno, nullptr);
    EXPECT_TRUE(deno->pattern.match("deno-aarch64-unknown-linux-gnu.zip").hasMatch());
    EXPECT_FALSE(deno->pattern.match("deno-aarch64-unknown-linux-gnu.zip.sha256sum").hasMatch());
    EXPECT_EQ(ToolInstaller::findAssetPattern(ToolInstaller::ytDlpTool(), ToolInstaller::Os::Linux, Arch::X86), nullptr);
    EXPECT_EQ(ToolInstaller::osName(ToolInstaller::currentOs()), "linux");
}

} // namespace
