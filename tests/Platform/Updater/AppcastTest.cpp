/*
 * Covers three parts of updating: reading an appcast feed and picking the best item, checking an
 * Ed25519 signature over some bytes, and the log lines written for updater events. The feed is a
 * fixed text, and bestUpdate() is given a build number to compare with. The signature test creates
 * fresh key pairs with OpenSSL and spoils one input at a time. The log test calls the delegate's
 * methods directly, without a download, and then searches the log file, so Logger has to be opened
 * before and switched off afterwards.
 */
#include "Platform/Updater/Appcast.h"
#include "Platform/Updater/AppUpdaterDelegate.h"
#include "Platform/Updater/EdSignature.h"

#include "Core/Log/Logger.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The three items differ in form: version in elements, version as attributes of the enclosure, and
// a version without a display string. The highest version stands in the middle, so taking the
// first or the last item would be noticed.
const char* const kFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
  <channel>
    <title>Tonaspect Video</title>
    <item>
      <title>Version 6.1</title>
      <sparkle:version>10600</sparkle:version>
      <sparkle:shortVersionString>6.1.0</sparkle:shortVersionString>
      <enclosure url="https://download.example.com/tv-6.1.tar.gz" length="52428800" type="application/octet-stream"
                 sparkle:edSignature="c2ln"/>
    </item>
    <item>
      <title>Version 6.2 beta</title>
      <enclosure url="https://download.example.com/tv-6.2.tar.gz" length="1000000"
                 sparkle:version="10700" sparkle:shortVersionString="6.2b1"/>
    </item>
    <item><title>Old</title><sparkle:version>10000</sparkle:version><enclosure url="https://x/old"/></item>
  </channel>
</rss>)";

TEST(Appcast, ReadsItemsWithVersionsInElementsOrOnTheEnclosure)
{
    const Appcast appcast = Appcast::parse(kFeed);
    ASSERT_TRUE(appcast.error.isEmpty());
    ASSERT_EQ(appcast.items.size(), 3);
    EXPECT_EQ(appcast.items[0].title, "Version 6.1");
    EXPECT_EQ(appcast.items[0].version, "10600");
    EXPECT_EQ(appcast.items[0].displayVersionString, "6.1.0");
    EXPECT_EQ(appcast.items[0].contentLength, 52428800);
    EXPECT_EQ(appcast.items[0].edSignature, "c2ln");
    EXPECT_EQ(appcast.items[1].version, "10700");
    EXPECT_EQ(appcast.items[1].displayVersionString, "6.2b1");
    // Without a short version string the version itself is shown.
    EXPECT_EQ(appcast.items[2].displayVersionString, "10000");

    // bestUpdate() returns a pointer into items, so the appcast has to outlive it. From 10487 both
    // 10600 and 10700 are newer and the higher wins; from 10650 one is left; an equal 10700 is no
    // update.
    EXPECT_EQ(appcast.bestUpdate(10487), &appcast.items[1]);
    EXPECT_EQ(appcast.bestUpdate(10650), &appcast.items[1]);
    EXPECT_EQ(appcast.bestUpdate(10700), nullptr);
}

TEST(Appcast, BrokenOrEmptyFeeds)
{
    // The flag tells whether an error is expected: an empty text counts as broken, a well-formed
    // channel without items does not. An item cut off before its end must not be kept either.
    const std::pair<const char*, bool> cases[] = {
        { "", true },
        { "<rss><channel><item><title>x</title>", true },
        { "<rss><channel></channel></rss>", false },
        { "not xml at all", true },
    };
    for (const auto& [text, broken] : cases) {
        const Appcast appcast = Appcast::parse(text);
        EXPECT_EQ(!appcast.error.isEmpty(), broken) << text;
        EXPECT_TRUE(appcast.items.isEmpty()) << text;
        EXPECT_EQ(appcast.bestUpdate(0), nullptr);
    }
}

// Makes a new key pair when constructed. The unique_ptr member owns the OpenSSL key and rules out
// copies.
struct KeyPair {
    QByteArray publicKey; // base64
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key { nullptr, &EVP_PKEY_free };

    KeyPair()
    {
        EVP_PKEY* raw = nullptr;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_keygen(context.get(), &raw);
        key.reset(raw);
        // A raw Ed25519 public key has 32 bytes; length goes in as the buffer's size and comes
        // back as the bytes written.
        unsigned char bytes[32];
        size_t length = sizeof bytes;
        EVP_PKEY_get_raw_public_key(key.get(), bytes, &length);
        publicKey
            = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length)).toBase64();
    }
    QByteArray sign(const QByteArray& data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        // The digest stays null because Ed25519 does its own hashing, and OpenSSL signs with it in
        // a single EVP_DigestSign() call instead of piece by piece.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        unsigned char signature[64];
        size_t length = sizeof signature;
        EVP_DigestSign(context.get(), signature, &length,
            reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
        return QByteArray(reinterpret_cast<const char*>(signature), static_cast<qsizetype>(length))
            .toBase64();
    }
};

TEST(EdSignature, AcceptsOnlyTheFeedKeysSignatureOfTheseBytes)
{
    const KeyPair feed;
    const KeyPair other;
    const QByteArray data = "release archive";
    const QByteArray signature = feed.sign(data);
    EXPECT_TRUE(EdSignature::verify(data, signature, feed.publicKey));
    EXPECT_TRUE(EdSignature::verify(data, signature + "\n", feed.publicKey)); // as it stands in XML
    struct Case {
        const char* what;
        QByteArray data, signature, key;
    };
    QByteArray flipped = QByteArray::fromBase64(signature);
    // Changed after decoding, so the text stays valid base64 and exactly one bit of the signature
    // is wrong.
    flipped[5] = static_cast<char>(flipped[5] ^ 1);
    // Each case changes one of the three inputs that passed above. QByteArray::fromBase64() skips
    // foreign characters unless told otherwise, so the !! would go unnoticed in a lenient decoder.
    // The short key is 20 base64 characters, 15 bytes instead of 32.
    const Case cases[] = {
        { "tampered bytes", "release archivE", signature, feed.publicKey },
        { "other key", data, signature, other.publicKey },
        { "other signer", data, other.sign(data), feed.publicKey },
        { "flipped bit", data, flipped.toBase64(), feed.publicKey },
        { "no signature", data, "", feed.publicKey },
        { "bad base64", data, "!!" + signature, feed.publicKey },
        { "short key", data, signature, feed.publicKey.left(20) },
        { "no key", data, signature, "" },
    };
    for (const Case& c : cases)
        EXPECT_FALSE(EdSignature::verify(c.data, c.signature, c.key)) << c.what;
}

class DelegateLog : public ::testing::Test {
protected:
    void SetUp() override { Logger::getInstance()->open(dir.filePath("test.log"), Logger::Debug, true); }
    // Logger outlives the test, so logging ends here, before dir and the file in it are removed.
    void TearDown() override { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }
    QString text()
    {
        // Lines still held by Logger would otherwise be missing from the file.
        Logger::getInstance()->flush();
        QFile file(dir.filePath("test.log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    QTemporaryDir dir;
};

TEST_F(DelegateLog, LinesOfTheEvents)
{
    AppUpdaterDelegate delegate;
    // Two sizes for the MB figure, which divides by 1024 twice: 52428800 gives 50.00 and 1000000
    // gives 0.95.
    AppcastItem big { "Version 6.1", "10600", "6.1.0", "https://d/x.tar.gz", 52428800, {} };
    AppcastItem small { "Patch", "10601", "6.1.1", "https://d/y.tar.gz", 1000000, {} };
    delegate.updaterWillCheckForUpdates("https://api.example.com/appcast.php?pid=18&lang=de&build=10487");
    const QList<AppcastItem> none;
    delegate.didFinishLoadingAppcast(&none);
    delegate.didFinishLoadingAppcast(nullptr);
    const QList<AppcastItem> two { big, small };
    delegate.didFinishLoadingAppcast(&two);
    delegate.didFindValidUpdate(big);
    delegate.didFindValidUpdate(small);
    delegate.willDownloadUpdate(small, "https://d/y.tar.gz", "Tonaspect Video/10487");
    delegate.didDownloadUpdate(small);
    delegate.didFailToCheckForUpdatesWithError({ "SUSparkleErrorDomain", 1000, "bad feed" });
    delegate.didFailToDownloadUpdate(small, { "SUSparkleErrorDomain", 3002, "bad signature" });
    delegate.userDidCancelDownload();
    delegate.didAbortWithError({ "QNetworkReply", 203, "not found" });
    const QString log = text();
    // Whole blocks are searched for, line breaks included, but neither their order nor further
    // lines are checked. The second valid update is covered by its size line alone.
    const char* const expected[] = {
        "(Message) Sparkle: Starting update check from feed URL: "
        "https://api.example.com/appcast.php?pid=18&lang=de&build=10487\n",
        "(Message) Sparkle: Finished loading appcast - Found 0 update items (empty appcast?)\n",
        "(Message) Sparkle: Finished loading appcast:\n  - Found 2 update items\n  - First item URL: "
        "https://d/x.tar.gz\n",
        "(Message) Sparkle: Found valid update:\n  - Title: Version 6.1\n  - Version: 6.1.0\n  - File size: "
        "50.00 MB\n"
        "  - Download URL: https://d/x.tar.gz\n",
        "  - File size: 0.95 MB\n",
        "(Message) Sparkle: Starting download of update version 6.1.1\n  - URL: https://d/y.tar.gz\n"
        "  - User Agent: Tonaspect Video/10487\n",
        "(Message) Sparkle: Successfully downloaded update:\n  - Title: Patch\n  - Version: 6.1.1\n",
        "(Message) Sparkle: Failed to check for updates:\n  - Error domain: SUSparkleErrorDomain\n  - Error "
        "code: 1000\n"
        "  - Description: bad feed\n",
        "(Message) Sparkle: Failed to download update:\n  - Update title: Patch\n  - Version: 6.1.1\n"
        "  - Error domain: SUSparkleErrorDomain\n  - Error code: 3002\n  - Description: bad signature\n",
        "(Message) Sparkle: User cancelled download or download failed to start\n",
        "(Message) Sparkle: Update aborted:\n  - Error domain: QNetworkReply\n  - Error code: 203\n"
        "  - Description: not found\n",
    };
    for (const char* line : expected)
        EXPECT_TRUE(log.contains(QString::fromUtf8(line))) << line << "\n---\n" << log.toStdString();
}

} // namespace
