/*
 * Runs whole documents on generated tones and checks the pitch track each keeps in its PitchCache.
 * A test brings audio in by opening, editing, pasting or recording, then compares probes, pairs of
 * a frame and the expected hertz, with the cache. Where the track is computed in the background,
 * the event loop runs until the probes match, and settle waits for the cache before the next
 * change or the close. A pitch of 0 stands for silence or for a tone outside the analysed range.
 */
#include "PitchTrackWait.h"
#include "SessionFixture.h"

#include "../../AudioFiles/Cache/MemoryCacheDB.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 44100;
// 22050 frames: the length of half a second and also the middle of a one-second file.
constexpr int kHalf = kRate / 2;

struct Segment {
    int frames;
    double hertz; // 0: silence
};

// A mono 16-bit WAV of tones and silences, one after the other.
void writeSegments(const std::filesystem::path& path, const std::vector<Segment>& segments)
{
    // The sine starts again at phase 0 in each segment. Half of full scale keeps the samples well
    // inside the 16-bit range.
    std::vector<float> samples;
    for (const Segment& segment : segments)
        for (int i = 0; i < segment.frames; ++i)
            samples.push_back(segment.hertz > 0.0
                    ? 0.5f * static_cast<float>(std::sin(2.0 * M_PI * segment.hertz * i / kRate))
                    : 0.0f);
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed ASSERT returns from this helper only, so the test would go on without the file.
    ASSERT_NE(file, nullptr);
    // The call counts frames, not samples; with one channel the two are the same.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

using Probe = PitchProbe;

class DocumentPitchTrackTest : public SessionTest {};

} // namespace

TEST_F(DocumentPitchTrackTest, OpeningAToneComputesItsPitchTrack)
{
    // Each tone gets a file of its own name, such as tone220.wav, so no file is written over
    // within the test.
    for (const double hertz : { 220.0, 440.0, 880.0 }) {
        SCOPED_TRACE(hertz);
        const auto path = temp.file("tone" + std::to_string(int(hertz)) + ".wav");
        writeSegments(path, { { kRate, hertz } });
        SessionHandle* window = open(path);
        ASSERT_NE(window, nullptr);
        PitchCache& cache = window->document().pitchCache();
        // Shows that the document took its pitch range from the engine's options rather than from
        // defaults of its own.
        EXPECT_EQ(cache.settings().highestFrequency, engine.getOptions().analyzerData.highestFrequency);
        // One probe in the middle, at frame 22050, and one at 11025, both well away from the ends
        // of the tone.
        const std::vector<Probe> probes { { kHalf, hertz }, { kRate / 4, hertz } };
        EXPECT_TRUE(runEventsUntil([&] { return matches(cache, probes); })) << describe(cache, probes);
        settle(cache);
        engine.closeSession(window);
    }
}

TEST_F(DocumentPitchTrackTest, AnEditComputesThePitchOfWhatChangedAgain)
{
    // Half a second of silence, then half a second of 440 Hz.
    struct Case {
        const char* name;
        std::function<void(FileSessionImplementation&, FileSessionViewData&)> edit;
        std::vector<Probe> after;
    };
    const std::vector<Case> cases {
        { "delete the silence",
            [](FileSessionImplementation& document, FileSessionViewData& window) {
                // With the first 22050 frames gone the tone starts at 0, so frame 11025, silent
                // before, must now read 440 Hz.
                window.timeLine().setSelection(FrameRange(0, kHalf), 0, 0);
                document.deleteSelection(window);
            },
            { { kRate / 4, 440.0 } } },
        { "crop to the tone",
            [](FileSessionImplementation& document, FileSessionViewData& window) {
                // Cropping gives the same audio as the deletion above, but by way of another
                // document operation.
                window.timeLine().setSelection(FrameRange(kHalf, kRate), 0, 0);
                document.cropToSelection(window);
            },
            { { kRate / 4, 440.0 } } },
        { "insert silence before the tone",
            [](FileSessionImplementation& document, FileSessionViewData& window) {
                // Half a second goes in at frame 22050, which moves the tone to 44100. Frame
                // 33075, once inside the tone, must turn silent, and 55125 must carry the 440 Hz.
                window.timeLine().setPlaybackCursor(kHalf, false);
                document.insertSilence(window, 0.5);
            },
            { { kHalf + kRate / 4, 0.0 }, { kRate + kRate / 4, 440.0 } } },
        { "silence the tone in place",
            [](FileSessionImplementation& document, FileSessionViewData& window) {
                // The length stays the same here, so the track cannot be put right by moving it:
                // the pitch at frame 33075 has to be computed again.
                window.timeLine().setSelection(FrameRange(kHalf, kRate), 0, 0);
                document.silenceSelection(window);
            },
            { { kHalf + kRate / 4, 0.0 } } },
        { "undo a delete",
            [](FileSessionImplementation& document, FileSessionViewData& window) {
                // The deletion is undone at once, so the expected pitch equals the one before the
                // edit. A result left over from the deleted state would show up as 440 Hz at frame
                // 11025.
                window.timeLine().setSelection(FrameRange(0, kHalf), 0, 0);
                document.deleteSelection(window);
                document.undo();
            },
            { { kRate / 4, 0.0 }, { kHalf + kRate / 4, 440.0 } } },
    };
    const auto path = temp.file("half.wav");
    writeSegments(path, { { kHalf, 0.0 }, { kHalf, 440.0 } });
    // The file is written once and opened afresh for each case; the edits are not saved, so every
    // case starts from the same half silence, half tone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionHandle* window = open(path);
        ASSERT_NE(window, nullptr);
        PitchCache& cache = window->document().pitchCache();
        const std::vector<Probe> before { { kRate / 4, 0.0 }, { kHalf + kRate / 4, 440.0 } };
        ASSERT_TRUE(runEventsUntil([&] { return matches(cache, before); })) << describe(cache, before);
        // The first computation has to be over before the edit, or its late results could be taken
        // for those of the edit.
        ASSERT_TRUE(settle(cache));

        c.edit(window->document(), window->viewData());
        EXPECT_TRUE(runEventsUntil([&] { return matches(cache, c.after); })) << describe(cache, c.after);
        ASSERT_TRUE(settle(cache));
        // Checked a second time after settling, because the probes may match while the update
        // still runs; the finished track must keep them.
        EXPECT_TRUE(matches(cache, c.after)) << describe(cache, c.after);
        engine.closeSession(window);
    }
}

TEST_F(DocumentPitchTrackTest, TheTrackIsKeptInACacheFileAndReadOnReopening)
{
    MemoryCacheDB database;
    // The folder holds a pointer to the database and is declared after it, so it is destroyed
    // first.
    AudioCacheFolder folder { nullptr, &database };
    const auto cacheRoot = temp.file("pitch-cache");
    folder.setParentFolder(QString::fromStdString(cacheRoot.string()));
    // A copy of the environment gets the database and the folder; the fixture's own stays as it
    // was. The handles below are built directly, because they need this copy.
    SessionEnvironment withDatabase = environment;
    withDatabase.cacheFolder = &folder;
    withDatabase.cacheDatabase = &database;
    const auto path = temp.file("kept.wav");
    writeSegments(path, { { kRate, 440.0 } });
    const std::vector<Probe> tone { { kHalf, 440.0 } };

    {
        SessionHandle window(engine, withDatabase, nullptr);
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        PitchCache& cache = window.document().pitchCache();
        // The file's appearance serves as the sign that the track is complete, so the probe below
        // needs no wait of its own.
        ASSERT_TRUE(runEventsUntil([&] { return !pitchCacheFiles(cacheRoot).empty(); }))
            << "the document saves the file when the track is done";
        EXPECT_TRUE(matches(cache, tone)) << describe(cache, tone);
    }
    // The first document is closed by now, and closing it must not have left a second file.
    ASSERT_EQ(pitchCacheFiles(cacheRoot).size(), 1u);

    {
        SessionHandle window(engine, withDatabase, nullptr);
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        PitchCache& cache = window.document().pitchCache();
        // Read at once: nothing is computed and no event had to run.
        EXPECT_FALSE(cache.isUpdating());
        EXPECT_TRUE(matches(cache, tone)) << describe(cache, tone);
        settle(cache);
    }

    // Other pitch settings make the file unfit: the track is computed again.
    engine.getOptions().analyzerData.highestFrequency = 1000.0;
    {
        SessionHandle window(engine, withDatabase, nullptr);
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        PitchCache& cache = window.document().pitchCache();
        // Read before any events are run here, so 0 shows that the old track was not loaded. The
        // new limit of 1000 Hz still lies above the 440 Hz tone, which is why the computed track
        // must find it again.
        EXPECT_EQ(cache.pitchAt(kHalf), 0.0) << "not taken from the file";
        EXPECT_TRUE(runEventsUntil([&] { return matches(cache, tone); })) << describe(cache, tone);
        settle(cache);
    }
}

// The options pages write the live analyzer options and ask for an update of every document, as
// the engine's update after a change of options does here.
TEST_F(DocumentPitchTrackTest, ChangedPitchSettingsComputeTheTrackOfEveryOpenDocumentAgain)
{
    std::vector<SessionHandle*> windows;
    for (const char* name : { "first.wav", "second.wav" }) {
        const auto path = temp.file(name);
        writeSegments(path, { { kRate, 220.0 } });
        windows.push_back(open(path));
        ASSERT_NE(windows.back(), nullptr);
    }
    const std::vector<Probe> tone { { kHalf, 220.0 } };
    const std::vector<Probe> none { { kHalf, 0.0 } };
    for (SessionHandle* window : windows) {
        PitchCache& cache = window->document().pitchCache();
        ASSERT_TRUE(runEventsUntil([&] { return matches(cache, tone); })) << describe(cache, tone);
        ASSERT_TRUE(settle(cache));
    }

    // A reference to the engine's own options, so a case changes what the documents see at their
    // next update. The untouched defaults supply the values to go back to.
    Options::AnalyzerData& live = engine.getOptions().analyzerData;
    const Options::AnalyzerData defaults;
    struct Case {
        const char* name;
        std::function<void(Options::AnalyzerData&)> change;
        std::vector<Probe> after;
    };
    // The cases build on each other and must keep this order: each starts from the options the one
    // before has left. A lower limit of 300 Hz or an upper limit of 200 Hz shuts out the 220 Hz
    // tone, and the step after it lets the tone in again.
    const std::vector<Case> cases {
        { "lowest frequency above the tone", [](Options::AnalyzerData& d) { d.lowestFrequency = 300.0; },
            none },
        { "lowest frequency back",
            [&](Options::AnalyzerData& d) { d.lowestFrequency = defaults.lowestFrequency; }, tone },
        { "highest frequency below the tone", [](Options::AnalyzerData& d) { d.highestFrequency = 200.0; },
            none },
        { "highest frequency back",
            [&](Options::AnalyzerData& d) { d.highestFrequency = defaults.highestFrequency; }, tone },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids are noted before the change. A new id right after requestUpdate, with no wait in
        // between, shows that each document started a computation of its own.
        std::vector<unsigned> updates;
        for (SessionHandle* window : windows)
            updates.push_back(window->document().pitchCache().currentUpdateID());
        c.change(live);
        engine.requestUpdate(4, false);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            PitchCache& cache = windows[i]->document().pitchCache();
            EXPECT_NE(cache.currentUpdateID(), updates[i]) << "document " << i << " computes its track again";
            EXPECT_EQ(cache.settings().lowestFrequency, live.lowestFrequency);
            EXPECT_EQ(cache.settings().highestFrequency, live.highestFrequency);
            ASSERT_TRUE(settle(cache));
            EXPECT_TRUE(matches(cache, c.after)) << "document " << i << ": " << describe(cache, c.after);
        }
    }

    // A change of options the pitch does not depend on keeps every track, and no update starts.
    PitchCache& cache = windows.front()->document().pitchCache();
    // The id is compared as well as the pitch, since a needless computation would end in the same
    // values and go unnoticed.
    const unsigned update = cache.currentUpdateID();
    live.setColorMapTop(live.colorMapTop - 10.0);
    engine.requestUpdate(4, false);
    EXPECT_EQ(cache.currentUpdateID(), update);
    EXPECT_FALSE(cache.isUpdating());
    EXPECT_TRUE(matches(cache, tone)) << describe(cache, tone);
}

TEST_F(DocumentPitchTrackTest, RecordedFramesExtendTheTrackAsTheyArrive)
{
    DeviceOptionsManager& devices = engine.getDeviceOptions();
    // The new file takes its rate from the input device, so these options are set before
    // createNewFile; the check of the sample rate below confirms it.
    devices.inputSamplingRate2 = kRate;
    devices.inputBitDepthType = Bits16;
    devices.inputChannelFormat3 = Mono;
    SessionHandle window(engine, environment, nullptr);
    window.createNewFile();
    ASSERT_EQ(window.fileManager().getSampleRate(), static_cast<uint32_t>(kRate));
    ASSERT_TRUE(window.prepareRecording());
    FileSessionImplementation& document = window.document();
    PitchCache& cache = document.pitchCache();
    settle(cache);

    // Two buffers: 440 Hz, then 220 Hz, each read back by the document as the recorder appends it.
    for (const double hertz : { 440.0, 220.0 }) {
        SCOPED_TRACE(hertz);
        std::vector<float> take(static_cast<size_t>(kHalf));
        for (int i = 0; i < kHalf; ++i)
            take[static_cast<size_t>(i)] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * hertz * i / kRate));
        // Read before the append, which moves the end by 22050 frames. The frames must be in the
        // file manager before the document is told of them, because it reads them back from there.
        const int32_t start = window.fileManager().getEndFrame();
        window.fileManager().appendFloatFrames(take.data(), kHalf, true);
        document.appendRecordedData(start, kHalf);
        // Computed at once, on this thread.
        EXPECT_EQ(cache.track().size(), cache.sliceCount());
        // One analysis window before the end of the new buffer, so the probe tests the newest part
        // of the track and not what an earlier buffer left.
        const std::vector<Probe> latest { { start + kHalf - cache.windowSize(), hertz } };
        EXPECT_TRUE(matches(cache, latest)) << describe(cache, latest);
    }
}

// A new document takes the rate of the first audio pasted or recorded into it; its pitch track is
// computed at that rate, not at the device's rate the document was made with.
TEST_F(DocumentPitchTrackTest, TheTrackOfANewDocumentFollowsTheRateOfItsFirstAudio)
{
    constexpr int kOtherRate = 48000;
    DeviceOptionsManager& devices = engine.getDeviceOptions();
    devices.inputSamplingRate2 = kRate;
    devices.inputBitDepthType = Bits16;
    devices.inputChannelFormat3 = Mono;
    // No silence may follow the take, as the recording case expects exactly 48000 frames.
    engine.getOptions().insertSilenceAfterTake = 0.0;
    const auto path = temp.file("tone48k.wav");
    TestSupport::writeWav(path, TestSupport::sine(220.0, kOtherRate, kOtherRate, 0.5), 1, kOtherRate,
        TestSupport::SampleFormat::Float32);

    struct Case {
        const char* name;
        double hertz;
        // Brings one second of audio at the other rate into the new, empty document.
        std::function<void(SessionHandle& empty)> fill;
    };
    const std::vector<Case> cases {
        { "paste from another document", 220.0,
            [&](SessionHandle& empty) {
                // The source handle is closed when this function ends, before the probes are
                // compared, so the pasted audio and its track have to stand without it.
                SessionHandle source(engine, environment, nullptr);
                ASSERT_TRUE(source.openFile(path.string(), nullptr));
                source.setSelection(FrameRange(0, kOtherRate));
                ASSERT_TRUE(source.copyFromFile(false, 0, 0));
                ASSERT_TRUE(empty.pasteEmbeddedSettings(source, 7));
                empty.pasteAudio();
            } },
        { "paste from the clipboard", 220.0,
            [&](SessionHandle& empty) {
                // Held over both the copy and the paste, and declared before the source, so it is
                // released last.
                const TestSupport::ClipboardLock clipboard;
                SessionHandle source(engine, environment, nullptr);
                ASSERT_TRUE(source.openFile(path.string(), nullptr));
                source.setSelection(FrameRange(0, kOtherRate));
                ASSERT_TRUE(source.copyFromFile(false, 1, 0));
                ASSERT_TRUE(empty.pasteFromClipboardFile());
            } },
        { "record a take after the device's rate changed", 440.0,
            [&](SessionHandle& empty) {
                // The device's rate changes only after the empty document was made at 44100, so
                // the document has to take up the new rate when the take starts, not when it is
                // created.
                devices.inputSamplingRate2 = kOtherRate;
                engine.startRecording();
                ASSERT_TRUE(engine.isRecording());
                audio->recorder->pushFromAudioThread(deviceToneBytes(Bits16, 1, kOtherRate, kOtherRate), 960);
                engine.tick(1'000'000'000LL);
                engine.onRecordCommand();
                // Put back because a new document of any following case must start at 44100 again.
                devices.inputSamplingRate2 = kRate;
                ASSERT_EQ(empty.endFrame(), kOtherRate);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* empty = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
        ASSERT_NE(empty, nullptr);
        // The starting rate is checked too: only a change from 44100 to 48000 proves that the
        // document took the rate of the audio.
        ASSERT_EQ(empty->fileManager().getSampleRate(), static_cast<uint32_t>(kRate));
        c.fill(*empty);
        // An ASSERT that fails inside fill leaves only that function; this check then stops the
        // test when no audio arrived.
        ASSERT_EQ(empty->fileManager().getSampleRate(), static_cast<uint32_t>(kOtherRate));
        EXPECT_DOUBLE_EQ(empty->viewData().timeLine().secondsPerFrame(), 1.0 / kOtherRate) << "the time line";

        PitchCache& cache = empty->document().pitchCache();
        const std::vector<Probe> tone { { kOtherRate / 4, c.hertz }, { kOtherRate * 3 / 4, c.hertz } };
        EXPECT_TRUE(runEventsUntil([&] { return matches(cache, tone); })) << describe(cache, tone);
        ASSERT_TRUE(settle(cache));
        // A track computed at the old rate would be off by 44100 / 48000: 220 Hz would read as
        // about 202 Hz and 440 Hz as about 404 Hz, far beyond the 1 % allowed here. The median
        // runs from frame 12000 to 36000, which leaves out the edges of the audio.
        EXPECT_NEAR(cache.medianPitch(FrameRange(kOtherRate / 4, kOtherRate * 3 / 4)), c.hertz, c.hertz * 0.01);
        engine.closeSession(empty);
    }
}
