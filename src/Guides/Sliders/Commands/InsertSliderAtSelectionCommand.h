#pragma once

#include "Core/Frames/FrameRange.h"
#include "Engine/Commands/Command.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include <cstdint>
#include <memory>

class SliderEditWindow;

namespace FileManagerCommands {

// Inserts a slider over the window's time selection; redo runs the insertion again. In timeline
// mode the selected span is first cleared of sliders (those overlapping it are trimmed or split,
// later ones keep their times). Made only for a non-empty selection. Main thread only.
class InsertSliderAtSelectionCommand : public Command {
public:
    // Built before the insertion; takes the before-snapshot.
    InsertSliderAtSelectionCommand(std::shared_ptr<SliderEditWindow> window, uint32_t overtones, float frequency);

    void doCommand() override;
    void undo() override;
    std::string name() const override;

private:
    std::shared_ptr<SliderEditWindow> m_window;
    FrameRange m_selection;
    double m_startSeconds = 0.0;
    double m_endSeconds = 0.0;
    double m_secondsPerFrame = 0.0;
    float m_frequency = 0.0f;
    uint32_t m_overtones = 0;
    SliderDataSnapshot m_before;
};

} // namespace FileManagerCommands
