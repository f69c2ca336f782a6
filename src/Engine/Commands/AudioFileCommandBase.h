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
// Threads: main thread. A track command changes its edit list under the mutex of that list's own
// store, which the threads that read the track take; a caller that holds the first store's mutex
// takes it first (the first store, then the others in track order).
class AudioFileCommandBase {
public:
    AudioFileCommandBase(CommandDocument& document, int nameId);

    // The name text with the range's start (and end) as time texts of the document.
    std::string formatCommandName(const FrameRange& range) const;

    CommandDocument& document() const { return *m_document; }
    const std::vector<std::unique_ptr<DataCommand>>& trackCommands() const { return m_trackCommands; }

protected:
    // Runs the track commands in order (their undo in reverse order) and tells the document of
    // each lead-in change.
    void doTrackCommands();
    void undoTrackCommands();

    CommandDocument* m_document;
    int m_nameId;
    std::vector<std::unique_ptr<DataCommand>> m_trackCommands;
};

} // namespace FileManagerCommands
