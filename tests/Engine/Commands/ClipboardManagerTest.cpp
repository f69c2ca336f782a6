/*
 * Tests the round trip of audio through the system clipboard. A FileManager opens a generated WAV,
 * ClipboardManager copies a frame range of it as a WAV image, and a second manager reads that
 * image back and pastes it into a new file. Sample values are compared exactly at each depth,
 * along with the comment text and the stamp that identifies a copy. Further tests cover copies
 * that fail, an empty store, and clipboard data that came from elsewhere. The clipboard is shared
 * by the whole display, so each test holds a lock and clears it at the end.
 */
#include "AudioFiles/Store/ClipboardManager.h"
#include "TestSupport/ClipboardLock.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A fixed 16-bit stereo device for the store. The mono and 24-bit cases show that the image
// follows the opened file and not this device.
class StereoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Stereo; }
    bool isSoundGeneratorInput() const override { return false; }
};

// Samples k / 32768, exact in every format used here.
std::vector<float> ramp(int frames, int channels)
{
    std::vector<float> samples(size_t(frames) * channels);
    // Starts at -10000/32768 and rises by one step per interleaved sample, starting over after
    // 20000. The 12000 samples of the longest file here are all different, so a shift by one frame
    // or swapped channels would show up.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(int(i % 20000) - 10000) / 32768.0f;
    return samples;
}

// Returns void because ASSERT_NE leaves the function with a plain return; the caller goes on after
// a failure.
void writeSound(const std::string& path, const std::vector<float>& samples, int channels, int subtype)
{
    SF_INFO info {};
    info.samplerate = 8000;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()) / channels);
    sf_close(file);
}

// libsndfile returns null for a file without a comment, which becomes an empty string here.
std::string commentOf(SoundFile& file)
{
    const char* text = sf_get_string(file.handle(), SF_STR_COMMENT);
    return text != nullptr ? text : "";
}

// Reads the clipboard through Qt, past ClipboardManager, so the tests see the raw image.
QByteArray clipboardBytes()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return mime != nullptr ? mime->data("audio/wav") : QByteArray();
}

void putOnClipboard(const char* type, const QByteArray& bytes)
{
    auto* mime = new QMimeData;
    mime->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// TearDown clears the clipboard before the lock member is released, so the next waiting process
// does not find this test's audio.
class ClipboardTest : public testing::Test {
protected:
    void TearDown() override { ClipboardManager::clearClipboard(); }
    TestSupport::ClipboardLock lock;
    void open(int frames, int channels, int subtype)
    {
        const std::string path = dir.file("doc.wav").string();
        writeSound(path, ramp(frames, channels), channels, subtype);
        ASSERT_TRUE(store.openFile(path, true));
    }

    TestSupport::TempDir dir;
    StereoDevice device;
    // Declared after the device it points to and after the folder its file lies in, so it is
    // destroyed before both.
    FileManager store { &device, nullptr };
};

struct FormatCase {
    const char* name;
    int channels;
    int fileSubtype;
    // Differs from fileSubtype only for 32-bit integers, which are carried as float.
    int imageSubtype;
};

class ClipboardFormats : public ClipboardTest, public testing::WithParamInterface<FormatCase> { };

// Copies frames 1000 to 6000 and checks the raw image first, then the same data as a new
// ClipboardManager reads it.
TEST_P(ClipboardFormats, CopyAndPasteCarryFramesTextAndStamp)
{
    const FormatCase& c = GetParam();
    open(6000, c.channels, c.fileSubtype);
    const std::string text(100, 'x');
    uint64_t stamp = 0;
    // The end of the range is exclusive, so 5000 frames are copied.
    ASSERT_TRUE(ClipboardManager::copyToClipboard(store, FrameRange(1000, 6000), &stamp, text));
    EXPECT_NE(stamp, 0u);

    const QByteArray bytes = clipboardBytes();
    // Four bytes are counted for each sample at every depth, so 16-bit audio takes as much room as
    // float: 40244 bytes for stereo and 20244 for mono.
    ASSERT_EQ(bytes.size(), 100 + 5000 * c.channels * 4 + 144);
    uint64_t tail = 0;
    // The stamp is the last eight bytes of the image, read in the machine's own byte order.
    std::memcpy(&tail, bytes.constData() + bytes.size() - 8, 8);
    EXPECT_EQ(tail, stamp);
    uint64_t found = 0;
    EXPECT_TRUE(ClipboardManager::hasClipboardAudio(&found));
    EXPECT_EQ(found, stamp);

    // A separate object, so what it knows can come only from the clipboard.
    ClipboardManager paste;
    ASSERT_TRUE(paste.openClipboardSoundFile());
    EXPECT_EQ(paste.loadedStamp(), stamp);
    const SF_INFO& info = paste.soundFile().info();
    EXPECT_EQ(info.frames, 5000);
    EXPECT_EQ(info.channels, c.channels);
    EXPECT_EQ(info.samplerate, 8000);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | c.imageSubtype);
    EXPECT_EQ(commentOf(paste.soundFile()), text);

    const std::string out = dir.file("pasted.wav").string();
    SoundFile destination;
    destination.info() = { 0, 8000, c.channels, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0 };
    ASSERT_TRUE(destination.open(out.c_str(), SFM_RDWR));
    paste.copyClipboardToFile(destination);
    destination.close();
    const auto pasted = TestSupport::readSound(out);
    const auto source = ramp(6000, c.channels);
    ASSERT_EQ(pasted.samples.size(), size_t(5000 * c.channels));
    // Exact comparison is right here because the ramp's values fit every depth. The source is read
    // from sample 1000 times the channel count, where the copied range starts.
    EXPECT_TRUE(std::equal(pasted.samples.begin(), pasted.samples.end(), source.begin() + 1000 * c.channels));
}

INSTANTIATE_TEST_SUITE_P(Depths, ClipboardFormats,
    testing::Values(FormatCase { "Stereo16", 2, SF_FORMAT_PCM_16, SF_FORMAT_PCM_16 },
        FormatCase { "Mono24", 1, SF_FORMAT_PCM_24, SF_FORMAT_PCM_24 },
        FormatCase { "StereoFloat", 2, SF_FORMAT_FLOAT, SF_FORMAT_FLOAT },
        FormatCase { "Int32GivesFloat", 1, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT }),
    [](const auto& info) { return std::string(info.param.name); });

// One source depth for the exactness test; bits selects both how the values are made and how
// strictly they are compared.
struct EdgeCase {
    const char* name;
    int subtype;
    // Bits of an integer source; 0 for float and double.
    int bits;
};

class ClipboardEdges : public ClipboardTest, public testing::WithParamInterface<EdgeCase> { };

// The image holds the document's samples as they are: full scale, the most negative value and
// half scale plus one step of every depth, and float and double values (double as float).
TEST_P(ClipboardEdges, ImageHoldsTheSamples)
{
    const EdgeCase& c = GetParam();
    std::vector<double> values;
    if (c.bits > 0) {
        // Full scale as an integer step count, 32768 for 16 bits. The edges are then 32767,
        // -32768, 16385 and -16385, and ldexp divides them by 32768 into the range from -1 to just
        // below 1.
        const int64_t full = int64_t(1) << (c.bits - 1);
        for (int64_t k = 0; k < 1000; ++k) {
            const int64_t edges[]
                = { full - 1, -full, full / 2 + 1, -(full / 2 + 1), (k * 7919 * (full / 997)) % full };
            values.push_back(std::ldexp(double(edges[k % 5]), 1 - c.bits));
        }
    } else {
        // 0.5 plus 2^-24 is the next float after 0.5 and must survive. The sine values and 1/3 are
        // not exact in float, so a double source is rounded on the way.
        for (int k = 0; k < 1000; ++k) {
            const double edges[]
                = { 1.0, -1.0, 0.5 + std::ldexp(1.0, -24), std::sin(k * 0.1) * 0.999999, 1.0 / 3.0 };
            values.push_back(edges[k % 5]);
        }
    }
    const std::string path = dir.file("doc.wav").string();
    SF_INFO info {};
    info.samplerate = 8000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | c.subtype;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    if (c.bits > 0) {
        std::vector<int> ints;
        // libsndfile takes integers at 32-bit full scale for every depth, hence the factor 2^31.
        // The upper limit keeps the conversion within int.
        for (double v : values)
            ints.push_back(int(std::min(std::ldexp(v, 31), 2147483647.0)));
        // 500 stereo frames use up the 1000 values.
        sf_writef_int(file, ints.data(), 500);
    } else {
        sf_writef_double(file, values.data(), 500);
    }
    sf_close(file);
    ASSERT_TRUE(store.openFile(path, true));

    ASSERT_TRUE(ClipboardManager::copyToClipboard(store, FrameRange(0, 500), nullptr, ""));
    const QByteArray bytes = clipboardBytes();
    const std::string image = dir.file("image.wav").string();
    TestSupport::writeFile(image, std::string(bytes.constData(), size_t(bytes.size())));
    SF_INFO imageInfo {};
    SNDFILE* read = sf_open(image.c_str(), SFM_READ, &imageInfo);
    ASSERT_NE(read, nullptr) << sf_strerror(nullptr);
    std::vector<double> copied(values.size());
    ASSERT_EQ(sf_readf_double(read, copied.data(), 500), 500);
    sf_close(read);
    // Up to 24 bits a value must come back unchanged. Deeper integers, float and double are
    // compared after rounding to float: the 32-bit value 2147483647/2^31 is expected as 1.0.
    // Counting gives one failure instead of up to 1000.
    size_t wrong = 0;
    for (size_t i = 0; i < values.size(); ++i)
        wrong += copied[i] != (c.bits > 0 && c.bits <= 24 ? values[i] : double(float(values[i])));
    EXPECT_EQ(wrong, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sources, ClipboardEdges,
    testing::Values(EdgeCase { "Unsigned8", SF_FORMAT_PCM_U8, 8 }, EdgeCase { "Pcm16", SF_FORMAT_PCM_16, 16 },
        EdgeCase { "Pcm24", SF_FORMAT_PCM_24, 24 }, EdgeCase { "Pcm32", SF_FORMAT_PCM_32, 32 },
        EdgeCase { "Float", SF_FORMAT_FLOAT, 0 }, EdgeCase { "Double", SF_FORMAT_DOUBLE, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// A copy that fails must not leave the earlier contents behind, or a later paste would insert
// audio the user did not just copy.
TEST_F(ClipboardTest, FailedCopiesLeaveAnEmptyClipboard)
{
    open(100, 2, SF_FORMAT_PCM_16);
    struct Case {
        const char* name;
        FrameRange range;
        // The stamp may be set although the copy failed: an empty range is turned down before
        // that, a range that is too long only afterwards.
        bool stampSet;
    };
    const Case cases[] = {
        { "empty range", FrameRange(50, 50), false },
        // 30 million stereo frames need more than the image limit.
        { "too long", FrameRange(0, 30000000), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stale audio to be cleared; without it an untouched clipboard would pass as well.
        putOnClipboard("audio/wav", QByteArray(64, 'a'));
        uint64_t stamp = 0;
        EXPECT_FALSE(ClipboardManager::copyToClipboard(store, c.range, &stamp, "t"));
        EXPECT_EQ(stamp != 0, c.stampSet);
        EXPECT_FALSE(ClipboardManager::hasClipboardAudio(nullptr));
    }
}

TEST_F(ClipboardTest, StoreWithoutFileCopiesNothing)
{
    FileManager empty(&device, nullptr);
    EXPECT_FALSE(ClipboardManager::copyToClipboard(empty, FrameRange(0, 10), nullptr, ""));
    EXPECT_FALSE(ClipboardManager::hasClipboardAudio(nullptr));
}

// Audio from other programs carries no stamp of ours, so its last eight bytes are reported as one,
// whatever they hold.
TEST_F(ClipboardTest, ForeignAudioIsReadAndOtherDataIsNot)
{
    const std::string path = dir.file("foreign.wav").string();
    writeSound(path, ramp(300, 1), 1, SF_FORMAT_PCM_16);
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    putOnClipboard("audio/wav", QByteArray(file.data(), qsizetype(file.size())));

    uint64_t stamp = 0;
    EXPECT_TRUE(ClipboardManager::hasClipboardAudio(&stamp));
    uint64_t tail = 0;
    std::memcpy(&tail, file.data() + file.size() - 8, 8);
    EXPECT_EQ(stamp, tail);
    ClipboardManager paste;
    ASSERT_TRUE(paste.openClipboardSoundFile());
    EXPECT_EQ(paste.soundFile().info().frames, 300);

    // Presence is judged by the data type alone, so five bytes still count as audio. They are too
    // few for a stamp, which is reported as 0, and opening them as sound fails.
    putOnClipboard("audio/wav", QByteArray("short"));
    // Set to 1 so that the 0 below can come only from the call.
    stamp = 1;
    EXPECT_TRUE(ClipboardManager::hasClipboardAudio(&stamp));
    EXPECT_EQ(stamp, 0u);
    ClipboardManager garbage;
    EXPECT_FALSE(garbage.openClipboardSoundFile());

    // Text replaces the audio entry, so nothing is found and a manager that could not open
    // anything keeps a stamp of 0.
    QGuiApplication::clipboard()->setText("words");
    EXPECT_FALSE(ClipboardManager::hasClipboardAudio(&stamp));
    ClipboardManager none;
    EXPECT_FALSE(none.openClipboardSoundFile());
    EXPECT_EQ(none.loadedStamp(), 0u);
}

} // namespace
