/*
 * Checks how the store turns a catalogue entry into a download address and a local path, and how
 * it judges the file found there. The state tests write real files into a temporary folder and ask
 * again after each change. Entries are made from the contents themselves, so size and digest agree
 * until a test alters one.
 */
#include "Online/Samples/Store/SampleStore.h"

#include "Samples/SampleFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace SampleTest;

// Other fields keep their defaults, as these tests do not need them.
SampleCatalogEntry entry(const QString& url, const QByteArray& contents)
{
    SampleCatalogEntry e;
    e.id = QStringLiteral("id");
    e.url = url;
    e.bytes = contents.size();
    e.sha256 = sha256(contents);
    return e;
}

TEST(SampleStore, DownloadAddressesResolveTheFileNameAgainstTheFolder)
{
    struct Case {
        QString base, name, expected;
    } cases[] = {
        { "https://dl.example.com/samples/", "A01_baritone_intervals.flac", "https://dl.example.com/samples/A01_baritone_intervals.flac" },
        { "https://dl.example.com/sample_files/", "with space #1 100%.ogg",
            "https://dl.example.com/sample_files/with%20space%20%231%20100%25.ogg" },
        // Without its slash the base names a file, whose folder is used.
        { "https://dl.example.com/samples", "a.flac", "https://dl.example.com/a.flac" },
    };
    // FullyEncoded shows the address as it would be sent. In the second case an unescaped # would
    // start a fragment and cut the name short, so it must appear as %23.
    for (const Case& c : cases)
        EXPECT_EQ((SampleStore { c.base, "/tmp" }.url(entry(c.name, "x")).toString(QUrl::FullyEncoded)), c.expected);
}

TEST(SampleStore, LocalPathAddsOneSeparator)
{
    const SampleCatalogEntry e = entry("a.flac", "x");
    EXPECT_EQ((SampleStore { {}, "/data/Sample_Files" }.localPath(e)), "/data/Sample_Files/a.flac");
    EXPECT_EQ((SampleStore { {}, "/data/Sample_Files/" }.localPath(e)), "/data/Sample_Files/a.flac");
    // A backslash at the end counts as a separator too, so no slash is added after it.
    EXPECT_EQ((SampleStore { {}, "C:\\Data\\" }.localPath(e)), "C:\\Data\\a.flac");
}

TEST(SampleStore, StateFollowsTheLocalFile)
{
    QTemporaryDir dir;
    const SampleStore store { {}, dir.path() };
    const QByteArray contents(5000, 'v');
    const SampleCatalogEntry e = entry("voice.flac", contents);
    EXPECT_EQ(store.state(e), SampleState::Missing);

    write(store.localPath(e), contents);
    EXPECT_EQ(store.state(e), SampleState::Downloaded);
    EXPECT_TRUE(store.verify(e));

    // The size stays at 5000 and only one byte differs, so this is caught by comparing contents;
    // the appended "!" below also changes the size.
    QByteArray edited = contents;
    edited[2500] = 'w';
    write(store.localPath(e), edited);
    EXPECT_EQ(store.state(e), SampleState::Changed);
    write(store.localPath(e), contents + "!");
    EXPECT_EQ(store.state(e), SampleState::Changed);

    // The digest is compared as text with regard to case. sha256() writes lower case, so the same
    // digest in capitals makes an intact file count as changed.
    SampleCatalogEntry upper = e;
    upper.sha256 = upper.sha256.toUpper();
    write(store.localPath(e), contents);
    EXPECT_EQ(store.state(upper), SampleState::Changed);

    // 2^40 bytes needs a 64-bit size, and the LL suffix keeps the shift from overflowing an int.
    // The file still has 5000 bytes, so it must not verify.
    SampleCatalogEntry huge = e;
    huge.bytes = 1LL << 40;
    EXPECT_FALSE(store.verify(huge));

    // The same store object reports the removal, so state() has to look at the disk on each call.
    QFile::remove(store.localPath(e));
    EXPECT_EQ(store.state(e), SampleState::Missing);
}

} // namespace
