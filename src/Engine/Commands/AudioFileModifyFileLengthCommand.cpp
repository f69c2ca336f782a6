/*
 * Keeps note slider lines aligned with audio whose length changes. The constructor takes a
 * snapshot of the sliders, a derived command then shifts the live lines and calls
 * takeSlidersAfter, and from then on redo and undo restore one of the two snapshots instead of
 * shifting again. Shifting and restoring happen only when the snapshot concerned carries the note
 * slider flag.
 */
#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"

#include "Engine/Commands/CommandDocument.h"
#include "Engine/Commands/SliderDataAccess.h"

#include <cmath>

namespace FileManagerCommands {

namespace {
int32_t toFrame(float seconds, double secondsPerFrame)
{
    return static_cast<int32_t>(std::llround(seconds / secondsPerFrame));
}

float toSeconds(int32_t frame, double secondsPerFrame)
{
    return static_cast<float>(frame * secondsPerFrame);
}

bool noteMode(const std::unique_ptr<SliderSnapshot>& snapshot)
{
    return snapshot && snapshot->hasNoteSliderFlag();
}
} // namespace

AudioFileModifyFileLengthCommand::AudioFileModifyFileLengthCommand(CommandDocument& document, int nameId)
    : AudioFileCommandBase(document, nameId)
{
    if (SliderDataAccess* sliders = document.sliderData())
        m_slidersBefore = sliders->takeSnapshot();
}

AudioFileModifyFileLengthCommand::~AudioFileModifyFileLengthCommand() = default;

// Lines behind the range move left by its length, and lines that overlap it lose the overlap.
// Deleting 100-200 turns 250-300 into 150-200, 150-300 into 100-200, 50-150 into 50-100 and 50-300
// into 50-200.
void AudioFileModifyFileLengthCommand::shiftForDeletion(
    SliderDataAccess& lines, const FrameRange& range, double secondsPerFrame)
{
    const int32_t a = range.start;
    const int32_t b = range.end;
    const int32_t length = b - a;
    for (int i = 0; i < lines.lineCount();) {
        const int32_t s = toFrame(lines.lineBegin(i), secondsPerFrame);
        const int32_t e = toFrame(lines.lineEnd(i), secondsPerFrame);
        if (a >= e) {
            ++i;
            continue;
        }
        if (range.contains(FrameRange(s, e))) {
            // The index stays put, since the next line now has the removed one's place.
            lines.removeLine(i);
            continue;
        }
        int32_t newStart = s - length;
        int32_t newEnd = e - length;
        if (s < b) {
            const int32_t overlap = range.intersection(FrameRange(s, e)).length();
            newStart = s >= a ? s - length + overlap : s;
            newEnd = s >= a ? e - length : e - overlap;
        }
        lines.setLineRange(i, toSeconds(newStart, secondsPerFrame), toSeconds(newEnd, secondsPerFrame));
        ++i;
    }
}

void AudioFileModifyFileLengthCommand::shiftForInsertion(
    SliderDataAccess& lines, const FrameRange& range, double secondsPerFrame)
{
    const int32_t a = range.start;
    const int32_t length = range.end - range.start;
    for (int i = 0; i < lines.lineCount(); ++i) {
        const int32_t s = toFrame(lines.lineBegin(i), secondsPerFrame);
        const int32_t e = toFrame(lines.lineEnd(i), secondsPerFrame);
        // A line that ends at the insertion point stays, but one of zero length exactly there
        // moves with the frames behind it.
        if ((s < e && e <= a) || (s == e && e < a))
            continue;
        if (a > s) {
            lines.insertLineCopy(i);
            lines.setLineRange(i, toSeconds(s, secondsPerFrame), toSeconds(a, secondsPerFrame));
            ++i;
            lines.setLineRange(
                i, toSeconds(range.end, secondsPerFrame), toSeconds(e + length, secondsPerFrame));
            continue;
        }
        lines.setLineRange(i, toSeconds(s + length, secondsPerFrame), toSeconds(e + length, secondsPerFrame));
    }
}

// Changes the live lines at once, so takeSlidersAfter has to come later to capture the result.
void AudioFileModifyFileLengthCommand::removeNoteSliderRange(const FrameRange& range)
{
    SliderDataAccess* sliders = m_document->sliderData();
    if (range.isEmpty() || sliders == nullptr || !noteMode(m_slidersBefore))
        return;
    shiftForDeletion(*sliders, range, m_document->frameDuration());
    sliders->linesChanged();
}

void AudioFileModifyFileLengthCommand::insertNoteSliderRange(const FrameRange& range)
{
    SliderDataAccess* sliders = m_document->sliderData();
    if (range.isEmpty() || sliders == nullptr || !noteMode(m_slidersBefore))
        return;
    shiftForInsertion(*sliders, range, m_document->frameDuration());
    sliders->linesChanged();
}

void AudioFileModifyFileLengthCommand::takeSlidersAfter()
{
    if (SliderDataAccess* sliders = m_document->sliderData())
        m_slidersAfter = sliders->takeSnapshot();
}

void AudioFileModifyFileLengthCommand::restoreSlidersAfter()
{
    SliderDataAccess* sliders = m_document->sliderData();
    if (sliders != nullptr && noteMode(m_slidersAfter))
        sliders->restoreSnapshot(*m_slidersAfter);
}

void AudioFileModifyFileLengthCommand::restoreSlidersBefore()
{
    SliderDataAccess* sliders = m_document->sliderData();
    if (sliders != nullptr && noteMode(m_slidersBefore))
        sliders->restoreSnapshot(*m_slidersBefore);
}

} // namespace FileManagerCommands
