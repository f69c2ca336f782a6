/*
 * Puts a slider over the span that was selected when the command was built, and takes it away
 * again by restoring the earlier state. The constructor fixes the span, the frame length and the
 * snapshot, so a redo works on the same span even if the window's selection has moved since. Each
 * run asks the window anew for its slider data and does nothing when there is none.
 */
#include "Guides/Sliders/Commands/InsertSliderAtSelectionCommand.h"

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Guides/Sliders/Commands/SliderCommand.h"
#include "Guides/Sliders/Commands/SliderEditWindow.h"
#include "Guides/Sliders/Data/SliderData.h"

namespace FileManagerCommands {

InsertSliderAtSelectionCommand::InsertSliderAtSelectionCommand(
    std::shared_ptr<SliderEditWindow> window, uint32_t overtones, float frequency)
    : m_window(std::move(window))
    , m_frequency(frequency)
    , m_overtones(overtones)
{
    if (!m_window)
        return;
    m_selection = m_window->timeSelection();
    m_secondsPerFrame = m_window->secondsPerFrame();
    m_startSeconds = m_selection.start * m_secondsPerFrame;
    m_endSeconds = m_selection.end * m_secondsPerFrame;
    if (SliderData* sliders = m_window->sliderData())
        sliders->takeSnapshot(m_before);
}

void InsertSliderAtSelectionCommand::doCommand()
{
    SliderData* sliders = m_window ? m_window->sliderData() : nullptr;
    if (!sliders)
        return;
    if (sliders->temporal && !m_selection.isEmpty() && m_secondsPerFrame > 0.0) {
        // The span is cut out and then opened again at the same length, which leaves it empty
        // while later sliders return to their times. The count is brought in line after each of
        // the two shifts.
        AudioFileModifyFileLengthCommand::shiftForDeletion(*sliders, m_selection, m_secondsPerFrame);
        sliders->resyncCount();
        AudioFileModifyFileLengthCommand::shiftForInsertion(*sliders, m_selection, m_secondsPerFrame);
        sliders->resyncCount();
    }
    sliders->insertSlider(static_cast<int>(m_overtones), m_startSeconds, m_endSeconds, m_frequency);
    m_window->clearModifiedFlags();
    m_window->requestViewUpdate();
}

void InsertSliderAtSelectionCommand::undo()
{
    SliderData* sliders = m_window ? m_window->sliderData() : nullptr;
    if (!sliders)
        return;
    sliders->restoreSnapshot(m_before);
    m_window->clearModifiedFlags();
    m_window->requestViewUpdate();
}

std::string InsertSliderAtSelectionCommand::name() const
{
    return SliderCommand::kindName(SliderCommand::InsertSlider).toStdString();
}

} // namespace FileManagerCommands
