#pragma once

// The controls of one video device, as V4L2 offers them: query a control's
// range, read and write its value, and ask whether a menu entry exists.
// V4l2ControlDevice is the real one; tests put a table of their own behind it.
//
// Threads: one thread at a time; no lock.

#include <cstdint>

namespace UvcControls {

struct ControlRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t step = 1;
    int32_t defaultValue = 0;
};

class ControlDevice {
public:
    virtual ~ControlDevice() = default;
    // False when the device has no such control or it is disabled.
    virtual bool queryControl(uint32_t id, ControlRange& range) = 0;
    virtual bool getControl(uint32_t id, int32_t& value) = 0;
    // errorCode receives the errno of a failure.
    virtual bool setControl(uint32_t id, int32_t value, int& errorCode) = 0;
    virtual bool hasMenuEntry(uint32_t id, uint32_t index) = 0;
};

} // namespace UvcControls
