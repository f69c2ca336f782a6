/*
 * Renders generated sound into a temporary file of the first store and inserts it as a range. The
 * constructor prepares the file and the sliders after the edit, including the renderer's notes.
 * Each execute renders afresh, and only when that succeeds does it insert the blocks and tell the
 * document, so a cancel or failure comes before the timeline is touched. Undo takes out the blocks
 * and restores the earlier sliders.
 */
#include "Engine/Commands/AudioFileInsertGeneratedSoundCommand.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/CommandDocument.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Engine/States/SoundRenderer.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <QMutexLocker>

#include <algorithm>

namespace FileManagerCommands {

namespace {
constexpr int32_t kRenderFrames = 4096;
constexpr int32_t kNormaliseChunkFrames = 16384;
} // namespace

AudioFileInsertGeneratedSoundCommand::AudioFileInsertGeneratedSoundCommand(
    CommandDocument& document, int32_t length, int32_t position, int /*soundNumber*/, bool selectAfter)
    : DataInsertCommand(document.firstStore().getDataManager(), document.firstStore().createTempFile(), 0,
        length, position, Placement::AtPosition)
    , AudioFileModifyFileLengthCommand(document, 33)
    , m_selectAfter(selectAfter)
{
    // Room is made in the sliders before the snapshot is taken, so the notes added to it below
    // start in the new gap.
    insertNoteSliderRange(m_range);
    takeSlidersAfter();
    std::unique_ptr<SoundRenderer> renderer = document.createSoundRenderer(nullptr);
    if (!renderer || !m_slidersAfter)
        return;
    // The renderer wants the start in seconds: position 500 at 0.02 s per frame gives 10 s.
    const std::unique_ptr<SliderSnapshot> notes = renderer->noteSliders(position * document.frameDuration());
    if (!notes || notes->isEmpty())
        return;
    // The base would not restore a snapshot without this flag, so it is set before the notes go
    // in; otherwise they would not reach the timeline.
    if (!m_slidersAfter->hasNoteSliderFlag())
        m_slidersAfter->reset(true);
    m_slidersAfter->addSlidersFrom(*notes);
    m_generatedNotes = true;
}

bool AudioFileInsertGeneratedSoundCommand::render(WaveViewLoadListener* reporter)
{
    if (m_createdFile < 0)
        return false;
    SoundFile& file = m_document->firstStore().fileSoundFile(m_createdFile);
    // A redo renders into the same file, so the frames of the previous run must go first.
    file.truncate(0);
    file.seek(0, SEEK_SET | SFM_WRITE);
    std::unique_ptr<SoundRenderer> renderer = m_document->createSoundRenderer(reporter);
    if (!renderer)
        return false;
    const int channels = std::max(file.info().channels, 1);
    std::vector<float> buffer(static_cast<size_t>(kRenderFrames) * channels);
    // Counts the frames that reached the file, not those rendered; a negative result counts as 0.
    // The sum becomes the file's frame count.
    sf_count_t written = 0;
    for (int32_t got = renderer->render(buffer.data(), kRenderFrames); got > 0;
         got = renderer->render(buffer.data(), kRenderFrames))
        written += std::max<sf_count_t>(file.writef_float(buffer.data(), got), 0);
    file.info().frames = written;
    // The loop above ends when the renderer gives no more frames, whatever the cause, so a cancel
    // has to be told apart from a normal end here.
    if (reporter != nullptr && reporter->isCancelled())
        return false;
    if (!renderer->needsNormalising())
        return true;
    if (reporter != nullptr)
        reporter->startProgressById(39);
    // The file has separate read and write positions. Both go back to 0, so that each chunk is
    // written over the frames it was read from.
    file.seek(0, SEEK_SET | SFM_READ);
    file.seek(0, SEEK_SET | SFM_WRITE);
    const float peak = renderer->peakMagnitude();
    const int64_t total = std::max<int64_t>(renderer->totalFrames(), 1);
    std::vector<float> chunk(static_cast<size_t>(kNormaliseChunkFrames) * channels);
    for (int32_t done = 0; done < m_range.length();) {
        const int32_t n = std::min(kNormaliseChunkFrames, m_range.length() - done);
        const sf_count_t got = std::max<sf_count_t>(file.readf_float(chunk.data(), n), 0);
        // A silent sound has a peak of 0 and must not be divided by it. With a peak of 0.5, a
        // sample of 0.25 becomes 0.5.
        if (peak > 0.0f) {
            for (sf_count_t i = 0; i < got * channels; ++i)
                chunk[static_cast<size_t>(i)] /= peak;
        }
        file.writef_float(chunk.data(), got);
        done += n;
        // Progress counts back from the end of the total: with a total of 1000 and a range of 400,
        // it stands at 70 percent after 100 frames and reaches 100 with the last.
        if (reporter != nullptr
            && !reporter->setProgress(
                double(total - (m_range.length() - done)) * 100.0 / double(total), 100.0))
            return false;
        // A short read means that the file ends before the range does, so no frames are left to
        // scale.
        if (got < n)
            break;
    }
    return true;
}

bool AudioFileInsertGeneratedSoundCommand::execute()
{
    WaveViewLoadListener* reporter = m_document->progressReporter();
    if (reporter != nullptr)
        reporter->startProgressById(34);
    const bool rendered = render(reporter);
    // Comes before the result is checked, so the progress display also ends after a failure or
    // cancel.
    if (reporter != nullptr)
        reporter->finish(true);
    if (!rendered)
        return false;
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataInsertCommand::doCommand();
    }
    m_document->addStreamOffsetChange(*m_dataManager, leadInChange());
    restoreSlidersAfter();
    m_document->onFramesInserted(m_range);
    showInsertedRange();
    m_document->requestSelection(m_selectAfter ? &m_range : nullptr, 1);
    return true;
}

void AudioFileInsertGeneratedSoundCommand::showInsertedRange()
{
    FrameRange view = m_document->activeViewFrameRange();
    // The view changes only if it does not already hold the whole insertion. A view longer than
    // the insertion is moved to end with it, another to start with it. For 1200 to 1500 inserted,
    // a view of 0 to 1000 gets its end at 1500, while one of 0 to 200 gets its start at 1200.
    if (!view.isEmpty() && !view.contains(m_range)) {
        if (view.length() > m_range.length())
            view.moveEndTo(m_range.end);
        else
            view.moveStartTo(m_range.start);
        m_document->setActiveViewFrameRange(view);
    }
    m_document->setPlaybackCursor(m_range.start);
}

void AudioFileInsertGeneratedSoundCommand::undo()
{
    {
        QMutexLocker lock(&m_document->firstStore().mutex());
        DataInsertCommand::undo();
    }
    m_document->addStreamOffsetChange(*m_dataManager, -leadInChange());
    // The generated notes go with the sound, also when the sliders were not on the timeline before
    // (a snapshot the base would not restore): the timeline is emptied, then the sliders come back.
    SliderDataAccess* sliders = m_generatedNotes && m_slidersBefore ? m_document->sliderData() : nullptr;
    if (sliders != nullptr && !m_slidersBefore->hasNoteSliderFlag()) {
        const std::unique_ptr<SliderSnapshot> emptied = sliders->takeSnapshot();
        emptied->reset(true);
        sliders->restoreSnapshot(*emptied);
        sliders->restoreSnapshot(*m_slidersBefore);
    } else {
        restoreSlidersBefore();
    }
    m_document->onFramesDeleted(m_range);
    const FrameRange empty;
    m_document->requestSelection(m_selectAfter ? &empty : nullptr, 1);
}

} // namespace FileManagerCommands
