/*
 * Inserts copied blocks at a position and carries the other tracks and the note sliders along.
 * Edit lists change under the first store's mutex; stream offset, sliders and document notices
 * follow after its release, and undo repeats that sequence with the opposite values.
 */
#include "Engine/Commands/AudioFilePasteIntoCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Documents/EditDocument.h"

#include <QMutexLocker>

namespace FileManagerCommands {

// The edit-list base is built first, so its range() is known when the second base shifts the
// sliders and prepares the track commands.
AudioFilePasteIntoCommand::AudioFilePasteIntoCommand(
    EditDocument& document, int32_t position, const AudioFileCopyCommand& copy)
    : DataPasteIntoCommand(document.firstStore().getDataManager(), position, copy.copiedFrames())
    , AudioFilePasteMarkersCommand(document, 21, DataPasteIntoCommand::range(), copy, FrameRange())
{
}

void AudioFilePasteIntoCommand::doCommand()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataPasteIntoCommand::doCommand();
        doTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, leadInChange());
    restoreSlidersAfter();
    m_document->onFramesInserted(m_range);
    m_document->requestSelection(&m_range, 1);
}

void AudioFilePasteIntoCommand::undo()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataPasteIntoCommand::undo();
        undoTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, -leadInChange());
    restoreSlidersBefore();
    m_document->onFramesDeleted(m_range);
    const FrameRange empty;
    m_document->requestSelection(&empty, 0);
}

} // namespace FileManagerCommands
