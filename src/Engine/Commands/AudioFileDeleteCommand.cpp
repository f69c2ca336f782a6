/*
 * Deletes one frame range from the first store's edit list and from the other tracks, with the
 * resulting sliders prepared once in the constructor. A run edits the blocks under the first
 * store's mutex and, after releasing it, passes the lead-in change, sliders, deleted range and
 * selection to the document. Undo follows the same path with the opposite calls.
 */
#include "Engine/Commands/AudioFileDeleteCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Documents/EditDocument.h"

#include <QMutexLocker>

namespace FileManagerCommands {

AudioFileDeleteCommand::AudioFileDeleteCommand(EditDocument& document, int32_t start, int32_t end)
    : DataDeleteCommand(document.firstStore().getDataManager(), start, end)
    , AudioFileModifyFileLengthCommand(document, 16)
    , m_editDocument(&document)
{
    for (DataManager* editList : document.otherTrackEditLists())
        m_trackCommands.push_back(std::make_unique<DataDeleteCommand>(*editList, start, end));
    removeNoteSliderRange(m_range);
    takeSlidersAfter();
}

void AudioFileDeleteCommand::doCommand()
{
    FileManager& store = m_document->firstStore();
    {
        QMutexLocker lock(&store.mutex());
        DataDeleteCommand::doCommand();
        doTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, leadInChange());
    restoreSlidersAfter();
    m_document->onFramesDeleted(m_range);
    // When the deletion took the last frames, no earlier position exists any more.
    if (store.getEndFrame() == 0)
        m_editDocument->goToStart();
    const FrameRange empty;
    m_document->requestSelection(&empty, 0);
}

void AudioFileDeleteCommand::undo()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataDeleteCommand::undo();
        undoTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, -leadInChange());
    restoreSlidersBefore();
    m_document->onFramesInserted(m_range);
    m_editDocument->showWholeDocument();
    // The frames are back under their old numbers, so the stored range fits again.
    m_document->requestSelection(&m_range, 0);
}

} // namespace FileManagerCommands
