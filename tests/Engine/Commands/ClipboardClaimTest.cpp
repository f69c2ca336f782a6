/*
 * Checks that pasting from the clipboard goes by the audio that is really there and not by the
 * length a header states. Small WAV and FLAC images are written through libsndfile, their length
 * fields are overwritten with huge values, and the result is put on the system clipboard.
 * ClipboardManager then opens and copies each one, and the output must hold the 50 real frames and
 * stay small. Unchanged images run through the same steps for comparison.
 */
#include "AudioFiles/Store/ClipboardManager.h"
#include "TestSupport/ClipboardLock.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Writes a mono file at 8000 Hz and returns its raw bytes; empty if the file could not be created,
// which the test asserts against.
std::string soundBytes(const std::string& path, int format, int frames)
{
    SF_INFO info {};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return {};
    std::vector<float> samples(static_cast<size_t>(frames));
    // Steps of 1/128 are exact in 16 bits. Frame 49 is 49/128, the value the test looks for at the
    // end of the paste.
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = float(i % 100) / 128.0f;
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lowest byte first: 6000000 is 0x5B8D80 and is stored as 80 8D 5B 00. Four bytes must exist from
// at onwards.
void putLittleEndian32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

// The data chunk of a WAV written by libsndfile claims sizeBytes.
std::string wavClaiming(std::string bytes, uint32_t sizeBytes)
{
    // The size field follows the four letters of the chunk id.
    const size_t data = bytes.find("data");
    putLittleEndian32(bytes, data + 4, sizeBytes);
    // The RIFF size leaves out the first 8 bytes of the file. With the data chunk at offset 36 and
    // a claim of 6000000 bytes it becomes 6000036; a sum beyond 32 bits wraps.
    putLittleEndian32(bytes, 4, uint32_t(data + 8 + sizeBytes - 8));
    return bytes;
}

// The 36-bit total sample count of a FLAC stream's STREAMINFO.
std::string flacClaiming(std::string bytes, uint64_t frames)
{
    // The count's top 4 bits share this byte with the sample depth, so the upper half is kept. The
    // other 32 bits follow with the highest byte first: 3000000 gives 00 2D C6 C0.
    bytes[21] = char((uint8_t(bytes[21]) & 0xF0) | uint8_t((frames >> 32) & 0x0F));
    for (int i = 0; i < 4; ++i)
        bytes[size_t(22 + i)] = char((frames >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

// TearDown runs before the members are destroyed, so the clipboard is emptied while the lock is
// still held.
class ClipboardClaimTest : public testing::Test {
protected:
    void TearDown() override { ClipboardManager::clearClipboard(); }
    TestSupport::ClipboardLock lock;
    TestSupport::TempDir dir;
};

// A header that claims more frames than the image holds gives only the frames present: a paste of
// a small image must not write millions of frames of silence.
TEST_F(ClipboardClaimTest, PasteTakesOnlyTheFramesPresent)
{
    const std::string wav = soundBytes(dir.file("a.wav").string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 50);
    const std::string flac = soundBytes(dir.file("a.flac").string(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 50);
    ASSERT_FALSE(wav.empty());
    ASSERT_FALSE(flac.empty());
    struct Case {
        const char* name;
        std::string image;
    };
    const Case cases[] = {
        { "WAV claiming 3 M frames", wavClaiming(wav, 3000000u * 2u) },
        { "WAV claiming the largest size", wavClaiming(wav, 0xFFFFFFFEu) },
        { "FLAC claiming 3 M frames", flacClaiming(flac, 3000000) },
        { "FLAC claiming 2^36 - 1 frames", flacClaiming(flac, (uint64_t { 1 } << 36) - 1) },
        { "WAV as written", wav },
        { "FLAC as written", flac },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard takes ownership of the object. FLAC images go under the WAV type too, so
        // the reader has to recognise the format from the bytes.
        auto* mime = new QMimeData;
        mime->setData("audio/wav", QByteArray(c.image.data(), qsizetype(c.image.size())));
        QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);

        ClipboardManager paste;
        ASSERT_TRUE(paste.openClipboardSoundFile());
        EXPECT_EQ(paste.soundFile().info().frames, 50);

        const std::string out = dir.file("pasted.wav").string();
        SoundFile destination;
        destination.info() = { 0, 8000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0 };
        ASSERT_TRUE(destination.open(out.c_str(), SFM_RDWR));
        EXPECT_EQ(paste.copyClipboardToFile(destination), 50);
        destination.close();
        const auto pasted = TestSupport::readSound(out);
        ASSERT_EQ(pasted.samples.size(), 50u);
        EXPECT_NEAR(pasted.samples[49], 49.0f / 128.0f, 1e-4f);
        // 50 float samples are 200 bytes plus headers; 3 million frames would have made about 12
        // MB.
        EXPECT_LT(std::filesystem::file_size(out), 4096u);
        // Opening for reading and writing keeps the contents of an existing file, so each case
        // must start without one.
        std::filesystem::remove(out);
    }
}

} // namespace
