/*
 * Replaces a range by copied blocks, whose length may differ from the range's. The edit lists of
 * the first track and the video track change under the first store's mutex, and the stream offset,
 * slider snapshot, document and selection are updated after it is released. Two ranges drive this:
 * m_replaced describes the frames before the edit and m_range those after it.
 */
#include "Engine/Commands/AudioFilePasteOverCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Documents/EditDocument.h"

#include <QMutexLocker>

namespace FileManagerCommands {

// The range is built anew for the base because m_replaced is initialised only after both bases.
AudioFilePasteOverCommand::AudioFilePasteOverCommand(
    EditDocument& document, int32_t start, int32_t end, const AudioFileCopyCommand& copy)
    : DataPasteOverCommand(document.firstStore().getDataManager(), start, end, copy.copiedFrames())
    , AudioFilePasteMarkersCommand(document, 22, DataPasteIntoCommand::range(), copy, FrameRange(start, end))
    , m_replaced(start, end)
{
}

void AudioFilePasteOverCommand::doCommand()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataPasteOverCommand::doCommand();
        doTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, leadInChange());
    restoreSlidersAfter();
    // The document gets the range that goes and the length that comes. If 300 frames replace
    // 100-200, this passes 100-200 and 300; undo passes the pasted range and 100.
    m_editDocument->onFramesReplaced(m_replaced, m_range.length());
    m_document->requestSelection(&m_range, 1);
}

void AudioFilePasteOverCommand::undo()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataPasteOverCommand::undo();
        undoTrackCommands();
    }
    m_document->addStreamOffsetChange(*m_dataManager, -leadInChange());
    restoreSlidersBefore();
    m_editDocument->onFramesReplaced(m_range, m_replaced.length());
    m_document->requestSelection(&m_replaced, 0);
}

std::string AudioFilePasteOverCommand::timeText(const FrameRange& range) const
{
    const FrameNumberFormatter& formatter = m_document->frameNumberFormatter();
    const double secondsPerFrame = m_document->frameDuration();
    char start[64];
    formatter.format(start, sizeof(start), 2, true, range.start * secondsPerFrame);
    if (range.isEmpty())
        return start;
    char end[64];
    formatter.format(end, sizeof(end), 2, true, range.end * secondsPerFrame);
    return std::string(start) + " - " + end;
}

std::string AudioFilePasteOverCommand::description() const
{
    // The number after the @ is the edit list's end frame at the moment of the call, so it depends
    // on whether the paste is applied.
    return "Paste over '" + timeText(m_replaced) + "' " + m_replaced.toString() + ", replace with '"
        + timeText(m_range) + "' " + m_range.toString() + "@" + std::to_string(m_dataManager->endFrame());
}

} // namespace FileManagerCommands
