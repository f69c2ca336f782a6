#pragma once

// The sixteen USB camera controls: their kinds and names, how each is
// addressed (the UVC unit and selector, and the V4L2 control the uvcvideo
// driver maps it to), the matching of a camera's name to a device's name, and
// the auto-exposure modes.

#include <QString>

#include <cstdint>
#include <vector>

enum UvcControl {
    AutoExposure = 0,
    ExposureTime,
    Focus,
    AutoFocus,
    Zoom,
    Brightness,
    Contrast,
    Saturation,
    Sharpness,
    Gamma,
    Hue,
    Gain,
    BacklightCompensation,
    WhiteBalance,
    AutoWhiteBalance,
    PowerLineFrequency,
    NoUvcControl = 16,
};

enum UvcControlKind { Range = 0, Toggle = 1, Choice = 2 };

struct UvcControlEntry {
    int id;
    UvcControlKind kind;
    const char* name;
    int autoControl; // the Toggle that makes this control automatic; 16 when none
};

// The row of a control; the empty row (id 16) for ids above 15.
const UvcControlEntry& uvcControlEntry(int id);

struct UvcRequest {
    int id;
    bool cameraTerminal; // else the processing unit
    uint8_t selector;
    uint32_t v4l2Id;
};

// The controls in probing order.
const std::vector<UvcRequest>& uvcRequestTable();
// Null for an id that is not a control.
const UvcRequest* uvcRequest(int id);

// Containment either way (lower case), or a model-number word of the camera
// name (4+ characters of [a-z0-9] starting or ending in a digit) inside the
// device name.
bool uvcNameMatches(const QString& cameraName, const QString& deviceName);

// The UVC auto-exposure mode bits (1 manual, 2 auto, 4 shutter priority, 8
// aperture priority) and the V4L2 exposure menu (1, 0, 2, 3 in that order).
uint32_t autoExposureModeBit(int32_t menuValue);
int32_t autoExposureMenuValue(uint32_t modeBit);
// The mode that switching auto exposure on writes: 8, else 2, else 4, else 2.
uint32_t chooseAutoExposureMode(uint32_t supportedModes);
