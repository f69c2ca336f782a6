#pragma once

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"

class EditDocument;

namespace FileManagerCommands {

class AudioFileCopyCommand;

// What the two paste commands share: the copy's note sliders move into the document and the
// video track follows the pasted range; the second audio track stays as it was.
class AudioFilePasteMarkersCommand : public AudioFileModifyFileLengthCommand {
public:
    // pasted: where the copy lands; replaced: the range it takes the place of (empty for none).
    AudioFilePasteMarkersCommand(EditDocument& document, int nameId, const FrameRange& pasted,
        const AudioFileCopyCommand& copy, const FrameRange& replaced);

protected:
    EditDocument* m_editDocument;

private:
    void pasteSliders(const FrameRange& pasted, const AudioFileCopyCommand& copy, const FrameRange& replaced);
    void addTrackCommands(
        const FrameRange& pasted, const AudioFileCopyCommand& copy, const FrameRange& replaced);
};

} // namespace FileManagerCommands
