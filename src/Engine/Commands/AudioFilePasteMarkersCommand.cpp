/*
 * Prepares the parts of a paste that lie outside the first track's edit list. Construction merges
 * the copy's slider lines into the live ones and takes the after snapshot, then queues the
 * commands that make the video track follow. The derived paste commands run or undo that queue and
 * restore the snapshots.
 */
#include "Engine/Commands/AudioFilePasteMarkersCommand.h"

#include "AudioFiles/Store/FileManagerBase.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Commands/DataDeleteCommand.h"
#include "Engine/Commands/DataInsertCommand.h"
#include "Engine/Commands/DataPasteOverCommand.h"
#include "Engine/Documents/EditDocument.h"
#include "Engine/Commands/SliderDataAccess.h"

namespace FileManagerCommands {

AudioFilePasteMarkersCommand::AudioFilePasteMarkersCommand(EditDocument& document, int nameId,
    const FrameRange& pasted, const AudioFileCopyCommand& copy, const FrameRange& replaced)
    : AudioFileModifyFileLengthCommand(document, nameId)
    , m_editDocument(&document)
{
    pasteSliders(pasted, copy, replaced);
    addTrackCommands(pasted, copy, replaced);
}

void AudioFilePasteMarkersCommand::pasteSliders(
    const FrameRange& pasted, const AudioFileCopyCommand& copy, const FrameRange& replaced)
{
    SliderDataAccess* lines = m_document->sliderData();
    const double secondsPerFrame = m_document->frameDuration();
    if (lines != nullptr && !replaced.isEmpty() && m_slidersBefore && m_slidersBefore->hasNoteSliderFlag()) {
        // The lines of the replaced range go first, so the pasted range is opened in lines that
        // already have the shortened timing.
        shiftForDeletion(*lines, replaced, secondsPerFrame);
        lines->linesChanged();
    }
    m_editDocument->commitChangesAndUpdateViews();
    if (lines != nullptr && copy.sliders() != nullptr && copy.sliders()->hasNoteSliderFlag()) {
        if (std::unique_ptr<SliderDataAccess> temporary = m_editDocument->makeEmptySliderData()) {
            // The copy's lines are moved to the paste position in a temporary set, leaving the
            // copy itself for further pastes. With a paste at frame 500, a copied line at 20-80
            // becomes 520-580.
            temporary->restoreSnapshot(*copy.sliders());
            if (pasted.start >= 1) {
                shiftForInsertion(*temporary, FrameRange(0, pasted.start), secondsPerFrame);
                temporary->linesChanged();
            }
            // The gap has to be opened before the copied lines are appended; otherwise they would
            // be shifted a second time.
            shiftForInsertion(*lines, pasted, secondsPerFrame);
            m_editDocument->appendLines(*temporary);
            lines->linesChanged();
        }
    }
    takeSlidersAfter();
}

void AudioFilePasteMarkersCommand::addTrackCommands(
    const FrameRange& pasted, const AudioFileCopyCommand& copy, const FrameRange& replaced)
{
    // The second audio track is not changed by a paste: only the video track follows it.
    DataManager* video = m_editDocument->videoEditList();
    if (video == nullptr || !m_editDocument->hasVideoTrack())
        return;
    const DataCopyCommand* videoPart = copy.videoPart();
    if (videoPart == nullptr || videoPart->savedTable().blocks.empty()) {
        // The copy holds no video: the pasted audio gets as many frames of a new, empty file.
        if (!replaced.isEmpty())
            m_trackCommands.push_back(
                std::make_unique<DataDeleteCommand>(*video, replaced.start, replaced.end));
        if (!pasted.isEmpty()) {
            const int32_t file = video->owner() != nullptr ? video->owner()->createTempFile() : -1;
            m_trackCommands.push_back(std::make_unique<DataInsertCommand>(
                *video, file, 0, pasted.length(), pasted.start, DataInsertCommand::Placement::ByTheEditList));
        }
        return;
    }
    const DataManager::BlockIndexTable frames = videoPart->copiedFrames();
    // An empty replaced range means a plain insertion; otherwise the video frames take the place
    // of the same range as the audio.
    if (replaced.isEmpty())
        m_trackCommands.push_back(std::make_unique<DataPasteIntoCommand>(*video, pasted.start, frames));
    else
        m_trackCommands.push_back(
            std::make_unique<DataPasteOverCommand>(*video, replaced.start, replaced.end, frames));
}

} // namespace FileManagerCommands
