/*
 * Finds the video node of a camera, reads which controls it offers and translates values between
 * caller and driver. open picks the node and openDevice wraps it; probe then goes through the
 * request table and fills m_controls, from which hasControl and controlInfo answer without
 * touching the device. getCurrent and setCurrent go to the device and leave that list as it is.
 * Auto exposure is the special case throughout: callers see a 0/1 switch, the driver a menu of
 * modes.
 */
#include "Video/Camera/UvcCameraControls.h"

#include "Core/Log/Logger.h"
#include "Platform/UvcControls/V4l2ControlDevice.h"

#include <cstring>

std::unique_ptr<UvcCameraControls> UvcCameraControls::open(const QByteArray& cameraId, const QString& cameraName)
{
    // An id naming a node is a location match and ends the search; a name
    // match lets it go on, and a later match replaces it.
    const QString id = QString::fromUtf8(cameraId);
    QString chosen;
    for (const UvcControls::VideoNode& node : UvcControls::listCaptureNodes()) {
        const bool byLocation = !id.isEmpty() && node.path == id;
        if (!byLocation && !uvcNameMatches(cameraName, node.card))
            continue;
        logMessageQString(QStringLiteral("UVC: candidate video device '%1' at %2 (%3)")
                              .arg(node.card, node.path,
                                  byLocation ? QStringLiteral("location match") : QStringLiteral("name match")));
        // If two nodes match by name and none by id, the second is kept. If the id names the
        // first, the loop stops there and the second is not looked at.
        chosen = node.path;
        if (byLocation)
            break;
    }
    if (chosen.isEmpty()) {
        logWarningQString(QStringLiteral("UVC: no USB device matched camera '%1' (id '%2') - camera controls unavailable")
                              .arg(cameraName, id));
        // A missing match and a failed open both still give an object, not null: it has no
        // controls, and its reads and writes return false.
        return openDevice(nullptr, cameraName);
    }
    int errorCode = 0;
    std::unique_ptr<UvcControls::V4l2ControlDevice> device = UvcControls::V4l2ControlDevice::open(chosen, errorCode);
    if (!device)
        logWarningQString(QStringLiteral("UVC: %1 could not be opened (%2) - camera controls unavailable")
                              .arg(chosen, QString::fromLocal8Bit(std::strerror(errorCode))));
    return openDevice(std::move(device), cameraName);
}

std::unique_ptr<UvcCameraControls> UvcCameraControls::openDevice(
    std::unique_ptr<UvcControls::ControlDevice> device, const QString& cameraName)
{
    std::unique_ptr<UvcCameraControls> controls(new UvcCameraControls());
    controls->m_device = std::move(device);
    if (controls->m_device)
        controls->probe(cameraName);
    return controls;
}

void UvcCameraControls::probe(const QString& cameraName)
{
    for (const UvcRequest& request : uvcRequestTable()) {
        const UvcControlEntry& control = uvcControlEntry(request.id);
        UvcControls::ControlRange range;
        if (!m_device->queryControl(request.v4l2Id, range))
            continue; // not offered by this camera
        int32_t value = 0;
        // A control that can be described but not read is left out, so each listed one had a
        // readable value when it was probed.
        if (!m_device->getControl(request.v4l2Id, value)) {
            logWarningQString(QStringLiteral("UVC: GET_CUR failed for '%1' - skipping").arg(QString::fromUtf8(control.name)));
            continue;
        }
        UvcControlInfo info;
        info.id = request.id;
        info.kind = control.kind;
        info.current = value;
        if (request.id == AutoExposure) {
            uint32_t modes = 0;
            // Menu entries are tried one at a time and the offered ones collected as bits. The cap
            // at 31 keeps the loop short when the driver reports a huge maximum.
            for (int32_t menu = range.minimum; menu <= range.maximum && menu <= 31; ++menu)
                if (menu >= 0 && m_device->hasMenuEntry(request.v4l2Id, static_cast<uint32_t>(menu)))
                    modes |= autoExposureModeBit(menu);
            // Kept for setCurrent, which needs to know which of the offered modes stands for
            // switched on.
            m_autoExposureMode = chooseAutoExposureMode(modes);
            info.kind = Toggle;
            info.minimum = 0;
            info.maximum = 1;
            info.defaultValue = 1;
            // Mode bit 1 is shown as 0 and every other mode as 1. getCurrent uses the same rule,
            // and setCurrent reverses it.
            info.current = autoExposureModeBit(value) == 1 ? 0 : 1;
        } else if (control.kind == Toggle) {
            info.minimum = 0;
            info.maximum = 1;
            info.defaultValue = range.defaultValue != 0 ? 1 : 0;
            info.current = value != 0 ? 1 : 0;
        } else {
            info.minimum = range.minimum;
            info.maximum = range.maximum;
            // A reported step of 0 becomes 1, while 10 stays 10, so the step stored here is at
            // least 1.
            info.step = range.step > 1 ? range.step : 1;
            info.defaultValue = range.defaultValue;
        }
        m_controls.append(info);
        logMessageQString(QStringLiteral("UVC: control '%1' min=%2 max=%3 step=%4 cur=%5")
                              .arg(QString::fromUtf8(control.name))
                              .arg(info.minimum)
                              .arg(info.maximum)
                              .arg(info.step)
                              .arg(info.current));
    }
    if (m_controls.isEmpty())
        logWarningQString(QStringLiteral("UVC: device for '%1' advertised no usable controls").arg(cameraName));
}

bool UvcCameraControls::hasControl(int id) const
{
    UvcControlInfo info;
    return controlInfo(id, info);
}

bool UvcCameraControls::controlInfo(int id, UvcControlInfo& out) const
{
    // The current value found here dates from the probe; use getCurrent for the live one. When the
    // id is absent, out is left unchanged.
    for (const UvcControlInfo& info : m_controls) {
        if (info.id == id) {
            out = info;
            return true;
        }
    }
    return false;
}

bool UvcCameraControls::getCurrent(int id, int& value)
{
    const UvcRequest* request = uvcRequest(id);
    if (!request || !m_device)
        return false;
    int32_t raw = 0;
    if (!m_device->getControl(request->v4l2Id, raw))
        return false;
    value = id == AutoExposure ? (autoExposureModeBit(raw) == 1 ? 0 : 1) : raw;
    return true;
}

bool UvcCameraControls::setCurrent(int id, int value)
{
    const UvcRequest* request = uvcRequest(id);
    if (!request || !m_device)
        return false;
    // For auto exposure, 0 selects mode 1 and any other value the mode chosen by probe. Other
    // controls pass their value on as it is, without clamping it to the probed range.
    const int32_t raw = id == AutoExposure ? autoExposureMenuValue(value != 0 ? m_autoExposureMode : 1) : value;
    int errorCode = 0;
    if (m_device->setControl(request->v4l2Id, raw, errorCode))
        return true;
    // Both numbers are printed in hexadecimal: an error code of 22 appears as 0x16.
    logWarningQString(QStringLiteral("UVC: SET_CUR failed for control 0x%1 (0x%2)")
                          .arg(request->selector, 0, 16)
                          .arg(static_cast<unsigned>(errorCode), 0, 16));
    return false;
}
