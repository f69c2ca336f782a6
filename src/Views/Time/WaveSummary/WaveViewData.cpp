/*
 * Keeps a digest of a source's audio, with extremes, energy and RMS per block at five block sizes,
 * from which wide screen columns are computed without rereading samples. Level 0 comes from the
 * source, or from a cache file checked against it; coarser levels are merged from the level below,
 * and frames after the last full block wait in tails. The edit methods move or recompute level 0
 * entries and then rebuild the rest, so the source must already hold the edited audio. Appending
 * feeds the tails instead, which close into new entries.
 */
#include "Views/Time/WaveSummary/WaveViewData.h"

#include "Analysis/Pitch/CacheFileEntryBase.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Core/Files/LittleEndianWords.h"
#include "Core/Log/Logger.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Views/Time/WaveSummary/PeakMagnitude.h"
#include "Views/Time/WaveSummary/WaveBlockStats.h"
#include "Views/Time/WaveSummary/WaveFirstLevelBuild.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <exception>
#include <fstream>

namespace {

constexpr int kLevels = WaveChannelSummary::kLevelCount;
constexpr int32_t kBlock = WaveChannelSummary::kFirstBlockSize;
// Sixteen level 0 blocks per read.
constexpr int32_t kAppendChunk = 4096;
constexpr int32_t kPeakChunk = 44100;
// Level-0 blocks compared with the source when a cache file is read.
constexpr unsigned kSpotChecks = 8;

using IO::readWord;
using IO::writeWord;

// Start of the block that holds the frame: 700 gives 512. Negative frames give 0.
int32_t floorTo256(int32_t frame) { return frame < 0 ? 0 : frame / kBlock * kBlock; }

} // namespace

WaveViewData::WaveViewData(const WaveViewModelDataSource* source)
    : m_source(source)
{
    setChannelCount(1);
}

// Drops the whole summary: levels, tails and frame count start again empty for the new number of
// channels, so a build or a cache read has to follow. Counts outside 1 to kMaxChannels are limited
// to that range. m_peak keeps its value; just m_peakKnown is reset.
void WaveViewData::setChannelCount(int count)
{
    const auto n = static_cast<std::size_t>(std::clamp(count, 1, kMaxChannels));
    m_channels.assign(n, WaveChannelSummary {});
    m_blockReader.setChannelCount(n);
    m_frameCount = 0;
    m_peakKnown = false;
}

// Empties the summary but keeps the number of channels, unlike setChannelCount.
void WaveViewData::clear()
{
    for (WaveChannelSummary& channel : m_channels) {
        for (WaveSummaryBlock& level : channel.levels)
            level.resize(0);
        for (WaveSummaryTail& tail : channel.tails)
            tail.clear();
    }
    m_frameCount = 0;
    m_peak = 0.0f;
    m_peakKnown = false;
}

// A count of 1 selects the serial build in buildFirstLevel; zero and negative counts become 1.
void WaveViewData::setBuildThreads(int count)
{
    m_buildThreads = std::max(1, count);
}

// Fills m_blockReader, whose rows storeBlock and the callers of appendToTail then take; the next
// read overwrites them.
void WaveViewData::readBlockFrames(int32_t first, int32_t count)
{
    m_blockReader.read(*m_source, first, count);
}

// Builds everything from the source. When the listener cancels, the result is false with level 0
// partly written and the upper levels and tails empty, while m_frameCount already holds the new
// length.
bool WaveViewData::initialize(WaveViewLoadListener* listener)
{
    clear();
    const int32_t length = m_source->getLength();
    m_frameCount = static_cast<uint32_t>(std::max<int32_t>(0, length));
    Logger::logf(Logger::Message, "Initializing wave summary cache for file size %i", static_cast<int>(m_frameCount));
    // One entry per complete block: 1000 frames give 3 entries, and the last 232 frames go to the
    // tail in buildUpperLevels.
    resizeFirstLevel(m_frameCount / kBlock);
    if (!buildFirstLevel(listener))
        return false;
    buildUpperLevels();
    return true;
}

// The work is done before this returns, so deferred, when given, is set to false.
bool WaveViewData::generate(bool* deferred, WaveViewLoadListener* listener)
{
    if (deferred)
        *deferred = false;
    return initialize(listener);
}

// Needs a readBlockFrames of the same block before it. It writes the extremes and the energy but
// not the RMS, which buildUpperLevels derives, so that method has to run after the last
// storeBlock.
void WaveViewData::storeBlock(int channel, unsigned block, int32_t count)
{
    WaveBlockStats::of(m_blockReader.row(static_cast<std::size_t>(channel)), count)
        .storeIn(m_channels[static_cast<std::size_t>(channel)].levels[0], block);
}

// Fills the entries of level 0, which must already be sized, and then takes the peak from them.
// The peak covers complete blocks of all channels; frames in a tail enter it when their block
// closes. With no complete block neither the listener nor the peak is touched.
bool WaveViewData::buildFirstLevel(WaveViewLoadListener* listener)
{
    const unsigned n = m_channels[0].levels[0].size();
    if (n == 0)
        return true;
    if (listener)
        listener->startProgressById(kLoadingTextId);
    m_peak = 0.0f;
    const bool built = m_buildThreads > 1
        ? WaveFirstLevelBuild::build(*m_source, m_channels, m_buildThreads, listener)
        : buildFirstLevelHere(listener);
    if (!built)
        return false;
    float runningMaximum = WaveSummaryTail::kEmptyMaximum;
    float runningMinimum = WaveSummaryTail::kEmptyMinimum;
    // A separate pass over the stored entries gives the serial and the threaded build the same
    // peak, with nothing shared between workers.
    for (unsigned b = 0; b < n; ++b) {
        for (const WaveChannelSummary& channel : m_channels) {
            runningMaximum = std::max(runningMaximum, channel.levels[0].maximum[b]);
            runningMinimum = std::min(runningMinimum, channel.levels[0].minimum[b]);
        }
    }
    m_peak = std::max(std::fabs(runningMaximum), std::fabs(runningMinimum));
    m_peakKnown = true;
    return true;
}

// Serial counterpart of WaveFirstLevelBuild::build, reading one block at a time and asking the
// listener after each. On a cancel the blocks read so far stay stored.
bool WaveViewData::buildFirstLevelHere(WaveViewLoadListener* listener)
{
    const unsigned n = m_channels[0].levels[0].size();
    for (unsigned b = 0; b < n; ++b) {
        readBlockFrames(static_cast<int32_t>(b) * kBlock, kBlock);
        for (int c = 0; c < channelCount(); ++c)
            storeBlock(c, b, kBlock);
        if (listener && !listener->setProgress(double(b) * 100.0 / double(n), 100.0))
            return false;
    }
    return true;
}

// Derives the rest of the summary from the extremes and energies of level 0: the coarser levels,
// the RMS of all levels and the tails. The edit methods end with it, since moved or recomputed
// level 0 entries leave those stale.
void WaveViewData::buildUpperLevels()
{
    const unsigned expected = m_frameCount / kBlock;
    for (WaveChannelSummary& channel : m_channels) {
        WaveSummaryBlock& first = channel.levels[0];
        // Level 1 reads entries 4i to 4i + 3 of level 0, so with too few entries it would read
        // past the end; a wrong size is logged and corrected first.
        if (first.size() != expected) {
            Logger::logf(Logger::Error, "Wrong level 0 size in WaveViewData: expected %i but was %u.",
                static_cast<int>(expected), first.size());
            first.resize(expected);
        }
        for (int k = 1; k < kLevels; ++k) {
            WaveSummaryBlock& level = channel.levels[static_cast<std::size_t>(k)];
            const WaveSummaryBlock& below = channel.levels[static_cast<std::size_t>(k - 1)];
            level.resize(m_frameCount / static_cast<uint32_t>(WaveChannelSummary::blockSize(k)));
            for (unsigned i = 0; i < level.size(); ++i) {
                // Four blocks make one of the next level, and rounding the size down keeps j + 3
                // inside the level below. 5000 frames give 19 entries at level 0, 4 at level 1 and
                // 1 at level 2; entries 16 to 18 of level 0 are left for the level 1 tail.
                const unsigned j = 4 * i;
                level.maximum[i] = std::max({ below.maximum[j], below.maximum[j + 1], below.maximum[j + 2],
                    below.maximum[j + 3] });
                level.minimum[i] = std::min({ below.minimum[j], below.minimum[j + 1], below.minimum[j + 2],
                    below.minimum[j + 3] });
                level.energy[i] = below.energy[j] + below.energy[j + 1] + below.energy[j + 2] + below.energy[j + 3];
            }
        }
        for (int k = 0; k < kLevels; ++k) {
            WaveSummaryBlock& level = channel.levels[static_cast<std::size_t>(k)];
            // Sums of squares can be added across blocks while RMS values cannot, so the RMS is
            // taken last from the summed energy: 64 over 256 frames gives 0.5.
            const float scale = 1.0f / static_cast<float>(WaveChannelSummary::blockSize(k));
            for (unsigned i = 0; i < level.size(); ++i)
                level.third[i] = std::sqrt(level.energy[i] * scale);
        }
    }
    rebuildTails();
}

// Restores the state that appending would have left: a tail holds the frames after its level's
// last entry, as far as they fill whole blocks of the level below. With 5000 frames the tails of
// levels 0 to 4 hold 136, 768, 0, 4096 and 0 frames.
void WaveViewData::rebuildTails()
{
    for (WaveChannelSummary& channel : m_channels)
        for (WaveSummaryTail& tail : channel.tails)
            tail.clear();
    const auto r = static_cast<int32_t>(m_frameCount % kBlock);
    if (r > 0) {
        readBlockFrames(static_cast<int32_t>(m_frameCount) - r, r);
        for (int c = 0; c < channelCount(); ++c) {
            // Appending may not close the tail here: r < 256.
            appendToTail(c, m_blockReader.row(static_cast<std::size_t>(c)), r);
        }
    }
    for (WaveChannelSummary& channel : m_channels) {
        for (int k = 1; k < kLevels; ++k) {
            const auto size = static_cast<uint32_t>(WaveChannelSummary::blockSize(k));
            const auto below = static_cast<uint32_t>(WaveChannelSummary::blockSize(k - 1));
            const uint32_t rem = m_frameCount % size;
            const WaveSummaryBlock& lower = channel.levels[static_cast<std::size_t>(k - 1)];
            // The sum is the number of entries the level below should have. With another number
            // its last entries would be the wrong blocks, so the tail stays empty.
            if (rem == 0 || lower.size() != (m_frameCount - rem) / below + rem / below)
                continue;
            WaveSummaryTail& tail = channel.tails[static_cast<std::size_t>(k)];
            // The last rem / below entries of the lower level are the ones not yet merged into an
            // entry of this level.
            for (unsigned i = lower.size() - rem / below; i < lower.size(); ++i)
                tail.fold(lower.maximum[i], lower.minimum[i], lower.energy[i], below);
        }
    }
}

// Splits the samples at block boundaries. With 200 frames in the tail, 600 new ones go in as 56,
// 256, 256 and 32, closing three blocks. A full tail is closed at once, so its count is below 256
// at the top of the loop and m is at least 1.
void WaveViewData::appendToTail(int channel, const float* samples, int32_t count)
{
    WaveSummaryTail& tail = m_channels[static_cast<std::size_t>(channel)].tails[0];
    int32_t done = 0;
    while (done < count) {
        const int32_t m = std::min(count - done, kBlock - static_cast<int32_t>(tail.count));
        const WaveBlockStats stats = WaveBlockStats::of(samples + done, m);
        tail.fold(stats.maximum, stats.minimum, stats.sumOfSquares, static_cast<uint32_t>(m));
        done += m;
        if (tail.count >= static_cast<uint32_t>(kBlock))
            closeTail(channel, 0);
    }
}

// Turns a full tail into an entry of its level and folds it into the next level's tail, which
// closes in turn once four blocks have filled it. The recursion ends at level 4 at the latest, as
// no level lies above it.
void WaveViewData::closeTail(int channel, int level)
{
    WaveChannelSummary& summary = m_channels[static_cast<std::size_t>(channel)];
    WaveSummaryTail& tail = summary.tails[static_cast<std::size_t>(level)];
    WaveSummaryBlock& entries = summary.levels[static_cast<std::size_t>(level)];
    entries.maximum.push_back(tail.maximum);
    entries.minimum.push_back(tail.minimum);
    entries.energy.push_back(tail.sumOfSquares);
    entries.third.push_back(std::sqrt(tail.sumOfSquares / static_cast<float>(tail.count)));
    // Samples pass through level 0 first, so closing a coarser block cannot raise the peak
    // further.
    if (level == 0)
        m_peak = std::max(m_peak, std::max(std::fabs(tail.maximum), std::fabs(tail.minimum)));
    if (level + 1 < kLevels) {
        WaveSummaryTail& next = summary.tails[static_cast<std::size_t>(level + 1)];
        next.fold(tail.maximum, tail.minimum, tail.sumOfSquares, tail.count);
        // The fold reads the tail's figures, so the clear has to come after it.
        tail.clear();
        if (next.count >= static_cast<uint32_t>(WaveChannelSummary::blockSize(level + 1)))
            closeTail(channel, level + 1);
        return;
    }
    tail.clear();
}

// Takes in frames added at the end without a rebuild; the source must already hold them from the
// old frame count on. Calls shorter than a block add up in the tail, and a count below 1 does
// nothing.
void WaveViewData::appendFrames(int32_t count)
{
    if (count < 1)
        return;
    const uint32_t old = m_frameCount;
    m_frameCount += static_cast<uint32_t>(count);
    for (int32_t done = 0; done < count; done += kAppendChunk) {
        const int32_t n = std::min(kAppendChunk, count - done);
        readBlockFrames(static_cast<int32_t>(old) + done, n);
        for (int c = 0; c < channelCount(); ++c)
            appendToTail(c, m_blockReader.row(static_cast<std::size_t>(c)), n);
    }
}

// Reads the complete blocks in range again and stores their extremes and energy; buildUpperLevels
// must follow. The start has to lie on a block boundary, because the reads step from start itself
// while the entries are counted from start / 256. The end is rounded down and limited to the size
// of level 0. False means that no complete block was in range or that the listener cancelled, with
// the earlier blocks already rewritten.
bool WaveViewData::recomputeRange(const FrameRange& range, WaveViewLoadListener* listener)
{
    const unsigned size = m_channels[0].levels[0].size();
    const int32_t start = std::max<int32_t>(0, range.start);
    const auto first = static_cast<unsigned>(start / kBlock);
    const unsigned last = range.end < 0 ? 0 : std::min(static_cast<unsigned>(range.end / kBlock), size);
    if (first >= size || last <= first)
        return false;
    if (listener)
        listener->startProgressById(kLoadingTextId);
    const unsigned blocks = last - first;
    const unsigned step = std::max(1u, blocks / 50);
    double progress = 0.0;
    for (unsigned block = first; block < last; ++block) {
        readBlockFrames(start + kBlock * static_cast<int32_t>(block - first), kBlock);
        for (int c = 0; c < channelCount(); ++c)
            storeBlock(c, block, kBlock);
        if (listener && (block - first + 1) % step == 0) {
            progress += 2.0;
            if (!listener->setProgress(progress, 100.0))
                return false;
        }
    }
    // The old peak may have been in a block that was just overwritten.
    m_peakKnown = false;
    return true;
}

void WaveViewData::resizeFirstLevel(unsigned count)
{
    for (WaveChannelSummary& channel : m_channels)
        channel.levels[0].resize(count);
}

// Takes the entries [first, last) out of level 0 of each channel and closes the gap. The end is
// cut to the level's size, so UINT32_MAX stands for all entries from first on.
void WaveViewData::removeFirstLevelEntries(unsigned first, unsigned last)
{
    for (WaveChannelSummary& channel : m_channels) {
        WaveSummaryBlock& level = channel.levels[0];
        const unsigned end = std::min(last, level.size());
        if (first >= end)
            continue;
        // The four arrays share one block index, so the same span must leave each of them.
        for (std::vector<float>* values : { &level.maximum, &level.minimum, &level.third, &level.energy })
            values->erase(values->begin() + first, values->begin() + end);
    }
}

// newFrameCount is the length after the removal. Removing frames 512 to 1024 just drops entries 2
// and 3. Removing 300 to 500 shifts the later samples within their blocks, so block 1 and those
// after it are recomputed.
void WaveViewData::framesRemoved(const FrameRange& range, int32_t newFrameCount)
{
    const auto old = static_cast<int32_t>(m_frameCount);
    m_frameCount = static_cast<uint32_t>(std::max<int32_t>(0, newFrameCount));
    if (range.start >= 0 && range.start <= range.end && range.end <= old && range.start % kBlock == 0
        && range.end % kBlock == 0) {
        removeFirstLevelEntries(static_cast<unsigned>(range.start / kBlock), static_cast<unsigned>(range.end / kBlock));
    } else {
        const int32_t end = std::clamp(range.end, 0, old);
        const int32_t firstBlock = range.start < 0 ? 0 : std::min(end, range.start) / kBlock;
        const unsigned blocks = m_frameCount / kBlock;
        // The resize comes first because recomputeRange handles no more than the entries that
        // exist.
        resizeFirstLevel(blocks);
        recomputeRange(FrameRange(firstBlock * kBlock, static_cast<int32_t>(blocks) * kBlock), nullptr);
    }
    buildUpperLevels();
}

// An insertion at an unaligned place or of an unaligned length moves the later samples to other
// offsets in their blocks, so reading starts again at the block holding range.start: 100 frames
// inserted at 700 recompute from block 2 on.
void WaveViewData::framesInserted(const FrameRange& range, int32_t newFrameCount)
{
    const auto old = static_cast<int32_t>(m_frameCount);
    m_frameCount = static_cast<uint32_t>(std::max<int32_t>(0, newFrameCount));
    if (range.start >= 0 && range.start <= old && range.start <= range.end && range.start % kBlock == 0
        && range.length() % kBlock == 0) {
        // Whole blocks at a block boundary: the blocks after them only move, and keep their values.
        for (WaveChannelSummary& channel : m_channels)
            channel.levels[0].insertZeros(
                range.start / kBlock, static_cast<unsigned>(range.length() / kBlock));
        // insertZeros has just made room; the new blocks get their extremes and energy here.
        recomputeRange(range, nullptr);
    } else {
        const unsigned blocks = m_frameCount / kBlock;
        resizeFirstLevel(blocks);
        recomputeRange(FrameRange(floorTo256(range.start), static_cast<int32_t>(blocks) * kBlock), nullptr);
    }
    buildUpperLevels();
}

// Keeps the frames of range. With both ends on block boundaries the outer entries are dropped and
// the kept ones remain valid; otherwise level 0 is built again from the cropped source.
void WaveViewData::cropTo(const FrameRange& range, int32_t newFrameCount)
{
    const auto old = static_cast<int32_t>(m_frameCount);
    m_frameCount = static_cast<uint32_t>(std::max<int32_t>(0, newFrameCount));
    const int32_t end = std::clamp(range.end, 0, old);
    const int32_t start = std::clamp(range.start, 0, end);
    if (start % kBlock == 0 && end % kBlock == 0) {
        // The end goes first: removing the front would shift the entries that end / 256 refers to.
        removeFirstLevelEntries(static_cast<unsigned>(end / kBlock), UINT32_MAX);
        if (start >= kBlock)
            removeFirstLevelEntries(0, static_cast<unsigned>(start / kBlock));
    } else {
        resizeFirstLevel(m_frameCount / kBlock);
        buildFirstLevel(nullptr);
    }
    buildUpperLevels();
}

// Rounds outwards to whole blocks: a change from 300 to 700 recomputes blocks 1 and 2, frames 256
// to 767. A change inside the last incomplete block finds no entry to recompute and is picked up
// by the tails that buildUpperLevels rebuilds.
void WaveViewData::framesChanged(const FrameRange& range)
{
    const int32_t start = floorTo256(range.start);
    // Rounding up an end near INT32_MAX would overflow 32 bits, so this is done in 64 and then cut
    // to the largest multiple of 256 that fits.
    const int64_t end = (static_cast<int64_t>(std::max<int32_t>(0, range.end)) + kBlock - 1) / kBlock * kBlock;
    recomputeRange(FrameRange(start, static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX / kBlock * kBlock))), nullptr);
    buildUpperLevels();
}

// Removal and insertion in one step. Replacing frames 256 to 768 by 256 new ones takes out entries
// 1 and 2, makes room for one and computes just that one; later blocks only move. If start, end or
// newLength is no multiple of 256, the blocks from the one holding the start are recomputed.
void WaveViewData::rangeReplaced(const FrameRange& range, int32_t newLength, int32_t newFrameCount)
{
    m_frameCount = static_cast<uint32_t>(std::max<int32_t>(0, newFrameCount));
    if (range.start >= 0 && range.start <= range.end && newLength >= 0 && range.start % kBlock == 0
        && range.end % kBlock == 0 && newLength % kBlock == 0) {
        removeFirstLevelEntries(static_cast<unsigned>(range.start / kBlock), static_cast<unsigned>(range.end / kBlock));
        for (WaveChannelSummary& channel : m_channels)
            channel.levels[0].insertZeros(range.start / kBlock, static_cast<unsigned>(newLength / kBlock));
        recomputeRange(FrameRange(range.start, range.start + newLength), nullptr);
    } else {
        const unsigned blocks = m_frameCount / kBlock;
        resizeFirstLevel(blocks);
        recomputeRange(FrameRange(floorTo256(range.start), static_cast<int32_t>(blocks) * kBlock), nullptr);
    }
    buildUpperLevels();
}

// Fills the ring slots of the requested columns, from samples when a column spans at most 256
// frames and from summary entries when it is wider. Columns without data leave their slots as they
// were, and the smoothed values are not written here.
void WaveViewData::computeColumns(int framesPerColumn, const FrameRange& columns, int viewStartColumn,
    std::vector<WaveColumn>& ring, int ringSize, int ringStart, int channel)
{
    if (channel < 0 || channel >= channelCount() || framesPerColumn <= 0 || ringSize <= 0
        || static_cast<int>(ring.size()) < ringSize)
        return;
    // The view's first column sits at ringStart. With 8 slots, ringStart 5 and first column 100,
    // column 104 gets slot 1; column 90 gives a remainder of -5, which becomes slot 3.
    const auto slotOf = [&](int column) {
        int slot = column - viewStartColumn + ringStart;
        slot %= ringSize;
        return slot < 0 ? slot + ringSize : slot;
    };
    const int64_t f = framesPerColumn;
    if (framesPerColumn <= kBlock) {
        if (int64_t(columns.start) * f > int64_t(m_frameCount))
            return;
        // More columns than slots would overwrite columns written in the same call.
        const int count = std::min(columns.length(), ringSize);
        for (int i = 0; i < count; ++i) {
            const int column = columns.start + i;
            const int64_t first = int64_t(column) * f;
            // Frame positions are 32-bit, so a column ending beyond that range stops the loop.
            if (first + f > INT32_MAX)
                break;
            readChannelSamples(FrameRange(static_cast<int32_t>(first), static_cast<int32_t>(first + f)),
                m_columnSamples, channel);
            WaveColumn& out = ring[static_cast<std::size_t>(slotOf(column))];
            out.firstFrame = static_cast<int32_t>(first);
            out.endFrame = static_cast<int32_t>(first + f);
            out.maximum = *std::max_element(m_columnSamples.begin(), m_columnSamples.end());
            out.minimum = *std::min_element(m_columnSamples.begin(), m_columnSamples.end());
            double sum = 0.0;
            for (float value : m_columnSamples)
                sum += double(value) * double(value);
            out.rms = static_cast<float>(std::sqrt(sum / double(f)));
            out.peakDb = WaveColumn::peakLevelDb(out.maximum, out.minimum);
        }
        return;
    }
    // Picks the coarsest level whose blocks are smaller than a column: 1500 frames per column use
    // level 1 with its 1024-frame blocks, while 1024 stay at level 0.
    int level = 0;
    while (level + 1 < kLevels && WaveChannelSummary::blockSize(level + 1) < framesPerColumn)
        ++level;
    const WaveSummaryBlock& entries = m_channels[static_cast<std::size_t>(channel)].levels[static_cast<std::size_t>(level)];
    const int64_t block = WaveChannelSummary::blockSize(level);
    const int count = std::min(columns.length(), ringSize);
    for (int i = 0; i < count; ++i) {
        const int column = columns.start + i;
        const int64_t first = int64_t(column) * f;
        // Columns before the start are skipped rather than ending the loop, as later ones may
        // reach the audio.
        if (first < 0)
            continue;
        const int64_t from = first / block;
        // Takes the blocks that touch the column. At 1500 frames per column and 1024 per block,
        // column 1 spans 1500 to 2999 and uses entries 1 and 2, so neighbours can share an entry.
        // Frames still in a tail have no entry and do not count.
        const int64_t to = std::min<int64_t>(entries.size(), (first + f + block - 1) / block);
        if (from >= to)
            return;
        WaveColumn& out = ring[static_cast<std::size_t>(slotOf(column))];
        out.firstFrame = static_cast<int32_t>(std::min<int64_t>(first, INT32_MAX));
        out.endFrame = static_cast<int32_t>(std::min<int64_t>(first + f, INT32_MAX));
        out.maximum = *std::max_element(entries.maximum.begin() + from, entries.maximum.begin() + to);
        out.minimum = *std::min_element(entries.minimum.begin() + from, entries.minimum.begin() + to);
        // This is the RMS of the loudest block, not one over the whole column as in the branch for
        // narrow columns.
        out.rms = *std::max_element(entries.third.begin() + from, entries.third.begin() + to);
        out.peakDb = WaveColumn::peakLevelDb(out.maximum, out.minimum);
    }
}

// Gives one channel's samples without touching m_blockReader. Channels the source lacks come out
// as silence; an empty range or an unknown channel leaves out unchanged.
void WaveViewData::readChannelSamples(const FrameRange& range, std::vector<float>& out, int channel)
{
    if (range.isEmpty() || channel < 0 || channel >= channelCount())
        return;
    const auto frames = static_cast<std::size_t>(range.length());
    out.resize(frames);
    if (m_channels.size() == 1) {
        m_source->read(out.data(), range.start, range.length(), true, false);
        return;
    }
    const std::size_t stride = std::max<std::size_t>(1, static_cast<std::size_t>(m_source->getNumChannels()));
    const std::size_t width = std::max(stride, m_channels.size());
    if (m_interleavedColumn.size() < width * frames)
        m_interleavedColumn.resize(width * frames);
    // The reused buffer may hold an earlier column, which must not show through where the read
    // writes nothing.
    std::fill_n(m_interleavedColumn.begin(), width * frames, 0.0f);
    m_source->read(m_interleavedColumn.data(), range.start, range.length(), false, false);
    const auto c = static_cast<std::size_t>(channel);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = c < stride ? m_interleavedColumn[i * stride + c] : 0.0f;
}

// Reads the source rather than the summary, so the peaks are exact to the frame and not to the
// block. One channel gives both sides the same peak. With counts other than 1 and 2 the result is
// 0 and left and right keep the caller's values.
float WaveViewData::channelPeaks(const FrameRange& range, float& left, float& right) const
{
    const int channels = m_source->getNumChannels();
    if (channels == 1) {
        left = right = peakMagnitudeInRange(*this, range);
        return left;
    }
    if (channels != 2)
        return 0.0f;
    if (range.isEmpty()) {
        left = right = 0.0f;
        return 0.0f;
    }
    std::vector<float> buffer(static_cast<std::size_t>(channels) * kPeakChunk, 0.0f);
    std::array<float, 2> peaks { 0.0f, 0.0f };
    for (int64_t at = range.start; at < range.end; at += kPeakChunk) {
        const auto n = static_cast<int32_t>(std::min<int64_t>(kPeakChunk, range.end - at));
        m_source->read(buffer.data(), static_cast<int32_t>(at), n, false, false);
        for (int32_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                peaks[static_cast<std::size_t>(c)] = std::max(peaks[static_cast<std::size_t>(c)],
                    std::fabs(buffer[static_cast<std::size_t>(i * channels + c)]));
    }
    left = peaks[0];
    right = peaks[1];
    return std::max(left, right);
}

// The order of the words must match readCacheStream: magic, version, channel count, frame count,
// the bits of the peak, then the five levels of each channel. If the file cannot be opened,
// nothing is written and no error is reported.
void WaveViewData::writeCacheFile(const char* path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    writeWord(out, static_cast<uint32_t>(kCacheMagic));
    writeWord(out, static_cast<uint32_t>(kCacheVersion));
    writeWord(out, static_cast<uint32_t>(m_channels.size()));
    writeWord(out, m_frameCount);
    writeWord(out, std::bit_cast<uint32_t>(m_peak));
    for (const WaveChannelSummary& channel : m_channels)
        for (const WaveSummaryBlock& level : channel.levels)
            level.writeTo(out);
}

// Fills the summary while reading, so a failure can leave it half replaced; readCacheFile resets
// it then.
bool WaveViewData::readCacheStream(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    uint32_t word = 0;
    if (!readWord(in, word) || static_cast<int32_t>(word) != kCacheMagic)
        return false;
    if (!readWord(in, word) || static_cast<int32_t>(word) != kCacheVersion)
        return false;
    if (!readWord(in, word))
        return false;
    const auto channels = static_cast<int32_t>(word);
    // Another channel layout than the document asked for is another summary.
    if (channels < 1 || channels > kMaxChannels || channels != channelCount())
        return false;
    // The count is unchanged here; the call empties the summary before the levels are read.
    setChannelCount(channels);
    uint32_t peak = 0;
    if (!readWord(in, m_frameCount) || !readWord(in, peak))
        return false;
    m_peak = std::bit_cast<float>(peak);
    for (WaveChannelSummary& channel : m_channels)
        for (WaveSummaryBlock& level : channel.levels)
            if (!level.readFrom(in, static_cast<unsigned>(kCacheVersion)))
                return false;
    return true;
}

// Compares the length first, then the number of entries at each level, and reads audio last. The
// size check also keeps the block numbers below within the arrays.
bool WaveViewData::matchesSource() const
{
    if (m_source->getLength() < 0 || static_cast<uint32_t>(m_source->getLength()) != m_frameCount)
        return false;
    for (const WaveChannelSummary& channel : m_channels)
        for (int k = 0; k < kLevels; ++k)
            if (channel.levels[static_cast<std::size_t>(k)].size()
                != m_frameCount / static_cast<uint32_t>(WaveChannelSummary::blockSize(k)))
                return false;
    // A few blocks spread over the file must match the audio: a cache file of another source
    // with the same length does not.
    const unsigned blocks = m_channels[0].levels[0].size();
    const unsigned checks = std::min(kSpotChecks, blocks);
    // Reading changes the buffers of m_blockReader but no figure of the summary.
    auto* self = const_cast<WaveViewData*>(this);
    for (unsigned i = 0; i < checks; ++i) {
        // Spreads the checks from the first block to the last: 100 blocks give 0, 14, 28, 42, 56,
        // 70, 84 and 99. A single check is handled apart because checks - 1 would be a zero
        // divisor.
        const unsigned block = checks == 1 ? 0 : static_cast<unsigned>(uint64_t(blocks - 1) * i / (checks - 1));
        self->readBlockFrames(static_cast<int32_t>(block) * kBlock, kBlock);
        for (std::size_t c = 0; c < m_channels.size(); ++c) {
            const WaveBlockStats stats = WaveBlockStats::of(self->m_blockReader.row(c), kBlock);
            const WaveSummaryBlock& level = m_channels[c].levels[0];
            // Extremes are copies of samples and must agree exactly. The energy may differ by 1e-5
            // of the sum, or by 1e-5 itself when the sum is below 1.
            if (stats.maximum != level.maximum[block] || stats.minimum != level.minimum[block]
                || std::fabs(stats.sumOfSquares - level.energy[block]) > 1e-5f * std::max(1.0f, stats.sumOfSquares))
                return false;
        }
    }
    return true;
}

// Replaces the summary by the file's, or leaves it empty with the same number of channels; the
// former contents are lost either way. An exception derived from std::exception counts as a
// rejected file.
bool WaveViewData::readCacheFile(const char* path)
{
    const int channels = channelCount();
    bool good = false;
    try {
        good = readCacheStream(path) && matchesSource();
    } catch (const std::exception& error) {
        Logger::logf(Logger::Error, "Error reading peak cache file %s: %s", path, error.what());
        good = false;
    }
    if (!good) {
        // Nothing of a rejected file stays behind.
        setChannelCount(channels);
        // setChannelCount does not reset the peak, which may come from the rejected file.
        m_peak = 0.0f;
        return false;
    }
    m_peakKnown = false;
    // Tails are not stored; appending to a recording needs them.
    rebuildTails();
    return true;
}

// Empty when the entry gives no folder or no name, which isCacheValid tests. The two are joined
// without adding a separator.
QString WaveViewData::cacheFilePath(const CacheFileEntryBase& entry) const
{
    const QString folder = entry.cacheFolderPath();
    const QString name = entry.cacheName(kCacheKind);
    return folder.isEmpty() || name.isEmpty() ? QString() : folder + name;
}

// Tells whether a file is worth reading: the entry's flag is set and the file exists. Its contents
// are checked in readCacheFile.
bool WaveViewData::isCacheValid(const CacheFileEntryBase& entry) const
{
    const QString path = cacheFilePath(entry);
    return entry.isValid(kCacheKind) && !path.isEmpty() && QFileInfo::exists(path);
}

void WaveViewData::setCacheValid(CacheFileEntryBase& entry, bool valid) { entry.setValid(kCacheKind, valid); }
