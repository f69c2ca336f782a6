#pragma once

#include "Engine/Commands/CommandVisitor.h"

namespace FileManagerCommands {

class AudioFileRecordCommand;

// Offered the done commands newest first, finds the most recent recorded take.
class FindLastRecordCommand : public CommandVisitor {
public:
    bool visit(Command* command) override;
    AudioFileRecordCommand* found() const { return m_found; }

private:
    AudioFileRecordCommand* m_found = nullptr;
};

} // namespace FileManagerCommands
