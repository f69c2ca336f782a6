#pragma once

#include "Core/Xml/XmlElement.h"

#include <cstdint>

class ViewStateSession;

// The state of one view of a file in a screenshot profile: the file view state that a derived
// record holds (its capture and apply are that record's hooks) and three attributes of the
// window's frequency view that describe the captured picture. Apply does not set those three on
// the window; it clears the view's hover cursor. Main thread only.
class ViewState {
public:
    virtual ~ViewState() = default;

    // Overwrites every field from the window.
    void capture(ViewStateSession& handle);
    // Both parts of the file view state, then the frequency view's cursor cleared.
    void apply(ViewStateSession& handle);

    // Sets the three fields to 0, 0 and -1, then takes each attribute present.
    void readViewAttributes(const XmlElement& element);
    void writeViewAttributes(XmlElement& element) const;

    int32_t framesPerPixel = 0;
    int32_t timePixels = 0;
    double hoverSec = -1.0;

protected:
    // Parts of the file view state: the video framing, then the time-line state.
    static constexpr int kVideoPart = 2;
    static constexpr int kTimePart = 1;

    virtual void captureFileViewState(ViewStateSession& handle) = 0;
    virtual void applyFileViewState(ViewStateSession& handle, int parts) = 0;
};
