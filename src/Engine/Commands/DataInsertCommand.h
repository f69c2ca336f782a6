#pragma once

#include "Engine/Commands/DataPasteIntoCommand.h"

namespace FileManagerCommands {

// Places file frames [firstFrame, endFrame) of a file at a position of one track.
class DataInsertCommand : public DataPasteIntoCommand {
public:
    // Where the new frames go when the track holds nothing at the position.
    enum class Placement {
        // At the position, as a paste lands: a lead-in that holds it ends there and its rest
        // follows the new frames; past the track's end they follow frames of nothing. For what is
        // heard or shown there: a take, its camera video, a generated sound.
        AtPosition,
        // Where the edit list places them: a lead-in that holds the position grows by the frames,
        // past the track's end they follow it. For silence and empty video, which sound and show
        // the same either way.
        ByTheEditList,
    };

    DataInsertCommand(DataManager& editList, int32_t file, int32_t firstFrame, int32_t endFrame,
        int32_t position, Placement placement);
    void doCommand() override;
    void undo() override;

private:
    Placement m_placement;
};

} // namespace FileManagerCommands
