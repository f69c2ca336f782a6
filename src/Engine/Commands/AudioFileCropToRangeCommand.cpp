/*
 * Crops each track with two deletions, the tail after the kept range and the head before it, and
 * prepares the matching sliders once in the constructor. A run deletes under the first store's
 * mutex, then reports the lead-in changes, puts the prepared sliders in place and resets views and
 * selection. Undo takes the deletions back in the opposite order and selects the kept range again.
 */
#include "Engine/Commands/AudioFileCropToRangeCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Documents/EditDocument.h"

#include <QMutexLocker>

namespace FileManagerCommands {

namespace {
int32_t trackEnd(const DataManager& editList)
{
    // With a lead-in of 20 and an end frame of 500, the tail deletion runs to 520.
    return editList.leadIn() + editList.endFrame();
}
} // namespace

AudioFileCropToRangeCommand::AudioFileCropToRangeCommand(
    EditDocument& document, int32_t keepStart, int32_t keepEnd)
    : AudioFileModifyFileLengthCommand(document, 17)
    , m_editDocument(&document)
    , m_keepRange(keepStart, keepEnd)
    , m_headPart(document.firstStore().getDataManager(), 0, keepStart)
    , m_tailPart(
          document.firstStore().getDataManager(), keepEnd, trackEnd(document.firstStore().getDataManager()))
{
    // The base runs these in list order, so the tail must come before the head. With 100 to 300
    // kept, deleting the head first would move old frame 300 to 200, and a cut at 300 would then
    // leave 100 frames too many.
    for (DataManager* editList : document.otherTrackEditLists()) {
        m_trackCommands.push_back(
            std::make_unique<DataDeleteCommand>(*editList, keepEnd, trackEnd(*editList)));
        m_trackCommands.push_back(std::make_unique<DataDeleteCommand>(*editList, 0, keepStart));
    }
    // The sliders are cut tail first for the same reason, and the snapshot follows once both cuts
    // are made.
    removeNoteSliderRange(m_tailPart.range());
    removeNoteSliderRange(m_headPart.range());
    takeSlidersAfter();
}

void AudioFileCropToRangeCommand::doCommand()
{
    DataManager& editList = m_document->firstStore().getDataManager();
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        m_tailPart.doCommand();
        m_headPart.doCommand();
        doTrackCommands();
    }
    m_document->addStreamOffsetChange(editList, m_headPart.leadInChange());
    m_document->addStreamOffsetChange(editList, m_tailPart.leadInChange());
    restoreSlidersAfter();
    m_editDocument->onCropped(m_keepRange);
    m_editDocument->moveViewsToStart();
    const FrameRange empty;
    m_document->requestSelection(&empty, 0);
}

void AudioFileCropToRangeCommand::undo()
{
    DataManager& editList = m_document->firstStore().getDataManager();
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        m_headPart.undo();
        m_tailPart.undo();
        undoTrackCommands();
    }
    m_document->addStreamOffsetChange(editList, -m_headPart.leadInChange());
    m_document->addStreamOffsetChange(editList, -m_tailPart.leadInChange());
    restoreSlidersBefore();
    m_editDocument->reloadAfterExternalChange();
    m_document->requestSelection(&m_keepRange, 0);
}

} // namespace FileManagerCommands
