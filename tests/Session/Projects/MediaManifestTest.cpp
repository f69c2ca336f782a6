/*
 * Checks how a project records its media: a file's size and time on disk, its path relative to the
 * project folder, the list of media files, and the reference that tells whether a document can be
 * opened again. The record tests go through XML text, with one helper turning a record into text
 * and the other turning text into a document whose root fills a record, so damaged input can be
 * given as a literal. The path tests use real files in a temporary folder, because sizes, times
 * and volumes come from the file system. The last test takes one session window from empty to
 * opened to modified.
 */
#include "SessionFixture.h"

#include "Core/Xml/XmlElement.h"
#include "Session/Projects/MediaFileInfo.h"
#include "Session/Projects/MediaManifest.h"
#include "Session/Projects/MediaReference.h"

#include <sndfile.h>

#include <QFileInfo>

#include <filesystem>
#include <fstream>

namespace {

XmlDocument parsed(const std::string& text)
{
    return XmlDocument::parse(text.data(), text.size());
}

// The root element takes the record's own name and only that element is returned, so two records
// can be compared as plain strings.
std::string written(const LoadableFromXML& record)
{
    XmlDocument document(record.elementName());
    XmlElement root = document.root();
    record.writeToElement(root);
    return root.toText();
}

} // namespace

TEST(MediaFileInfo, RecordsSizeAndTimeOfFilesThatExist)
{
    TestSupport::TempDir temp;
    const auto file = temp.file("a.wav");
    // The temporary stream closes at the end of the statement, so all five bytes are on disk
    // before the file is measured.
    std::ofstream(file) << "12345";
    const MediaFileInfo info(file.string());
    EXPECT_EQ(info.size, 5);
    EXPECT_EQ(info.modified, QFileInfo(QString::fromStdString(file.string())).lastModified().toMSecsSinceEpoch());
    const MediaFileInfo missing(temp.file("gone.wav").string());
    EXPECT_EQ(missing.path, temp.file("gone.wav").string());
    EXPECT_EQ(missing.size, 0);
    EXPECT_EQ(missing.modified, 0);
}

TEST(MediaFileInfo, RelativePathsStayOnTheVolumeAndResolveToTheFileThatIsThere)
{
    TestSupport::TempDir temp;
    std::filesystem::create_directories(temp.file("project"));
    std::filesystem::create_directories(temp.file("media"));
    std::ofstream(temp.file("media/x.mp4")) << "video";
    const std::string project = temp.file("project").string();
    // The project folder and the media folder are siblings, so the path goes one level up and down
    // again.
    EXPECT_EQ(relativeMediaPath(temp.file("media/x.mp4").string(), project), "../media/x.mp4");
    EXPECT_EQ(relativeMediaPath("", project), "");
    EXPECT_EQ(relativeMediaPath(temp.file("media/x.mp4").string(), ""), "");
    // /proc is a volume of its own.
    EXPECT_EQ(relativeMediaPath("/proc/self/status", project), "");
    // The file and its folders do not exist yet, but its volume must still be that of the
    // temporary folder above them.
    EXPECT_EQ(volumeRootOf(QString::fromStdString(temp.file("not/yet/there.wav").string())),
        volumeRootOf(QString::fromStdString(temp.path().string())));
    EXPECT_TRUE(volumeRootOf(QString()).isEmpty());

    // The folders moved together: the relative candidate is found instead of the old absolute path.
    std::ofstream(temp.file("old.mp4")) << "old";
    // Both files exist here, and the relative candidate must win over the old absolute path. The
    // comparison is by file and not by text, as the result may still contain "..".
    EXPECT_TRUE(std::filesystem::equivalent(
        resolveMediaPath(temp.file("old.mp4").string(), project, "../media/x.mp4"), temp.file("media/x.mp4")));
    EXPECT_EQ(resolveMediaPath(temp.file("media/x.mp4").string(), project, "../media/x.mp4"),
        temp.file("media/x.mp4").string());
    // Neither path leads to a file here, and below there is no project folder to resolve against:
    // the stored absolute path comes back unchanged.
    EXPECT_EQ(resolveMediaPath("/old/place/y.mp4", project, "../media/y.mp4"), "/old/place/y.mp4");
    EXPECT_EQ(resolveMediaPath("/old/place/y.mp4", "", "x.mp4"), "/old/place/y.mp4");
}

TEST(MediaManifest, ReadsBackWhatItWritesAndSkipsSourcesOfEmbeddedFiles)
{
    TestSupport::TempDir temp;
    std::ofstream(temp.file("outside.wav")) << "RIFF";
    MediaManifest manifest;
    manifest.loadedFile = 1;
    manifest.recordedFile = 1;
    manifest.recordedSize = 48000;
    manifest.samplingRate = 44100;
    manifest.entries.push_back({ 1, 1, "audio/take1.wav", false, false, {}, 0, 0 });
    manifest.entries.push_back(MediaManifest::FileEntry::makeReference(
        -1, 1, MediaFileInfo(temp.file("outside.wav").string()), temp.file("project").string()));
    const std::string text = written(manifest);

    MediaManifest back;
    // A rate that differs from the written 44100 shows that reading replaces what the record held
    // before.
    back.samplingRate = 96000;
    XmlDocument document = parsed(text);
    back.readFromElement(document.root());
    // Comparing the whole text covers every attribute written, including those not checked one by
    // one below.
    EXPECT_EQ(written(back), text);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].path, "../outside.wav");
    EXPECT_EQ(back.entries[1].srcSize, 4);
    EXPECT_TRUE(back.entries[1].readOnly);

    // Read into the record that still holds two entries: a count of two afterwards means the old
    // ones were dropped and the unknown element was skipped. The first file is not a reference, so
    // its source path is ignored, and "yes" does not count as true.
    XmlDocument damaged = parsed("<Media loadedFile=\"2\"><File fileNumber=\"3\" reference=\"0\" srcPath=\"/x\"/>"
                                 "<Other/><File reference=\"yes\"/></Media>");
    back.readFromElement(damaged.root());
    EXPECT_EQ(back.samplingRate, 0) << "a missing rate reads as 0";
    EXPECT_EQ(back.loadedFile, 2);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].fileNumber, 3);
    EXPECT_TRUE(back.entries[0].srcPath.empty());
    EXPECT_FALSE(back.entries[1].reference);
}

TEST(MediaReference, ReadsKindAndReproducibilityFromWhatIsThere)
{
    struct Case {
        const char* xml;
        uint32_t kind;
        bool reproducible;
    };
    // Without a usable kind, a sample name makes the reference a file and its absence makes it a
    // session; the unknown "tape" falls back this way too. Without a reproducible attribute, the
    // file cases read as true and the session case as false.
    const Case cases[] = {
        { "<Media sample=\"choir\"/>", MediaReference::File, true },
        { "<Media/>", MediaReference::Session, false },
        { "<Media kind=\"project\" reproducible=\"no\"/>", MediaReference::Project, false },
        { "<Media kind=\"tape\" sample=\"s\"/>", MediaReference::File, true },
    };
    for (const Case& c : cases) {
        MediaReference reference;
        // None of the cases carries a display name, so this one must survive the read.
        reference.displayName = QStringLiteral("kept");
        XmlDocument document = parsed(c.xml);
        reference.readFromElement(document.root());
        EXPECT_EQ(reference.kind, c.kind) << c.xml;
        EXPECT_EQ(reference.reproducible, c.reproducible) << c.xml;
        EXPECT_EQ(reference.displayName, QStringLiteral("kept"));
    }
    MediaReference session;
    // A default reference leaves its id, path and size out of the text instead of writing them
    // empty or as zero.
    const std::string text = written(session);
    EXPECT_EQ(text.find("id="), std::string::npos);
    EXPECT_EQ(text.find("path="), std::string::npos);
    EXPECT_EQ(text.find("size="), std::string::npos);
}

TEST_F(SessionTest, MediaReferenceTellsWhetherTheDocumentCanBeOpenedAgain)
{
    writeTone(temp.file("voice.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    std::filesystem::create_directories(temp.file("profile"));
    SessionHandle window(engine, environment, nullptr);
    // The same object is filled three times, so each call must overwrite the kind, flag and reason
    // left by the one before.
    MediaReference reference;
    reference.fromSession(window, temp.file("profile").string());
    EXPECT_EQ(reference.kind, MediaReference::Session);
    EXPECT_FALSE(reference.reproducible);

    ASSERT_TRUE(window.openFile(temp.file("voice.wav").string(), nullptr));
    reference.fromSession(window, temp.file("profile").string());
    EXPECT_EQ(reference.kind, MediaReference::File);
    EXPECT_TRUE(reference.reproducible);
    EXPECT_EQ(reference.relativePath, "../voice.wav");
    EXPECT_EQ(reference.displayName, QStringLiteral("voice.wav"));
    EXPECT_GT(reference.size, 0);

    // Only the flag is set and no audio changes, yet that is enough to make the reference not
    // reproducible.
    window.setModified();
    reference.fromSession(window, temp.file("profile").string());
    EXPECT_FALSE(reference.reproducible);
    EXPECT_EQ(reference.reason, QStringLiteral("unsaved changes; save the file or the project first"));
}
