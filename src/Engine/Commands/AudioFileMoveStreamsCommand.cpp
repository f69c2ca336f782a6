/*
 * Shifts tracks against each other by giving their edit lists new lead-ins. All checking and
 * arithmetic happens once, in place(), which records an old and a new lead-in per stream, and the
 * command becomes valid only if it gets to the end. doCommand and undo then install one of the two
 * sets, restore the matching slider snapshot and let the document apply the placements. On a
 * command that is not valid both return at once.
 */
#include "Engine/Commands/AudioFileMoveStreamsCommand.h"

#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManagerBase.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Core/Log/Logger.h"
#include "Engine/Documents/EditDocument.h"

#include <algorithm>
#include <cstdint>

namespace FileManagerCommands {

namespace {
constexpr int kNameId = 38;

// Clearing the lowest set bit leaves zero only for a power of two: 4 & 3 is 0, while 6 & 5 is 4.
bool isSingleBit(int32_t value)
{
    return value > 0 && (value & (value - 1)) == 0;
}
} // namespace

AudioFileMoveStreamsCommand::AudioFileMoveStreamsCommand(
    EditDocument& document, int32_t streamMask, int32_t change)
    : AudioFileMoveStreamsCommand(document, changesOfMask(streamMask, change))
{
}

AudioFileMoveStreamsCommand::AudioFileMoveStreamsCommand(
    EditDocument& document, const std::map<int32_t, int32_t>& changes)
    : AudioFileModifyFileLengthCommand(document, kNameId)
    , m_editDocument(&document)
{
    place(changes);
}

std::map<int32_t, int32_t> AudioFileMoveStreamsCommand::changesOfMask(int32_t streamMask, int32_t change)
{
    std::map<int32_t, int32_t> changes;
    // The 64-bit counter can pass the highest positive mask bit without overflowing, which ends
    // the loop. A mask of 5 yields entries for streams 1 and 4; a zero or negative mask yields
    // none.
    for (int64_t bit = 1; bit <= streamMask; bit <<= 1) {
        if (streamMask & bit)
            changes[static_cast<int32_t>(bit)] = change;
    }
    return changes;
}

// Each early return leaves m_valid false. A single unknown stream, or a key with more than one
// bit, rejects the whole request rather than being skipped.
void AudioFileMoveStreamsCommand::place(const std::map<int32_t, int32_t>& changes)
{
    const auto streams = m_editDocument->streamPlacements();
    if (streams.empty() || changes.empty())
        return;
    for (const auto& [stream, change] : changes) {
        const bool known = std::any_of(streams.begin(), streams.end(),
            [stream = stream](const auto& entry) { return entry.first == stream; });
        if (!isSingleBit(stream) || !known)
            return;
    }
    std::vector<int32_t> requested;
    std::vector<int32_t> targets;
    for (const auto& [stream, editList] : streams) {
        const auto found = changes.find(stream);
        requested.push_back(found != changes.end() ? found->second : 0);
        // Added in 64 bits so that a sum outside the frame range is detected instead of wrapping.
        const int64_t target = int64_t(requested.back()) + m_editDocument->streamOffset(stream);
        if (target < INT32_MIN || target > INT32_MAX) {
            Logger::logf(1, "Cannot place stream %d at frame %lld", stream, static_cast<long long>(target));
            return;
        }
        targets.push_back(static_cast<int32_t>(target));
    }
    // Equal changes leave the tracks where they were relative to each other, so there is nothing
    // to do. Streams not named in the request count as 0: with two tracks, 500 and 0 goes on,
    // while 500 and 500 stops here.
    if (std::all_of(
            requested.begin(), requested.end(), [&](int32_t change) { return change == requested.front(); }))
        return;
    const std::vector<int32_t> leadIns = m_editDocument->leadInsForTargets(targets);
    // A result without one lead-in per stream is taken as a refusal, and the loops below index
    // leadIns by stream.
    if (leadIns.size() != streams.size()) {
        Logger::logf(1, "Cannot place the streams so far apart: the document would pass its last frame, %d",
            INT32_MAX);
        return;
    }
    for (size_t i = 0; i < streams.size(); ++i) {
        const int64_t end = int64_t(leadIns[i]) + streams[i].second->endFrame();
        if (end > INT32_MAX) {
            Logger::logf(1,
                "Cannot place stream %d there: it would end at frame %lld, past the last frame, %d",
                streams[i].first, static_cast<long long>(end), INT32_MAX);
            return;
        }
    }
    bool changesSomething = false;
    for (size_t i = 0; i < streams.size(); ++i) {
        Placement placement;
        placement.stream = streams[i].first;
        placement.editList = streams[i].second;
        placement.requestedChange = requested[i];
        placement.oldLeadIn = placement.editList->leadIn();
        placement.newLeadIn = leadIns[i];
        placement.difference = placement.newLeadIn - placement.oldLeadIn;
        changesSomething = changesSomething || placement.requestedChange != 0 || placement.difference != 0;
        if (placement.stream == 1)
            m_primaryShift = placement.difference;
        m_placements.push_back(placement);
    }
    if (!changesSomething) {
        m_placements.clear();
        return;
    }
    // Sliders follow stream 1. If its lead-in goes from 300 to 100 the shift is -200 and frames
    // 0-200 are removed from the slider lines; from 100 to 300, as many are inserted at the start.
    if (m_primaryShift < 0)
        removeNoteSliderRange(FrameRange(0, -m_primaryShift));
    else if (m_primaryShift > 0)
        insertNoteSliderRange(FrameRange(0, m_primaryShift));
    takeSlidersAfter();
    m_valid = true;
}

void AudioFileMoveStreamsCommand::installPlacements(bool newLeadIns)
{
    // All owners' mutexes are taken before the first lead-in changes and released in reverse order
    // after the last, so code holding one of them cannot see a half-moved set. Edit lists without
    // an owner are changed without a lock.
    std::vector<FileManagerBase::Mutex*> locked;
    for (const Placement& placement : m_placements) {
        if (FileManagerBase* owner = placement.editList->owner()) {
            owner->mutex().lock();
            locked.push_back(&owner->mutex());
        }
    }
    for (const Placement& placement : m_placements)
        placement.editList->setLeadIn(newLeadIns ? placement.newLeadIn : placement.oldLeadIn);
    for (auto it = locked.rbegin(); it != locked.rend(); ++it)
        (*it)->unlock();
}

void AudioFileMoveStreamsCommand::doCommand()
{
    if (!m_valid)
        return;
    installPlacements(true);
    restoreSlidersAfter();
    m_editDocument->applyStreamPlacements(*this, false);
}

void AudioFileMoveStreamsCommand::undo()
{
    if (!m_valid)
        return;
    installPlacements(false);
    restoreSlidersBefore();
    m_editDocument->applyStreamPlacements(*this, true);
}

std::string AudioFileMoveStreamsCommand::name() const
{
    return StoreTexts::text(kNameId).toStdString();
}

} // namespace FileManagerCommands
