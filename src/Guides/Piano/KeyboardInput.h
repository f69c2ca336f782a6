#pragma once

// The input object of the keyboard: mouse press, move and release go to the keyboard, every other
// event to the base.
//
// Threads: main thread. Ownership: owned by its keyboard.

#include "Rhi/Panes/RhiChildWindowInput.h"

class Keyboard;

class KeyboardInput : public RhiChildWindowInput {
public:
    explicit KeyboardInput(Keyboard* keyboard);

    bool event(QEvent* event) override;

private:
    Keyboard* m_keyboard;
};
