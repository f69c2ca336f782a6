#pragma once

// The size questions that a scale window and a scale size calculator both
// answer, so that the pane layout can ask them before any window exists.
// Main thread only.
class ScaleWindowBase {
public:
    virtual ~ScaleWindowBase() = default;

    virtual void setHorizontal(bool horizontal) = 0;
    // Size across the axis; compact asks for the font-height form.
    virtual int requiredThickness(bool compact) = 0;
    virtual int requiredLabelExtent(bool compact) = 0;
};
