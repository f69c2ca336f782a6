/*
 * Brings audio from one document into another and checks the format, place and frames of the
 * result. There are two ways. For a direct paste the source copies, the target takes the copy over
 * with pasteEmbeddedSettings(), and pasteAudio() then inserts it. pasteFromClipboardFile() does it
 * in one call with what the clipboard holds. An empty target adopts the format of the copy, while
 * one with audio refuses a different format, returns false and stays as it was.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/ClipboardManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Text/UiTextProvider.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

using TestSupport::SampleFormat;

// The interface text the paste warns with.
struct TextsDouble : UiTextProvider {
    QString getString(int id) const override
    {
        // Other ids give an empty text, so a warning with the wrong id fails the check on its
        // wording.
        return id == 57
            ? QStringLiteral("Cannot paste between files with different channel counts or sampling rates.")
            : QString();
    }
    std::string translateContentName(const std::string& text) const override { return text; }
};

class DocumentPastingTest : public SessionTest {
protected:
    DocumentPastingTest() { UiTextProvider::install(&texts); }
    // The destructor's body runs before the members are destroyed, so the provider is taken out
    // while texts still exists.
    ~DocumentPastingTest() override { UiTextProvider::install(nullptr); }

    // A document of noise (each channel its own), so that pasted frames are told apart.
    std::unique_ptr<SessionHandle> openNoise(
        const char* name, int channels, int rate, int frames, uint32_t seed)
    {
        std::vector<std::vector<float>> planes;
        // Channel c uses seed + c, so a stereo document with seed 3 is built from seeds 3 and 4.
        // Documents compared in one test need seeds far enough apart not to share a channel.
        for (int c = 0; c < channels; ++c)
            planes.push_back(TestSupport::whiteNoise(static_cast<size_t>(frames), 0.5, seed + c));
        const std::filesystem::path path = temp.file(name);
        TestSupport::writeWav(path, TestSupport::interleave(planes), channels, rate, SampleFormat::Float32);
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(path.string(), nullptr));
        return window;
    }

    // count is in frames; a stereo result holds two values for each, left first.
    static std::vector<float> samples(SessionHandle& window, int32_t start, int32_t count)
    {
        std::vector<float> out(static_cast<size_t>(count) * window.fileManager().getChannelCount());
        window.fileManager().readFrames(out.data(), start, count, false, false);
        return out;
    }

    TextsDouble texts;
    // Test processes share the display's clipboard.
    TestSupport::ClipboardLock clipboardLock;

    // Leaves the range selected in the source window. A failed ASSERT ends only this helper and
    // not the calling test; it also requires the void return type. With toClipboard at 1 the copy
    // can be read from the clipboard.
    static void copy(SessionHandle& window, const FrameRange& range, uint32_t toClipboard = 0)
    {
        window.setSelection(range);
        ASSERT_TRUE(window.copyFromFile(false, toClipboard, 0));
    }
};

} // namespace

TEST_F(DocumentPastingTest, PasteFromAnotherDocumentBringsItsAudio)
{
    auto source = openNoise("a.wav", 1, 8000, 8000, 1);
    auto target = openNoise("b.wav", 1, 8000, 4000, 9);
    copy(*source, FrameRange(1000, 3000));
    const std::vector<float> before = samples(*target, 0, 4000);

    // Has to come before pasteAudio(), as it hands the source's copy to the target.
    ASSERT_TRUE(target->pasteEmbeddedSettings(*source, 7));
    target->setSelection(FrameRange());
    target->setPlaybackCursor(0, false);
    // The 2000 copied frames go in at 0, so the target grows from 4000 to 6000 and its own audio
    // now starts at 2000.
    target->pasteAudio();
    EXPECT_EQ(target->fileManager().getEndFrame(), 6000);
    EXPECT_EQ(samples(*target, 0, 2000), samples(*source, 1000, 2000));
    EXPECT_EQ(samples(*target, 2000, 4000), before);
    // The copy lives on in the target: the source may change or go.
    source.reset();
    target->pasteAudio();
    EXPECT_EQ(target->fileManager().getEndFrame(), 8000);
    target->document().undo();
    target->document().undo();
    EXPECT_EQ(samples(*target, 0, 4000), before);
}

// A copy reaching into the lead-in of a track placed later than 0 brings silence for that part,
// then the track's frames, in their places.
TEST_F(DocumentPastingTest, PasteFromAnotherDocumentBringsTheSilenceOfALeadIn)
{
    auto source = openNoise("a.wav", 1, 8000, 8000, 1);
    {
        // The file manager's mutex is held while the lead-in changes, and the block releases it
        // before copy() turns to the same file manager.
        QMutexLocker lock(&source->fileManager().mutex());
        source->fileManager().getDataManager().setLeadIn(1000);
    }
    auto target = openNoise("b.wav", 1, 8000, 4000, 9);
    // The track now starts at 1000, so frames 500 to 1000 of the copy are silence and 1000 to 2500
    // are the track's first 1500 frames.
    copy(*source, FrameRange(500, 2500));
    const std::vector<float> copied = samples(*source, 500, 2000);
    // Makes sure first that the source itself reads as silence there; otherwise the comparison at
    // the end could hold without any lead-in.
    ASSERT_EQ(std::count(copied.begin(), copied.begin() + 500, 0.0f), 500);

    ASSERT_TRUE(target->pasteEmbeddedSettings(*source, 7));
    target->setSelection(FrameRange());
    target->setPlaybackCursor(0, false);
    target->pasteAudio();
    EXPECT_EQ(target->fileManager().getEndFrame(), 6000);
    EXPECT_EQ(samples(*target, 0, 2000), copied);
}

TEST_F(DocumentPastingTest, AnEmptyDocumentTakesTheCopysFormat)
{
    struct Case {
        int mode;
        int channels;
    };
    auto source = openNoise("stereo.wav", 2, 16000, 8000, 3);
    copy(*source, FrameRange(0, 1600));
    // The same stereo copy is taken over in two ways: mode 7 keeps both channels, mode 2 gives a
    // mono document with the left one.
    for (const Case c : { Case { 7, 2 }, Case { 2, 1 } }) {
        SCOPED_TRACE(c.mode);
        SessionHandle empty(engine, environment, nullptr);
        ASSERT_TRUE(empty.pasteEmbeddedSettings(*source, c.mode));
        empty.pasteAudio();
        EXPECT_EQ(empty.fileManager().getSampleRate(), 16000u);
        EXPECT_EQ(empty.fileManager().getChannelCount(), c.channels);
        EXPECT_EQ(empty.fileManager().getEndFrame(), 1600);
        if (c.channels == 2) {
            EXPECT_EQ(samples(empty, 0, 1600), samples(*source, 0, 1600));
        } else {
            const std::vector<float> both = samples(*source, 0, 1600);
            const std::vector<float> left = samples(empty, 0, 1600);
            // Every 97th frame is compared, 17 in all. In the interleaved source the left sample
            // of frame i is at 2 * i.
            for (int i = 0; i < 1600; i += 97)
                EXPECT_FLOAT_EQ(left[static_cast<size_t>(i)], both[static_cast<size_t>(2 * i)]) << i;
        }
    }
}

TEST_F(DocumentPastingTest, DifferentFormatsOrNoCopyAreRefused)
{
    auto source = openNoise("stereo.wav", 2, 8000, 4000, 3);
    auto target = openNoise("mono.wav", 1, 16000, 4000, 5);
    EXPECT_FALSE(target->pasteEmbeddedSettings(*source, 7)) << "no copy yet";
    EXPECT_TRUE(warnings.texts.isEmpty());
    // Now there is a copy, but both the channel count and the rate differ. Unlike the refusal
    // above, this one has to tell the user why.
    copy(*source, FrameRange(0, 1000));
    EXPECT_FALSE(target->pasteEmbeddedSettings(*source, 7));
    ASSERT_EQ(warnings.texts.size(), 1);
    EXPECT_TRUE(warnings.texts.front().contains(QStringLiteral("different channel counts or sampling rates")))
        << warnings.texts.front().toStdString();
    // The refused copy must not stay behind in the target, where a later pasteAudio() could find
    // it.
    EXPECT_EQ(target->document().copyBuffer(), nullptr);
}

TEST_F(DocumentPastingTest, TheClipboardFileIsPastedAtTheCursor)
{
    auto source = openNoise("a.wav", 1, 8000, 8000, 1);
    auto target = openNoise("b.wav", 1, 8000, 4000, 9);
    copy(*source, FrameRange(2000, 2500), 1);
    uint64_t stamp = 0;
    ASSERT_TRUE(ClipboardManager::hasClipboardAudio(&stamp));

    target->setSelection(FrameRange());
    target->setPlaybackCursor(1000, false);
    // No pasteEmbeddedSettings() is needed on this way. The 500 frames go in at the cursor, which
    // makes 4500.
    ASSERT_TRUE(target->pasteFromClipboardFile());
    EXPECT_EQ(target->fileManager().getEndFrame(), 4500);
    const std::vector<float> pasted = samples(*target, 1000, 500);
    const std::vector<float> copied = samples(*source, 2000, 500);
    // ASSERT stops at the first wrong sample instead of reporting up to 500 of them.
    for (size_t i = 0; i < pasted.size(); ++i)
        ASSERT_NEAR(pasted[i], copied[i], 1e-6f) << i;
    // The pasted audio also becomes the target's own copy, and the whole paste is a single undo
    // step.
    ASSERT_NE(target->document().copyBuffer(), nullptr);
    target->document().undo();
    EXPECT_EQ(target->fileManager().getEndFrame(), 4000);
}

TEST_F(DocumentPastingTest, AnEmptyDocumentTakesTheClipboardsFormatAndSliderSettings)
{
    auto source = openNoise("stereo.wav", 2, 16000, 4000, 2);
    uint64_t stamp = 0;
    // Called directly instead of through a window, so that the test chooses the settings text that
    // travels with the audio.
    ASSERT_TRUE(ClipboardManager::copyToClipboard(source->fileManager(), FrameRange(0, 800), &stamp,
        "<TonalrixSurveyor><SliderData noteSequence=\"1\" lastTime=\"0.5\"/></TonalrixSurveyor>"));
    SessionHandle empty(engine, environment, nullptr);
    ASSERT_TRUE(empty.pasteFromClipboardFile());
    EXPECT_EQ(empty.fileManager().getSampleRate(), 16000u);
    EXPECT_EQ(empty.fileManager().getChannelCount(), 2);
    EXPECT_EQ(empty.fileManager().getEndFrame(), 800);
    const auto* sliders = dynamic_cast<const SliderPartDouble*>(empty.document().sliders());
    ASSERT_NE(sliders, nullptr);
    EXPECT_TRUE(sliders->noteSequence);

    // Unreadable settings leave the audio pasted without them.
    ASSERT_TRUE(ClipboardManager::copyToClipboard(
        source->fileManager(), FrameRange(0, 400), &stamp, "<TonalrixSurveyor><SliderData"));
    // A new document, so the format and the 400 frames can only come from the second clipboard
    // content, whose settings break off in the middle of a tag.
    SessionHandle other(engine, environment, nullptr);
    ASSERT_TRUE(other.pasteFromClipboardFile());
    EXPECT_EQ(other.fileManager().getEndFrame(), 400);
}

TEST_F(DocumentPastingTest, TheClipboardIsRefusedWhenEmptyOrOfAnotherFormat)
{
    auto target = openNoise("mono.wav", 1, 8000, 4000, 9);
    // The clipboard belongs to the display and may still hold audio from elsewhere, so it is
    // emptied first.
    ClipboardManager::clearClipboard();
    EXPECT_FALSE(target->pasteFromClipboardFile());

    auto stereo = openNoise("stereo.wav", 2, 8000, 4000, 2);
    uint64_t stamp = 0;
    ASSERT_TRUE(ClipboardManager::copyToClipboard(stereo->fileManager(), FrameRange(0, 400), &stamp, ""));
    // The rates are equal here, so the channel count alone, 2 against 1, is reason enough to
    // refuse. The two refusals together give one warning.
    EXPECT_FALSE(target->pasteFromClipboardFile());
    EXPECT_EQ(warnings.texts.size(), 1);
    EXPECT_EQ(target->fileManager().getEndFrame(), 4000);
}
