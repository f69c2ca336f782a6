// Media of export profiles found among open documents, on disk and in the sample library.
#include "Dialogs/Export/ProfileApply/ShotMediaLookup.h"

#include "Dialogs/Export/ProfileApply/ShotMediaHost.h"
#include "Session/Projects/MediaReference.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Scripted host for the look-ups. Tests fill views, catalogue and the two results directly, and
// read back from downloads and opened which calls were made and in what order.
class MediaHostDouble : public ShotMediaHost {
public:
    std::vector<OpenView> openViews() const override { return views; }
    std::optional<QString> sampleLocalPath(const QString& sample) const override
    {
        // A sample outside the catalogue gives nullopt, not an empty path, so an unknown sample
        // can be told from a known one that has no file yet.
        auto it = catalogue.find(sample);
        if (it == catalogue.end())
            return std::nullopt;
        return it->second;
    }
    QString ensureSampleDownloaded(const QString& sample, QString& fileName) override
    {
        // The name is filled in even when the result is empty, so a failed download can still be
        // reported as "known.wav" and not just "known".
        fileName = sample + ".wav";
        downloads << sample;
        return downloadResult;
    }
    bool openFile(const QString& path) override
    {
        // Recorded before the success check, so failed attempts show up in opened too.
        opened << path;
        if (!openSucceeds)
            return false;
        // A successful open adds a view, so later look-ups see the document as open. The id is the
        // count plus one: with one view present, the new one gets 2. Preset views should therefore
        // be numbered from 1 without gaps.
        views.push_back({ int(views.size()) + 1, path.toStdString() });
        return true;
    }

    std::vector<OpenView> views;
    std::map<QString, QString> catalogue;
    // Empty until a test sets it, which stands for a download that brings no file.
    QString downloadResult;
    bool openSucceeds = true;
    QStringList downloads;
    QStringList opened;
};

// Nothing is read from disk: the path may not exist and the size is only what the caller claims,
// so tests can make the two disagree with the real file.
MediaReference fileMedia(const std::string& path, int64_t size, const std::string& relative = {})
{
    MediaReference media;
    media.kind = MediaReference::File;
    media.path = path;
    media.size = size;
    media.relativePath = relative;
    return media;
}

class ShotMediaLookupTest : public ::testing::Test {
protected:
    // The default contents are five bytes long, matching the size of 5 that the tests pass for
    // media with such files.
    std::string file(const std::string& relative, const std::string& contents = "12345")
    {
        TestSupport::writeFile(temp.file(relative), contents);
        return temp.file(relative).string();
    }
    TestSupport::TempDir temp;
    MediaHostDouble host;
};

TEST_F(ShotMediaLookupTest, RelativePathFindsMediaMovedWithTheProfile)
{
    // Both files share name and size, so only the returned path shows which candidate was chosen.
    const std::string moved = file("moved/take.wav");
    const std::string original = file("shots/take.wav");
    const std::string movedFolder = temp.file("moved").string();
    struct Case {
        const char* name;
        MediaReference media;
        std::string folder;
        std::string expected;
    };
    // In the first case "take.wav" is joined to the moved folder and found there, although the
    // absolute path does not exist. In the third "gone.wav" is not in that folder, and in the last
    // there is no folder to join it to, so the absolute path is used.
    const Case cases[] = {
        { "moved: the relative candidate", fileMedia("/nowhere/take.wav", 5, "take.wav"), movedFolder, moved },
        { "both the same file: the absolute path", fileMedia(moved, 5, "take.wav"), movedFolder, moved },
        { "relative candidate missing: the absolute path", fileMedia(original, 5, "gone.wav"), movedFolder,
            original },
        { "no folder: the absolute path", fileMedia(original, 5, "take.wav"), "", original },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShotMediaLookup::resolveMediaPath(c.media, c.folder, host), c.expected) << c.name;
}

TEST_F(ShotMediaLookupTest, SamplesResolveThroughTheCatalogue)
{
    // This library file is not created by the test, yet its path is expected back: resolving takes
    // the catalogue's word for it.
    host.catalogue["vowel-a"] = "/library/vowel-a.wav";
    MediaReference media = fileMedia("/nowhere/vowel-a.wav", 5);
    media.sample = "vowel-a";
    EXPECT_EQ(ShotMediaLookup::resolveMediaPath(media, "", host), "/library/vowel-a.wav");
    // The sample name stays set, so this shows the order: the media's own path is tried before the
    // catalogue.
    media.path = file("here.wav");
    EXPECT_EQ(ShotMediaLookup::resolveMediaPath(media, "", host), media.path) << "an existing file wins";
}

TEST_F(ShotMediaLookupTest, ADocumentShowsAMediaByPathOrByNameAndSize)
{
    // The contents give the files 5 and 7 bytes, the sizes the table below plays against each
    // other.
    const std::string same = file("a/take.wav", "12345");
    const std::string other = file("b/take.wav", "1234567");
    struct Case {
        const char* name;
        std::string document;
        uint32_t kind;
        int64_t size;
        std::string resolved;
        bool shows;
    };
    // A matching resolved path settles it even with a wrong size, 99 against 5 bytes. Without a
    // resolved path the name and size decide: b/take.wav has 7 bytes, so 7 matches and 5 does not.
    // A project skips the size check, and a session is refused even when the path is the same.
    const Case cases[] = {
        { "same file", same, MediaReference::File, 99, same, true },
        { "same name and size elsewhere", other, MediaReference::File, 7, "", true },
        { "same name, another size", other, MediaReference::File, 5, "", false },
        { "a project by its name alone", other, MediaReference::Project, 5, "", true },
        { "a session is never shown", same, MediaReference::Session, 5, same, false },
        { "a document without a file", "", MediaReference::File, 5, same, false },
    };
    for (const Case& c : cases) {
        // The upper-case name differs from the documents' take.wav, so the matches by name also
        // prove that case is ignored.
        MediaReference media = fileMedia("/shot/TAKE.wav", c.size);
        media.kind = c.kind;
        EXPECT_EQ(ShotMediaLookup::documentShowsMedia(c.document, media, c.resolved), c.shows) << c.name;
    }
    EXPECT_EQ(ShotMediaLookup::fileNameOfPath("C:\\shots\\take.wav"), "take.wav");
    EXPECT_EQ(ShotMediaLookup::fileNameOfPath("take.wav"), "take.wav");
}

TEST_F(ShotMediaLookupTest, ViewsShowingListsEveryWindowOfTheDocument)
{
    const std::string take = file("take.wav");
    host.views = { { 1, take }, { 2, file("other.wav") }, { 3, take } };
    EXPECT_EQ(ShotMediaLookup::viewsShowing(fileMedia(take, 5), take, host), std::vector<int>({ 1, 3 }));
    // The file exists on disk but no view shows it, so existing is not enough to count as open.
    std::vector<MediaReference> shot { fileMedia(file("closed.wav"), 5) };
    EXPECT_FALSE(ShotMediaLookup::isShotMediaOpen(shot, {}, host));
    // The closed media stays in the list: one open media is enough for a true answer.
    shot.push_back(fileMedia(take, 5));
    EXPECT_TRUE(ShotMediaLookup::isShotMediaOpen(shot, {}, host));
}

TEST_F(ShotMediaLookupTest, OpeningReportsEachMediaThatCannotBeHad)
{
    const std::string present = file("present.wav");
    const std::string open = file("open.wav");
    host.views = { { 1, open } };
    // Only the catalogue knows this path so far. The file is created further down, so the first
    // pass has to ask for a download.
    host.catalogue["known"] = QString::fromStdString(temp.file("library/known.wav").string());
    MediaReference session;
    session.kind = MediaReference::Session;
    // With an empty path, the sample name is the only lead to a file.
    MediaReference unknownSample = fileMedia("", 0);
    unknownSample.sample = "unknown";
    MediaReference knownSample = fileMedia("", 0);
    knownSample.sample = "known";
    MediaReference missing = fileMedia("/nowhere/lost.wav", 5);
    missing.displayName = "Lost take";
    const std::vector<MediaReference> shot { fileMedia(open, 5), session, unknownSample, knownSample, missing,
        fileMedia(present, 5) };

    QStringList failures;
    QStringList missingTexts;
    // With false, the whole shot is handled. The first media is already open in view 1, the
    // session is passed over, three media end in a text each, in the order of the shot, and only
    // present.wav is opened.
    ShotMediaLookup::openShotMedia(shot, {}, false, host, failures, missingTexts);
    EXPECT_EQ(host.opened, QStringList({ QString::fromStdString(present) })) << "open and session media are left";
    EXPECT_EQ(missingTexts,
        QStringList({ "the sample unknown is not in the library's catalog", "the sample known.wav was not downloaded",
            "the media was not found: Lost take" }));
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(host.downloads, QStringList({ "known" })) << "an unknown sample is not downloaded";

    host.opened.clear();
    host.openSucceeds = false;
    // The file is now created at the very path the catalogue gives, so the known sample gets as
    // far as being opened, and openSucceeds makes that fail.
    host.downloadResult = QString::fromStdString(file("library/known.wav"));
    missingTexts.clear();
    // With true, media without a sample are skipped, so the lost take is not reported again. A
    // file that was found but would not open goes to failures, not to missingTexts.
    ShotMediaLookup::openShotMedia(shot, {}, true, host, failures, missingTexts);
    EXPECT_EQ(host.opened, QStringList({ host.downloadResult })) << "samples only";
    EXPECT_EQ(failures, QStringList({ "the media could not be opened: " + host.downloadResult }));
    EXPECT_EQ(missingTexts, QStringList({ "the sample unknown is not in the library's catalog" }));
}

} // namespace
