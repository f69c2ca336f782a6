/*
 * Moves samples between the store's files and flat buffers, with variants by sample type and
 * channel strategy. A document read takes off the lead-in in readDocument, walks the edit list's
 * blocks in readTable and fetches each run from its file in readSegment. These steps share one
 * output pointer that each moves on by what it covers, and they pass back how many frames came
 * before the first lost one. Playback reads use the playback handles and count failures; other
 * reads use the main handles and log them. Recording goes the other way, from device samples
 * straight into the recording file.
 */
#include "AudioFiles/Store/FileManagerPolicies.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace FileManagerPolicies {

namespace {
template <typename Sample> Sample* scratchAs(ScratchBuffer& scratch, size_t samples)
{
    // Sizes are in bytes. The buffer only grows here, so a request no larger than an earlier one
    // does not resize it.
    if (scratch.size() < samples * sizeof(Sample))
        scratch.resize(samples * sizeof(Sample));
    return reinterpret_cast<Sample*>(scratch.data());
}

template <typename Sample> void writeSilence(Sample*& out, size_t samples)
{
    std::fill_n(out, samples, Sample(0));
    out += samples;
}

// Rounds halves away from zero: 3 and 4 have the mean 3.5 and give 4, -3 and -4 give -4.
short averageOf(short left, short right)
{
    const float mean = (static_cast<float>(left) + static_cast<float>(right)) / 2.0f;
    double rounded = mean;
    rounded += rounded >= 0.0 ? 0.5 : -0.5;
    return static_cast<short>(std::trunc(rounded));
}

float averageOf(float left, float right)
{
    return (left + right) * 0.5f;
}
} // namespace

#define POLICY_TEMPLATE                                                                                      \
    template <typename Sample, int FullScale, sf_count_t (SoundFile::*Read)(Sample*, sf_count_t),            \
        sf_count_t (SoundFile::*Write)(const Sample*, sf_count_t), typename Strategy>
#define POLICY_IMPL FileManagerPolicyImpl<Sample, FullScale, Read, Write, Strategy>

// Fills n frames from one file and moves out past all of them at once, so the caller's position is
// right however the read ends. Returns n unless frames that the file held were lost, else the
// count before the first lost one. A closed file gives silence and counts as complete.
POLICY_TEMPLATE
int32_t POLICY_IMPL::readSegment(SoundFile& file, sf_count_t fileFrame, int32_t n, Sample*& out, bool average,
    ScratchBuffer& scratch, bool playback)
{
    const int perFrame = isExtract ? 1 : samplesPerFrame(average);
    Sample* destination = out;
    out += static_cast<size_t>(n) * perFrame;
    if (!file.isOpen()) {
        std::fill_n(destination, static_cast<size_t>(n) * perFrame, Sample(0));
        return n;
    }
    // What the file held of the run when last told: frames beyond were never there to read.
    const sf_count_t held = std::clamp<sf_count_t>(file.info().frames - fileFrame, 0, n);
    // A file never written to reads as silence: the other tracks' files of an inserted silence
    // get blocks and no samples.
    const bool neverWritten = file.info().frames == 0;
    // SFM_READ moves only libsndfile's read position, so reading a file that is being recorded
    // does not shift where the next append is written.
    const sf_count_t position = file.seek(fileFrame, SEEK_SET | SFM_READ);
    if (position != fileFrame) {
        // Reading from wherever the position now is would deliver the wrong frames.
        if (!neverWritten && playback)
            owner->countPlaybackReadFailure();
        else if (!neverWritten)
            Logger::logf(1, "Soundfile seek returned %li instead of the requested %i.",
                static_cast<long>(position), static_cast<int>(fileFrame));
        std::fill_n(destination, static_cast<size_t>(n) * perFrame, Sample(0));
        // No frame was delivered, so the loss starts at 0 if the file held part of the run; a run
        // wholly past its end lost nothing.
        return held > 0 ? 0 : n;
    }
    sf_count_t got = 0;
    // Samples go straight to the destination when the file's layout is already the wanted one.
    // Extracting or averaging needs both channels first, hence two scratch samples per frame.
    if (!isExtract && !(isStereo && average)) {
        // A negative result counts as 0, or the silence fill below would start before the
        // destination.
        got = std::max<sf_count_t>((file.*Read)(destination, n), 0);
    } else {
        Sample* frames = scratchAs<Sample>(scratch, static_cast<size_t>(n) * 2);
        got = std::max<sf_count_t>((file.*Read)(frames, n), 0);
        for (sf_count_t i = 0; i < got; ++i) {
            if constexpr (isExtract)
                destination[i] = frames[2 * i + Strategy::channel];
            else
                destination[i] = averageOf(frames[2 * i], frames[2 * i + 1]);
        }
    }
    if (got < n) {
        const bool failed = !neverWritten || got > 0;
        if (failed && playback)
            owner->countPlaybackReadFailure();
        else if (failed)
            Logger::logf(1, "Reading from Soundfile returned %li frames instead of the requested %i.",
                static_cast<long>(got), static_cast<int>(n));
        // The missing frames stay silent in place, so later segments keep their positions.
        std::fill(destination + got * perFrame, out, Sample(0));
        if (got < held)
            return static_cast<int32_t>(got);
    }
    return n;
}

// Reads table frames from s and returns the frames before the first lost one, or n. It writes
// nothing beyond the table's end, or at all when s lies past it: out then stops short, and the
// callers fill the rest with silence.
POLICY_TEMPLATE
int32_t POLICY_IMPL::readTable(const DataManager::BlockIndexTable& table, int32_t s, int32_t n, Sample*& out,
    bool average, ScratchBuffer& scratch, bool playback)
{
    const int perFrame = samplesPerFrame(average);
    s = std::max(s, 0);
    // Added in 64 bits, because s + n can exceed the 32-bit range.
    const int32_t e = static_cast<int32_t>(std::min<int64_t>(table.endFrame, int64_t(s) + n));
    int32_t whole = n;
    if (s >= e)
        return whole;
    const auto& blocks = table.blocks;
    size_t k = blocks.empty() ? 0 : table.indexOfBlockAt(s);
    int32_t p = s;
    while (p < e) {
        if (k >= blocks.size()) {
            writeSilence(out, static_cast<size_t>(e - p) * perFrame);
            break;
        }
        // A gap before the next block becomes silence, and k stays so that the block itself is
        // read on the next pass.
        if (p < blocks[k].start) {
            const int32_t q = std::min(blocks[k].start, e);
            writeSilence(out, static_cast<size_t>(q - p) * perFrame);
            p = q;
            continue;
        }
        const int32_t q = std::min(table.blockEnd(k), e);
        FileManagerEntry& entry = owner->findEntry(blocks[k].filen);
        // offst is the distance from table position to file frame, not the block's first file
        // frame. A block that starts at 100 and plays from file frame 40 has offst -60, so p = 110
        // reads frame 50.
        const int32_t got = readSegment(playback ? entry.playback : entry.main, sf_count_t(blocks[k].offst) + p,
            q - p, out, average, scratch, playback);
        // Only the first loss is recorded, and reading goes on so that later blocks are still
        // heard. With s = 0, a block at p = 300 that delivers 50 frames sets whole to 350.
        if (got < q - p && whole == n)
            whole = p - s + got;
        ++k;
        p = q;
    }
    return whole;
}

// Turns document frames into table frames by taking off the lead-in, which is heard as silence.
// With a lead-in of 100, d = 40 and n = 200, the first 60 frames are silent and 140 are read from
// table frame 0.
POLICY_TEMPLATE
int32_t POLICY_IMPL::readDocument(
    Sample* buffer, int32_t d, int32_t n, bool average, ScratchBuffer& scratch, bool playback)
{
    const int perFrame = samplesPerFrame(average);
    Sample* out = buffer;
    const DataManager& edits = owner->getDataManager();
    int32_t t = std::max(d, 0) - edits.leadIn();
    int32_t rest = n;
    if (t < 0) {
        const int32_t z = std::min(rest, -t);
        writeSilence(out, static_cast<size_t>(z) * perFrame);
        t += z;
        rest -= z;
    }
    const int32_t whole = readTable(edits.table(), t, rest, out, average, scratch, playback);
    std::fill(out, buffer + static_cast<size_t>(n) * perFrame, Sample(0));
    // The lead-in's silent frames count as delivered: in the example above, a loss after 50 table
    // frames gives 200 - 140 + 50 = 110.
    return whole < rest ? n - rest + whole : n;
}

// Playback reading. It returns n even when frames were lost; the loss shows only in the owner's
// failure count.
POLICY_TEMPLATE
int32_t POLICY_IMPL::readFrames(void* buffer, int32_t n, int32_t d, ScratchBuffer& scratch)
{
    if (n < 1)
        return n;
    readDocument(static_cast<Sample*>(buffer), d, n, false, scratch, true);
    return n;
}

POLICY_TEMPLATE
void POLICY_IMPL::applyFade(
    float* buffer, int32_t n, int32_t c, const float* monoGains, const float* stereoGains)
{
    if (n < 1)
        return;
    // Stereo gains hold one value per sample, so curve frame c = 100 starts at index 200; the mono
    // curve holds one per frame.
    if constexpr (isStereo) {
        const float* gains = stereoGains + 2 * static_cast<size_t>(c);
        for (int32_t i = 0; i < 2 * n; ++i)
            buffer[i] *= gains[i];
    } else {
        const float* gains = monoGains + c;
        for (int32_t i = 0; i < n; ++i)
            buffer[i] *= gains[i];
    }
}

// Appends device samples to the recording file and returns the frames it took, which can be fewer
// than the input holds. An extracting strategy reads interleaved pairs and writes just its own
// channel.
POLICY_TEMPLATE
int32_t POLICY_IMPL::writeInput(const void* input, uint32_t byteCount, ScratchBuffer& scratch)
{
    const int32_t frames = inputFrames(byteCount);
    if (frames < 1)
        return 0;
    SoundFile& file = owner->recordingEntry().main;
    const Sample* samples = static_cast<const Sample*>(input);
    sf_count_t written = 0;
    if constexpr (isExtract) {
        Sample* channel = scratchAs<Sample>(scratch, static_cast<size_t>(frames));
        for (int32_t i = 0; i < frames; ++i)
            channel[i] = samples[2 * i + Strategy::channel];
        written = (file.*Write)(channel, frames);
    } else {
        written = (file.*Write)(samples, frames);
    }
    return static_cast<int32_t>(std::max<sf_count_t>(written, 0));
}

// Gives one float per frame, so stereo input is mixed down. For 16-bit pairs the divisor 65534
// averages and scales in one step: 32767 and 32767 give 1.0, 32767 and 0 give 0.5.
POLICY_TEMPLATE
bool POLICY_IMPL::inputToFloat(const void* input, float* output, int32_t n)
{
    const Sample* samples = static_cast<const Sample*>(input);
    constexpr bool isShort = sizeof(Sample) == 2;
    for (int32_t i = 0; i < n; ++i) {
        if constexpr (isExtract) {
            const Sample x = samples[2 * i + Strategy::channel];
            output[i] = isShort ? static_cast<float>(x * (1.0 / 32767)) : static_cast<float>(x);
        } else if constexpr (isStereo) {
            if constexpr (isShort)
                output[i]
                    = static_cast<float>((int32_t(samples[2 * i]) + samples[2 * i + 1]) * (1.0 / 65534));
            else
                output[i] = static_cast<float>((samples[2 * i] + samples[2 * i + 1]) * 0.5f);
        } else {
            output[i]
                = isShort ? static_cast<float>(samples[i] * (1.0 / 32767)) : static_cast<float>(samples[i]);
        }
    }
    return true;
}

template <typename Strategy>
int32_t FileManagerPolicyFloatBase<Strategy>::readFloatFrames(float* buffer, int32_t t, int32_t n, bool average,
    ScratchBuffer& scratch, const DataManager::BlockIndexTable* table)
{
    if (n < 1)
        return 0;
    // Without a table the edit list is read, lead-in included. A given table is read from its own
    // frame t with no lead-in, and the tail that readTable leaves is cleared here.
    if (table == nullptr)
        return this->readDocument(buffer, t, n, average, scratch, false);
    float* out = buffer;
    const int32_t whole = this->readTable(*table, t, n, out, average, scratch, false);
    std::fill(out, buffer + static_cast<size_t>(n) * this->samplesPerFrame(average), 0.0f);
    return whole;
}

// The member templates are defined in this file, so a strategy used elsewhere has to be
// instantiated here.
template class FileManagerPolicy16BitBase<ChannelFormatMono>;
template class FileManagerPolicy16BitBase<ChannelFormatStereo>;
template class FileManagerPolicy16BitBase<ExtractSingleChannel<0>>;
template class FileManagerPolicy16BitBase<ExtractSingleChannel<1>>;
template class FileManagerPolicyFloatBase<ChannelFormatMono>;
template class FileManagerPolicyFloatBase<ChannelFormatStereo>;
template class FileManagerPolicyFloatBase<ExtractSingleChannel<0>>;
template class FileManagerPolicyFloatBase<ExtractSingleChannel<1>>;

// The order matters: each float policy directly follows the 16-bit one of the same layout, as
// policyIndex reaches it by adding 1.
std::vector<std::unique_ptr<FileManagerPolicy>> createAll()
{
    std::vector<std::unique_ptr<FileManagerPolicy>> all;
    all.push_back(std::make_unique<FileManagerPolicy16BitMono>());
    all.push_back(std::make_unique<FileManagerPolicyFloatMono>());
    all.push_back(std::make_unique<FileManagerPolicy16BitStereo>());
    all.push_back(std::make_unique<FileManagerPolicyFloatStereo>());
    all.push_back(std::make_unique<FileManagerPolicy16BitLeftOnly>());
    all.push_back(std::make_unique<FileManagerPolicyFloatLeftOnly>());
    all.push_back(std::make_unique<FileManagerPolicy16BitRightOnly>());
    all.push_back(std::make_unique<FileManagerPolicyFloatRightOnly>());
    return all;
}

// Float32 with StereoLeft gives Index16BitLeftOnly + 1. An unlisted channel format is taken as
// stereo, and a depth other than the two named ones as 16-bit.
int policyIndex(uint32_t bitDepth, int32_t channelFormat)
{
    int column = Index16BitStereo;
    switch (channelFormat) {
    case Mono:
        column = Index16BitMono;
        break;
    case StereoLeft:
        column = Index16BitLeftOnly;
        break;
    case StereoRight:
        column = Index16BitRightOnly;
        break;
    default:
        break;
    }
    const bool isFloatRow = bitDepth == Bits24 || bitDepth == Float32;
    return column + (isFloatRow ? 1 : 0);
}

} // namespace FileManagerPolicies
