/*
 * These tests save documents as project folders and judge the result from three sides: the files
 * on disk, project.xml parsed on its own, and a further document that opens the folder. The
 * fixture opens a short tone from a WAV file in one window, and each test does its own saving, so
 * a test starts with no project. Several tests then copy, move or damage a saved folder before
 * opening it. The last one makes a save fail and checks that the earlier project survives it.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/IOException.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Projects/MediaManifest.h"
#include "Session/Projects/ProjectFile.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using TestSupport::SampleFormat;

// The fixture's tone lasts two seconds: 16000 frames at 8000 Hz. The rate is far from the 48000 Hz
// used further down, so the two cannot be mistaken for each other.
constexpr int kRate = 8000;
constexpr int32_t kFrames = 16000;

// Returns the length in frames as libsndfile reads it, or -1 when the file is missing or
// unreadable. A comparison with an expected length therefore fails on such a file without a
// separate check.
int64_t framesOf(const std::filesystem::path& path)
{
    // libsndfile wants the format field zero when it opens a file for reading, hence the braces.
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return -1;
    sf_close(file);
    return info.frames;
}

// project.xml read back on its own.
struct SavedProject {
    // Loading happens in the constructor, with the result kept in loaded. Tests assert loaded
    // before they look at the manifests.
    explicit SavedProject(const std::filesystem::path& folder)
        : file(audio, sliders, nullptr)
    {
        // The pointer has to be in place before the load below, since the load is the only step
        // that could use it.
        file.referenceData = &reference;
        loaded = file.loadFromFile((folder / "project.xml").string());
    }
    // Members are built in this order and destroyed in reverse, so the edit lists and sliders
    // exist before file is built from them and are still there when it goes.
    DataManager audio { nullptr };
    DataManager reference { nullptr };
    SliderPartDouble sliders;
    ProjectFile file;
    bool loaded = false;
};

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Changes the first match only. A failed ASSERT ends this function, not the test that called it:
// the failure is recorded, but the caller goes on with the unchanged file.
void replaceOnce(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::string text = readText(file);
    const size_t at = text.find(from);
    // This check comes before the file is truncated, so text that is not found leaves the file
    // whole.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the new text is in the file
    // before the caller opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Sliders whose part of project.xml cannot be written while failing is set, as when the disk is full.
struct FailingSliders : SliderPartDouble {
    // Keeps a reference to the caller's flag, not a copy, so a test can switch the failure on and
    // off after the document has its sliders. The flag must outlive this object.
    explicit FailingSliders(const bool& fail)
        : failing(fail)
    {
    }
    // Throws before anything goes into the element. With the flag off it writes just what the base
    // class writes.
    void writeToElement(XmlElement& element) const override
    {
        if (failing)
            throw IOException("ERROR: Could not write project.xml");
        SliderPartDouble::writeToElement(element);
    }
    const bool& failing;
};

class ProjectFolderTest : public SessionTest {
protected:
    // EXPECT is used here because the ASSERT macros return from the function, which does not
    // compile in a constructor.
    ProjectFolderTest()
    {
        source = temp.file("voice.wav");
        TestSupport::writeWav(source, TestSupport::sine(440.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(source.string(), nullptr));
        folder = temp.file("song.tqproj");
    }
    // Refers to the fixture's own window. Tests that make further windows must ask those for their
    // documents.
    FileSessionImplementation& doc() { return window->document(); }

    // A further document window that opens the project.
    std::unique_ptr<SessionHandle> reopen(const std::filesystem::path& at)
    {
        // The window is returned even when the open fails. The failure is recorded, and the
        // caller's later checks then run on a document that never opened.
        auto other = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(other->openProject(at.string(), nullptr));
        return other;
    }

    std::filesystem::path source;
    std::filesystem::path folder;
    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST_F(ProjectFolderTest, AWavDocumentEmbedsItsAudioAndOpensAgain)
{
    // A trailing separator is no part of the folder's name.
    ASSERT_TRUE(window->saveProject(folder.string() + "/", nullptr, false));
    EXPECT_TRUE(SessionHandle::isProjectFolder(folder.string()));
    EXPECT_EQ(framesOf(folder / "media/audio.wav"), kFrames);
    EXPECT_TRUE(doc().isProject());
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(doc().documentPath(), folder.string());
    EXPECT_TRUE(doc().sourceFile().path.empty()) << "a WAV source is no reference";

    SavedProject saved(folder);
    ASSERT_TRUE(saved.loaded);
    ASSERT_EQ(saved.file.media.entries.size(), 1u);
    EXPECT_EQ(saved.file.media.entries[0].path, "media/audio.wav");
    EXPECT_FALSE(saved.file.media.entries[0].reference);
    // The recorded size counts frames, not bytes or seconds.
    EXPECT_EQ(saved.file.media.recordedSize, kFrames);
    EXPECT_EQ(saved.file.media.samplingRate, kRate);
    EXPECT_TRUE(saved.file.placementsSaved);
    // The track fields are bit masks, not counts: 1 stands for the first track alone, while a
    // document with two tracks shows 3.
    EXPECT_EQ(saved.file.visibleTracks, 1u);
    EXPECT_EQ(saved.file.activeTracks, 1u);

    // The first window still has the project open, so this also shows that a second one can read
    // the folder meanwhile.
    const std::unique_ptr<SessionHandle> other = reopen(folder);
    EXPECT_TRUE(other->document().isProject());
    EXPECT_EQ(other->document().primaryStore().getEndFrame(), kFrames);
    EXPECT_EQ(int(other->document().primaryStore().getSampleRate()), kRate);
    EXPECT_EQ(other->document().trackCount(), 1);
    EXPECT_FALSE(other->document().isModified());
}

TEST_F(ProjectFolderTest, AnEmptyDocumentSavesAManifestWithoutEntries)
{
    auto empty = std::make_unique<SessionHandle>(engine, environment, nullptr);
    empty->createNewFile();
    ASSERT_TRUE(empty->saveProject(folder.string(), nullptr, false));
    // With no frames there is no audio file to embed, and the manifest below must not name one.
    EXPECT_FALSE(std::filesystem::exists(folder / "media/audio.wav"));
    SavedProject saved(folder);
    ASSERT_TRUE(saved.loaded);
    EXPECT_TRUE(saved.file.media.entries.empty());
    EXPECT_EQ(saved.file.media.loadedFile, 0);
    EXPECT_EQ(saved.file.media.recordedSize, 0);
}

// A document that holds no frames keeps its rate: its project says it, and the reopened document
// inserts and saves at it. A project that names no rate opens at the rate of a new document.
TEST_F(ProjectFolderTest, ADocumentWithoutFramesKeepsItsRateThroughItsProject)
{
    auto fresh = std::make_unique<SessionHandle>(engine, environment, nullptr);
    fresh->createNewFile();
    // The rate of a new document is asked for, not assumed, so the cases below follow whatever the
    // fixture's settings give.
    const int newRate = int(fresh->fileManager().getSampleRate());
    // Were the two rates equal, a kept rate and a fallen-back one would look the same.
    ASSERT_NE(newRate, 48000);
    const std::filesystem::path wav48 = temp.file("voice48.wav");
    TestSupport::writeWav(wav48, TestSupport::sine(440.0, 48000, 48000, 0.5), 1, 48000, SampleFormat::Pcm16);

    struct Case {
        const char* name;
        std::function<std::unique_ptr<SessionHandle>()> make;
        const char* writtenRate; // replaces the rate the save wrote, when given
        // The rate expected after reopening, which is not always the one in project.xml: the last
        // case has 0 there and opens at newRate.
        int rate;
    };
    const Case cases[] = {
        { "emptied 48 kHz document",
            [&] {
                auto emptied = std::make_unique<SessionHandle>(engine, environment, nullptr);
                EXPECT_TRUE(emptied->openFile(wav48.string(), nullptr));
                // Clearing removes the frames while the 48 kHz rate is expected to stay.
                emptied->clearAll();
                return emptied;
            },
            nullptr, 48000 },
        { "new document",
            [&] {
                auto empty = std::make_unique<SessionHandle>(engine, environment, nullptr);
                empty->createNewFile();
                return empty;
            },
            nullptr, newRate },
        { "project that names no rate",
            [&] {
                // This case has to start from a 48 kHz document, because replaceOnce looks for
                // that very rate in the saved text.
                auto emptied = std::make_unique<SessionHandle>(engine, environment, nullptr);
                EXPECT_TRUE(emptied->openFile(wav48.string(), nullptr));
                emptied->clearAll();
                return emptied;
            },
            "0", newRate },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<SessionHandle> document = c.make();
        ASSERT_EQ(document->fileManager().getEndFrame(), 0);
        const std::filesystem::path project = temp.file(std::string(c.name) + ".tqproj");
        ASSERT_TRUE(document->saveProject(project.string(), nullptr, false));
        // The edit goes between the save and both reads, so SavedProject and the reopened window
        // see the same changed file.
        if (c.writtenRate)
            replaceOnce(project / "project.xml", "samplingRate=\"48000\"",
                std::string("samplingRate=\"") + c.writtenRate + "\"");
        SavedProject saved(project);
        ASSERT_TRUE(saved.loaded);
        EXPECT_TRUE(saved.file.media.entries.empty());
        // The loaded manifest keeps the 0 as written; the fallback to a new document's rate shows
        // only in the reopened document.
        EXPECT_EQ(saved.file.media.samplingRate, c.writtenRate ? 0 : c.rate);

        const std::unique_ptr<SessionHandle> other = reopen(project);
        EXPECT_FALSE(other->document().isModified());
        // A project without a rate is not treated as damaged: it opens with no warning.
        EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join("\n").toStdString();
        EXPECT_EQ(other->fileManager().getEndFrame(), 0);
        EXPECT_EQ(int(other->fileManager().getSampleRate()), c.rate);
        other->insertSilence(2.345);
        // At 48000 Hz, 2.345 seconds make 112560 frames. A wrong rate would change this length
        // even if the reported rate were right. Rounding absorbs the small error of the
        // floating-point product.
        EXPECT_EQ(other->fileManager().getEndFrame(), std::lround(2.345 * c.rate));
        const std::filesystem::path wavPath = temp.file(std::string(c.name) + ".wav");
        ASSERT_TRUE(other->saveFileAs(wavPath.string(), nullptr, nullptr, FrameRange()));
        const TestSupport::WavContents written = TestSupport::readSound(wavPath);
        EXPECT_EQ(written.sampleRate, c.rate);
        EXPECT_EQ(written.samples.size(), size_t(std::lround(2.345 * c.rate)));
    }
}

TEST_F(ProjectFolderTest, AnMp3DocumentKeepsItsFileAsAReference)
{
    const std::filesystem::path mp3 = temp.file("voice.mp3");
    // The MP3 is made from the fixture's tone, then opened in a window of its own so that the
    // document's source is the MP3.
    ASSERT_TRUE(window->saveFileAs(mp3.string(), nullptr, nullptr, FrameRange()));
    auto fromMp3 = std::make_unique<SessionHandle>(engine, environment, nullptr);
    ASSERT_TRUE(fromMp3->openFile(mp3.string(), nullptr));
    ASSERT_TRUE(fromMp3->saveProject(folder.string(), nullptr, false));
    SavedProject saved(folder);
    ASSERT_TRUE(saved.loaded);
    // Two entries are expected, with the source second. It is marked as a reference and carries -1
    // as its file number.
    ASSERT_EQ(saved.file.media.entries.size(), 2u);
    const MediaManifest::FileEntry& reference = saved.file.media.entries[1];
    EXPECT_TRUE(reference.reference);
    EXPECT_EQ(reference.fileNumber, -1);
    EXPECT_EQ(std::filesystem::path(reference.srcPath).filename(), "voice.mp3");

    // The source stays the document's across a second save, and comes back with the project.
    ASSERT_TRUE(fromMp3->saveProject(folder.string(), nullptr, false));
    EXPECT_EQ(std::filesystem::path(fromMp3->document().sourceFile().path).filename(), "voice.mp3");
    // The temporary window lives until the whole expression has been evaluated, so its path can be
    // read here.
    EXPECT_EQ(std::filesystem::path(reopen(folder)->document().sourceFile().path).filename(), "voice.mp3");
}

TEST_F(ProjectFolderTest, AMovedProjectStillOpens)
{
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    const std::filesystem::path moved = temp.file("elsewhere/song.tqproj");
    // A rename does not create missing parent folders.
    std::filesystem::create_directories(moved.parent_path());
    // Nothing is left at the first path, so the open below would fail if the embedded audio were
    // looked up there.
    std::filesystem::rename(folder, moved);
    const std::unique_ptr<SessionHandle> other = reopen(moved);
    EXPECT_EQ(other->document().primaryStore().getEndFrame(), kFrames);
}

TEST_F(ProjectFolderTest, UnreadableProjectsDoNotOpen)
{
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        { "no project.xml", [](const std::filesystem::path& at) { std::filesystem::remove(at / "project.xml"); } },
        { "not XML", [](const std::filesystem::path& at) { TestSupport::writeFile(at / "project.xml", "<Tonaspect"); } },
        { "embedded audio missing",
            [](const std::filesystem::path& at) { std::filesystem::remove(at / "media/audio.wav"); } },
    };
    int copy = 0;
    for (const Case& c : cases) {
        const std::filesystem::path at = temp.file("copy" + std::to_string(++copy) + ".tqproj");
        // Each case damages a fresh copy, so a refusal comes from that one fault and not from an
        // earlier case.
        std::filesystem::copy(folder, at, std::filesystem::copy_options::recursive);
        c.spoil(at);
        auto other = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_FALSE(other->openProject(at.string(), nullptr)) << c.what;
    }
    // The name copy1 belongs to the first case, the one without project.xml. Reordering the cases
    // would make this line test another folder.
    EXPECT_FALSE(SessionHandle::isProjectFolder(temp.file("copy1.tqproj").string()));
    EXPECT_FALSE(SessionHandle::isProjectFolder(""));
}

TEST_F(ProjectFolderTest, AnAddedTakeStaysOutsideAndTheOriginalBecomesTheReferenceTrack)
{
    const std::filesystem::path take = temp.file("take.wav");
    TestSupport::writeWav(take, TestSupport::sine(660.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
    // The take becomes the primary track, and the audio that was open before becomes the second
    // track.
    ASSERT_TRUE(window->addTake(take.string(), nullptr));
    ASSERT_EQ(doc().trackCount(), 2);
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    EXPECT_FALSE(std::filesystem::exists(folder / "media/audio.wav")) << "the take's own source stays outside";
    EXPECT_EQ(framesOf(folder / "media/reference.wav"), kFrames);

    SavedProject saved(folder);
    ASSERT_TRUE(saved.loaded);
    // Only the first entry is examined, so the number of entries is left open.
    ASSERT_FALSE(saved.file.media.entries.empty());
    EXPECT_TRUE(saved.file.media.entries[0].reference);
    EXPECT_EQ(std::filesystem::path(saved.file.media.entries[0].srcPath).filename(), "take.wav");
    // The reference track has a manifest of its own, apart from the one that names the take.
    ASSERT_EQ(saved.file.referenceMedia.entries.size(), 1u);
    // Both tracks are visible: bit 1 plus bit 2 gives 3.
    EXPECT_EQ(saved.file.visibleTracks, 3u);

    const std::unique_ptr<SessionHandle> other = reopen(folder);
    EXPECT_EQ(other->document().trackCount(), 2);
    EXPECT_EQ(other->document().primaryStore().getEndFrame(), kFrames);
    ASSERT_NE(other->document().secondStore(), nullptr);
    EXPECT_EQ(other->document().secondStore()->getEndFrame(), kFrames);
    // Each track is named after the file that holds it, not after the project.
    EXPECT_EQ(other->document().trackDisplayName(0), QStringLiteral("take.wav"));
    EXPECT_EQ(other->document().trackDisplayName(1), QStringLiteral("reference.wav"));

    // Without the take's source the reference track opens alone.
    std::filesystem::remove(take);
    // A missing outside source costs only its own track, unlike missing embedded audio, which
    // stops the open. The remaining audio moves into the primary store.
    const std::unique_ptr<SessionHandle> alone = reopen(folder);
    EXPECT_EQ(alone->document().trackCount(), 1);
    EXPECT_EQ(alone->document().primaryStore().getEndFrame(), kFrames);
}

TEST_F(ProjectFolderTest, EmbeddedAudioEntriesOutsideTheProjectAreRefused)
{
    const std::filesystem::path take = temp.file("take.wav");
    TestSupport::writeWav(take, TestSupport::sine(660.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
    const std::filesystem::path single = temp.file("single.tqproj");
    // This save must come before addTake: only then does the project embed media/audio.wav. The
    // save after it embeds media/reference.wav instead, which gives one project for each of the
    // two replacements below.
    ASSERT_TRUE(window->saveProject(single.string(), nullptr, false));
    ASSERT_TRUE(window->addTake(take.string(), nullptr));
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    // A real, readable WAV file stands at the outside path, so a refusal cannot be put down to a
    // missing or broken file.
    const std::filesystem::path outside = temp.file("private.wav");
    TestSupport::writeWav(
        outside, TestSupport::sine(220.0, kRate, kFrames / 2, 0.5), 1, kRate, SampleFormat::Pcm16);

    // Three spellings that leave the folder: a step up, an absolute path, and one that starts
    // inside media but climbs two levels, out of media and then out of the project.
    const std::string hostile[] = { "../private.wav", outside.string(), "media/../../private.wav" };
    int copy = 0;
    for (const std::string& entry : hostile) {
        SCOPED_TRACE(entry);
        // The primary track's embedded file: the project does not open.
        const std::filesystem::path one = temp.file("one" + std::to_string(++copy) + ".tqproj");
        std::filesystem::copy(single, one, std::filesystem::copy_options::recursive);
        // The quotes are part of the search, so the whole value is replaced and not a piece of a
        // longer path.
        replaceOnce(one / "project.xml", "\"media/audio.wav\"", "\"" + entry + "\"");
        auto primary = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_FALSE(primary->openProject(one.string(), nullptr));

        // The reference track's file: neither.
        const std::filesystem::path two = temp.file("two" + std::to_string(copy) + ".tqproj");
        // The counter was raised once for this entry, so one1 and two1 carry the same replaced
        // path.
        std::filesystem::copy(folder, two, std::filesystem::copy_options::recursive);
        replaceOnce(two / "project.xml", "\"media/reference.wav\"", "\"" + entry + "\"");
        auto reference = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_FALSE(reference->openProject(two.string(), nullptr));
    }
}

TEST_F(ProjectFolderTest, AFailedSaveOverAProjectKeepsTheEarlierProject)
{
    // Declared before the window, so it outlives the sliders that hold a reference to it.
    bool failing = false;
    // The factory is set before the window is made, so that the window's sliders can come from it.
    environment.makeSliderPart = [&failing] { return std::make_unique<FailingSliders>(failing); };
    auto edited = std::make_unique<SessionHandle>(engine, environment, nullptr);
    ASSERT_TRUE(edited->openFile(source.string(), nullptr));
    ASSERT_TRUE(edited->saveProject(folder.string(), nullptr, false));
    const std::string earlierXml = readText(folder / "project.xml");

    edited->setSelection(FrameRange(2000, 6000));
    edited->cutSelection();
    // Frames 2000 to 6000 are cut, which takes 4000 of 16000 and leaves 12000. The two lengths
    // tell the earlier audio from the edited audio in the checks below.
    ASSERT_EQ(edited->fileManager().getEndFrame(), kFrames - 4000);
    failing = true;
    // The error must reach the caller, and the document must still count as modified so that the
    // edit is not taken for saved.
    EXPECT_THROW(edited->saveProject(folder.string(), nullptr, false), IOException);
    EXPECT_TRUE(edited->isModified());

    // The folder holds the earlier project whole: its file, its audio, nothing left beside them.
    EXPECT_EQ(readText(folder / "project.xml"), earlierXml);
    // Still 16000 frames: the earlier project.xml beside the shortened audio would be a mixed
    // project.
    EXPECT_EQ(framesOf(folder / "media/audio.wav"), kFrames);
    // The search covers media as well as the top folder, since a leftover could lie beside either
    // file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".previous") << entry.path();
    failing = false;
    EXPECT_EQ(reopen(folder)->document().primaryStore().getEndFrame(), kFrames);

    // The document still holds its edit and saves it once the folder can be written.
    ASSERT_TRUE(edited->saveProject(folder.string(), nullptr, false));
    // The retry replaces the audio with the 12000 frames of the edit, with no new edit made in
    // between.
    EXPECT_EQ(framesOf(folder / "media/audio.wav"), kFrames - 4000);
    EXPECT_EQ(reopen(folder)->document().primaryStore().getEndFrame(), kFrames - 4000);
    // A save that succeeds must leave no such file either.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".previous") << entry.path();
}
