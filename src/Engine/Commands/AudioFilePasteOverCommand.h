/*
 * Joins the edit-list replacement of one base with the slider and video work of the other.
 */
#pragma once

#include "Engine/Commands/AudioFilePasteMarkersCommand.h"
#include "Engine/Commands/DataPasteOverCommand.h"

namespace FileManagerCommands {

// Replaces a range of the document by a copy's blocks.
class AudioFilePasteOverCommand : public DataPasteOverCommand, public AudioFilePasteMarkersCommand {
public:
    AudioFilePasteOverCommand(
        EditDocument& document, int32_t start, int32_t end, const AudioFileCopyCommand& copy);
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_replaced); }
    std::string description() const override;

private:
    std::string timeText(const FrameRange& range) const;

    // Counted in frames as they were before the paste; undo takes the length to bring back and the
    // selection from it.
    FrameRange m_replaced;
};

} // namespace FileManagerCommands
