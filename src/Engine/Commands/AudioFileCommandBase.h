#pragma once

#include "Core/Frames/FrameRange.h"
#include "Engine/Commands/DataCommand.h"

#include <memory>
#include <string>
#include <vector>

class CommandDocument;

namespace FileManagerCommands {

// What the document-level edit commands share: their document, the text number of their name
// and the per-track commands for the document's other tracks, which they own.
class AudioFileCommandBase {
public:
    AudioFileCommandBase(CommandDocument& document, int nameId);

    // The name text with the range's start (and end) as time texts of the document.
    std::string formatCommandName(const FrameRange& range) const;

    CommandDocument& document() const { return *m_document; }
    const std::vector<std::unique_ptr<DataCommand>>& trackCommands() const { return m_trackCommands; }

protected:
    CommandDocument* m_document;
    int m_nameId;
    std::vector<std::unique_ptr<DataCommand>> m_trackCommands;
};

} // namespace FileManagerCommands
