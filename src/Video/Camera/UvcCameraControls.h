#pragma once

// Exposure, focus, zoom, white balance and image settings of a USB camera,
// through the controls its video device node offers (the uvcvideo driver
// turns them into UVC requests to the camera terminal and processing unit).
// open probes which of the sixteen controls the camera offers; the list is
// filled once, and later reads and writes go to the device.
//
// Threads: the GUI thread only; no lock. The device stays open for the
// object's life.

#include "Platform/UvcControls/ControlDevice.h"
#include "Video/Camera/UvcControlTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

struct UvcControlInfo {
    int32_t id = NoUvcControl;
    int32_t kind = Range;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t step = 1;
    int32_t defaultValue = 0;
    int32_t current = 0;
};

class UvcCameraControls {
public:
    // Always an object; without controls when the camera cannot be reached.
    // cameraId is the QCameraDevice id ("/dev/videoN"; may be empty),
    // cameraName its description.
    static std::unique_ptr<UvcCameraControls> open(const QByteArray& cameraId, const QString& cameraName);
    // Probes the controls of an opened device (null: none).
    static std::unique_ptr<UvcCameraControls> openDevice(
        std::unique_ptr<UvcControls::ControlDevice> device, const QString& cameraName);

    const QList<UvcControlInfo>& controls() const { return m_controls; }
    bool hasControl(int id) const;
    bool controlInfo(int id, UvcControlInfo& out) const;
    bool getCurrent(int id, int& value);
    bool setCurrent(int id, int value);
    uint32_t autoExposureMode() const { return m_autoExposureMode; }

private:
    UvcCameraControls() = default;
    void probe(const QString& cameraName);

    std::unique_ptr<UvcControls::ControlDevice> m_device;
    uint32_t m_autoExposureMode = 8;
    QList<UvcControlInfo> m_controls;
};
