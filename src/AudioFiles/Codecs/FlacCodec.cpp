/*
 * Encodes a reader's samples to FLAC, decodes FLAC to WAV and reads a stream's basic format, all
 * through libFLAC++. Encoding pulls float blocks from the reader, turns them into integers and
 * hands them to the encoder in a loop. Decoding is driven by the library instead: its callbacks
 * store the stream information, open the WAV at the first frame and append each block, recording
 * trouble in one flag that is read afterwards. Both directions write to a reserved partial file
 * and commit it as the last step, so a failure or a cancel leaves an existing destination alone.
 */
#include "AudioFiles/Codecs/FlacCodec.h"

#include "AudioFiles/Store/FileManagerReader.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Codecs/SampleConversion.h"
#include "AudioFiles/Codecs/SoundFile.h"
#include "Core/Files/PartialFile.h"
#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"

#include <FLAC++/decoder.h>
#include <FLAC++/encoder.h>
#include <FLAC++/metadata.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Frames per pass of the encoding loop, and so also the interval at which progress is reported and
// a cancel is noticed.
constexpr int kBlockFrames = 4096;
constexpr unsigned kPaddingBytes = 4096;

// Progress goes through the block loop instead.
class OurEncoder : public FLAC::Encoder::File {
protected:
    void progress_callback(FLAC__uint64, FLAC__uint64, uint32_t, uint32_t) override { }
};

// Writes the decoded frames into a WAV file of the stream's depth; keeps the stream information
// and the first "COMMENT=" entry.
class FlacToWavDecoder : public FLAC::Decoder::File {
public:
    FlacToWavDecoder(MediaProgressListener* listener, std::string* commentOut)
        : m_listener(listener)
        , m_commentOut(commentOut)
    {
    }

    // Must be called before frames are decoded, since the first frame opens this path.
    void setDestination(const std::string& path) { m_destinationPath = path; }
    bool ok() const { return m_ok; }
    bool destinationOpen() const { return m_destinationOpen; }
    SoundFile& destination() { return m_destination; }
    bool commentFound() const { return m_commentFound; }
    const std::string& comment() const { return m_comment; }
    uint32_t sampleRate() const { return m_sampleRate; }
    uint32_t channels() const { return m_channels; }
    uint32_t bitsPerSample() const { return m_bitsPerSample; }

protected:
    FLAC__StreamDecoderWriteStatus write_callback(
        const FLAC__Frame* frame, const FLAC__int32* const buffer[]) override;
    void metadata_callback(const FLAC__StreamMetadata* metadata) override;
    void error_callback(FLAC__StreamDecoderErrorStatus status) override;

private:
    bool openDestination(uint32_t channels, uint32_t bits, uint32_t rate);

    MediaProgressListener* m_listener;
    std::string* m_commentOut;
    // Samples per channel, as the stream information gives them. Zero means unknown, which turns
    // off progress reports and makes every decode error count.
    uint64_t m_totalSamples = 0;
    uint32_t m_sampleRate = 0;
    uint32_t m_channels = 0;
    uint32_t m_bitsPerSample = 0;
    uint64_t m_samplesWritten = 0;
    std::string m_destinationPath;
    SoundFile m_destination;
    bool m_destinationOpen = false;
    // The layout the WAV was opened with; later frames must match it.
    uint32_t m_openChannels = 0;
    uint32_t m_openBits = 0;
    std::string m_comment;
    bool m_commentFound = false;
    // Cleared by a write failure, a layout change, a cancel or a decode error, and never set
    // again, so one bad block condemns the whole decode.
    bool m_ok = true;
    // Interleaving buffers kept between frames. They only grow, because block sizes can vary
    // within a stream.
    std::vector<short> m_shorts;
    std::vector<int> m_ints;
};

// Called from the first frame rather than up front, so a stream without audio opens no WAV. The
// depth is rounded up to a PCM size: 16 bits stay 16, 20 become 24 and 32 stay 32.
bool FlacToWavDecoder::openDestination(uint32_t channels, uint32_t bits, uint32_t rate)
{
    SF_INFO& info = m_destination.info();
    info = SF_INFO {};
    info.samplerate = static_cast<int>(rate);
    info.channels = static_cast<int>(channels);
    const int subtype = bits <= 16 ? SF_FORMAT_PCM_16 : bits < 32 ? SF_FORMAT_PCM_24 : SF_FORMAT_PCM_32;
    info.format = SF_FORMAT_WAV | subtype;
    if (!m_destination.open(m_destinationPath.c_str(), SFM_WRITE))
        return false;
    m_destinationOpen = true;
    m_openChannels = channels;
    m_openBits = bits;
    return true;
}

// Receives one block with a separate array per channel, interleaves it and appends it to the WAV.
// Returning ABORT makes the library stop, and m_ok tells decodeFlacToWav that the stop was a
// failure.
FLAC__StreamDecoderWriteStatus FlacToWavDecoder::write_callback(
    const FLAC__Frame* frame, const FLAC__int32* const buffer[])
{
    // error_callback cannot stop the decoder itself, so an error it recorded takes effect here, at
    // the next block.
    if (!m_ok)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    const uint32_t channels = frame->header.channels;
    const uint32_t bits = frame->header.bits_per_sample;
    const uint32_t frames = frame->header.blocksize;
    if (!m_destinationOpen) {
        // The stream information normally supplies the rate; the frame header serves when none was
        // stored.
        const uint32_t rate = m_sampleRate > 0 ? m_sampleRate : frame->header.sample_rate;
        if (!openDestination(channels, bits, rate)) {
            m_ok = false;
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        }
    } else if (channels != m_openChannels || bits != m_openBits) {
        // A stream that changes its layout mid-way cannot go into one WAV file.
        m_ok = false;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }

    const size_t samples = static_cast<size_t>(frames) * channels;
    sf_count_t written = 0;
    if (bits <= 16) {
        m_shorts.resize(std::max(m_shorts.size(), samples));
        for (uint32_t i = 0; i < frames; ++i) {
            for (uint32_t c = 0; c < channels; ++c)
                m_shorts[i * channels + c] = static_cast<short>(buffer[c][i]);
        }
        written = m_destination.writef_short(m_shorts.data(), frames);
    } else {
        m_ints.resize(std::max(m_ints.size(), samples));
        // libsndfile's int calls expect samples that fill all 32 bits. At 24 bits the shift is 8,
        // so a sample of 1 becomes 256 and comes out as 1 again in a 24-bit WAV. The shift is done
        // on an unsigned value so that negative samples keep their bit pattern without shifting a
        // signed negative.
        const uint32_t shift = 32 - bits;
        for (uint32_t i = 0; i < frames; ++i) {
            for (uint32_t c = 0; c < channels; ++c)
                m_ints[i * channels + c] = static_cast<int>(static_cast<uint32_t>(buffer[c][i]) << shift);
        }
        written = sf_writef_int(m_destination.handle(), m_ints.data(), frames);
    }
    // A short count means the block did not reach the file whole, for example on a full disk.
    if (written < static_cast<sf_count_t>(frames)) {
        logErrorWithReason("Could not write", m_destinationPath.c_str(), m_destination.errorText().c_str());
        m_ok = false;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    m_samplesWritten += frames;
    // A false answer from the listener is a cancel, and it is treated like a failure so that the
    // partial file is removed.
    if (m_listener && m_totalSamples > 0
        && !m_listener->setProgress(
            100.0 * static_cast<double>(m_samplesWritten) / static_cast<double>(m_totalSamples))) {
        m_ok = false;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// Runs before the first frame for each metadata block the decoder was told to report. Later
// comment blocks are ignored once an entry has been found.
void FlacToWavDecoder::metadata_callback(const FLAC__StreamMetadata* metadata)
{
    if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO) {
        const auto& info = metadata->data.stream_info;
        m_totalSamples = info.total_samples;
        m_sampleRate = info.sample_rate;
        m_channels = info.channels;
        m_bitsPerSample = info.bits_per_sample;
    } else if (metadata->type == FLAC__METADATA_TYPE_VORBIS_COMMENT && !m_commentFound) {
        const auto& comments = metadata->data.vorbis_comment;
        for (uint32_t i = 0; i < comments.num_comments; ++i) {
            const auto& entry = comments.comments[i];
            // Built from the stored length, so the text need not end in a null byte.
            const std::string text(reinterpret_cast<const char*>(entry.entry), entry.length);
            // The tag name matches in any case, and the 8 characters include the equals sign:
            // "Comment=take 1" yields "take 1". The length test comes first so that shorter
            // entries are skipped.
            if (text.size() >= 8 && QByteArray::fromStdString(text.substr(0, 8)).toUpper() == "COMMENT=") {
                m_comment = text.substr(8);
                m_commentFound = true;
                if (m_commentOut)
                    *m_commentOut = m_comment;
                break;
            }
        }
    }
}

void FlacToWavDecoder::error_callback(FLAC__StreamDecoderErrorStatus status)
{
    // Once all announced samples are written, errors can only concern what follows the audio, such
    // as foreign data appended to the file, and do not spoil the result.
    if (m_totalSamples > 0 && m_samplesWritten >= m_totalSamples)
        return;
    logErrorQString(QStringLiteral("FLAC decode error: %1")
                        .arg(QString::fromLatin1(FLAC__StreamDecoderErrorStatusString[status])));
    m_ok = false;
}

} // namespace

// Reduces a request to the depths written here: 16, 24 or 32. Only an explicit request of 32 or
// more gives 32; a 32-bit reader with request 0 gives 24. Other values also go to 24, so a request
// of 20 keeps its precision.
int flacBitsFor(int requestedBits, int readerBits)
{
    if (requestedBits >= 32)
        return 32;
    const int bits = requestedBits >= 1 ? requestedBits : readerBits;
    return bits == 16 ? 16 : 24;
}

// Limits the level to libFLAC's range: -1 gives 5, 7 stays 7, and 8 or more gives 8.
int flacLevelFor(int level)
{
    if (level < 0)
        return 5;
    return level > 7 ? 8 : level;
}

// Returns true only after the finished file has been committed. From the reservation on, every
// other way out must first let the encoder close the file, if it took it over, and then remove the
// partial file.
bool encodeFlacFile(const std::string& destinationPath, FileManagerReader& reader, int64_t frameCount,
    MediaProgressListener* listener, const std::string* comment, int requestedBits, int level)
{
    const int channels = reader.channelCount();
    const int rate = reader.sampleRate();
    if (frameCount < 1 || rate < 1 || channels < 1)
        return false;
    const int bits = flacBitsFor(requestedBits, reader.bitsPerSample());

    OurEncoder encoder;
    if (!encoder.is_valid()) {
        logErrorText("Failed to allocate FLAC encoder");
        return false;
    }
    // libFLAC accepts these settings, and the metadata below, only before init.
    encoder.set_channels(static_cast<uint32_t>(channels));
    encoder.set_bits_per_sample(static_cast<uint32_t>(bits));
    encoder.set_sample_rate(static_cast<uint32_t>(rate));
    encoder.set_total_samples_estimate(static_cast<FLAC__uint64>(frameCount));
    encoder.set_compression_level(static_cast<uint32_t>(flacLevelFor(level)));

    // The encoder receives bare pointers to these blocks, so this vector must keep them alive
    // until finish has run.
    std::vector<std::unique_ptr<FLAC::Metadata::Prototype>> blocks;
    if (comment && !comment->empty()) {
        auto tags = std::make_unique<FLAC::Metadata::VorbisComment>();
        // A tag that cannot be built or appended is dropped, and encoding goes on without it.
        FLAC::Metadata::VorbisComment::Entry entry("COMMENT", comment->c_str());
        if (entry.is_valid() && tags->append_comment(entry))
            blocks.push_back(std::move(tags));
    }
    auto padding = std::make_unique<FLAC::Metadata::Padding>();
    padding->set_length(kPaddingBytes);
    blocks.push_back(std::move(padding));
    std::vector<FLAC::Metadata::Prototype*> pointers;
    for (const auto& block : blocks)
        pointers.push_back(block.get());
    encoder.set_metadata(pointers.data(), static_cast<uint32_t>(pointers.size()));

    // The target's folder must exist already: an encoding makes no folders.
    const bool folderExists = QFileInfo(QString::fromStdString(destinationPath)).absoluteDir().exists();
    const std::string partPath = folderExists ? PartialFile::reserve(destinationPath) : std::string();
    FILE* file = partPath.empty() ? nullptr : std::fopen(partPath.c_str(), "w+b");
    if (!file) {
        const char* reason = std::strerror(errno);
        logErrorWithReason("Failed to open FLAC output file", destinationPath.c_str(), reason);
        MediaProgressListener::report(listener, QString::fromLocal8Bit(reason));
        if (!partPath.empty())
            IO::removeFile(partPath);
        return false;
    }
    // Unbuffered, so that every write the encoder makes reaches write(2) and its failure is
    // seen there: libFLAC ignores the answer of the fclose that would flush a buffer.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const FLAC__StreamEncoderInitStatus status = encoder.init(file);
    if (status != FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        // The encoder owns the file from init on, also after a refusal; finish closes it.
        encoder.finish();
        IO::removeFile(partPath);
        logErrorQString(QStringLiteral("Failed to initialize FLAC encoder: %1")
                            .arg(QString::fromLatin1(FLAC__StreamEncoderInitStatusString[status])));
        return false;
    }

    std::vector<float> floats(static_cast<size_t>(kBlockFrames) * static_cast<size_t>(channels));
    std::vector<FLAC__int32> ints(floats.size());
    if (listener)
        listener->startProgress(StoreTexts::text(66), true);
    // Encoding starts at the reader's beginning, wherever earlier reads left it.
    reader.rewind();

    bool ok = true;
    // Why a write failed, in the system's words.
    std::string reason;
    int64_t remaining = frameCount;
    while (remaining > 0) {
        const auto wanted = static_cast<int32_t>(std::min<int64_t>(remaining, kBlockFrames));
        // The reader may deliver fewer frames than wanted, and the loop then asks again for the
        // rest. The cap keeps a larger answer from running past the buffers or making the
        // remaining count negative.
        const int32_t got = std::min(reader.readFloatFrames(floats.data(), wanted), wanted);
        // Running dry before frameCount frames is a failure, not an early end; without this exit
        // the loop would never finish.
        if (got < 1) {
            logErrorText("FLAC encode: failed to read from input file");
            ok = false;
            break;
        }
        const size_t samples = static_cast<size_t>(got) * static_cast<size_t>(channels);
        for (size_t i = 0; i < samples; ++i)
            ints[i] = SampleConversion::toInteger(floats[i], bits);
        if (!encoder.process_interleaved(ints.data(), static_cast<uint32_t>(got))) {
            // Saved at once, since logging may change errno.
            const int error = errno;
            logErrorText("FLAC encode: process_interleaved failed");
            // errno explains the failure only when a file callback failed; for other states the
            // encoder's own name for the state is used.
            reason = encoder.get_state() == FLAC__STREAM_ENCODER_CLIENT_ERROR ? std::strerror(error)
                                                                             : encoder.get_state().as_cstring();
            ok = false;
            break;
        }
        remaining -= got;
        // Counts the block just encoded: with 10000 frames, the first pass reports 40.96 percent.
        const double percent
            = 100.0 * static_cast<double>(frameCount - remaining) / static_cast<double>(frameCount);
        if (listener && !listener->setProgress(percent)) {
            logMessageText("FLAC encoding cancelled by user.");
            ok = false;
            break;
        }
    }
    // Needed after a failure or a cancel too, because it closes the file. On success it also
    // encodes the last buffered samples and completes the stream information, so it must come
    // before the commit.
    const bool finished = encoder.finish();
    if (ok && !finished)
        reason = std::strerror(errno);
    if (ok && finished && PartialFile::commit(partPath, destinationPath))
        return true;
    if (ok && finished)
        reason = std::strerror(errno);
    // A cancel or a failed read leaves the reason empty, so neither is reported as a write error.
    if (!reason.empty()) {
        logErrorWithReason("Could not write", destinationPath.c_str(), reason.c_str());
        MediaProgressListener::report(listener, QString::fromStdString(reason));
    }
    IO::removeFile(partPath);
    return false;
}

// Runs the decoder over the whole stream, then completes the WAV and moves it into place. The
// comment may already have been handed out when a later step fails, so callers should rely on it
// only after a true return.
bool decodeFlacToWav(const std::string& sourcePath, const std::string& destinationPath,
    MediaProgressListener* listener, std::string* commentOut, int* bitsPerSampleOut)
{
    FlacToWavDecoder decoder(listener, commentOut);
    // libFLAC reports only the stream information by default; comment blocks must be asked for
    // before init.
    decoder.set_metadata_respond(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (!decoder.is_valid() || decoder.init(sourcePath) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return false;
    // The WAV is written under a partial name and replaces the destination only once whole.
    const std::string partPath = PartialFile::reserve(destinationPath);
    if (partPath.empty()) {
        logErrorWithReason("Could not write beside", destinationPath.c_str(), std::strerror(errno));
        return false;
    }
    decoder.setDestination(partPath);
    if (listener)
        listener->startProgress(StoreTexts::text(71), true);

    // Three things must hold: the call succeeded, the decoder really reached the end of the
    // stream, and no callback recorded trouble. The last matters because the library can carry on
    // after a decode error.
    const bool reachedEnd
        = decoder.process_until_end_of_stream() && decoder.get_state() == FLAC__STREAM_DECODER_END_OF_STREAM;
    if (!reachedEnd || !decoder.ok()) {
        decoder.destination().close();
        IO::removeFile(partPath);
        return false;
    }
    if (!decoder.destinationOpen()) {
        // A stream without frames decodes to no file.
        IO::removeFile(partPath);
        // An older destination is removed too, so it cannot be mistaken for the result. The
        // function still returns true.
        IO::removeFile(destinationPath);
    } else {
        SoundFile& wav = decoder.destination();
        // The comment has to be set while the WAV is open, before its header is updated.
        if (decoder.commentFound())
            sf_set_string(wav.handle(), SF_STR_COMMENT, decoder.comment().c_str());
        // libsndfile forgets a failed header write at its next call, and sf_close reports only
        // close(2): the header's answer is read before closing.
        wav.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
        std::string reason = wav.error() != SF_ERR_NO_ERROR ? wav.errorText() : std::string();
        if (wav.close(true) != 0 && reason.empty())
            reason = std::strerror(errno);
        // The commit is tried only when the header and the close both succeeded, so an incomplete
        // WAV never replaces the destination.
        if (reason.empty() && !PartialFile::commit(partPath, destinationPath))
            reason = std::strerror(errno);
        if (!reason.empty()) {
            logErrorWithReason("Could not write", destinationPath.c_str(), reason.c_str());
            IO::removeFile(partPath);
            return false;
        }
    }
    if (bitsPerSampleOut)
        *bitsPerSampleOut = static_cast<int>(decoder.bitsPerSample());
    return true;
}

// Stops after the metadata, so no audio is decoded and no WAV is opened, and no destination is
// needed. The outputs are zeroed first and filled only on success.
bool probeFlacFile(const std::string& path, int& sampleRate, int& channels, int& bitsPerSample)
{
    sampleRate = 0;
    channels = 0;
    bitsPerSample = 0;
    FlacToWavDecoder decoder(nullptr, nullptr);
    if (!decoder.is_valid() || decoder.init(path) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return false;
    // The answer is not used: the stored rate and channel count show whether stream information
    // arrived.
    decoder.process_until_end_of_metadata();
    if (decoder.sampleRate() == 0 || decoder.channels() < 1)
        return false;
    sampleRate = static_cast<int>(decoder.sampleRate());
    channels = static_cast<int>(decoder.channels());
    bitsPerSample = static_cast<int>(decoder.bitsPerSample());
    return true;
}
