/*
 * Copies the blocks of a range from the first store and, on request, from the video edit list,
 * then works out the range's sliders on a separate copy of the slider data. The constructor can
 * take over sliders, markers and text from an earlier copy; a run replaces the sliders and their
 * text but leaves the markers. Audio goes to the system clipboard last, because it takes along the
 * slider text made just before.
 */
#include "Engine/Commands/AudioFileCopyCommand.h"

#include "AudioFiles/Store/ClipboardManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Engine/Documents/EditDocument.h"
#include "Engine/Commands/SliderDataAccess.h"

#include <QMutexLocker>

namespace FileManagerCommands {

namespace {
// The document's snapshot serves only as a container: it is reset to the source's flag and filled
// from the source. Null when the document has no slider data.
std::unique_ptr<SliderSnapshot> copySnapshot(EditDocument& document, const SliderSnapshot& source)
{
    SliderDataAccess* sliders = document.sliderData();
    if (sliders == nullptr)
        return nullptr;
    std::unique_ptr<SliderSnapshot> copy = sliders->takeSnapshot();
    copy->reset(source.hasNoteSliderFlag());
    copy->addSlidersFrom(source);
    return copy;
}
} // namespace

AudioFileCopyCommand::AudioFileCopyCommand(EditDocument& document, int32_t start, int32_t end,
    const AudioFileCopyCommand* source, uint32_t toClipboard, uint32_t options)
    : DataCopyCommand(document.firstStore().getDataManager(), start, end)
    , AudioFileCommandBase(document, 20)
    , m_editDocument(&document)
    , m_toClipboard(toClipboard)
    , m_options(options)
{
    // Made whenever there is a video edit list, even if the options leave video out, so
    // setVideoTable has a part to fill without a run.
    if (DataManager* video = document.videoEditList())
        m_videoPart = std::make_unique<DataCopyCommand>(*video, start, end);
    setWithVideo(document.hasVideoTrack() && (options & WithVideo) != 0);
    if (source != nullptr) {
        if (source->m_sliders)
            m_sliders = copySnapshot(document, *source->m_sliders);
        m_markers = source->m_markers;
        m_markerFileId = source->m_markerFileId;
        m_sliderText = source->m_sliderText;
    }
}

AudioFileCopyCommand::~AudioFileCopyCommand() = default;

void AudioFileCopyCommand::doCommand()
{
    FileManager& store = m_document->firstStore();
    {
        QMutexLocker lock(&store.mutex());
        DataCopyCommand::doCommand();
        if (withVideo() && m_videoPart)
            m_videoPart->doCommand();
    }
    // If the clipboard still carries the stamp of this command's last copy, sliders and audio stay
    // as they are. A stamp of 0 means that none has been set yet and does not count as a match.
    if (m_toClipboard & 1u) {
        uint64_t held = 0;
        ClipboardManager::hasClipboardAudio(&held);
        if (m_clipboardStamp != 0 && m_clipboardStamp == held)
            return;
    }
    if (std::unique_ptr<SliderDataAccess> working = m_editDocument->copySliderData()) {
        // Without WithSliders the kept part is empty: the two deletions below then cover the whole
        // length.
        const int32_t keptEnd = (m_options & WithSliders) ? m_range.end : m_range.start;
        if (working->takeSnapshot()->hasNoteSliderFlag()) {
            const double secondsPerFrame = m_document->frameDuration();
            const int32_t length = store.getEndFrame();
            // The tail goes before the head, so both cuts can use unshifted frame numbers. For 100
            // to 300 out of 1000 frames, 300 to 1000 goes first and then 0 to 100, which leaves
            // the range's sliders at 0 to 200.
            if (keptEnd < length)
                AudioFileModifyFileLengthCommand::shiftForDeletion(
                    *working, FrameRange(keptEnd, length), secondsPerFrame);
            if (m_range.start >= 1)
                AudioFileModifyFileLengthCommand::shiftForDeletion(
                    *working, FrameRange(0, m_range.start), secondsPerFrame);
            working->linesChanged();
        }
        m_sliders = working->takeSnapshot();
        m_sliderText = m_editDocument->sliderProfileText(*working);
    }
    if (m_toClipboard == 1)
        ClipboardManager::copyToClipboard(store, m_range, &m_clipboardStamp, m_sliderText);
}

void AudioFileCopyCommand::undo()
{
    // A copy leaves the document's blocks as they were, so there is nothing to put back.
    QMutexLocker lock(&m_document->firstStore().mutex());
}

void AudioFileCopyCommand::setOverlayContent(
    const SliderDataAccess& sliders, const std::vector<FileMarkerRecord>& markers, int64_t markerFileId)
{
    m_sliders = sliders.takeSnapshot();
    m_markers = markers;
    m_markerFileId = markerFileId;
}

void AudioFileCopyCommand::setVideoTable(const DataManager::BlockIndexTable& table)
{
    if (m_videoPart)
        m_videoPart->savedTable() = table;
}

} // namespace FileManagerCommands
