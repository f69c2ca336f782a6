/*
 * Processes a range into a file of the first store and then lets the range play that file. The
 * constructor has the store make the file; run empties it, lets process fill it through writeFloat
 * or writeShort, compares the frames written with the range's length and changes the edit list
 * only when they match. m_output is set only while process runs, so the write helpers may be
 * called only from there. execute, and so each redo, passes through doCommand and run, with
 * m_lastRunDone carrying the result back.
 */
#include "Engine/Commands/AudioFileTransformCommand.h"

#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/TransformDocument.h"

#include <QMutexLocker>

#include <algorithm>

namespace FileManagerCommands {

AudioFileTransformCommand::AudioFileTransformCommand(
    TransformDocument& document, int nameId, int32_t start, int32_t end)
    : DataTransformCommand(
        document.firstStore().getDataManager(), start, end, document.firstStore().createTempFile())
    , AudioFileCommandBase(document, nameId)
    , m_store(&document.firstStore())
    , m_transformDocument(&document)
{
}

int AudioFileTransformCommand::channels() const
{
    return m_store->getChannelCount();
}

bool AudioFileTransformCommand::writeFloat(const float* frames, int32_t count)
{
    const sf_count_t got = m_output->writef_float(frames, count);
    // The count is kept from going below 0, so a failed write cannot lower the total that run
    // compares with the range's length.
    m_written += std::max<sf_count_t>(got, 0);
    return got == count;
}

bool AudioFileTransformCommand::writeShort(const short* frames, int32_t count)
{
    const sf_count_t got = m_output->writef_short(frames, count);
    m_written += std::max<sf_count_t>(got, 0);
    return got == count;
}

bool AudioFileTransformCommand::run()
{
    if (m_createdFile < 0) {
        logErrorText("Transform: no file could be made for the processed frames.");
        return false;
    }
    {
        QMutexLocker lock(&m_store->mutex());
        SoundFile& output = m_store->fileSoundFile(m_createdFile);
        if (!output.isOpen() || output.info().channels != channels()) {
            logErrorText("Transform: the file for the processed frames cannot be written.");
            return false;
        }
        // A redo writes into the same file, so the frames of the run before are dropped and
        // writing starts again at frame 0.
        output.truncate(0);
        output.seek(0, SEEK_SET | SFM_WRITE);
        m_output = &output;
        m_written = 0;
        const bool processed = process();
        // The frame count is set from what this run wrote, on failure too, before the store is
        // asked for the file's size.
        output.info().frames = m_written;
        m_output = nullptr;
        // A short file would leave the end of the range playing nothing: keep the old sound.
        if (!processed || m_written != m_range.length()) {
            Logger::logf(Logger::Error, "Transform: only %lld of %d frames could be written (%s).",
                static_cast<long long>(m_written), m_range.length(), output.errorText().c_str());
            return false;
        }
        // The file was rewritten from its start: cuts made in it before no longer apply.
        m_dataManager->restoreFileCuts(m_createdFile, m_store->fileSize(m_createdFile));
        DataTransformCommand::doCommand();
    }
    // The lock ended with the block above, so the document reacts without this command holding the
    // store's mutex.
    m_transformDocument->onFramesChanged(m_range);
    m_document->requestSelection(&m_range, 0);
    return true;
}

// The base execute returns true whatever happened; a failed run has to return false here so that
// CommandProcessor drops the command.
bool AudioFileTransformCommand::execute()
{
    doCommand();
    return m_lastRunDone;
}

void AudioFileTransformCommand::doCommand()
{
    m_lastRunDone = run();
}

void AudioFileTransformCommand::undo()
{
    {
        QMutexLocker lock(&m_store->mutex());
        DataTransformCommand::undo();
    }
    m_transformDocument->onFramesChanged(m_range);
    m_document->requestSelection(&m_range, 0);
}

} // namespace FileManagerCommands
