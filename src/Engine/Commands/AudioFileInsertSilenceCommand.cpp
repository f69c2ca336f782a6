/*
 * Puts zero samples into the first track and a stretch of equal length into each other edit list,
 * keeping the note sliders in step. The constructor prepares the temporary files, the inserts for
 * the other tracks and a slider snapshot from each side of the edit. doCommand and undo change the
 * edit lists under the first store's mutex, then restore the matching snapshot and notify the
 * document after releasing it.
 */
#include "Engine/Commands/AudioFileInsertSilenceCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/CommandDocument.h"

#include <QMutexLocker>

#include <algorithm>

namespace FileManagerCommands {

namespace {
constexpr int32_t kSilenceChunkFrames = 10000;
}

AudioFileInsertSilenceCommand::AudioFileInsertSilenceCommand(
    CommandDocument& document, int32_t length, int32_t position, bool selectAfter)
    : DataInsertCommand(document.firstStore().getDataManager(), document.firstStore().createTempFile(), 0,
        length, position, Placement::ByTheEditList)
    , AudioFileModifyFileLengthCommand(document, 32)
    , m_selectAfter(selectAfter)
{
    for (DataManager* editList : document.otherTrackEditLists()) {
        const int32_t file = editList->owner() != nullptr ? editList->owner()->createTempFile() : -1;
        m_trackCommands.push_back(std::make_unique<DataInsertCommand>(
            *editList, file, 0, length, position, Placement::ByTheEditList));
    }
    // The live sliders are shifted here so that the after snapshot can be taken; doCommand merely
    // restores it. m_range is ready because the DataInsertCommand base is built first.
    insertNoteSliderRange(m_range);
    takeSlidersAfter();
}

void AudioFileInsertSilenceCommand::doCommand()
{
    FileManager& store = m_document->firstStore();
    if (m_createdFile >= 0) {
        SoundFile& file = store.fileSoundFile(m_createdFile);
        // The file is rewritten from its start on each run, so a redo does not append to earlier
        // silence.
        file.truncate(0);
        file.seek(0, SEEK_SET | SFM_WRITE);
        const std::vector<short> zeros(
            static_cast<size_t>(std::max(file.info().channels, 1)) * kSilenceChunkFrames, 0);
        const int32_t length = m_range.length();
        int32_t written = 0;
        while (written < length) {
            const sf_count_t got
                = file.writef_short(zeros.data(), std::min(length - written, kSilenceChunkFrames));
            // A write that stores nothing ends the loop, which could not finish otherwise.
            if (got <= 0)
                break;
            written += static_cast<int32_t>(got);
        }
        file.info().frames = written;
    }
    {
        QMutexLocker lock(&store.mutex());
        DataInsertCommand::doCommand();
        doTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, leadInChange());
    restoreSlidersAfter();
    m_document->onFramesInserted(m_range);
    m_document->requestSelection(m_selectAfter ? &m_range : nullptr, 0);
}

void AudioFileInsertSilenceCommand::undo()
{
    FileManager& store = m_document->firstStore();
    {
        QMutexLocker lock(&store.mutex());
        DataInsertCommand::undo();
        undoTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, -leadInChange());
    restoreSlidersBefore();
    m_document->onFramesDeleted(m_range);
    const FrameRange empty;
    m_document->requestSelection(m_selectAfter ? &empty : nullptr, 0);
}

} // namespace FileManagerCommands
