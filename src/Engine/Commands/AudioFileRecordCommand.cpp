/*
 * Inserts a recorded take into the first track and, if there is one, its video take into the video
 * track. The first doCommand may find the audio already in the edit list and then runs just the
 * track commands; later runs insert it as usual. The first store's mutex is held for the first
 * track's edit only, not for the track commands.
 */
#include "Engine/Commands/AudioFileRecordCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/CommandDocument.h"

#include <QMutexLocker>

namespace FileManagerCommands {

AudioFileRecordCommand::AudioFileRecordCommand(CommandDocument& document, int32_t file, int32_t firstFrame,
    int32_t endFrame, int32_t position, int /*takeNumber*/, bool alreadyInserted, int32_t insertedGap,
    int32_t videoFile)
    : DataInsertCommand(
        document.firstStore().getDataManager(), file, firstFrame, endFrame, position, Placement::AtPosition)
    , AudioFileCommandBase(document, 24)
    , m_alreadyInserted(alreadyInserted)
{
    if (alreadyInserted)
        adoptGapBefore(insertedGap);
    // A negative videoFile means a take without video, which needs no track commands.
    DataManager* video = videoFile >= 0 ? document.videoEditList() : nullptr;
    if (video == nullptr)
        return;
    // Where the video track ends in the document: after its lead-in.
    const int32_t videoEnd = video->leadIn() + video->endFrame();
    // A take that begins past the video's end needs filler first: with the video ending at 800 and
    // the take at 1000, 200 frames of a temporary file go in at 800.
    if (position > videoEnd) {
        const int32_t gapFile = video->owner() != nullptr ? video->owner()->createTempFile() : -1;
        m_trackCommands.push_back(std::make_unique<DataInsertCommand>(
            *video, gapFile, 0, position - videoEnd, videoEnd, Placement::ByTheEditList));
    }
    m_trackCommands.push_back(std::make_unique<DataInsertCommand>(
        *video, videoFile, 0, m_range.length(), position, Placement::AtPosition));
}

void AudioFileRecordCommand::doCommand()
{
    const bool wasInserted = m_alreadyInserted;
    // The flag counts for one run only. After an undo the frames are gone, so the redo has to
    // insert them.
    m_alreadyInserted = false;
    if (!wasInserted) {
        {
            QMutexLocker lock(&m_document->firstStore().mutex());
            DataInsertCommand::doCommand();
        }
        m_document->addStreamOffsetChange(*m_dataManager, leadInChange());
        m_document->onFramesInserted(m_range);
    }
    doTrackCommands();
    m_document->requestSelection(wasInserted ? nullptr : &m_range, 1);
}

void AudioFileRecordCommand::undo()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataInsertCommand::undo();
    }
    m_document->addStreamOffsetChange(*m_dataManager, -leadInChange());
    undoTrackCommands();
    m_document->onFramesDeleted(m_range);
    const FrameRange empty;
    m_document->requestSelection(&empty, 0);
}

} // namespace FileManagerCommands
