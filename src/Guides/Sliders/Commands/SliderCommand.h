#pragma once

#include "Engine/Commands/Command.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include <QString>

#include <cstdint>
#include <memory>

class SliderEditWindow;

namespace FileManagerCommands {

// An undoable slider edit kept as whole states: the snapshot before the edit and the one after
// it, restored into the slider data of the window that made it. Main thread only.
class SliderCommand : public Command {
public:
    enum Kind : uint32_t {
        InsertSlider = 0,
        DeleteSlider = 1,
        DeleteSelectedSliders = 2,
        ChangeFrequency = 3,
        MoveSlider = 4,
        ResizeSlider = 5,
        SpaceEvenly = 6,
        ChangeOvertones = 7,
        ChangeUndertones = 8,
        CreateFromAnalysis = 9,
        LoadLayout = 10,
        ImportMidi = 11,
    };

    // Built after the edit: the after-snapshot comes from the window's current sliders.
    SliderCommand(std::shared_ptr<SliderEditWindow> window, const SliderDataSnapshot& before, uint32_t kind);

    void doCommand() override;
    void undo() override;
    std::string name() const override;

    // The undo-history text of an edit kind.
    static QString kindName(uint32_t kind);

private:
    void apply(const SliderDataSnapshot& snapshot);

    std::shared_ptr<SliderEditWindow> m_window;
    SliderDataSnapshot m_before;
    SliderDataSnapshot m_after;
    uint32_t m_kind;
};

} // namespace FileManagerCommands
