#pragma once

#include "Engine/Commands/DataCommand.h"

#include <algorithm>

namespace FileManagerCommands {

// Inserts copied blocks at a document position of one track.
class DataPasteIntoCommand : public DataCommand {
public:
    // pasted: the frames to insert, as a table whose blocks cover them (a copy's copiedFrames);
    // the range is [position, position + their length).
    DataPasteIntoCommand(DataManager& editList, int32_t position, const DataManager::BlockIndexTable& pasted,
        int32_t createdFile = -1);
    // The pasted frames land at the position also where the track holds nothing there: inside
    // its lead-in, which then ends at the position, or past its end.
    void doCommand() override;
    void undo() override;
    int32_t leadInChange() const override { return m_leadInDelta; }

protected:
    // The frames are in the edit list already, behind frames of nothing from where the track
    // ended: the next undo removes both, as after a run that put them there.
    void adoptGapBefore(int32_t frames) { m_gapBefore = std::max(frames, 0); }

    int32_t m_leadInDelta = 0;

private:
    // The frames of nothing the last run put before the pasted frames (from the track's end up to
    // a position past it) and after them (the rest of a lead-in that held the position).
    int32_t m_gapBefore = 0;
    int32_t m_gapAfter = 0;
};

} // namespace FileManagerCommands
