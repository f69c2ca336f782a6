#pragma once

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Engine/Commands/DataDeleteCommand.h"

class EditDocument;

namespace FileManagerCommands {

// Keeps only a range of every track: the head before it and the tail after it go.
class AudioFileCropToRangeCommand : public Command, public AudioFileModifyFileLengthCommand {
public:
    AudioFileCropToRangeCommand(EditDocument& document, int32_t keepStart, int32_t keepEnd);
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_keepRange); }
    int32_t leadInChange() const { return m_headPart.leadInChange() + m_tailPart.leadInChange(); }

private:
    EditDocument* m_editDocument;
    FrameRange m_keepRange;
    DataDeleteCommand m_headPart;
    DataDeleteCommand m_tailPart;
};

} // namespace FileManagerCommands
