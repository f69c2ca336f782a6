/*
 * Keeps two tables per stream id, where the stream begins and how much of that its own audio
 * already holds, and turns them into edit-list lead-ins. The caller changes placements through
 * set, add, scale or adjustForEdit, then calls apply, which looks up or measures each placement,
 * derives the lead-ins and sets them. The table mutex is released before a store is measured or a
 * lead-in set, so the two kinds of lock are not nested here.
 */
#include "Session/Streams/StreamPlacements.h"

#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManager.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t chunkFrames = 16384;

// The limits are exact as doubles, so the clamped value fits the cast; -2.5 becomes -3.
int32_t roundAway(double value)
{
    return static_cast<int32_t>(std::clamp(std::round(value), -2147483648.0, 2147483647.0));
}

} // namespace

int32_t StreamPlacements::placementOf(const Stream& stream)
{
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_placements.find(stream.id);
        if (found != m_placements.end())
            return found->second;
        // This 0 is not stored, so the stream can still be measured once measuring on demand is
        // switched on.
        if (!m_measureOnDemand)
            return 0;
    }
    const int32_t measured = measure(stream);
    std::lock_guard lock(m_mutex);
    // Measured silence is already in the audio, so it becomes placement and base alike: 4800
    // silent frames give 4800 - 4800 = 0, and no lead-in is added for them.
    m_placements[stream.id] = measured;
    m_bases[stream.id] = measured;
    return measured;
}

// The base stays, so the lead-in changes by the difference to the former placement.
void StreamPlacements::set(int32_t id, int32_t frames)
{
    std::lock_guard lock(m_mutex);
    m_placements[id] = frames;
}

bool StreamPlacements::add(int32_t id, int32_t frames)
{
    if (frames == 0)
        return false;
    std::lock_guard lock(m_mutex);
    // A stream without an entry counts from 0; it is not measured here.
    m_placements[id] += frames;
    return true;
}

void StreamPlacements::erase(int32_t id)
{
    std::lock_guard lock(m_mutex);
    m_placements.erase(id);
    m_bases.erase(id);
}

void StreamPlacements::clear()
{
    std::lock_guard lock(m_mutex);
    m_placements.clear();
    m_bases.clear();
    m_measureOnDemand = false;
}

void StreamPlacements::scale(double factor)
{
    std::lock_guard lock(m_mutex);
    // Both tables take the same factor, so a placement equal to its base stays equal and gains no
    // lead-in from rounding.
    for (auto* table : { &m_placements, &m_bases }) {
        for (auto& entry : *table)
            entry.second = roundAway(entry.second * factor);
    }
}

void StreamPlacements::setMeasureOnDemand(bool measure)
{
    std::lock_guard lock(m_mutex);
    m_measureOnDemand = measure;
}

void StreamPlacements::adjustForEdit(
    const std::vector<Stream>& streams, const DataManager* editList, int32_t frames)
{
    if (frames == 0)
        return;
    const auto stream = std::find_if(
        streams.begin(), streams.end(), [editList](const Stream& s) { return s.editList == editList; });
    if (stream == streams.end())
        return;
    std::lock_guard lock(m_mutex);
    const auto found = m_placements.find(stream->id);
    // Without an entry and with measuring on demand nothing is stored: the later measurement reads
    // the edited audio, and adding frames here would count the edit twice.
    if (found != m_placements.end())
        found->second += frames;
    else if (!m_measureOnDemand)
        m_placements[stream->id] = frames;
}

// The caller holds m_mutex; it is not recursive, so locking it here would deadlock.
int32_t StreamPlacements::baseOf(int32_t id) const
{
    const auto found = m_bases.find(id);
    return found == m_bases.end() ? 0 : found->second;
}

std::vector<int32_t> StreamPlacements::leadInsFor(
    const std::vector<Stream>& streams, const std::vector<int32_t>& targets, bool* allFit)
{
    if (allFit)
        *allFit = true;
    if (targets.size() != streams.size() || targets.empty())
        return {};
    // 64 bits hold any difference of two 32-bit values.
    std::vector<int64_t> shifts;
    {
        std::lock_guard lock(m_mutex);
        for (size_t i = 0; i < streams.size(); ++i)
            shifts.push_back(int64_t(targets[i]) - baseOf(streams[i].id));
    }
    // Only a negative shift raises the streams. Shifts 0 and -300 give lead-ins 300 and 0, while
    // 100 and 250 stay as they are because lowest is capped at 0.
    const int64_t lowest = std::min<int64_t>(0, *std::min_element(shifts.begin(), shifts.end()));
    std::vector<int32_t> leadIns;
    for (int64_t shift : shifts) {
        if (allFit && shift - lowest > INT32_MAX)
            *allFit = false;
        leadIns.push_back(static_cast<int32_t>(std::clamp<int64_t>(shift - lowest, 0, INT32_MAX)));
    }
    return leadIns;
}

void StreamPlacements::apply(const std::vector<Stream>& streams, FileManager& primary)
{
    std::vector<int32_t> targets;
    for (const Stream& stream : streams)
        targets.push_back(placementOf(stream));
    const std::vector<int32_t> leadIns = leadInsFor(streams, targets);
    for (size_t i = 0; i < leadIns.size(); ++i) {
        if (streams[i].store) {
            QMutexLocker lock(&streams[i].store->mutex());
            streams[i].editList->setLeadIn(leadIns[i]);
        } else {
            streams[i].editList->setLeadIn(leadIns[i]);
        }
    }
    // The length includes the lead-ins, so this must follow the loop that sets them.
    primary.setMinimumEndFrame(documentLength(streams));
}

std::vector<int32_t> StreamPlacements::placementsToStore(const std::vector<Stream>& streams)
{
    std::vector<int32_t> targets;
    for (const Stream& stream : streams)
        targets.push_back(placementOf(stream));
    const std::vector<int32_t> leadIns = leadInsFor(streams, targets);
    std::vector<int32_t> stored;
    bool asPlaced = leadIns.size() == streams.size();
    {
        std::lock_guard lock(m_mutex);
        for (size_t i = 0; i < streams.size(); ++i) {
            // A project opens with no bases: the part of a placement that the stream's own
            // audio holds is left out.
            stored.push_back(static_cast<int32_t>(
                std::clamp<int64_t>(int64_t(targets[i]) - baseOf(streams[i].id), INT32_MIN, INT32_MAX)));
            asPlaced = asPlaced && leadIns[i] == streams[i].editList->leadIn();
        }
    }
    // An edit that emptied the earliest stream leaves the others behind their lead-ins, which the
    // placements no longer give: those lead-ins are what plays.
    if (!asPlaced) {
        // All values are replaced together, since lead-ins count from one common origin and mixing
        // them with placements would shift streams against each other.
        for (size_t i = 0; i < streams.size(); ++i)
            stored[i] = streams[i].editList->leadIn();
    }
    return stored;
}

int32_t StreamPlacements::measureVideo(const DataManager& editList)
{
    // The video starts with its first block that shows a file.
    FileManagerBase* files = editList.owner();
    if (!files)
        return 0;
    QMutexLocker lock(&files->mutex());
    for (const Block& block : editList.table().blocks) {
        if (files->filePath(block.filen).empty())
            continue;
        if (block.start > 0)
            return block.start;
        // A first block at frame 0 that begins 250 frames into its file gives -250.
        return block.start == 0 && block.offst > 0 ? -block.offst : 0;
    }
    return editList.table().blocks.empty() ? 0 : editList.endFrame();
}

int32_t StreamPlacements::documentLength(const std::vector<Stream>& streams)
{
    int64_t length = 0;
    for (const Stream& stream : streams)
        length = std::max<int64_t>(length, int64_t(stream.editList->endFrame()) + stream.editList->leadIn());
    return static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX));
}

int32_t StreamPlacements::measure(const Stream& stream)
{
    if (!stream.store)
        return measureVideo(*stream.editList);
    FileManager& store = *stream.store;
    QMutexLocker lock(&store.mutex());
    const DataManager& editList = *stream.editList;
    // The stream's own frames follow its lead-in.
    const int32_t first = editList.leadIn();
    const int32_t count = editList.endFrame();
    std::vector<float> chunk(static_cast<size_t>(chunkFrames));
    int32_t silent = 0;
    // With 20000 leading zeros the first pass adds 16384, the second adds 3616 and stops at the
    // sound. A stream of nothing but zeros gives its full length.
    while (silent < count) {
        const int32_t n = std::min(chunkFrames, count - silent);
        store.readFrames(chunk.data(), first + silent, n, true, false);
        const auto sound = std::find_if(chunk.begin(), chunk.begin() + n, [](float v) { return v != 0.0f; });
        silent += static_cast<int32_t>(sound - chunk.begin());
        if (sound != chunk.begin() + n)
            break;
    }
    if (silent > 0)
        return silent;
    const auto& blocks = editList.table().blocks;
    if (!blocks.empty() && blocks.front().start == 0 && blocks.front().offst > 0)
        return -blocks.front().offst;
    return 0;
}
