// Paste of another document's copy and of the clipboard's WAV image.
// The copy's slider settings reach the document's slider part when the document was empty;
// sliders and markers as overlay content of the copy wait for the slider layer.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/ClipboardManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Profiles/Profile.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"

#include <QMutexLocker>

#include <sndfile.h>

#include <exception>

namespace {

// A recording file counts as content too, so a store no longer tests as empty once
// preparePasteTarget has created one. Both paste methods therefore ask before that call and keep
// the answer.
bool isEmptyStore(const FileManager& store)
{
    return !store.hasLoadedFile() && !store.hasRecordingFile();
}

// A copy buffer of frames frames that lie from frame 0 on in the store's file.
std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> copyOfFile(EditDocument& document, int32_t file,
    int32_t frames, const FileManagerCommands::AudioFileCopyCommand* model)
{
    // The model is the source document's copy buffer, or null when the audio comes from the
    // clipboard file.
    auto copy = std::make_unique<FileManagerCommands::AudioFileCopyCommand>(document, 0, frames, model, 1, 7);
    DataManager::BlockIndexTable table(frames);
    table.blocks.push_back(Block { 0, file, 0 });
    copy->savedTable() = table;
    return copy;
}

} // namespace

// Both callers come here only for a store that was empty, and before any pasted audio is written.
// The window may be null, which happens when a paste from another document finds no active window.
void FileSessionImplementation::preparePasteTarget(FileSessionViewData* window, const WaveFormat& format)
{
    {
        QMutexLocker lock(&m_primary->mutex());
        m_primary->setWaveFormatIfEmpty(format);
        m_primary->updatePlaybackPolicy();
    }
    // An empty folder setting leaves the store's temp folder as it was. A given one is set before
    // the recording file is created, so that it is already in force for that file.
    if (!m_environment.tempFolder.empty())
        m_primary->setTempFolder(m_environment.tempFolder);
    m_primary->createRecordingFile();
    // The failure is only logged and the paste carries on; nothing is returned to the caller.
    if (!m_primary->hasRecordingFile())
        Logger::logf(1, "Cannot create temp file for recording.");
    followStoreRate(window);
}

// Parses into a fresh slider part and replaces the document's part only when the text held data
// for it. Empty text, a parse error or text without slider data leaves the current sliders
// untouched. The failure format must take exactly one string, the parser's message.
void FileSessionImplementation::applyPastedSliderText(const std::string& text, const char* failureFormat)
{
    if (text.empty() || !m_environment.makeSliderPart)
        return;
    std::unique_ptr<NoteSliderPart> sliders = m_environment.makeSliderPart();
    // Only the slider part is registered: other settings carried by the text are never applied.
    Profile settings(true);
    settings.addElement(sliders.get());
    try {
        settings.loadFromText(text.c_str());
    } catch (const std::exception& error) {
        // The profile was given a plain pointer to a part that is owned here, so the part is taken
        // out again on the failure path as well as on the normal one.
        settings.removeElement(sliders.get());
        Logger::logf(1, failureFormat, error.what());
        return;
    }
    const bool present = settings.hasData(sliders->elementName());
    settings.removeElement(sliders.get());
    if (present)
        m_sliders = std::move(sliders);
}

// Brings the other document's copied audio into this store and leaves a copy buffer that refers to
// it. Nothing is inserted into the edit list here, unlike pasteFromClipboardFile, which calls
// pasteAudio itself.
bool FileSessionImplementation::pasteEmbeddedSettings(FileSessionImplementation& source, int mode)
{
    if (!source.m_copyBuffer)
        return false;
    const FileManagerCommands::AudioFileCopyCommand& model = *source.m_copyBuffer;
    const bool wasEmpty = isEmptyStore(*m_primary);
    if (wasEmpty) {
        WaveFormat format = source.m_primary->getWaveFormat();
        // Modes 2 and 3 make an empty document mono; other modes keep the source's channel count.
        if (mode == 2 || mode == 3)
            format.setMono();
        preparePasteTarget(m_activeWindow ? &m_activeWindow->viewData() : nullptr, format);
    } else if (!m_primary->hasFormat(
                   source.m_primary->getSampleRate(), source.m_primary->getChannelCount())) {
        // Rate and channel count must both match: a 44100 Hz stereo copy is refused by a 48000 Hz
        // stereo document.
        showWarningById(57);
        return false;
    }
    // Whatever of the range lay in the source track's lead-in comes as silence.
    const int32_t frames = model.range().length();
    const int32_t file
        = m_primary->importFromStore(*source.m_primary, model.copiedFrames(), FrameRange(0, frames), mode);
    if (file < 0) {
        Logger::logf(1, "Paste: the copied audio could not be written into this document");
        return false;
    }
    // The new file is read back for playback and analysis.
    m_primary->syncFiles(true, false);
    // The copied video comes along, its files made this document's before the copy is made.
    const FileManagerCommands::DataCopyCommand* videoPart = model.videoPart();
    const bool withVideo = source.hasVideoContent() && source.m_videoStore && videoPart;
    DataManager::BlockIndexTable videoTable;
    if (withVideo)
        videoTable = importVideoBlocks(videoPart->savedTable(), *source.m_videoStore);
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> copy = copyOfFile(*this, file, frames, &model);
    if (withVideo)
        copy->setVideoTable(videoTable);
    // This uses the answer taken at the start, since the store has content by now. A document that
    // already had audio keeps its own sliders, channel type and roles.
    if (wasEmpty) {
        applyPastedSliderText(copy->sliderText(), "Paste failed to parse embedded XML: %s");
        m_fileFormat.setChannelType(m_primary->getFileChannelFormat());
        m_fileFormat.roles = m_primary->getChannelRoles();
    }
    // Replaced last, so each earlier return leaves the previous copy buffer in place.
    m_copyBuffer = std::move(copy);
    return true;
}

bool FileSessionImplementation::pasteFromClipboardFile(FileSessionViewData& window)
{
    ClipboardManager clipboard;
    if (!clipboard.openClipboardSoundFile())
        return false;
    const SF_INFO info = clipboard.soundFile().info();
    // Frame positions are 32-bit here, so a file of 2147483648 frames is refused, as is one
    // without frames, channels or a rate. The document has not been touched yet.
    if (info.frames < 1 || info.frames > INT32_MAX || info.channels < 1 || info.samplerate < 1)
        return false;
    const bool wasEmpty = isEmptyStore(*m_primary);
    if (wasEmpty) {
        WaveFormat format;
        format.set(static_cast<uint32_t>(info.samplerate), Float32, info.channels,
            info.channels == 1 ? Mono : Stereo);
        preparePasteTarget(&window, format);
    } else if (!m_primary->hasFormat(static_cast<uint32_t>(info.samplerate), info.channels)) {
        showWarningById(57);
        return false;
    }
    const int32_t file = m_primary->createTempFile();
    if (file < 0)
        return false;
    // The copy below spans the frames really written, not the count that the file's header
    // announced.
    const sf_count_t copied = clipboard.copyClipboardToFile(m_primary->fileSoundFile(file));
    if (copied < 1)
        return false;
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> copy
        = copyOfFile(*this, file, static_cast<int32_t>(copied), nullptr);

    // sf_get_string gives null when the file has no comment. The text belongs to the open sound
    // file, so it is used while the clipboard object is still alive.
    const char* comment = clipboard.soundFile().handle()
        ? sf_get_string(clipboard.soundFile().handle(), SF_STR_COMMENT)
        : nullptr;
    if (wasEmpty && comment && *comment)
        applyPastedSliderText(comment, "Error parsing xml content from clipboard file: %s");

    // Stored before pasteAudio, which is handed only the window and not the copy.
    m_copyBuffer = std::move(copy);
    pasteAudio(window);
    m_primary->syncFiles(true, false);
    return true;
}
