// The undoable edits of a document's audio, built from a window's time line.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Commands/AudioFileCutCommand.h"
#include "Engine/Commands/AudioFileFadeInOutCommand.h"
#include "Engine/Commands/AudioFileInsertGeneratedSoundCommand.h"
#include "Engine/Commands/AudioFileInsertSilenceCommand.h"
#include "Engine/Commands/AudioFileNormalizeCommand.h"
#include "Engine/Commands/AudioFilePasteIntoCommand.h"
#include "Engine/Commands/AudioFilePasteOverCommand.h"
#include "Engine/Commands/AudioFileReplaceWithSilenceCommand.h"
#include "Engine/Commands/AudioFileReverseCommand.h"
#include "Engine/Commands/AudioFileSpectralFilterCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Editing/DocumentTransformTarget.h"
#include "Session/MainWindows/FileSessionManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The largest absolute sample of each channel over the range.
std::vector<float> channelPeaks(FileManager& store, const FrameRange& range)
{
    // At least one channel is assumed, so the result is never empty and a caller may take its
    // largest element.
    const int channels = std::max(store.getChannelCount(), 1);
    std::vector<float> peaks(static_cast<size_t>(channels), 0.0f);
    constexpr int32_t block = 16384;
    std::vector<float> buffer(static_cast<size_t>(block) * static_cast<size_t>(channels));
    // Reads in blocks of 16384 frames, so memory use does not grow with the range; the last block
    // is shorter.
    for (int32_t at = range.start; at < range.end; at += block) {
        const int32_t count = std::min(block, range.end - at);
        store.readFrames(buffer.data(), at, count, false, false);
        for (int32_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                const float value = std::fabs(buffer[static_cast<size_t>(i) * channels + c]);
                peaks[static_cast<size_t>(c)] = std::max(peaks[static_cast<size_t>(c)], value);
            }
        }
    }
    return peaks;
}

} // namespace

// The part of the range that the first track's audio covers: from the end of its lead-in to the
// end of its edit list. A longer other track or an extended end lengthens the document, not the
// track; a transform of more would move the track's audio out of it (reverse), ramp over frames
// it does not hold (fades), or, from inside the lead-in, shift the audio by the lead-in.
FrameRange FileSessionImplementation::firstTrackPart(const FrameRange& range) const
{
    // With a lead-in of 100 and an edit list of 1000 frames, 0 to 5000 becomes 100 to 1100. A
    // range wholly inside the lead-in, such as 20 to 60, collapses to 100 to 100 and is empty. The
    // sum is formed in 64 bits and capped, so it cannot overflow.
    const DataManager& editList = m_primary->getDataManager();
    const int64_t first = editList.leadIn();
    const int64_t end = std::min<int64_t>(first + editList.endFrame(), INT32_MAX);
    const auto inside
        = [&](int32_t frame) { return static_cast<int32_t>(std::clamp<int64_t>(frame, first, end)); };
    return FrameRange(inside(range.start), inside(range.end));
}

// The whole document stands in only for an empty selection. A selection that misses the first
// track's audio comes back empty, and the edits then do nothing instead of changing the whole
// track.
FrameRange FileSessionImplementation::selectionOrDocumentRange(const FileSessionViewData& window) const
{
    const FrameRange selection = window.timeLine().selection();
    return firstTrackPart(selection.isEmpty() ? FrameRange(0, m_primary->getEndFrame()) : selection);
}

void FileSessionImplementation::cutSelection(FileSessionViewData& window)
{
    const FrameRange selection = window.timeLine().selection();
    // Checked before the engine is stopped, so a cut without a selection does not interrupt
    // playback.
    if (selection.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(new FileManagerCommands::AudioFileCutCommand(*this, selection.start, selection.end));
}

// A selection takes precedence; whole matters only when nothing is selected. Playback and
// recording go on, since the document is not changed.
bool FileSessionImplementation::copyFromFile(
    FileSessionViewData& window, bool whole, uint32_t toClipboard, uint32_t options)
{
    FrameRange range = window.timeLine().selection();
    if (range.isEmpty() && whole)
        range = FrameRange(0, m_primary->getEndFrame());
    if (range.isEmpty())
        return false;
    auto copy = std::make_unique<FileManagerCommands::AudioFileCopyCommand>(
        *this, range.start, range.end, nullptr, toClipboard, options);
    // The command runs directly instead of through execute. It is then kept as the copy buffer,
    // the source of later pastes, and replaces the earlier copy only once it has run.
    copy->doCommand();
    Logger::logf(3, "Copy from file: %s", copy->description().c_str());
    m_copyBuffer = std::move(copy);
    return true;
}

void FileSessionImplementation::pasteAudio(FileSessionViewData& window)
{
    if (!m_copyBuffer)
        return;
    m_engine.stopRecordingAndPlayback(true);
    // A paste lands inside the document: a selection reaching past its end replaces only what
    // lies before the end, and one wholly beyond the end pastes at the end.
    const int32_t end = m_primary->getEndFrame();
    // The lower bound also covers a playback cursor of -1, which means none and becomes frame 0.
    const auto inside = [end](int32_t frame) { return std::max(0, std::min(end, frame)); };
    const FrameRange selection = window.timeLine().selection();
    // With an end of 1000, a selection of 900 to 1200 replaces 900 to 1000. One of 1200 to 1300
    // becomes empty here and is pasted at 1000 below.
    const FrameRange replaced(inside(selection.start), inside(selection.end));
    if (!replaced.isEmpty()) {
        execute(new FileManagerCommands::AudioFilePasteOverCommand(
            *this, replaced.start, replaced.end, *m_copyBuffer));
        return;
    }
    const int32_t position
        = inside(selection.isEmpty() ? window.timeLine().playbackCursorFrame() : selection.start);
    execute(new FileManagerCommands::AudioFilePasteIntoCommand(*this, position, *m_copyBuffer));
}

void FileSessionImplementation::normalizeSelection(
    FileSessionViewData& window, bool perChannel, float levelDb)
{
    const FrameRange range = selectionOrDocumentRange(window);
    if (range.isEmpty())
        return;
    // Decibels to a linear amplitude: 0 dB gives 1.0 and -20 dB gives 0.1.
    const double target = std::pow(10.0, levelDb * 0.05);
    const std::vector<float> peaks = channelPeaks(*m_primary, range);
    const double overall = *std::max_element(peaks.begin(), peaks.end());
    // A silent channel has no peak to divide by and gets gain 0.
    const auto gainFor
        = [target](double peak) { return peak > 0.0 ? static_cast<float>(target / peak) : 0.0f; };
    float gain1 = gainFor(overall);
    float gain2 = gain1;
    // Separate gains apply only to two channels. Gains that are practically equal fall back to the
    // shared one, so perChannel from here on says whether the channels really differ.
    if (perChannel && peaks.size() == 2) {
        gain1 = gainFor(peaks[0]);
        gain2 = gainFor(peaks[1]);
        perChannel = std::fabs(gain1 - gain2) >= 1e-6f;
    } else {
        perChannel = false;
    }
    // Silence, or a range already at the level, is left alone; channels normalised on their own
    // are done only when each is at the level or silent (the louder one at the level leaves the
    // other to raise).
    const auto atLevel = [target](double peak) { return std::fabs(target - peak) < 1e-6; };
    const auto settled = [&](double peak) { return peak <= 0.0 || atLevel(peak); };
    // With a target of 0.5, peaks of 0.25 and 0.5 give gains of 2 and 1. The first channel is not
    // settled, so the edit goes ahead although the overall peak is at the level.
    const bool done = perChannel ? settled(peaks[0]) && settled(peaks[1]) : atLevel(overall);
    if (overall <= 0.0 || done)
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(new FileManagerCommands::AudioFileNormalizeCommand(
        *m_transformTarget, range.start, range.end, perChannel, gain1, gain2));
}

// The command works on the transform target, which also holds the filter that frequencyFilter
// returns, so the filter has to be set before this call.
void FileSessionImplementation::filterSelection(FileSessionViewData& window)
{
    const FrameRange range = selectionOrDocumentRange(window);
    if (range.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(
        new FileManagerCommands::AudioFileSpectralFilterCommand(*m_transformTarget, range.start, range.end));
}

// Without a selection the fade runs over all of the first track's audio.
void FileSessionImplementation::fadeSelection(FileSessionViewData& window, bool fadeIn)
{
    const FrameRange range = selectionOrDocumentRange(window);
    if (range.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(new FileManagerCommands::AudioFileFadeInOutCommand(
        *m_transformTarget, range.start, range.end, fadeIn));
}

void FileSessionImplementation::silenceSelection(FileSessionViewData& window)
{
    // Unlike the other transforms, this one does not fall back to the whole document. Clamping
    // keeps the order of start and end, so an empty selection stays empty and nothing is silenced.
    const FrameRange range = firstTrackPart(window.timeLine().selection());
    if (range.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(new FileManagerCommands::AudioFileReplaceWithSilenceCommand(
        *m_transformTarget, range.start, range.end));
}

void FileSessionImplementation::reverseSelection(FileSessionViewData& window)
{
    const FrameRange range = selectionOrDocumentRange(window);
    if (range.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(new FileManagerCommands::AudioFileReverseCommand(*m_transformTarget, range.start, range.end));
}

void FileSessionImplementation::insertSilence(FileSessionViewData& window, double seconds)
{
    const double secondsPerFrame = frameDuration();
    // The negated comparison also turns away a frame duration that is not a number.
    if (!(secondsPerFrame > 0.0) || !std::isfinite(seconds))
        return;
    // At 44100 frames per second, 0.5 seconds gives 22050 frames. Anything that rounds to less
    // than one frame is refused, and the upper limit keeps the later cast within int32_t.
    const double frames = std::round(seconds / secondsPerFrame);
    if (!(frames >= 1.0) || frames > INT32_MAX)
        return;
    m_engine.stopRecordingAndPlayback(true);
    // A document with neither an opened file nor a recording file gets its format and a recording
    // file before the insert.
    if (!m_primary->isOpenedDocument() && !m_primary->hasRecordingFile()) {
        m_primary->adoptFileFormat();
        m_primary->createRecordingFile();
        if (!m_primary->hasRecordingFile())
            Logger::logf(1, "Cannot create temp file for recording.");
    }
    // The playback cursor alone decides the place, not the selection. A cursor past the end gives
    // the end, and -1 gives frame 0.
    const int32_t position = std::min(m_primary->getEndFrame(), window.timeLine().playbackCursorFrame());
    execute(new FileManagerCommands::AudioFileInsertSilenceCommand(
        *this, static_cast<int32_t>(frames), std::max(position, 0), true));
}

// Returns null when the environment has no renderer factory, so callers must check the result.
std::unique_ptr<SoundRenderer> FileSessionImplementation::createSoundRenderer(WaveViewLoadListener* progress)
{
    if (!m_environment.makeSoundRenderer)
        return nullptr;
    return m_environment.makeSoundRenderer(
        static_cast<int>(m_primary->getSampleRate()), std::max(1, m_primary->getChannelCount()), progress);
}

// Returns null when there is no main window.
WaveViewLoadListener* FileSessionImplementation::progressReporter()
{
    FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow();
    return window ? window->createProgressDialog(QString()) : nullptr;
}

bool FileSessionImplementation::insertGeneratedSound()
{
    const std::unique_ptr<SoundRenderer> renderer = createSoundRenderer(nullptr);
    // The renderer serves here only to learn the length, which must be at least one frame and fit
    // in int32_t; the command receives the frame count, not the renderer.
    if (!renderer || renderer->totalFrames() < 1 || renderer->totalFrames() > INT32_MAX)
        return false;
    m_engine.stopRecordingAndPlayback(true);
    const int32_t end = m_primary->getEndFrame();
    execute(new FileManagerCommands::AudioFileInsertGeneratedSoundCommand(
        *this, static_cast<int32_t>(renderer->totalFrames()), end, 0, true));
    return true;
}

// This is the transform target's own filter, returned by reference, so changes to it take effect
// there without a further call.
FrequencyFilterData& FileSessionImplementation::frequencyFilter()
{
    return m_transformTarget->frequencyFilter();
}

// After this pasteAudio does nothing until the next copy.
void FileSessionImplementation::resetCopyBuffer()
{
    m_copyBuffer.reset();
}
