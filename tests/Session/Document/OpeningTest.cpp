/*
 * Checks what opening a file does to a session's document: the audio it takes on, its title, id
 * and view, and which settings embedded in the file have an effect. The tests write small files
 * into a temporary folder, open them with the fixture's open(), which gives null on failure, and
 * read the state back from the window and the engine. Tests of refused files also check the
 * warnings shown, the number of sessions left, or the document that was open before.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"

#include <sndfile.h>

#include <limits>

namespace {

struct AudioFileCase {
    const char* name;
    int format;
    int channels;
    int rate;
};

class OpenAudioFile : public SessionTest, public ::testing::WithParamInterface<AudioFileCase> { };

// Both arguments go into the XML unescaped, so callers pass well-formed text. The options element
// follows SliderData as a sibling: lastTime="9" alone gives one SliderData element with that
// attribute and nothing after it.
std::string settingsText(const std::string& sliderAttributes, const std::string& options = {})
{
    return "<TonalrixSurveyor releaseVersion=\"7\"><SliderData " + sliderAttributes + "/>" + options
        + "</TonalrixSurveyor>";
}

} // namespace

TEST_P(OpenAudioFile, BecomesACleanDocumentInItsOwnWindow)
{
    const AudioFileCase& c = GetParam();
    const auto path = temp.file(c.name);
    // Half a second of sound, for example 24000 frames at 48000 Hz; even the shortest case, 11025
    // frames, covers the 1000 frames read back below.
    writeTone(path, c.format, c.channels, c.rate, c.rate / 2);

    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine.getActiveSession(), window);
    EXPECT_EQ(engine.getNumSessions(), 1);
    EXPECT_EQ(window->endFrame(), c.rate / 2);
    EXPECT_EQ(window->sampleRate(), c.rate);
    EXPECT_EQ(window->fileManager().getChannelCount(), c.channels);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.name));
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(window->viewRange(), FrameRange(0, c.rate / 2));
    EXPECT_EQ(window->playbackCursor(), 0);
    EXPECT_GE(window->documentId(), 1);
    std::vector<float> frames(static_cast<size_t>(c.channels) * 1000);
    window->fileManager().readFrames(frames.data(), 0, 1000, false, false);
    // Samples are interleaved, so frame 25 of the first channel is at index 50 in stereo and 25 in
    // mono. At 48000 Hz the expected value is about 0.496; the tolerance leaves room for 16-bit
    // rounding.
    EXPECT_NEAR(frames[static_cast<size_t>(c.channels) * 25],
        0.5f * std::sin(2.0 * M_PI * 440.0 * 25 / c.rate), 1e-3);
}

// The cases differ in rate, and between them cover mono and stereo, integer and float samples.
INSTANTIATE_TEST_SUITE_P(Formats, OpenAudioFile,
    ::testing::Values(AudioFileCase { "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000 },
        AudioFileCase { "tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 44100 },
        AudioFileCase { "float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 22050 }));

TEST_F(SessionTest, OpeningTheSamePathAgainGivesTheNextDocumentId)
{
    const auto path = temp.file("a.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    const int64_t first = window->documentId();
    // Opens into the existing window instead of a new one: the window stays, but its document gets
    // a fresh id and must be found under it.
    ASSERT_TRUE(window->openFile(path.string(), nullptr));
    EXPECT_EQ(window->documentId(), first + 1);
    EXPECT_EQ(engine.findDocumentSession(first + 1), window);
}

// Files that cannot be opened leave no window open for them. The document names no reason to the
// user (its caller reports the failure); only the store's own reasons are shown.
TEST_F(SessionTest, UnopenableFilesLeaveNoDocumentBehind)
{
    const auto text = temp.file("notes.wav");
    TestSupport::writeFile(text, "These are my notes, not audio.");
    const auto truncated = temp.file("truncated.wav");
    writeTone(truncated, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    // A plain PCM WAV header takes 12 + 24 + 8 = 44 bytes, so the header survives while its
    // samples are gone.
    std::filesystem::resize_file(truncated, 44);
    const auto folder = temp.file("folder.wav");
    std::filesystem::create_directory(folder);
    const auto missing = temp.file("missing.wav");

    const struct {
        std::filesystem::path path;
        // Whether exactly one warning is expected, containing the file's name; otherwise there
        // must be none.
        bool storeNamesIt;
    } cases[] = { { text, false }, { truncated, true }, { folder, false }, { missing, false } };
    for (const auto& c : cases) {
        warnings.texts.clear();
        EXPECT_EQ(open(c.path), nullptr) << c.path;
        EXPECT_EQ(engine.getNumSessions(), 0) << c.path;
        EXPECT_EQ(engine.getActiveSession(), nullptr) << c.path;
        // Has to be an ASSERT, since front() below needs a non-empty list.
        ASSERT_EQ(warnings.texts.size(), c.storeNamesIt ? 1 : 0) << c.path;
        if (c.storeNamesIt) {
            EXPECT_TRUE(warnings.texts.front().contains(QString::fromStdString(c.path.filename().string())))
                << warnings.texts.front().toStdString();
        }
    }
}

TEST_F(SessionTest, RefusedFileKeepsTheDocumentsAudio)
{
    const auto good = temp.file("good.wav");
    writeTone(good, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
    SessionHandle* window = open(good);
    ASSERT_NE(window, nullptr);
    const int64_t id = window->documentId();
    const auto bad = temp.file("bad.wav");
    // Begins like a WAV file but ends after the first four bytes.
    TestSupport::writeFile(bad, "RIFF");
    EXPECT_FALSE(window->openFile(bad.string(), nullptr));
    EXPECT_EQ(window->endFrame(), 800);
    EXPECT_EQ(window->documentId(), id);
    EXPECT_EQ(window->windowTitle(), "good.wav");
}

// A note time in a file's embedded sliders extends the document only within the frame range.
TEST_F(SessionTest, EmbeddedNoteTimesAreClampedToTheFrameRange)
{
    constexpr int rate = 8000;
    struct Case {
        const char* time;
        int32_t end;
    };
    // The audio lasts one second, 8000 frames. 2.5 s gives 2.5 * 8000 = 20000; 1e300 stops at the
    // largest int32_t. Negative, nan and inf times leave the end alone, and 0.5 s, frame 4000,
    // lies inside the audio and never shortens it.
    for (const Case& c : { Case { "2.5", 20000 }, Case { "1e300", std::numeric_limits<int32_t>::max() },
             Case { "-7", rate }, Case { "nan", rate }, Case { "inf", rate }, Case { "0.5", rate } }) {
        const auto path = temp.file(std::string("notes_") + c.time + ".wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, rate, rate,
            settingsText(std::string("noteSequence=\"1\" lastTime=\"") + c.time + "\""));
        SessionHandle* window = open(path);
        ASSERT_NE(window, nullptr) << c.time;
        ASSERT_NE(window->document().sliders(), nullptr);
        EXPECT_TRUE(window->document().sliders()->hasNoteSequence());
        EXPECT_EQ(window->endFrame(), c.end) << c.time;
        engine.closeSession(window);
    }
}

TEST_F(SessionTest, NoteTimesCountOnlyInNoteSequenceMode)
{
    const auto path = temp.file("plain.wav");
    // Without noteSequence the time is ignored; counted, it would move the end to 9 * 8000 =
    // 72000.
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000, settingsText("lastTime=\"9\""));
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->endFrame(), 8000);
}

// The settings a file carries never reach the option set: a library path there would be loaded.
TEST_F(SessionTest, EmbeddedSettingsNeverSetTheLibraryToLoad)
{
    Options::KalventGraphOptions& options = engine.getOptions();
    options.lameDllPath = "/usr/lib/x86_64-linux-gnu/libmp3lame.so.0";
    // Copied before opening, because options refers to the engine's live set.
    const int undoSteps = options.numUndoSteps;
    const auto path = temp.file("carrier.flac");
    writeTone(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 8000, 800,
        settingsText("", "<Options lameDllPath=\"/tmp/evil.so\" numUndoSteps=\"3\"/>"));
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(options.lameDllPath, "/usr/lib/x86_64-linux-gnu/libmp3lame.so.0");
    EXPECT_EQ(options.numUndoSteps, undoSteps);
}

TEST_F(SessionTest, MalformedEmbeddedSettingsOpenTheAudioWithoutSliders)
{
    const auto path = temp.file("broken.wav");
    // The XML breaks off inside a tag. The sliders object must still exist, just without a note
    // sequence.
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800, "<TonalrixSurveyor><SliderData");
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->endFrame(), 800);
    ASSERT_NE(window->document().sliders(), nullptr);
    EXPECT_FALSE(window->document().sliders()->hasNoteSequence());
}
