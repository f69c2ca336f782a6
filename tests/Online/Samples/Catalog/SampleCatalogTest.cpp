/*
 * Exercises SampleCatalog from reading JSON to choosing and storing a signed copy. The plain tests
 * pass bytes to parse() or the shipped catalogue to openFile() and then inspect the catalogue's
 * public fields. Signature tests share one small catalogue and a signing key, and are skipped when
 * that key is not valid. The file tests build on them with a temporary folder where the JSON and
 * its ".sig" neighbour form a pair, which installDownloaded() writes and
 * loadPreferringDownloaded() reads back. Table tests that check messages open a new log capture
 * for each case, so one case's message cannot satisfy another.
 */
#include "Online/Samples/Catalog/SampleCatalog.h"

#include "Samples/SampleFixtures.h"
#include "Support/LogCapture.h"
#include "TestSupport/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace SampleTest;
using OnlineTest::LogCapture;

// The complete message, with the entry id as %1, so that a test can demand it for one particular
// entry.
const QString kDropped = QStringLiteral("SampleCatalog: entry %1 dropped: its file name is not a plain file name");

// Serialises a root object just as given, which lets a test leave out catalogVersion, revision or
// samples.
QByteArray document(const QJsonObject& root)
{
    return QJsonDocument(root).toJson();
}

// Ties the built-in catalogue to the recordings in the sample library folder. A replaced
// recording, a new entry or a new tag needs the catalogue and the values here changed together.
TEST(SampleCatalogBuiltIn, ListsTenShippedRecordingsWithTheirTrueSizesAndDigests)
{
    SampleCatalog catalog;
    ASSERT_TRUE(catalog.openFile(SampleCatalog::builtInPath(), "en"));
    EXPECT_EQ(catalog.catalogVersion, 1);
    EXPECT_EQ(catalog.revision, 1);

    // Lists compare in order, so the sequence of the tags is checked as well as their names.
    QStringList ids, labels;
    for (const SampleCatalogTag& tag : catalog.tags) {
        ids << tag.id;
        labels << tag.label;
    }
    EXPECT_EQ(ids, QStringList({ "soprano", "tenor", "baritone", "singing", "opera", "scale", "intervals", "vowels", "vibrato",
                       "vocal-fry", "register" }));
    EXPECT_EQ(labels, QStringList({ "Soprano", "Tenor", "Baritone", "Singing", "Opera", "Scale", "Intervals", "Vowels",
                          "Vibrato", "Vocal fry", "Registers" }));

    ASSERT_EQ(catalog.samples.size(), 10);
    // The comparisons below add 0 or 1 each. Six "A" and four "E" make up all ten entries, so no
    // third type can slip in.
    int audio = 0, egg = 0;
    // A set ignores repeats: each of the three formats has to occur at least once, and no other
    // may.
    QSet<QString> formats;
    for (const SampleCatalogEntry& entry : catalog.samples) {
        audio += entry.type == "A";
        egg += entry.type == "E";
        formats.insert(entry.format);
        EXPECT_TRUE(entry.audioSibling.isEmpty());
        EXPECT_TRUE(entry.minAppVersion.isEmpty());
        EXPECT_GT(entry.durationSec, 0.0);
        // What the catalogue promises is what lies on the server.
        const QByteArray bytes = read(sampleLibraryFolder() + '/' + entry.url);
        EXPECT_EQ(bytes.size(), entry.bytes) << entry.url.toStdString();
        EXPECT_EQ(sha256(bytes), entry.sha256) << entry.url.toStdString();
    }
    EXPECT_EQ(audio, 6);
    EXPECT_EQ(egg, 4);
    EXPECT_EQ(formats, QSet<QString>({ "flac", "ogg", "m4a" }));
}

// Checks the published pair with the keys SampleCatalog itself returns, not with a key passed in
// by the test. Editing the content of catalog.json without signing it again fails here.
TEST(SampleCatalogBuiltIn, PublishedSignatureVerifiesWithTheBuiltInKey)
{
    const QByteArray published = read(sampleLibraryFolder() + "/catalog.json");
    // Stops here if the file is missing or empty, which would otherwise show up as a bad
    // signature.
    ASSERT_FALSE(published.isEmpty());
    EXPECT_TRUE(SampleCatalog::verifySignature(published, read(sampleLibraryFolder() + "/catalog.json.sig"), SampleCatalog::publisherKeys()));
    EXPECT_EQ(SampleCatalog::publisherKeys().size(), 1);
    EXPECT_EQ(SampleCatalog::publisherKeys().first().size(), 422);
}

// A key that is present decides the result even when its value is useless: an empty "en" gives an
// empty text and does not fall through to "de", and the number 5 under "en" gives an empty text
// too.
TEST(SampleCatalogText, LocalizedTextFallsBackToEnglishThenTheFirstKey)
{
    // QJsonObject keeps its keys sorted, so the first key of { "fr", "de" } is "de" whatever the
    // order written here. That is why the fourth case expects "Stimme" and not "Voix".
    struct Case {
        QJsonObject texts;
        QString language;
        QString expected;
    } cases[] = {
        { {}, "en", "" },
        { { { "de", "Stimme" }, { "en", "Voice" } }, "de", "Stimme" },
        { { { "de", "Stimme" }, { "en", "Voice" } }, "pt", "Voice" },
        { { { "fr", "Voix" }, { "de", "Stimme" } }, "en", "Stimme" },
        { { { "en", "" }, { "de", "Stimme" } }, "en", "" },
        { { { "en", 5 } }, "en", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleCatalog::localizedText(c.texts, c.language), c.expected) << QJsonDocument(c.texts).toJson().toStdString();
}

// Covers both sides of the rule that a catalogue file name must stay inside the sample folder.
TEST(SampleCatalogText, PlainFileNames)
{
    // Dots are refused only when they make up the whole name as "." or "..": "...x" and "a..b" are
    // ordinary names. Spaces and letters outside ASCII are accepted too.
    const QStringList plain { "A01_baritone_intervals.flac", "with space.ogg", "...x", "Ünïcode.m4a", "a..b" };
    // Either kind of slash, a colon, wildcards, quotes, angle brackets, a pipe and control
    // characters each spoil a name on any platform. The NUL is appended as a QChar because
    // building a QString from a C string would stop at it.
    const QStringList refused { "", ".", "..", "../x.flac", "a/b.flac", "a\\b.flac", "c:x.flac", "tab\there", "a*b", "a?b",
        "a\"b", "a<b", "a>b", "a|b", QString("nul") + QChar(0) };
    for (const QString& name : plain)
        EXPECT_TRUE(SampleCatalog::isPlainFileName(name)) << name.toStdString();
    for (const QString& name : refused)
        EXPECT_FALSE(SampleCatalog::isPlainFileName(name)) << name.toStdString();
}

// One bad entry must not cost the others: four of the thirteen entries survive, in their original
// order.
TEST(SampleCatalogParse, DropsEntriesWhoseFileNamesClimbOutAndKeepsTheOthers)
{
    LogCapture log;
    QJsonObject siblingNull = sample("sibling-null", "b.flac");
    QJsonObject siblingEmpty = sample("sibling-empty", "c.flac");
    // An empty sibling url counts as having no sibling, so this entry is kept.
    siblingEmpty["audioSibling"] = QJsonObject { { "url", "" } };
    QJsonObject siblingOut = sample("sibling-out", "d.flac");
    // The entry's own file name is fine, but a sibling that points outside the folder drops the
    // whole entry, not just the sibling.
    siblingOut["audioSibling"] = QJsonObject { { "url", "../audio.wav" } };
    QJsonObject siblingIn = sample("sibling-in", "e.mp4");
    siblingIn["audioSibling"] = QJsonObject { { "url", "e.wav" } };
    // The last two entries lack an id and a file name respectively. They are dropped as well, but
    // are expected to leave no message.
    const QList<QJsonObject> entries { sample("good", "a.flac"), sample("dots", ".."), sample("climb", "../up.flac"),
        sample("slash", "sub/x.flac"), sample("backslash", "sub\\x.flac"), sample("colon", "c:x.flac"), sample("tab", "a\tb.flac"),
        siblingNull, siblingEmpty, siblingOut, siblingIn, sample("", "noid.flac"), sample("nourl", "") };

    SampleCatalog catalog;
    ASSERT_TRUE(catalog.parse(SampleTest::catalog(3, entries), "en"));
    QStringList ids;
    for (const SampleCatalogEntry& entry : catalog.samples)
        ids << entry.id;
    EXPECT_EQ(ids, QStringList({ "good", "sibling-null", "sibling-empty", "sibling-in" }));
    // "sibling-in" comes last among the survivors, so this reads its sibling.
    EXPECT_EQ(catalog.samples.last().audioSibling, "e.wav");

    const QString text = log.text();
    for (const char* id : { "dots", "climb", "slash", "backslash", "colon", "tab", "sibling-out" })
        EXPECT_TRUE(text.contains(kDropped.arg(id))) << id;
    // Entries without an id or a file name go without a word.
    EXPECT_FALSE(text.contains("nourl"));
    // This entry's id is empty, so only its file name "noid.flac" could give it away in the log.
    EXPECT_FALSE(text.contains("noid"));
}

// A field of the wrong JSON type never fails the document. It is read as if it were absent, and
// the entry stays in the list with an empty, zero or substitute value.
TEST(SampleCatalogParse, ReadsEveryFieldAndTypeMismatchesAsMissing)
{
    // The empty string among the tags is skipped, which leaves "tenor" and "scale".
    QJsonObject full = sample("full", "A01.flac", 0, QString(64, 'a'), "E", { "tenor", "", "scale" });
    // toObject() returns a copy, so the nested object is changed and then assigned back; without
    // that the edit would be lost.
    QJsonObject media = full["media"].toObject();
    // The fraction is cut off, not rounded: 423835.9 is read as 423835, where rounding would give
    // 423836.
    media["bytes"] = 423835.9;
    full["media"] = media;
    // With no "en" text the first key in sorted order serves, here "de", so the title becomes
    // "Tonleiter".
    full["title"] = QJsonObject { { "de", "Tonleiter" }, { "fr", "Gamme" } };
    full["durationSec"] = 10.432;
    full["minAppVersion"] = "6.1";
    full["format"] = "flac";
    QJsonObject wrongTypes = sample("wrong-types", "b.ogg");
    wrongTypes["type"] = 7;
    wrongTypes["tags"] = "tenor";
    wrongTypes["title"] = "not an object";
    wrongTypes["durationSec"] = "12";
    QJsonObject wrongMedia = wrongTypes["media"].toObject();
    wrongMedia["bytes"] = "100";
    wrongMedia["sha256"] = 5;
    wrongTypes["media"] = wrongMedia;
    QJsonObject emptyTitle = sample("empty-title", "c.m4a");
    // The empty "en" text wins over "de", as in localizedText(), and the empty title is then
    // replaced by the file name, "c.m4a".
    emptyTitle["title"] = QJsonObject { { "en", "" }, { "de", "Titel" } };

    SampleCatalog catalog;
    ASSERT_TRUE(catalog.parse(SampleTest::catalog(2, { full, wrongTypes, emptyTitle }), "en"));
    ASSERT_EQ(catalog.samples.size(), 3);
    const SampleCatalogEntry& a = catalog.samples[0];
    EXPECT_EQ(a.type, "E");
    EXPECT_EQ(a.tags, QStringList({ "tenor", "scale" }));
    EXPECT_EQ(a.title, "Tonleiter");
    EXPECT_EQ(a.description, "full description");
    EXPECT_EQ(a.bytes, 423835);
    EXPECT_EQ(a.sha256, QString(64, 'a'));
    EXPECT_DOUBLE_EQ(a.durationSec, 10.432);
    EXPECT_EQ(a.minAppVersion, "6.1");
    EXPECT_EQ(a.format, "flac");

    const SampleCatalogEntry& b = catalog.samples[1];
    EXPECT_EQ(b.type, "");
    EXPECT_TRUE(b.tags.isEmpty());
    // A title that is not an object also ends up as the file name, so a list always has something
    // to show for the entry.
    EXPECT_EQ(b.title, "b.ogg");
    EXPECT_EQ(b.bytes, 0);
    EXPECT_EQ(b.sha256, "");
    EXPECT_EQ(b.durationSec, 0.0);
    EXPECT_EQ(catalog.samples[2].title, "c.m4a");
}

// A missing version is accepted like version 1, and anything higher is refused. A document without
// a single accepted sample counts as not loaded.
TEST(SampleCatalogParse, VersionsAndDocumentsThatDoNotLoad)
{
    const QJsonArray one { sample("a", "a.flac") };
    // An empty logged text means that the case makes no statement about the log, not that the log
    // has to be empty.
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
        QString logged;
    } cases[] = {
        { "version missing", document({ { "revision", 4 }, { "samples", one } }), true, {} },
        { "version 1", document({ { "catalogVersion", 1 }, { "samples", one } }), true, {} },
        { "version 2", document({ { "catalogVersion", 2 }, { "samples", one } }), false,
            "SampleCatalog: catalogVersion 2 is newer than supported 1" },
        { "huge version", document({ { "catalogVersion", 1e300 }, { "samples", one } }), false, "is newer than supported 1" },
        { "not JSON", "{ \"samples\": [", false, "SampleCatalog: JSON parse error: " },
        { "array at the top", "[1, 2]", false, "SampleCatalog: JSON parse error: " },
        { "no samples", document({ { "catalogVersion", 1 } }), false, {} },
        { "all dropped", document({ { "tags", QJsonArray { QJsonObject { { "id", "t" } } } }, { "samples", QJsonArray { sample("x", "../x") } } }),
            false, kDropped.arg("x") },
    };
    // 1e300 lies far outside the range of an int and still has to be refused as newer, not wrap
    // round to a small version. Its case matches only the end of the message, so the printed
    // number is left open.
    for (const Case& c : cases) {
        LogCapture log;
        SampleCatalog catalog;
        EXPECT_EQ(catalog.parse(c.bytes, "en"), c.loads) << c.name;
        if (!c.logged.isEmpty())
            EXPECT_TRUE(log.text().contains(c.logged)) << c.name << ": " << log.text().toStdString();
    }

    // A failed parse() can leave part of its result in the object, so callers must go by the
    // return value and not by whether fields are filled.
    SampleCatalog catalog;
    EXPECT_FALSE(catalog.parse(document({ { "tags", QJsonArray { QJsonObject { { "id", "t" } }, QJsonObject { { "id", "" } } } },
                                   { "samples", QJsonArray { sample("x", "../x") } } }),
        "en"));
    // The tags were read even though the file counts as not loaded.
    ASSERT_EQ(catalog.tags.size(), 1);
    // The tag with an empty id was skipped, and the one without a label shows its id instead.
    EXPECT_EQ(catalog.tags[0].label, "t");
}

// Ids are matched with regard to case, and when an id occurs twice the earlier entry wins: "one"
// gives "1.flac", not "dup.flac".
TEST(SampleCatalogLookup, FindsByIdLabelsTagsAndFilters)
{
    SampleCatalog catalog;
    ASSERT_TRUE(catalog.parse(SampleTest::catalog(1,
                                  { sample("one", "1.flac", "x", "A", { "tenor", "scale" }), sample("two", "2.flac", "y", "E", { "tenor" }),
                                      sample("one", "dup.flac") },
                                  { "tenor" }),
        "en"));
    // findById() returns null for an unknown id, so this has to hold before the next line
    // dereferences the result.
    ASSERT_TRUE(catalog.findById("one"));
    EXPECT_EQ(catalog.findById("one")->url, "1.flac");
    EXPECT_FALSE(catalog.findById("One"));
    EXPECT_FALSE(catalog.findById(""));
    EXPECT_EQ(catalog.tagLabel("tenor"), "TENOR");
    // "scale" is used by an entry but not declared in the catalogue's tag list, so its id serves
    // as the label.
    EXPECT_EQ(catalog.tagLabel("scale"), "scale");

    const SampleCatalogEntry& entry = catalog.samples[0];
    // The two filters work differently. One matching type is enough, so { "A", "E" } passes an "A"
    // entry, but every tag asked for must be present, so { "tenor", "vibrato" } fails for lack of
    // "vibrato". An empty set does not restrict anything.
    struct Case {
        QSet<QString> types, tags;
        bool passes;
    } cases[] = {
        { {}, {}, true },
        { { "A" }, {}, true },
        { { "E", "V" }, {}, false },
        { { "A", "E" }, { "tenor", "scale" }, true },
        { {}, { "tenor", "vibrato" }, false },
        { {}, { "Tenor" }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleCatalog::matches(entry, c.types, c.tags), c.passes);
}

// Supplies a catalogue to sign and the public key that belongs to the signing key.
class SampleCatalogSignatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, and googletest then leaves out the test body, so the
        // tests can use the key without checking it again.
        if (!SigningKey::publisher().isValid())
            GTEST_SKIP() << SigningKey::publisher().failure().toStdString();
    }
    QList<QByteArray> keys() const { return { SigningKey::publisher().publicDer() }; }
    const QByteArray bytes = SampleTest::catalog(2, { sample("a", "a.flac") });
};

// Each case changes one thing about a valid combination of catalogue, signature and keys, so a
// wrong result points at a single rule.
TEST_F(SampleCatalogSignatureTest, AcceptsOnlyTheUnchangedCatalogueSignedByAPublisherKey)
{
    const SigningKey& other = SigningKey::make("rsa:2048", 1);
    // This key and the EC key below sign correctly and are passed as the accepted key themselves.
    // Their cases fail because of the kind of key, not because the signature is wrong.
    const SigningKey& shortKey = SigningKey::make("rsa:1024");
    const SigningKey& ec = SigningKey::make("ec");
    const QByteArray good = SigningKey::publisher().sign(bytes);
    QByteArray tampered = bytes;
    // Turns "a.flac" into "b.flac": same length and still valid JSON, so nothing but the signature
    // can reveal the change.
    tampered[tampered.indexOf("a.flac")] = 'b';
    QByteArray crlf = bytes;
    // Line ends are brought to LF before checking. A copy converted after signing therefore still
    // verifies, while a signature made over the CR LF bytes does not match.
    crlf.replace("\n", "\r\n");
    QByteArray badChar = good;
    badChar.insert(10, '!');
    QByteArray innerNewline = good;
    // White space is tolerated around the signature text but not within it.
    innerNewline.insert(10, '\n');

    // Keys are tried until one fits. In the last case an undecodable key and a wrong one come
    // first, and neither may end the search.
    struct Case {
        const char* name;
        QByteArray catalog, signature;
        QList<QByteArray> keys;
        bool verifies;
    } cases[] = {
        { "signed", bytes, good, keys(), true },
        { "trailing newline and spaces", bytes, "  " + good + "\r\n", keys(), true },
        { "line ends converted to CR LF after signing", crlf, good, keys(), true },
        { "signed over CR LF bytes", crlf, SigningKey::publisher().sign(crlf), keys(), false },
        { "tampered byte", tampered, good, keys(), false },
        { "other key", bytes, other.sign(bytes), keys(), false },
        { "short key", bytes, shortKey.sign(bytes), { shortKey.publicDer() }, false },
        { "not an RSA key", bytes, ec.sign(bytes), { ec.publicDer() }, false },
        { "character outside the alphabet", bytes, badChar, keys(), false },
        { "newline inside", bytes, innerNewline, keys(), false },
        { "empty", bytes, "", keys(), false },
        { "only padding", bytes, "====", keys(), false },
        { "no keys", bytes, good, {}, false },
        { "garbage key before the right one", bytes, good, { "not DER", other.publicDer(), SigningKey::publisher().publicDer() }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleCatalog::verifySignature(c.catalog, c.signature, c.keys), c.verifies) << c.name;
}

// Adds a private temporary folder for the downloaded pair, which QTemporaryDir removes again after
// each test.
class SampleCatalogFilesTest : public SampleCatalogSignatureTest {
protected:
    void SetUp() override
    {
        // Has to be called explicitly, because this override would otherwise bypass the key check.
        SampleCatalogSignatureTest::SetUp();
        // Sets only the path. The subfolder does not exist yet, so a test that installs first also
        // proves that the folder gets created.
        target = dir.filePath("Sample_Files/catalog.json");
    }
    // Writes the pair directly, past all checks of installDownloaded(), so the loader can be
    // tested on its own.
    void place(const QByteArray& catalog, const QByteArray& signature)
    {
        write(target, catalog);
        write(target + ".sig", signature);
    }
    QTemporaryDir dir;
    QString target;
};

// Having no downloaded copy is the normal state and must not leave a message in the log.
TEST_F(SampleCatalogFilesTest, BuiltInCopyWithoutADownloadedOneAndNothingLogged)
{
    LogCapture log;
    SampleCatalog catalog;
    EXPECT_TRUE(catalog.loadPreferringDownloaded(target, "en", SampleCatalog::builtInPath(), keys()));
    // Revision 1 and ten samples identify the built-in catalogue throughout these tests; a new
    // shipped catalogue changes them all.
    EXPECT_EQ(catalog.revision, 1);
    EXPECT_EQ(catalog.samples.size(), 10);
    EXPECT_FALSE(log.text().contains("SampleCatalog"));
}

TEST_F(SampleCatalogFilesTest, SignedNewerDownloadedCopyReplacesTheBuiltInOne)
{
    const QByteArray newer = SampleTest::catalog(5, { sample("new", "new.flac") }, { "fresh" });
    // The newline at the end mimics a signature stored as a text file; it must not spoil the
    // check.
    place(newer, SigningKey::publisher().sign(newer) + "\n");
    SampleCatalog catalog;
    EXPECT_TRUE(catalog.loadPreferringDownloaded(target, "en", SampleCatalog::builtInPath(), keys()));
    EXPECT_EQ(catalog.revision, 5);
    // Exactly one sample and one tag: the newer copy replaces the built-in content and is not
    // merged with it.
    ASSERT_EQ(catalog.samples.size(), 1);
    EXPECT_EQ(catalog.samples[0].id, "new");
    ASSERT_EQ(catalog.tags.size(), 1);
    EXPECT_EQ(catalog.tags[0].id, "fresh");
}

// Whatever is wrong with the downloaded copy, loading still succeeds with the built-in one.
TEST_F(SampleCatalogFilesTest, DownloadedCopiesThatAreNotUsed)
{
    // Equals the built-in revision 1, and a downloaded copy has to be strictly higher to be taken.
    const QByteArray same = SampleTest::catalog(1, { sample("same", "same.flac") });
    const QByteArray newer = SampleTest::catalog(9, { sample("new", "new.flac") });
    // Signed correctly in its case, so it passes the signature check and fails only when it is
    // parsed.
    const QByteArray broken = "{ \"revision\": 9, ";
    struct Case {
        const char* name;
        QByteArray catalog, signature;
        QString logged;
    } cases[] = {
        { "same revision", same, SigningKey::publisher().sign(same), {} },
        { "unsigned", newer, {}, "is not signed by the publisher; the built-in catalog is used" },
        { "signed by another key", newer, SigningKey::make("rsa:2048", 1).sign(newer), "is not signed by the publisher" },
        { "signed but broken", broken, SigningKey::publisher().sign(broken), "JSON parse error" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        write(target, c.catalog);
        // The cases share one target. Without this, the unsigned case would find the signature
        // left by the case before it and test a wrong signature instead of a missing one.
        QFile::remove(target + ".sig");
        if (!c.signature.isEmpty())
            write(target + ".sig", c.signature);
        SampleCatalog catalog;
        EXPECT_TRUE(catalog.loadPreferringDownloaded(target, "en", SampleCatalog::builtInPath(), keys())) << c.name;
        // Revision and sample count together show that nothing of the refused copy is left in the
        // object.
        EXPECT_EQ(catalog.revision, 1) << c.name;
        EXPECT_EQ(catalog.samples.size(), 10) << c.name;
        if (!c.logged.isEmpty())
            EXPECT_TRUE(log.text().contains(c.logged)) << c.name;
    }
}

TEST_F(SampleCatalogFilesTest, SignedCopyServesWhenTheBuiltInOneCannotBeRead)
{
    LogCapture log;
    // Revision 0 would lose against the built-in 1, but here there is no built-in catalogue to
    // compare with.
    const QByteArray older = SampleTest::catalog(0, { sample("old", "old.flac") });
    place(older, SigningKey::publisher().sign(older));
    SampleCatalog catalog;
    EXPECT_TRUE(catalog.loadPreferringDownloaded(target, "en", dir.filePath("missing.json"), keys()));
    EXPECT_EQ(catalog.samples[0].id, "old");
    EXPECT_TRUE(log.text().contains("SampleCatalog: cannot open catalog " + dir.filePath("missing.json")));
}

// On success the return value is the installed revision, 7 here, which is higher than the current
// 1.
TEST_F(SampleCatalogFilesTest, InstallWritesTheSignedNewerPairIntoANewFolder)
{
    const QByteArray newer = SampleTest::catalog(7, { sample("new", "new.flac") });
    const QByteArray signature = SigningKey::publisher().sign(newer) + "\n";
    EXPECT_EQ(SampleCatalog::installDownloaded(newer, signature, target, 1, keys()), 7);
    // Both files must hold the received bytes unchanged, including the signature's final newline.
    EXPECT_EQ(read(target), newer);
    EXPECT_EQ(read(target + ".sig"), signature);

    // Closes the circle: what was installed must also pass the checks made on loading.
    SampleCatalog catalog;
    EXPECT_TRUE(catalog.loadPreferringDownloaded(target, "en", SampleCatalog::builtInPath(), keys()));
    EXPECT_EQ(catalog.revision, 7);
}

// Each refusal returns -1 and happens before anything reaches the disk.
TEST_F(SampleCatalogFilesTest, InstallRefusesWhatItMustNotStore)
{
    const QByteArray newer = SampleTest::catalog(7, { sample("new", "new.flac") });
    // Newer and correctly signed, but its only entry is dropped, so installing it would leave a
    // catalogue without samples.
    const QByteArray noSamples = SampleTest::catalog(8, { sample("bad", "../new.flac") });
    struct Case {
        const char* name;
        QByteArray catalog, signature;
        // The revision already in use. The new catalogue has revision 7, so 7 is refused as equal
        // and 9 as older.
        int current;
        QString logged;
    } cases[] = {
        { "unsigned", newer, "", 1, "SampleCatalog: the downloaded catalog is not signed by the publisher; it is not used" },
        { "wrong key", newer, SigningKey::make("rsa:2048", 1).sign(newer), 1, "is not signed by the publisher; it is not used" },
        { "same revision", newer, SigningKey::publisher().sign(newer), 7, {} },
        { "older revision", newer, SigningKey::publisher().sign(newer), 9, {} },
        { "no accepted sample", noSamples, SigningKey::publisher().sign(noSamples), 1, kDropped.arg("bad") },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(SampleCatalog::installDownloaded(c.catalog, c.signature, target, c.current, keys()), -1) << c.name;
        EXPECT_FALSE(QFile::exists(target)) << c.name;
        EXPECT_FALSE(QFile::exists(target + ".sig")) << c.name;
        if (!c.logged.isEmpty())
            EXPECT_TRUE(log.text().contains(c.logged)) << c.name;
    }
}

// A disk that fills while the newer pair is written (here a file-size limit) keeps the earlier
// pair whole and leaves nothing beside it.
TEST_F(SampleCatalogFilesTest, InstallThatFallsShortKeepsTheEarlierPair)
{
    const QByteArray older = SampleTest::catalog(3, { sample("old", "old.flac") });
    const QByteArray olderSignature = SigningKey::publisher().sign(older);
    place(older, olderSignature);
    QByteArray newer = SampleTest::catalog(7, { sample("new", "new.flac") });
    // The blanks keep the JSON valid and are added before signing, so the catalogue passes every
    // check and only its size, over 100000 bytes against a limit of 65536, makes the writing fail.
    newer.append(QByteArray(100000, ' '));
    LogCapture log;
    {
        // The inner block confines the limit to the install call, so it is gone before the results
        // are looked at.
        TestSupport::FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(
            SampleCatalog::installDownloaded(newer, SigningKey::publisher().sign(newer), target, 3, keys()),
            -1);
    }
    EXPECT_TRUE(log.text().contains("SampleCatalog: cannot write " + target + " (File too large)"))
        << log.text().toStdString();
    EXPECT_EQ(read(target), older);
    EXPECT_EQ(read(target + ".sig"), olderSignature);
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        (QStringList { "catalog.json", "catalog.json.sig" }));
}

TEST_F(SampleCatalogFilesTest, InstallReportsAFileThatCannotBeWritten)
{
    LogCapture log;
    // The sample folder's place is taken by a file, so nothing can be written inside it.
    write(dir.filePath("Sample_Files"), "a file");
    const QByteArray newer = SampleTest::catalog(7, { sample("new", "new.flac") });
    EXPECT_EQ(SampleCatalog::installDownloaded(newer, SigningKey::publisher().sign(newer), target, 1, keys()), -1);
    // The signature file is the one named here, whereas the size limit test expects the
    // catalogue's own path in the message.
    EXPECT_TRUE(log.text().contains("SampleCatalog: cannot write " + target + ".sig"));
}

} // namespace
