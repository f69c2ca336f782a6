/*
 * Runs the per-track commands collected in m_trackCommands, each under the mutex of its own edit
 * list's store, and reports each lead-in change to the document. Undo walks the list backwards and
 * reports the opposite sign, so the offsets cancel out. The command name is built here too, from a
 * frame range turned into time texts.
 */
#include "Engine/Commands/AudioFileCommandBase.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "AudioFiles/Store/FileManagerBase.h"
#include "Engine/Commands/CommandDocument.h"

#include <QMutexLocker>

namespace FileManagerCommands {

AudioFileCommandBase::AudioFileCommandBase(CommandDocument& document, int nameId)
    : m_document(&document)
    , m_nameId(nameId)
{
}

namespace {

// The mutex of the edit list's store, or none for a list without a store.
FileManagerBase::Mutex* storeMutex(const DataCommand& command)
{
    FileManagerBase* owner = command.editList().owner();
    // QMutexLocker does nothing with a null pointer, so a list without a store is edited without a
    // lock.
    return owner != nullptr ? &owner->mutex() : nullptr;
}

} // namespace

void AudioFileCommandBase::doTrackCommands()
{
    for (auto& command : m_trackCommands) {
        {
            QMutexLocker lock(storeMutex(*command));
            command->doCommand();
        }
        // The inner block ends first, so this track's locker has let go before the document is
        // told.
        m_document->addStreamOffsetChange(command->editList(), command->leadInChange());
    }
}

void AudioFileCommandBase::undoTrackCommands()
{
    for (auto it = m_trackCommands.rbegin(); it != m_trackCommands.rend(); ++it) {
        {
            QMutexLocker lock(storeMutex(**it));
            (*it)->undo();
        }
        m_document->addStreamOffsetChange((*it)->editList(), -(*it)->leadInChange());
    }
}

std::string AudioFileCommandBase::formatCommandName(const FrameRange& range) const
{
    const FrameNumberFormatter& formatter = m_document->frameNumberFormatter();
    const double secondsPerFrame = m_document->frameDuration();
    char start[80];
    char end[80];
    // Frames become seconds here: at 0.02 s per frame, frame 150 is formatted as 3 s.
    formatter.format(start, sizeof(start), 3, false, range.start * secondsPerFrame);
    formatter.format(end, sizeof(end), 3, false, range.end * secondsPerFrame);
    return StoreTexts::format(m_nameId, QString::fromUtf8(start), QString::fromUtf8(end)).toStdString();
}

} // namespace FileManagerCommands
