/*
 * Checks FLAC encoding, decoding to WAV and probing by sending known samples through real files in
 * a temporary folder. VectorReader feeds the encoder from memory, libsndfile reads the decoded WAV
 * back independently of the codec, and libFLAC's own metadata iterator inspects the blocks.
 * Streams that the encoder is not asked to make, such as 20-bit or frameless ones, are written
 * directly with libFLAC++. The failure tests look at the folder as well as the return value, since
 * a refused, cancelled or broken run must leave neither a result nor a ".part" file.
 */
#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/Codecs/SampleConversion.h"
#include "AudioFiles/Store/FileManagerReader.h"
#include "MediaTestSupport.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <FLAC++/encoder.h>
#include <FLAC++/metadata.h>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using MediaTest::RecordingListener;
namespace fs = std::filesystem;

// Interleaved floats in memory, read front to back.
class VectorReader : public FileManagerReader {
public:
    // The samples are interleaved, and channels must not be 0 because the frame counts divide by
    // it. The rate is taken unchecked, so a test can hand the encoder a rate of 0.
    VectorReader(std::vector<float> samples, int channels, int rate, int bits)
        : m_samples(std::move(samples))
        , m_channels(channels)
        , m_rate(rate)
        , m_bits(bits)
    {
    }
    int sampleRate() const override { return m_rate; }
    int channelCount() const override { return m_channels; }
    int bitsPerSample() const override { return m_bits; }
    void rewind() override { m_position = 0; }
    // Hands out at most what is left and returns that count, so a request past the end comes back
    // short and the next one returns 0. With 10000 frames held and 9000 read, asking for 4096
    // gives 1000.
    int32_t readFloatFrames(float* buffer, int32_t frames) override
    {
        const auto available
            = static_cast<int32_t>(m_samples.size() / static_cast<size_t>(m_channels)) - m_position;
        const int32_t count = std::min(frames, available);
        // m_position counts frames, so it is multiplied by the channel count to reach a sample.
        std::copy_n(m_samples.begin() + static_cast<std::ptrdiff_t>(m_position) * m_channels,
            static_cast<size_t>(count) * static_cast<size_t>(m_channels), buffer);
        m_position += count;
        return count;
    }
    // The whole length in frames, whatever the read position is.
    int32_t frames() const
    {
        return static_cast<int32_t>(m_samples.size() / static_cast<size_t>(m_channels));
    }

private:
    std::vector<float> m_samples;
    int m_channels;
    int m_rate;
    int m_bits;
    int32_t m_position = 0;
};

// Every sample of a sound file as 32-bit integers (libsndfile scales narrower ones up).
std::vector<int> readInts(const fs::path& path, SF_INFO& info)
{
    // libsndfile expects a cleared format field when it opens a file for reading, so whatever the
    // caller left in info is wiped first.
    info = SF_INFO {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << path;
    // EXPECT does not stop the function, so a failed open returns an empty vector here and the
    // caller's size check fails too.
    if (!file)
        return {};
    // One entry per channel and frame: 10000 stereo frames give 20000 values.
    std::vector<int> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_int(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

// The metadata block types in file order, the padding length and the tag entries.
std::vector<int> metadataTypes(
    const fs::path& path, unsigned& paddingLength, std::vector<std::string>& entries)
{
    // entries is emptied on each call, but paddingLength is written only when a padding block
    // turns up. Callers set it to 0 first, so that a missing block shows.
    std::vector<int> types;
    entries.clear();
    FLAC__Metadata_SimpleIterator* iterator = FLAC__metadata_simple_iterator_new();
    EXPECT_TRUE(FLAC__metadata_simple_iterator_init(iterator, path.c_str(), true, false));
    // The iterator already stands on the first block after init, so the body runs before the first
    // step forward.
    do {
        FLAC__StreamMetadata* block = FLAC__metadata_simple_iterator_get_block(iterator);
        types.push_back(block->type);
        if (block->type == FLAC__METADATA_TYPE_PADDING)
            paddingLength = block->length;
        if (block->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
            // Vorbis comment entries carry their own length, which is used here instead of
            // searching for a terminating zero.
            const auto& tags = block->data.vorbis_comment;
            for (uint32_t i = 0; i < tags.num_comments; ++i)
                entries.emplace_back(
                    reinterpret_cast<const char*>(tags.comments[i].entry), tags.comments[i].length);
        }
        // get_block returns a copy that belongs to the caller. The tag strings were copied out
        // above, so it can be freed now.
        FLAC__metadata_object_delete(block);
    } while (FLAC__metadata_simple_iterator_next(iterator));
    FLAC__metadata_simple_iterator_delete(iterator);
    return types;
}

// A FLAC file written straight through libFLAC++ with the given samples and comment entry.
void writeRawFlac(const fs::path& path, const std::vector<FLAC__int32>& samples, unsigned bits,
    const char* commentEntry = nullptr)
{
    // The stream is mono at 8000 Hz, and the samples must fit in the given bit depth. A failed
    // ASSERT leaves only this helper, not the calling test.
    FLAC::Encoder::File encoder;
    encoder.set_channels(1);
    encoder.set_bits_per_sample(bits);
    encoder.set_sample_rate(8000);
    FLAC::Metadata::VorbisComment tags;
    // set_metadata has to come before init, and the encoder keeps using the blocks, so tags and
    // this array live until finish.
    FLAC::Metadata::Prototype* blocks[1] = { &tags };
    if (commentEntry) {
        tags.append_comment(FLAC::Metadata::VorbisComment::Entry(commentEntry));
        encoder.set_metadata(blocks, 1);
    }
    ASSERT_EQ(encoder.init(path.string()), FLAC__STREAM_ENCODER_INIT_STATUS_OK);
    ASSERT_TRUE(encoder.process_interleaved(samples.data(), static_cast<unsigned>(samples.size())));
    ASSERT_TRUE(encoder.finish());
}

class FlacCodecTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
};

TEST_F(FlacCodecTest, DepthAndLevelRules)
{
    // A request of 0 follows the reader but stops at 24 bits, so a 32-bit reader gives 24. Other
    // requests ignore the reader here: 20 goes up to 24 and 40 is held at 32.
    const struct {
        int requested;
        int reader;
        int bits;
    } depths[] = { { 0, 16, 16 }, { 0, 24, 24 }, { 0, 32, 24 }, { 16, 24, 16 }, { 20, 16, 24 },
        { 32, 16, 32 }, { 40, 16, 32 } };
    for (const auto& d : depths)
        EXPECT_EQ(flacBitsFor(d.requested, d.reader), d.bits) << d.requested << " " << d.reader;

    // A negative level selects 5, and levels above 8 are held at 8.
    const int levels[][2] = { { -1, 5 }, { 0, 0 }, { 7, 7 }, { 8, 8 }, { 12, 8 } };
    for (const auto& l : levels)
        EXPECT_EQ(flacLevelFor(l[0]), l[1]) << l[0];
}

TEST_F(FlacCodecTest, RoundTripIsBitExact)
{
    for (const int bits : { 16, 24 }) {
        // A sine on the left and noise on the right give the encoder one predictable and one
        // barely predictable channel, and a swap of the two would show as mismatches.
        const auto left = TestSupport::sine(440, 44100, 10000, 0.9);
        const auto right = TestSupport::whiteNoise(10000, 0.7, 3);
        VectorReader reader(TestSupport::interleave({ left, right }), 2, 44100, bits);
        const fs::path flac = dir.file("round" + std::to_string(bits) + ".flac");
        RecordingListener listener;
        ASSERT_TRUE(encodeFlacFile(flac.string(), reader, reader.frames(), &listener, nullptr, 0, -1));
        EXPECT_EQ(listener.labels.at(0), "Encoding compressed file");
        EXPECT_DOUBLE_EQ(listener.percents.back(), 100.0);
        // The partial file must be gone once the encoding has succeeded.
        EXPECT_FALSE(fs::exists(flac.string() + ".part"));

        int rate = 0;
        int channels = 0;
        int probedBits = 0;
        ASSERT_TRUE(probeFlacFile(flac.string(), rate, channels, probedBits));
        EXPECT_EQ(rate, 44100);
        EXPECT_EQ(channels, 2);
        EXPECT_EQ(probedBits, bits);

        const fs::path wav = dir.file("round" + std::to_string(bits) + ".wav");
        int decodedBits = 0;
        ASSERT_TRUE(decodeFlacToWav(flac.string(), wav.string(), nullptr, nullptr, &decodedBits));
        EXPECT_EQ(decodedBits, bits);
        SF_INFO info;
        const std::vector<int> decoded = readInts(wav, info);
        EXPECT_EQ(info.format, SF_FORMAT_WAV | (bits == 16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_24));
        ASSERT_EQ(decoded.size(), 20000u);
        // Encoding has used up the reader, so it goes back to the start to supply the samples for
        // comparison.
        reader.rewind();
        std::vector<float> source(20000);
        reader.readFloatFrames(source.data(), 10000);
        int mismatches = 0;
        for (size_t i = 0; i < source.size(); ++i) {
            // readInts scales to 32 bits, so the expected value is shifted to match: at 16 bits,
            // 100 becomes 100 << 16 = 6553600. The detour through uint32_t keeps the shift of
            // negative samples well defined.
            const auto expected = static_cast<int>(
                static_cast<uint32_t>(SampleConversion::toInteger(source[i], bits)) << (32 - bits));
            mismatches += decoded[i] != expected;
        }
        EXPECT_EQ(mismatches, 0) << bits;
    }
}

TEST_F(FlacCodecTest, CommentAndPaddingBlocks)
{
    VectorReader reader(TestSupport::sine(440, 8000, 3000), 1, 8000, 16);
    const fs::path tagged = dir.file("tagged.flac");
    // Quotes, angle brackets and a non-ASCII letter show that the text passes through both
    // containers unaltered.
    const std::string comment = "<Settings name=\"x\"/> é";
    // Level 12 is above the top level, so this also runs the encoder with a level that
    // flacLevelFor lowers to 8.
    ASSERT_TRUE(encodeFlacFile(tagged.string(), reader, reader.frames(), nullptr, &comment, 0, 12));
    unsigned padding = 0;
    std::vector<std::string> entries;
    const std::vector<int> types = metadataTypes(tagged, padding, entries);
    EXPECT_EQ(types,
        (std::vector<int> { FLAC__METADATA_TYPE_STREAMINFO, FLAC__METADATA_TYPE_VORBIS_COMMENT,
            FLAC__METADATA_TYPE_PADDING }));
    EXPECT_EQ(padding, 4096u);
    EXPECT_EQ(entries, std::vector<std::string> { "COMMENT=" + comment });

    std::string readBack;
    const fs::path wav = dir.file("tagged.wav");
    ASSERT_TRUE(decodeFlacToWav(tagged.string(), wav.string(), nullptr, &readBack, nullptr));
    EXPECT_EQ(readBack, comment);
    SF_INFO info {};
    SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    // The string belongs to the open file, so it is copied and compared before sf_close.
    const char* stored = sf_get_string(file, SF_STR_COMMENT);
    EXPECT_EQ(std::string(stored ? stored : ""), comment);
    sf_close(file);

    const std::string empty;
    const fs::path plain = dir.file("plain.flac");
    // The reader is not rewound after the first encoding, so this success relies on encodeFlacFile
    // starting it from the front. An empty comment must give the same result as none: no COMMENT
    // entry.
    ASSERT_TRUE(encodeFlacFile(plain.string(), reader, reader.frames(), nullptr, &empty, 0, -1));
    // libFLAC always writes a tag block with its vendor string; it holds no entry here.
    padding = 0;
    metadataTypes(plain, padding, entries);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(padding, 4096u);
}

TEST_F(FlacCodecTest, LowerCaseCommentNameAndTwentyBitStream)
{
    // 524287 and -524288 are the limits of a signed 20-bit sample, so clipping or a lost sign bit
    // would show.
    const std::vector<FLAC__int32> samples { 0, 1, -1, 524287, -524288, 12345 };
    const fs::path flac = dir.file("twenty.flac");
    writeRawFlac(flac, samples, 20, "comment=kept");
    std::string comment;
    int bits = 0;
    const fs::path wav = dir.file("twenty.wav");
    ASSERT_TRUE(decodeFlacToWav(flac.string(), wav.string(), nullptr, &comment, &bits));
    EXPECT_EQ(comment, "kept");
    // The reported depth is that of the stream, while the WAV uses the next wider format, 24 bits.
    EXPECT_EQ(bits, 20);
    SF_INFO info;
    const std::vector<int> decoded = readInts(wav, info);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    ASSERT_EQ(decoded.size(), samples.size());
    // A 20-bit sample sits at the top of the 24-bit one, and readInts scales that to 32 bits, 12
    // bits up in all: 1 becomes 16 in the WAV and 4096 here.
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(decoded[i], static_cast<int>(static_cast<uint32_t>(samples[i]) << 12)) << i;
}

TEST_F(FlacCodecTest, EncodingRefusalsAndCancel)
{
    VectorReader reader(TestSupport::sine(440, 8000, 10000), 1, 8000, 16);
    const fs::path out = dir.file("out.flac");
    // No frames and a sample rate of 0 are both refused before any output file appears.
    EXPECT_FALSE(encodeFlacFile(out.string(), reader, 0, nullptr, nullptr, 0, -1));
    VectorReader noRate({ 0.f }, 1, 0, 16);
    EXPECT_FALSE(encodeFlacFile(out.string(), noRate, 1, nullptr, nullptr, 0, -1));
    EXPECT_FALSE(fs::exists(out));

    // More frames asked than the reader holds: the read fails and nothing is left behind.
    EXPECT_FALSE(encodeFlacFile(out.string(), reader, reader.frames() + 5000, nullptr, nullptr, 0, -1));
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out.string() + ".part"));

    RecordingListener listener;
    // The listener cancels at its first progress report, so exactly one percentage may be
    // recorded.
    listener.cancelAfterProgress = true;
    EXPECT_FALSE(encodeFlacFile(out.string(), reader, reader.frames(), &listener, nullptr, 0, -1));
    EXPECT_EQ(listener.percents.size(), 1u);
    EXPECT_FALSE(fs::exists(out));

    EXPECT_FALSE(encodeFlacFile(
        dir.file("no/such/folder/x.flac").string(), reader, reader.frames(), nullptr, nullptr, 0, -1));
    // A rate of 2000000 does not fit FLAC's 20-bit sample rate field, so the encoder cannot be set
    // up with it.
    VectorReader tooFast({ 0.f, 0.f }, 1, 2000000, 16);
    EXPECT_FALSE(encodeFlacFile(out.string(), tooFast, 2, nullptr, nullptr, 0, -1));
    EXPECT_FALSE(fs::exists(out.string() + ".part"));
}

TEST_F(FlacCodecTest, BadInputFailsWithoutOutput)
{
    const fs::path wav = dir.file("out.wav");
    // Starting at 1 makes the later check for 0 prove that a failed probe resets the rate.
    int rate = 1;
    int channels = 1;
    int bits = 1;

    const fs::path text = dir.file("text.flac");
    TestSupport::writeFile(text, std::string(5000, 'z'));
    EXPECT_FALSE(decodeFlacToWav(text.string(), wav.string(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(wav));
    EXPECT_FALSE(probeFlacFile(text.string(), rate, channels, bits));
    EXPECT_EQ(rate, 0);
    EXPECT_FALSE(decodeFlacToWav(dir.file("missing.flac").string(), wav.string(), nullptr, nullptr, nullptr));

    VectorReader reader(TestSupport::whiteNoise(20000), 1, 8000, 16);
    const fs::path whole = dir.file("whole.flac");
    ASSERT_TRUE(encodeFlacFile(whole.string(), reader, reader.frames(), nullptr, nullptr, 0, -1));
    const std::string bytes = TestSupport::readFile(whole);
    const fs::path cut = dir.file("cut.flac");
    // Two thirds of the file keeps the header and many noise frames, so decoding starts normally
    // and fails only midway, after output may have been written.
    TestSupport::writeFile(cut, bytes.substr(0, bytes.size() * 2 / 3));
    EXPECT_FALSE(decodeFlacToWav(cut.string(), wav.string(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(wav));
    EXPECT_FALSE(fs::exists(wav.string() + ".part"));

    RecordingListener listener;
    listener.cancelAfterProgress = true;
    EXPECT_FALSE(decodeFlacToWav(whole.string(), wav.string(), &listener, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(wav));
}

// A decoding that cannot finish (the disk fills, the stream is cut) leaves the destination as it
// was and no partial file beside it.
TEST_F(FlacCodecTest, AFailedDecodingKeepsTheDestination)
{
    VectorReader reader(TestSupport::whiteNoise(40000), 1, 8000, 16);
    const fs::path whole = dir.file("whole.flac");
    ASSERT_TRUE(encodeFlacFile(whole.string(), reader, reader.frames(), nullptr, nullptr, 0, -1));
    const std::string bytes = TestSupport::readFile(whole);
    const fs::path cut = dir.file("cut.flac");
    TestSupport::writeFile(cut, bytes.substr(0, bytes.size() / 2));
    struct Case {
        const char* name;
        fs::path source;
        uint64_t sizeLimit; // 0: none
    };
    // The 40000 samples need about 80000 bytes as 16-bit WAV, so a limit of 16384 bytes stops the
    // writing partway. The cut stream runs without a limit.
    const Case cases[] = { { "full disk", whole, 16 * 1024 }, { "cut stream", cut, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so the entry count below is not disturbed by the source
        // files.
        const fs::path folder = dir.file(std::string("out-") + c.name);
        fs::create_directories(folder);
        const fs::path wav = folder / "decoded.wav";
        TestSupport::writeFile(wav, "the earlier copy");
        {
            // The limit object ends with this block, before the checks and the next case's file
            // writes.
            std::optional<TestSupport::FileSizeLimit> limit;
            if (c.sizeLimit > 0)
                limit.emplace(c.sizeLimit);
            EXPECT_FALSE(decodeFlacToWav(c.source.string(), wav.string(), nullptr, nullptr, nullptr));
        }
        EXPECT_EQ(TestSupport::readFile(wav), "the earlier copy");
        // One entry means that only the earlier copy is there, whatever name a partial file might
        // have.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    // With room, the decoding replaces the earlier copy.
    const fs::path wav = dir.file("out-full disk") / "decoded.wav";
    ASSERT_TRUE(decodeFlacToWav(whole.string(), wav.string(), nullptr, nullptr, nullptr));
    SF_INFO info;
    EXPECT_EQ(readInts(wav, info).size(), 40000u);
}

TEST_F(FlacCodecTest, StreamWithoutFramesDecodesToNothing)
{
    const fs::path flac = dir.file("empty.flac");
    writeRawFlac(flac, {}, 16);
    const fs::path wav = dir.file("empty.wav");
    TestSupport::writeFile(wav, "old");
    // A valid stream without samples counts as success, but there is nothing to store, so the old
    // destination is removed. A failed decoding would have kept it.
    EXPECT_TRUE(decodeFlacToWav(flac.string(), wav.string(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(wav));
}

TEST_F(FlacCodecTest, DecodesFlacMadeByFfmpeg)
{
    const fs::path flac = dir.file("ff.flac");
    // A stream from another encoder shows that decoding does not depend on the block layout or
    // settings of encodeFlacFile.
    ASSERT_TRUE(MediaTest::makeSine(flac, 22050, 2));
    int rate = 0;
    int channels = 0;
    int bits = 0;
    ASSERT_TRUE(probeFlacFile(flac.string(), rate, channels, bits));
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 16);
    const fs::path wav = dir.file("ff.wav");
    ASSERT_TRUE(decodeFlacToWav(flac.string(), wav.string(), nullptr, nullptr, nullptr));
    SF_INFO info;
    // 44100 values are 22050 frames of two channels, one second of sound.
    EXPECT_EQ(readInts(wav, info).size(), 44100u);
}

} // namespace
