#pragma once

// The transcription tool: state 12 is the armed tool (the pen shape; a press starts a drag),
// state 13 the drag, which selects time like a selection drag. Each further press inserts a
// slider over the selection and starts the next drag; a double click or a right release leaves
// the tool, leaving the last drag's selection with the cursor at its start.
// Threads: main thread only.

#include "Views/Frequency/Input/DragSelectTempl.h"
#include "Views/Frequency/Input/FreqViewState.h"

#include <cstdint>

namespace FreqViewStates {

class EnterTranscribeTool : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onMousePress(int modifiers, QPoint p) override;
    // Releases, right presses and keys are taken without acting.
    bool onMouseRelease(int, QPoint) override { return true; }
    bool onRightPress(int, QPoint) override { return true; }
    bool onKey(int, int, int) override { return true; }
    bool onMouseDoubleClick(int modifiers, QPoint p) override;
    bool onRightRelease(int modifiers, QPoint p) override;
    // The armed tool is the transcription tool, as its drag is.
    bool isTranscriptionTool() const override { return true; }
};

class TranscribeTool : public DragSelectTempl<FreqViewState, true, false> {
public:
    using DragSelectTempl<FreqViewState, true, false>::DragSelectTempl;

    void enterState() override;
    void exitState() override;
    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;
    // Releases, right presses and keys are taken without acting: the next press goes on.
    bool onMouseRelease(int, QPoint) override { return true; }
    bool onRightPress(int, QPoint) override { return true; }
    bool onKey(int, int, int) override { return true; }
    bool onMouseDoubleClick(int modifiers, QPoint p) override;
    bool onRightRelease(int modifiers, QPoint p) override;
    // The drag belongs to the transcription tool.
    bool isTranscriptionTool() const override { return true; }

private:
    // Starts a drag at the last position: transparent sliders, the cursor at its frame.
    void startDrag();
    int32_t frameAtLastPosition();

    int32_t m_startFrame = 0;
};

}
