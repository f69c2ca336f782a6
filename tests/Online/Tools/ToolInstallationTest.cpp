/*
 * Tests the way from a downloaded file to an installed tool: the published checksum is fetched
 * from a loopback server and compared with the file, then the program is put in place or unpacked
 * from a zip archive. The fixture supplies the server and a private tools folder; its tests write
 * a download, run the installation and look at what is left on disk. The remaining tests need no
 * server and cover the file name taken from a download address and the removal of paths.
 */
#include "Online/Tools/ToolInstaller.h"

#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <private/qzipwriter_p.h>

#include "Support/QStringPrinter.h"
#include "TestSupport/FullDisk.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using OnlineTest::LoopbackHttpsServer;

// Differs from the "old tool" text written to the target, so reading the target back tells which
// of the two is installed.
const QByteArray kProgram = "#!/bin/sh\necho new tool\n";

// Gives 64 lower-case hex digits. A checksum file may also carry them in upper case, which the
// first installation test relies on.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Creates missing parent folders, which is how the tools folder comes to exist, and replaces
// earlier content. The file is closed on return, so the bytes are on disk before the code under
// test reads them. A failed assertion ends only this helper, not the calling test.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with non-empty content also proves
// that the file exists.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ToolInstallationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here keeps the test body from running, but TearDown() still runs.
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        tools = dir.filePath("Downloader");
        ToolInstaller::setToolsFolder(tools);
        target = tools + "/yt-dlp_linux";
        downloaded = tools + "/yt-dlp_linux.download";
    }
    void TearDown() override { ToolInstaller::setToolsFolder({}); }

    LoopbackHttpsServer server;
    QTemporaryDir dir;
    QString tools, target, downloaded;
};

TEST_F(ToolInstallationTest, VerifiedProgramIsInstalledExecutable)
{
    OnlineTest::LogCapture log;
    // Digest in upper case, followed by two blanks and the file name.
    server.put("dl/yt-dlp_linux.sha256sum", sha256(kProgram).toUpper().toUtf8() + "  yt-dlp_linux\n");
    write(target, "old tool");
    write(downloaded, kProgram);
    ToolInstaller::ToolRelease release;
    release.checksumUrl = server.url("/dl/yt-dlp_linux.sha256sum");
    QString error;
    ASSERT_TRUE(ToolInstaller::installInPlace(ToolInstaller::ytDlpTool(), release, downloaded, target, &error))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(read(target), kProgram);
    EXPECT_FALSE(QFile::exists(downloaded));
    // write() creates files without execute permission, so the mode 0755 must have been set by the
    // installation.
    EXPECT_EQ(std::filesystem::status(target.toStdString()).permissions(), std::filesystem::perms(0755));
    EXPECT_TRUE(log.text().contains("Checksum verified for " + downloaded + "."));
}

// Each case must fail with its own message, delete the rejected download and leave the old program
// untouched.
TEST_F(ToolInstallationTest, UncheckedDownloadsAreRefused)
{
    server.put("dl/wrong.sha256sum", sha256("something else").toUtf8() + "\n");
    server.put("dl/nodigest.sha256sum", "not published yet\n");
    struct Case {
        const char* label;
        QString checksumUrl;
        const char* errorStart;
    };
    // The start of the message tells the causes apart. The last address is turned down for its
    // scheme, not for a failed fetch, so nothing has to listen on that port.
    const Case cases[] = {
        { "wrong digest", server.url("/dl/wrong.sha256sum"), "The downloaded file does not match its published checksum (expected " },
        { "no checksum published", {}, "No checksum is published for '" },
        { "checksum file missing", server.url("/dl/missing.sha256sum"), "Could not fetch the checksum from " },
        { "no digest in it", server.url("/dl/nodigest.sha256sum"), "No SHA256 found in the checksum published at " },
        { "plain http checksum", "http://127.0.0.1:1/dl/x.sha256sum", "The checksum address " },
    };
    for (const Case& c : cases) {
        // Both files are written anew for each case, because a refusal deletes the download.
        write(target, "old tool");
        write(downloaded, kProgram);
        ToolInstaller::ToolRelease release;
        release.checksumUrl = c.checksumUrl;
        QString error;
        EXPECT_FALSE(ToolInstaller::installInPlace(ToolInstaller::ytDlpTool(), release, downloaded, target, &error)) << c.label;
        EXPECT_TRUE(error.startsWith(c.errorStart)) << c.label << ": " << error.toStdString();
        EXPECT_FALSE(QFile::exists(downloaded)) << c.label;
        EXPECT_EQ(read(target), "old tool") << c.label;
    }
    // The release is empty here too, yet the missing download is what gets reported: that test
    // comes before the one for a published checksum.
    QString error;
    EXPECT_FALSE(ToolInstaller::installInPlace(ToolInstaller::ytDlpTool(), {}, tools + "/none", target, &error));
    EXPECT_EQ(error, "Nothing was downloaded to '" + tools + "/none'.");
}

// Returns the bytes of an archive with the given entries. The writer is closed and destroyed
// before the file is read, since a zip's directory is written last, and the bytes are read before
// the temporary folder disappears.
QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.zip");
    {
        QZipWriter writer(path);
        for (const auto& entry : entries)
            writer.addFile(entry.first, entry.second);
        writer.close();
    }
    return read(path);
}

TEST_F(ToolInstallationTest, ZipArchivesUnpackTheRuntime)
{
    struct Case {
        const char* label;
        QByteArray zip;
        bool ok;
        const char* errorStart;
    };
    // An entry matches by its file name, whatever its folder or case: "deno-x/deno" and "DENO"
    // both serve. A lone entry is taken under any name, but with two files and no match, such as
    // "a" and "b", nothing is chosen.
    const Case cases[] = {
        { "entry in a folder", zipOf({ { "deno-x/deno", kProgram }, { "README", "r" } }), true, "" },
        { "name in other case", zipOf({ { "DENO", kProgram }, { "LICENSE", "l" } }), true, "" },
        { "single entry of another name", zipOf({ { "runtime-bin", kProgram } }), true, "" },
        { "two files, none named deno", zipOf({ { "a", "1" }, { "b", "2" } }), false, "" },
        { "not a zip", "garbage bytes", false, "" },
    };
    const QString zip = tools + "/deno.zip";
    const QString runtime = tools + "/deno";
    for (const Case& c : cases) {
        write(zip, c.zip);
        // The digest is that of the case's own bytes, even for the garbage, so the checksum passes
        // and a failure can only come from unpacking.
        server.put("dl/deno.zip.sha256sum", sha256(c.zip).toUtf8());
        ToolInstaller::ToolRelease release;
        release.checksumUrl = server.url("/dl/deno.zip.sha256sum");
        // Removes what the previous case installed; otherwise the failing cases would find a
        // runtime that is not theirs.
        QFile::remove(runtime);
        QString error;
        const bool ok = ToolInstaller::installInPlace(ToolInstaller::denoTool(), release, zip, runtime, &error);
        EXPECT_EQ(ok, c.ok) << c.label << ": " << error.toStdString();
        if (c.ok) {
            EXPECT_EQ(read(runtime), kProgram) << c.label;
            EXPECT_FALSE(QFile::exists(zip)) << c.label;
            EXPECT_TRUE(QFileInfo(runtime).isExecutable());
        } else {
            EXPECT_TRUE(QFile::exists(zip)) << c.label; // kept after an unpack failure
            EXPECT_FALSE(QFile::exists(runtime)) << c.label;
        }
    }
    QString error;
    // Called directly, extractFromZip() needs no checksum, and its exact messages can be compared.
    write(zip, zipOf({ { "a", "1" }, { "b", "2" } }));
    EXPECT_FALSE(ToolInstaller::extractFromZip(zip, "deno", runtime, &error));
    EXPECT_EQ(error, "'" + zip + "' does not contain 'deno' (2 file(s) inside).");
    write(zip, "garbage");
    EXPECT_FALSE(ToolInstaller::extractFromZip(zip, "deno", runtime, &error));
    EXPECT_EQ(error, "'" + zip + "' is not a readable archive.");
}

// An unpack that falls short (a file-size limit) says why and keeps the runtime installed before,
// with nothing left beside it.
TEST_F(ToolInstallationTest, AnUnpackThatFallsShortKeepsTheInstalledRuntime)
{
    const QString zip = tools + "/deno.zip";
    const QString runtime = tools + "/deno";
    // The 200000 bytes unpack to more than the limit of 65536 set below. Archive and old runtime
    // are written before that limit applies.
    write(zip, zipOf({ { "deno", QByteArray(200000, 'r') } }));
    write(runtime, kProgram);
    QString error;
    {
        // The limit ends with this block, so it affects the extraction alone.
        TestSupport::FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(ToolInstaller::extractFromZip(zip, "deno", runtime, &error));
    }
    EXPECT_EQ(error, "Could not write '" + runtime + "': File too large");
    EXPECT_EQ(read(runtime), kProgram);
    // Hidden files are listed as well, so a partly written temporary file would show up whatever
    // its name.
    EXPECT_EQ(QDir(tools).entryList(QDir::Files | QDir::Hidden), (QStringList { "deno", "deno.zip" }));
}

// The address is percent-decoded before the last path part is taken: "..%2F..%2Fevil" becomes
// "../../evil" and yields "evil". A name with backslashes, one made of dots, or none at all is
// replaced by "download.tmp", so the result cannot lead out of the download folder.
TEST(ToolDownloadFileName, OnlyPlainNamesFromTheUrl)
{
    struct Case {
        const char* url;
        const char* name;
    };
    const Case cases[] = {
        { "https://h.invalid/releases/download/v1/yt-dlp_linux", "yt-dlp_linux" },
        { "https://h.invalid/a/deno%20x.zip", "deno x.zip" },
        { "https://h.invalid/a/..%2F..%2Fevil", "evil" },
        { "https://h.invalid/a/..%5C..%5Cevil", "download.tmp" },
        { "https://h.invalid/a/%2E%2E", "download.tmp" },
        { "https://h.invalid/", "download.tmp" },
        { "", "download.tmp" },
    };
    for (const Case& c : cases) {
        ToolInstaller::ToolRelease release;
        release.downloadUrl = c.url;
        EXPECT_EQ(ToolInstaller::downloadFileName(release), c.name) << c.url;
    }
}

// Removing a link to a folder must leave the folder's content alone, while removing the folder
// itself deletes it with its content. A path that does not exist counts as removed.
TEST(ToolRemovePath, LinksAreRemovedNotFollowed)
{
    QTemporaryDir dir;
    write(dir.filePath("keep/file"), "x");
    ASSERT_TRUE(QFile::link(dir.filePath("keep"), dir.filePath("link")));
    EXPECT_TRUE(ToolInstaller::removePath(dir.filePath("link")));
    EXPECT_TRUE(QFile::exists(dir.filePath("keep/file")));
    EXPECT_TRUE(ToolInstaller::removePath(dir.filePath("keep")));
    EXPECT_FALSE(QFile::exists(dir.filePath("keep")));
    EXPECT_TRUE(ToolInstaller::removePath(dir.filePath("nothing")));
}

} // namespace
