/*
 * Holds the fixed knowledge about the camera controls and answers lookups into it. One table is
 * indexed directly by control id and gives kind, name and automatic partner; a second is searched
 * by id and gives the device-side address. The remaining functions are stateless: one compares a
 * camera's name with a device's name, and three translate between exposure menu values and mode
 * bits.
 */
#include "Video/Camera/UvcControlTable.h"

#include <QRegularExpression>
#include <QStringList>

#include <linux/videodev2.h>

namespace {

// A row's position must equal its id, because uvcControlEntry indexes this array without comparing
// ids. The last column points back into the same table: row 2 (focus) names 3, the auto focus
// toggle.
const UvcControlEntry kControls[] = {
    { 0, Toggle, "Auto exposure", NoUvcControl },
    { 1, Range, "Exposure time", 0 },
    { 2, Range, "Focus", 3 },
    { 3, Toggle, "Auto focus", NoUvcControl },
    { 4, Range, "Zoom", NoUvcControl },
    { 5, Range, "Brightness", NoUvcControl },
    { 6, Range, "Contrast", NoUvcControl },
    { 7, Range, "Saturation", NoUvcControl },
    { 8, Range, "Sharpness", NoUvcControl },
    { 9, Range, "Gamma", NoUvcControl },
    { 10, Range, "Hue", NoUvcControl },
    { 11, Range, "Gain", NoUvcControl },
    { 12, Range, "Backlight compensation", NoUvcControl },
    { 13, Range, "White balance", 14 },
    { 14, Toggle, "Auto white balance", NoUvcControl },
    { 15, Choice, "Power line frequency", NoUvcControl },
};

// Lets uvcControlEntry return a valid reference for an unknown id, negative ones included.
const UvcControlEntry kNoControl { NoUvcControl, Range, "", NoUvcControl };

} // namespace

const UvcControlEntry& uvcControlEntry(int id)
{
    // The bound 15 is the last index of kControls and must move with the table's length.
    return id >= 0 && id <= 15 ? kControls[id] : kNoControl;
}

const std::vector<UvcRequest>& uvcRequestTable()
{
    // Selectors repeat across the two units: 0x02 is auto exposure on the camera terminal and
    // brightness on the processing unit, so a selector means nothing without its flag.
    static const std::vector<UvcRequest> table = {
        { AutoExposure, true, 0x02, V4L2_CID_EXPOSURE_AUTO },
        { ExposureTime, true, 0x04, V4L2_CID_EXPOSURE_ABSOLUTE },
        { Focus, true, 0x06, V4L2_CID_FOCUS_ABSOLUTE },
        { AutoFocus, true, 0x08, V4L2_CID_FOCUS_AUTO },
        { Zoom, true, 0x0B, V4L2_CID_ZOOM_ABSOLUTE },
        { Brightness, false, 0x02, V4L2_CID_BRIGHTNESS },
        { Contrast, false, 0x03, V4L2_CID_CONTRAST },
        { Hue, false, 0x06, V4L2_CID_HUE },
        { Saturation, false, 0x07, V4L2_CID_SATURATION },
        { Sharpness, false, 0x08, V4L2_CID_SHARPNESS },
        { Gamma, false, 0x09, V4L2_CID_GAMMA },
        { WhiteBalance, false, 0x0A, V4L2_CID_WHITE_BALANCE_TEMPERATURE },
        { BacklightCompensation, false, 0x01, V4L2_CID_BACKLIGHT_COMPENSATION },
        { Gain, false, 0x04, V4L2_CID_GAIN },
        { PowerLineFrequency, false, 0x05, V4L2_CID_POWER_LINE_FREQUENCY },
        { AutoWhiteBalance, false, 0x0B, V4L2_CID_AUTO_WHITE_BALANCE },
    };
    return table;
}

const UvcRequest* uvcRequest(int id)
{
    // Searched rather than indexed because the rows are not in id order: Hue (10) stands before
    // Saturation (7).
    for (const UvcRequest& entry : uvcRequestTable())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

bool uvcNameMatches(const QString& cameraName, const QString& deviceName)
{
    // An empty string is contained in any string, so without this test a nameless device would
    // match.
    if (cameraName.isEmpty() || deviceName.isEmpty())
        return false;
    const QString camera = cameraName.toLower();
    const QString device = deviceName.toLower();
    if (camera.contains(device) || device.contains(camera))
        return true;
    // With "Desk Cam AB1200" and "ab1200 video" neither name contains the other, but the word
    // "ab1200" is long enough, ends in a digit and occurs in the device name, so they match.
    static const QRegularExpression separators(QStringLiteral("[^a-z0-9]+"));
    for (const QString& word : camera.split(separators, Qt::SkipEmptyParts)) {
        if (word.size() >= 4 && (word.front().isDigit() || word.back().isDigit()) && device.contains(word))
            return true;
    }
    return false;
}

uint32_t autoExposureModeBit(int32_t menuValue)
{
    switch (menuValue) {
    case V4L2_EXPOSURE_MANUAL: return 1;
    case V4L2_EXPOSURE_AUTO: return 2;
    case V4L2_EXPOSURE_SHUTTER_PRIORITY: return 4;
    case V4L2_EXPOSURE_APERTURE_PRIORITY: return 8;
    default: return 0;
    }
}

// Not a strict inverse of autoExposureModeBit: besides 2, unknown bits and 0 also become the auto
// menu entry.
int32_t autoExposureMenuValue(uint32_t modeBit)
{
    switch (modeBit) {
    case 1: return V4L2_EXPOSURE_MANUAL;
    case 4: return V4L2_EXPOSURE_SHUTTER_PRIORITY;
    case 8: return V4L2_EXPOSURE_APERTURE_PRIORITY;
    default: return V4L2_EXPOSURE_AUTO;
    }
}

uint32_t chooseAutoExposureMode(uint32_t supportedModes)
{
    // The order of the tests is the preference. A mask of 9 (manual and aperture priority) gives
    // 8, and a mask of 5 gives 4; the manual bit is not tested.
    if (supportedModes & 8)
        return 8;
    if (supportedModes & 2)
        return 2;
    if (supportedModes & 4)
        return 4;
    return 2;
}
