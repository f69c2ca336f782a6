/*
 * Saves an opened document in several ways and compares the files on disk, the document's own
 * state and the records in a database double. saveFileAs writes a copy and leaves the document
 * alone, unless a whole copy goes to the document's own path, which is a save; saveFile makes the
 * target the document's file. The fixture's tone has 80000 frames, and several tests first delete
 * 8000 of them, so 72000 means the edited document and 80000 the file as it was opened. Files are
 * read back with libsndfile, and codecs are named by ffprobe.
 */
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Export/AudioExportOptions.h"

#include <sndfile.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// All zero for a file that could not be read, so comparing the frames of a missing file fails.
struct FileFacts {
    int rate = 0;
    int channels = 0;
    int64_t frames = 0;
    std::string comment;
};

FileFacts factsOf(const std::filesystem::path& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    FileFacts facts;
    if (!file)
        return facts;
    facts = { info.samplerate, info.channels, info.frames, {} };
    // libsndfile returns null when there is no comment. The text belongs to the open file, so it
    // is copied before sf_close.
    if (const char* text = sf_get_string(file, SF_STR_COMMENT))
        facts.comment = text;
    sf_close(file);
    return facts;
}

// The codec of the first audio stream as ffprobe names it.
QString codecOf(const std::filesystem::path& path)
{
    QProcess probe;
    // The csv=p=0 format prints the bare codec name with no section label. If ffprobe cannot be
    // started the output is empty, and the comparison with a codec name fails.
    probe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
            QStringLiteral("csv=p=0"), QString::fromStdString(path.string()) });
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

class DocumentSavingTest : public SessionTest {
protected:
    DocumentSavingTest()
    {
        // The database has to be in the environment before the window is built from it and opens
        // the file.
        environment.database = &database;
        source = temp.file("voice.wav");
        // Ten seconds at 8 kHz.
        writeTone(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80000);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(source.string(), nullptr));
    }

    // Declared before window, so it is destroyed after it and the pointer in the environment stays
    // valid as long as the window lives.
    SessionDatabaseDouble database;
    std::filesystem::path source;
    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST_F(DocumentSavingTest, ACopyOfARangeLeavesTheDocumentAsItWas)
{
    struct Case {
        const char* name;
        FrameRange range;
        int64_t frames;
    };
    // An empty range stands for the whole document, and 70000 to 90000 is cut at the end to 10000
    // frames. The folder sub does not exist yet and is made by the save.
    const Case cases[] = {
        { "x.flac", FrameRange(16000, 40000), 24000 },
        { "x.wav", FrameRange(), 80000 },
        { "x.ogg", FrameRange(70000, 90000), 10000 },
        { "sub/x.opus", FrameRange(0, 8000), 8000 },
        { "x.mp3", FrameRange(0, 8000), 8000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = temp.file(c.name);
        ASSERT_TRUE(window->saveFileAs(target.string(), nullptr, nullptr, c.range));
        const FileFacts facts = factsOf(target);
        // Opus is always 48 kHz; the encoders may pad the last block.
        if (std::string(c.name).find("opus") == std::string::npos)
            EXPECT_EQ(facts.rate, 8000);
        // Lengths are compared in seconds, since the rate of the copy may differ: 24000 frames at
        // 8 kHz must read back as 3 seconds, give or take 0.08, whatever the rate.
        EXPECT_NEAR(static_cast<double>(facts.frames) / facts.rate, c.frames / 8000.0, 0.08);
        // The document still belongs to the file it was opened from and has not become modified,
        // whichever format was written.
        EXPECT_EQ(window->fileManager().getDocumentPath(), source.string());
        EXPECT_TRUE(window->isClean());
        EXPECT_EQ(window->displayName(), QStringLiteral("voice.wav"));
    }
    // An unknown suffix names no format to write, so the copy is refused before a file appears.
    EXPECT_FALSE(window->saveFileAs(temp.file("x.xyz").string(), nullptr, nullptr, FrameRange()));
    EXPECT_FALSE(std::filesystem::exists(temp.file("x.xyz")));
}

TEST_F(DocumentSavingTest, M4aCopiesAreEncodedByFfmpeg)
{
    struct Case {
        const char* name;
        int format;
        const char* codec;
    };
    // For -1 no options are passed at all and the suffix alone decides, in capitals too. The other
    // cases share the suffix .m4a and get their codec from the options.
    const Case cases[] = { { "Take.M4A", -1, "aac" }, { "alac.m4a", 5, "alac" }, { "aac.m4a", 4, "aac" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options::AudioExportOptions options;
        options.format = c.format;
        options.lossyBitrateKbps = 96;
        const auto target = temp.file(c.name);
        ASSERT_TRUE(window->saveFileAs(
            target.string(), nullptr, c.format < 0 ? nullptr : &options, FrameRange(0, 16000)));
        EXPECT_EQ(codecOf(target), QLatin1String(c.codec));
    }
    // The targets lie directly in this folder, so a look at its own entries without subfolders is
    // enough.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary WAV was left: " << entry.path();
}

TEST_F(DocumentSavingTest, ACopyOverTheOwnFileSavesTheDocumentOrIsRefused)
{
    // From here on the document has 72000 frames while its file still has 80000, which shows below
    // whether the file was written.
    window->setSelection(FrameRange(0, 8000));
    window->deleteSelection();
    ASSERT_TRUE(window->isModified());
    // The own file under another name: a link to it.
    const auto link = temp.file("link.wav");
    std::filesystem::create_symlink(source, link);
    // The link leads to the document's own file, and writing only 8000 frames there would lose the
    // rest of the audio.
    EXPECT_FALSE(window->saveFileAs(link.string(), nullptr, nullptr, FrameRange(0, 8000)))
        << "a part over the own file";
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(factsOf(source).frames, 80000);

    // A name that differs from the own file's in letter case only is another file here.
    std::string upper = source.string();
    upper.replace(upper.size() - 9, 9, "VOICE.WAV");
    // Where the file system ignores letter case, this name is the own file itself, and the step is
    // skipped.
    if (!std::filesystem::exists(upper)) {
        ASSERT_TRUE(window->saveFileAs(upper, nullptr, nullptr, FrameRange(0, 8000)))
            << "a copy beside the own file";
        EXPECT_EQ(factsOf(upper).frames, 8000);
        EXPECT_TRUE(window->isModified()) << "a copy leaves the document as it was";
        EXPECT_EQ(window->fileManager().getDocumentPath(), source.string());
        EXPECT_EQ(factsOf(source).frames, 80000);
    }

    // The whole document over its own path counts as a save: the edit reaches the file and the
    // document becomes clean. It comes last because the checks above rely on the file still having
    // 80000 frames.
    ASSERT_TRUE(window->saveFileAs(source.string(), nullptr, nullptr, FrameRange()));
    EXPECT_TRUE(window->isClean());
    EXPECT_EQ(factsOf(source).frames, 72000);
}

TEST_F(DocumentSavingTest, SavingMakesTheDocumentTheNewFile)
{
    // Sets a view 16000 frames long, which is looked for again once the saved file is reopened.
    window->viewData().timeLine().setViewRange(FrameRange(8000, 24000));
    window->setSelection(FrameRange(0, 8000));
    window->deleteSelection();
    const auto target = temp.file("saved/new.wav");
    ASSERT_TRUE(window->saveFile(target.string(), nullptr, true));
    EXPECT_TRUE(window->isClean());
    EXPECT_EQ(window->displayName(), QStringLiteral("new.wav"));
    EXPECT_EQ(window->fileManager().getDocumentPath(), target.string());
    const FileFacts facts = factsOf(target);
    EXPECT_EQ(facts.frames, 72000);
    EXPECT_NE(facts.comment.find("FileView"), std::string::npos) << "the view travels in the file";
    // The session's record now has to lead to the new path and no longer be marked as modified.
    EXPECT_EQ(database.sessions.at(window->document().markerSessionId()).path, target.string());
    EXPECT_FALSE(database.sessions.at(window->document().markerSessionId()).modified);
    EXPECT_EQ(database.views.count(database.getFileId(target.string())), 1u) << "the view is remembered";
    EXPECT_EQ(factsOf(source).frames, 80000) << "the old file is untouched";

    // Opened again, the file shows the saved view.
    SessionHandle again(engine, environment, nullptr);
    ASSERT_TRUE(again.openFile(target.string(), nullptr));
    // Only the length is compared, 24000 - 8000 = 16000. A view of the whole file would be 72000
    // long, so this cannot pass without the saved view.
    EXPECT_EQ(again.viewData().timeLine().viewRange().length(), 16000);
}

TEST_F(DocumentSavingTest, TheMarkersGoWithTheSavedFile)
{
    FileMarkerRecord breath;
    breath.text = "breath";
    // Start and end are equal, so this marker is a point in time and not a stretch.
    breath.range = FrameRange(800, 800);
    window->document().setMarkers({ breath });
    const int64_t opened = database.getFileId(source.string());
    // The markers are in the database as soon as they are set, before any save, under the id of
    // the opened file.
    ASSERT_EQ(database.markers[opened].size(), 1u) << "stored as the opened file's";
    const auto target = temp.file("saved/new.wav");
    ASSERT_TRUE(window->saveFile(target.string(), nullptr, true));
    const std::vector<FileMarkerRecord>& saved = database.markers[database.getFileId(target.string())];
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "breath");
    // The markers are moved, not copied. The key is counted because looking it up with [] would
    // add an empty entry.
    EXPECT_EQ(database.markers.count(opened), 0u);
}

TEST_F(DocumentSavingTest, AFailedSaveLeavesTheDocumentUnchanged)
{
    window->setSelection(FrameRange(0, 8000));
    window->deleteSelection();
    // A plain file takes the name where the save needs a folder, so the folder cannot be made and
    // the save fails.
    std::ofstream(temp.file("plain")) << "not a folder";
    EXPECT_FALSE(window->saveFile(temp.file("plain/new.wav").string(), nullptr, true));
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(window->fileManager().getDocumentPath(), source.string());
    // The deletion is still in the document: 80000 - 8000 frames.
    EXPECT_EQ(window->fileManager().getEndFrame(), 72000);
}

// Another program writes into the opened file: the document says so once, naming the file, and
// no save, copy or project reports success over audio it can no longer read as it was opened; the
// document stays modified and the targets are left as they were.
TEST_F(DocumentSavingTest, ASourceChangedInPlaceIsToldOnceAndNotSavedOver)
{
    // Never cancels, so a save that returns false did not stop at the user's wish, and keeps each
    // reason it is told in order.
    struct Failure : MediaProgressListener {
        void startProgress(const QString&, bool) override { }
        bool setProgress(double) override { return true; }
        bool isCancelled() const override { return false; }
        void reportFailure(const QString& reason) override { reasons << reason; }
        QStringList reasons;
    };
    window->setSelection(FrameRange(0, 8000));
    window->deleteSelection();
    // The last samples of the data, rewritten where they are: the same length, other content.
    std::string bytes = TestSupport::readFile(source);
    // The last 4000 bytes are 2000 samples of 16 bits, far behind the deleted start, so the edited
    // document still needs them.
    std::fill(bytes.end() - 4000, bytes.end(), '\x11');
    // Truncating and writing again changes the same file in place instead of putting a new one
    // under its name. The stream is a temporary and closes at the end of the statement.
    std::ofstream(source, std::ios::binary | std::ios::trunc) << bytes;

    const QString told = FileManager::changedFileText(source.string());
    // Each way of saving is paired with the file that must not appear; for a project that is
    // project.xml inside its folder. Save has the source itself as its target.
    const struct {
        const char* name;
        std::function<bool(MediaProgressListener*)> save;
        std::filesystem::path target;
    } saves[] = {
        { "Save", [&](MediaProgressListener* l) { return window->saveFile(source.string(), l, true); }, source },
        { "Save As", [&](MediaProgressListener* l) { return window->saveFile(temp.file("as.wav").string(), l, true); },
            temp.file("as.wav") },
        { "Export", [&](MediaProgressListener* l) { return window->saveFileAs(temp.file("copy.flac").string(), l, nullptr, {}); },
            temp.file("copy.flac") },
        { "Save Project", [&](MediaProgressListener* l) { return window->saveProject(temp.file("p.tqproj").string(), l, false); },
            temp.file("p.tqproj/project.xml") },
    };
    // The saves run one after the other on the same document, so each one also shows that the
    // failure before it left the edit in place.
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        Failure failure;
        EXPECT_FALSE(s.save(&failure));
        // An ASSERT, since front() on an empty list is not allowed.
        ASSERT_FALSE(failure.reasons.isEmpty());
        EXPECT_EQ(failure.reasons.front(), told);
        EXPECT_TRUE(window->isModified());
        EXPECT_EQ(window->fileManager().getEndFrame(), 72000);
        // The own file must still hold what the other program wrote, byte for byte; the other
        // targets must not exist.
        if (s.target == source)
            EXPECT_EQ(TestSupport::readFile(source), bytes);
        else
            EXPECT_FALSE(std::filesystem::exists(s.target));
    }
    // Each of the four saves reported the reason to its listener, but the general warning came
    // only once.
    EXPECT_EQ(warnings.texts, QStringList { told });
}
