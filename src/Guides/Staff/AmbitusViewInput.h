#pragma once

// The input object of a staff view: it owns the controller that feeds the view's mouse events to
// its two states (0 waiting, 1 sounding the tone of the range pressed) and makes sure that the
// window has its one staff toolbar controller.
//
// Threads: main thread. Ownership: owned by its view; owns the controller, which owns the states.

#include "Rhi/Panes/RhiChildWindowInput.h"

#include <memory>

class AmbitusView;
class GuiControllerQt;

class AmbitusViewInput : public RhiChildWindowInput {
public:
    explicit AmbitusViewInput(AmbitusView* view);
    ~AmbitusViewInput() override;

    GuiControllerQt& controller() { return *m_controller; }

private:
    std::unique_ptr<GuiControllerQt> m_controller;
};
