/*
 * Runs the update check end to end against an HTTPS server on the loopback interface, with a
 * signing key made for the test. The fixture stores that server and key in the settings, and
 * check() starts an updater from them and waits for its end. Results are then read from the
 * recording driver, the server's request list, the captured log and the download folder. The feed
 * and archive have to be on the server before check(), because they are fetched during it. One
 * test outside the fixture covers the feed URL that results when nothing is stored.
 */
#include "Online/Updates/UpdateCheck.h"
#include "Platform/Updater/Appcast.h"
#include "Platform/Updater/UpdaterImpl.h"
#include "Platform/Updater/UpdaterUserDriver.h"

#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"
#include "TestSupport/FullDisk.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <openssl/evp.h>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using OnlineTest::LoopbackHttpsServer;

// Answers the updater without opening a window and records what it was told. The count and lists
// are not cleared between checks, so a test that runs several sees their sum.
class RecordingDriver : public UpdaterUserDriver {
public:
    // The answer askToDownload() gives. The tests here leave it true, so the driver is never the
    // one that declines an item.
    bool download = true;
    int upToDate = 0;
    QStringList offered;
    QStringList downloaded;
    QStringList errors;
    void showUpToDate() override { ++upToDate; }
    bool askToDownload(const AppcastItem& item) override
    {
        offered.append(item.displayVersionString);
        return download;
    }
    void showDownloaded(const QString& path) override { downloaded.append(path); }
    void showError(const QString& text) override { errors.append(text); }
};

// An Ed25519 key of the test's own in place of the feed's.
struct FeedKey {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key { nullptr, &EVP_PKEY_free };
    QByteArray publicKey;
    FeedKey()
    {
        // The null pointer makes EVP_PKEY_keygen allocate the key; key.reset() then takes
        // ownership, so it is freed with this object.
        EVP_PKEY* raw = nullptr;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_keygen(context.get(), &raw);
        key.reset(raw);
        // A raw Ed25519 public key has 32 bytes, which makes 44 characters of base64, the form
        // SetUp() stores in the settings.
        unsigned char bytes[32];
        size_t length = sizeof bytes;
        EVP_PKEY_get_raw_public_key(key.get(), bytes, &length);
        publicKey = QByteArray(reinterpret_cast<const char*>(bytes), 32).toBase64();
    }
    QByteArray sign(const QByteArray& data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        // Ed25519 does its own hashing, so the digest argument has to be null and the message is
        // signed in one EVP_DigestSign call, not in pieces.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        unsigned char signature[64];
        // Holds the room in the buffer on entry. An Ed25519 signature fills exactly these 64
        // bytes, or 88 characters as base64.
        size_t length = sizeof signature;
        EVP_DigestSign(context.get(), signature, &length,
            reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
        return QByteArray(reinterpret_cast<const char*>(signature), 64).toBase64();
    }
};

// Builds a feed with a single item whose version, 10600, lies above the build under test, 10487,
// so it counts as an update. The length is only what the feed claims and need not match the
// archive. Each arg() fills the lowest marker left, so the url must not contain a percent sign
// followed by a digit.
QByteArray feedWith(const QString& url, const QByteArray& signature, int length)
{
    return QStringLiteral(R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel>
<item><title>Version 6.1</title><sparkle:version>10600</sparkle:version>
<sparkle:shortVersionString>6.1.0</sparkle:shortVersionString>
<enclosure url="%1" length="%2" sparkle:edSignature="%3"/></item>
</channel></rss>)")
        .arg(url)
        .arg(length)
        .arg(QString::fromLatin1(signature))
        .toUtf8();
}

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp() also leaves out the test body, so a server that cannot start does
        // not show up as a failed update check.
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        QSettings settings;
        settings.beginGroup("OnlineServices");
        // The setting takes the host without its scheme, so the 8 characters of the prefix are cut
        // off.
        settings.setValue("apiHost", server.url().mid(QString("https://").size()));
        settings.setValue("updateEdPublicKey", QString::fromLatin1(key.publicKey));
    }
    // Stored settings outlive the test, so the group is removed to keep this server and key out of
    // later tests.
    void TearDown() override { QSettings().remove("OnlineServices"); }

    // Runs one check through the main window's steps and waits for its end.
    void check(const QString& language = "de")
    {
        UpdaterConfig config = UpdateCheck::config(&driver);
        // Has to be set before the check starts, so that archives land in the temporary folder.
        config.downloadFolder = downloads.path();
        UpdateCheck::checkForUpdates(updater, false, language, config);
        // The pointer is empty before the first check and filled by checkForUpdates(). The cast
        // gives access to isChecking() and checkFinished.
        auto* impl = dynamic_cast<UpdaterImpl*>(updater.get());
        ASSERT_TRUE(impl);
        // A check that is already over has sent its signal, and the loop below would then wait the
        // full 30 seconds.
        if (!impl->isChecking())
            return;
        QEventLoop loop;
        QObject::connect(impl, &UpdaterImpl::checkFinished, &loop, &QEventLoop::quit);
        // Only ends the wait. A check that hangs is noticed by the expectations that follow
        // check().
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }

    LoopbackHttpsServer server;
    FeedKey key;
    RecordingDriver driver;
    QTemporaryDir downloads;
    // Declared last and so destroyed first, while the driver whose address went into its
    // configuration still exists.
    std::unique_ptr<Updater> updater;
};

TEST(UpdateFeed, UrlFollowsHostLanguageAndBuild)
{
    // With nothing stored, the built-in host and key apply. The first argument of feedUrl()
    // chooses between the live and the staging host.
    QSettings().remove("OnlineServices");
    EXPECT_EQ(UpdateCheck::feedUrl(false, "de", 10487),
        "https://api.wendo-software.com/appcast.php?pid=18&lang=de&build=10487");
    EXPECT_EQ(UpdateCheck::feedUrl(true, "zh", 10487),
        "https://staging-api.wendo-software.com/appcast.php?pid=18&lang=zh&build=10487");
    EXPECT_EQ(UpdateCheck::config().buildNumber, 10487);
    EXPECT_EQ(QByteArray::fromBase64(UpdateCheck::config().publicEdKey).size(), 32);
}

TEST_F(UpdateCheckTest, VerifiedDownloadIsSavedAndHandedOn)
{
    const QByteArray release = "release archive bytes";
    server.put("tv-6.1.tar.gz", release);
    // The claimed 52428800 bytes are 50 * 1024 * 1024, logged below as 50.00 MB, while the archive
    // has just 21. The mismatch does not stop the download.
    server.put("appcast.php", feedWith(server.url("/tv-6.1.tar.gz"), key.sign(release), 52428800));
    OnlineTest::LogCapture log;
    check();

    const QStringList requests = server.requests();
    // Stops here on a wrong count, because the next lines index into the list.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0], "GET /appcast.php?pid=18&lang=de&build=10487");
    EXPECT_EQ(requests[1], "GET /tv-6.1.tar.gz");
    EXPECT_EQ(driver.offered, QStringList { "6.1.0" });
    ASSERT_EQ(driver.downloaded.size(), 1);
    EXPECT_EQ(driver.downloaded[0], QDir(downloads.path()).filePath("tv-6.1.tar.gz"));
    QFile saved(driver.downloaded[0]);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), release);
    const QString text = log.text();
    EXPECT_TRUE(text.contains("Sparkle: Starting update check from feed URL: "
        + server.url("/appcast.php?pid=18&lang=de&build=10487")));
    EXPECT_TRUE(
        text.contains("Sparkle: Finished loading appcast:\n  - Found 1 update items\n  - First item URL: "
            + server.url("/tv-6.1.tar.gz")));
    EXPECT_TRUE(text.contains("  - File size: 50.00 MB\n"));
    EXPECT_TRUE(text.contains("Sparkle: Starting download of update version 6.1.0\n"));
    EXPECT_TRUE(text.contains("  - User Agent: Tonaspect Video/10487\n"));
    EXPECT_TRUE(text.contains(
        "Sparkle: Successfully downloaded update:\n  - Title: Version 6.1\n  - Version: 6.1.0\n"));
    EXPECT_FALSE(updateInstallPending.load());

    // A language chosen since is sent with the next check.
    server.put("appcast.php", "<rss><channel></channel></rss>");
    // Uses the same updater again. The feed now has no item, which the driver hears as being up to
    // date.
    check("fr");
    EXPECT_EQ(server.requests().last(), "GET /appcast.php?pid=18&lang=fr&build=10487");
    EXPECT_EQ(driver.upToDate, 1);
}

TEST_F(UpdateCheckTest, DownloadThatFailsItsSignatureIsNeverSaved)
{
    server.put("tv-6.1.tar.gz", "tampered archive bytes");
    // The signature is valid for other bytes than the server sends, so the download itself
    // succeeds and the check of its content has to fail.
    server.put("appcast.php", feedWith(server.url("/tv-6.1.tar.gz"), key.sign("release archive bytes"), 21));
    OnlineTest::LogCapture log;
    check();
    EXPECT_TRUE(driver.downloaded.isEmpty());
    EXPECT_EQ(driver.errors.size(), 1);
    // Hidden files are listed too, so a leftover partial file would be noticed.
    EXPECT_TRUE(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(log.text().contains(
        "Sparkle: Failed to download update:\n  - Update title: Version 6.1\n  - Version: 6.1.0\n"
        "  - Error domain: SUSparkleErrorDomain\n  - Error code: 3002\n"));
    EXPECT_TRUE(log.text().contains("Sparkle: Update aborted:\n  - Error domain: SUSparkleErrorDomain\n"
                                    "  - Error code: 3002\n  - Description: The update is improperly signed"));
    EXPECT_FALSE(updateInstallPending.load());
}

// A download that cannot be saved whole (here a file-size limit) says why and keeps an earlier
// file of the name byte for byte, with nothing beside it.
TEST_F(UpdateCheckTest, ADownloadThatCannotBeSavedSaysWhyAndKeepsTheEarlierFile)
{
    const QByteArray release(200000, 'r');
    server.put("tv-6.1.tar.gz", release);
    server.put("appcast.php", feedWith(server.url("/tv-6.1.tar.gz"), key.sign(release), 200000));
    const QString earlier = QDir(downloads.path()).filePath("tv-6.1.tar.gz");
    {
        // The inner block closes the file, so its content is on disk before the check runs.
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    {
        // The limit of 65536 bytes is below the 200000 of the archive, so writing fails partway.
        // It applies only while the check runs.
        TestSupport::FileSizeLimit limit(64 * 1024);
        check();
    }
    EXPECT_TRUE(driver.downloaded.isEmpty());
    ASSERT_EQ(driver.errors.size(), 1);
    EXPECT_EQ(driver.errors[0], "The update could not be saved as " + earlier + ": File too large");
    QFile kept(earlier);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier");
    EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "tv-6.1.tar.gz" });
}

TEST_F(UpdateCheckTest, EmptyFeedsAndFailuresAreLogged)
{
    // Three checks share one driver and one log: an empty feed, a missing feed and a refused item.
    OnlineTest::LogCapture log;
    server.put("appcast.php", "<rss><channel><title>none</title></channel></rss>");
    check();
    EXPECT_TRUE(
        log.text().contains("Sparkle: Finished loading appcast - Found 0 update items (empty appcast?)"));
    EXPECT_EQ(driver.upToDate, 1);

    QFile::remove(server.root() + "/appcast.php");
    check();
    EXPECT_TRUE(
        log.text().contains("Sparkle: Failed to check for updates:\n  - Error domain: QNetworkReply\n"));

    // A feed that offers a plain http download is refused before anything is fetched.
    server.put("appcast.php", feedWith("http://127.0.0.1:1/tv.tar.gz", "", 1));
    check();
    EXPECT_TRUE(log.text().contains("Sparkle: User cancelled download or download failed to start"));
    // One error from the missing feed and one from the refused item; the empty feed added none.
    EXPECT_EQ(driver.errors.size(), 2);
}

} // namespace
