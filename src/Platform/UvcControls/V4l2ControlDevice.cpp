#include "Platform/UvcControls/V4l2ControlDevice.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace UvcControls {

namespace {

int xioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do
        r = ::ioctl(fd, request, arg);
    while (r < 0 && errno == EINTR);
    return r;
}

} // namespace

QList<VideoNode> listCaptureNodes()
{
    QList<VideoNode> nodes;
    QStringList names = QDir(QStringLiteral("/dev")).entryList({ QStringLiteral("video*") }, QDir::System);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.mid(5).toInt() < b.mid(5).toInt();
    });
    for (const QString& name : names) {
        const QString path = QStringLiteral("/dev/") + name;
        const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability cap {};
        if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
            const uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            if (caps & V4L2_CAP_VIDEO_CAPTURE)
                nodes.append({ path,
                    QString::fromUtf8(reinterpret_cast<const char*>(cap.card),
                        static_cast<int>(strnlen(reinterpret_cast<const char*>(cap.card), sizeof(cap.card)))) });
        }
        ::close(fd);
    }
    return nodes;
}

std::unique_ptr<V4l2ControlDevice> V4l2ControlDevice::open(const QString& path, int& errorCode)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        errorCode = errno;
        return nullptr;
    }
    return std::unique_ptr<V4l2ControlDevice>(new V4l2ControlDevice(fd));
}

V4l2ControlDevice::~V4l2ControlDevice()
{
    ::close(m_fd);
}

bool V4l2ControlDevice::queryControl(uint32_t id, ControlRange& range)
{
    v4l2_queryctrl query {};
    query.id = id;
    if (xioctl(m_fd, VIDIOC_QUERYCTRL, &query) < 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return false;
    range = { query.minimum, query.maximum, query.step, query.default_value };
    return true;
}

bool V4l2ControlDevice::getControl(uint32_t id, int32_t& value)
{
    v4l2_control control {};
    control.id = id;
    if (xioctl(m_fd, VIDIOC_G_CTRL, &control) < 0)
        return false;
    value = control.value;
    return true;
}

bool V4l2ControlDevice::setControl(uint32_t id, int32_t value, int& errorCode)
{
    v4l2_control control {};
    control.id = id;
    control.value = value;
    if (xioctl(m_fd, VIDIOC_S_CTRL, &control) < 0) {
        errorCode = errno;
        return false;
    }
    return true;
}

bool V4l2ControlDevice::hasMenuEntry(uint32_t id, uint32_t index)
{
    v4l2_querymenu menu {};
    menu.id = id;
    menu.index = index;
    return xioctl(m_fd, VIDIOC_QUERYMENU, &menu) == 0;
}

} // namespace UvcControls
