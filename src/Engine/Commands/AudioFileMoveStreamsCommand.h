#pragma once

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Engine/Commands/Command.h"

#include <map>
#include <vector>

class DataManager;
class EditDocument;

namespace FileManagerCommands {

// Moves the document's tracks against each other by changing the lead-ins of their edit lists.
// A command that would change nothing is not valid and does nothing.
class AudioFileMoveStreamsCommand : public Command, public AudioFileModifyFileLengthCommand {
public:
    struct Placement {
        int32_t stream = 0;
        DataManager* editList = nullptr;
        int32_t requestedChange = 0;
        int32_t oldLeadIn = 0;
        int32_t newLeadIn = 0;
        int32_t difference = 0;
    };

    // Every stream whose bit is set in the mask by the change.
    AudioFileMoveStreamsCommand(EditDocument& document, int32_t streamMask, int32_t change);
    AudioFileMoveStreamsCommand(EditDocument& document, const std::map<int32_t, int32_t>& changes);

    void doCommand() override;
    void undo() override;
    std::string name() const override;

    bool isValid() const { return m_valid; }
    const std::vector<Placement>& placements() const { return m_placements; }
    int32_t primaryShift() const { return m_primaryShift; }

private:
    static std::map<int32_t, int32_t> changesOfMask(int32_t streamMask, int32_t change);
    void place(const std::map<int32_t, int32_t>& changes);
    // Sets the new or the old lead-ins with every track's store mutex held.
    void installPlacements(bool newLeadIns);

    EditDocument* m_editDocument;
    std::vector<Placement> m_placements;
    int32_t m_primaryShift = 0;
    bool m_valid = false;
};

} // namespace FileManagerCommands
