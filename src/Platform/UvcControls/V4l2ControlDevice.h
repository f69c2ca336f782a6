#pragma once

// A V4L2 video device node opened for its controls (QUERYCTRL, G_CTRL,
// S_CTRL, QUERYMENU), and the list of capture nodes with their card names.
//
// Threads: one thread at a time; the descriptor is closed on destruction.

#include "Platform/UvcControls/ControlDevice.h"

#include <QList>
#include <QString>

#include <memory>

namespace UvcControls {

struct VideoNode {
    QString path; // "/dev/videoN"
    QString card; // VIDIOC_QUERYCAP's card name
};

// The /dev/video* nodes that capture video, in name order.
QList<VideoNode> listCaptureNodes();

class V4l2ControlDevice : public ControlDevice {
public:
    // Null with errorCode set when the node cannot be opened.
    static std::unique_ptr<V4l2ControlDevice> open(const QString& path, int& errorCode);
    ~V4l2ControlDevice() override;
    V4l2ControlDevice(const V4l2ControlDevice&) = delete;
    V4l2ControlDevice& operator=(const V4l2ControlDevice&) = delete;

    bool queryControl(uint32_t id, ControlRange& range) override;
    bool getControl(uint32_t id, int32_t& value) override;
    bool setControl(uint32_t id, int32_t value, int& errorCode) override;
    bool hasMenuEntry(uint32_t id, uint32_t index) override;

private:
    explicit V4l2ControlDevice(int fd)
        : m_fd(fd)
    {
    }
    int m_fd;
};

} // namespace UvcControls
