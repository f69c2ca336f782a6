#pragma once

#include "Engine/Commands/DataCommand.h"

namespace FileManagerCommands {

// Keeps a copy of a range of one track in its saved table; changes nothing.
class DataCopyCommand : public DataCommand {
public:
    DataCopyCommand(DataManager& editList, int32_t start, int32_t end);
    void doCommand() override;
    // A copy changes no edit list: there is nothing to undo.
    void undo() override { }

    // What a paste inserts: the saved table over the whole copied range, from frame 0 on. The
    // saved table holds only what the track held of the range; the part of the range that lay in
    // the track's lead-in, before its blocks, plays nothing.
    DataManager::BlockIndexTable copiedFrames() const;
};

} // namespace FileManagerCommands
