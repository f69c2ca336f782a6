/*
 * Stores the camera settings and matches remembered picture sizes to the cameras present.
 * Enumeration asks a source for its inputs, reduces each to one format per resolution, picks a
 * default size and then applies the size remembered under that camera's name. A user's choice goes
 * the other way, from the selected device into the remembered formats, which are what gets
 * written. Settings therefore have to be read before enumerating, since reading does not touch
 * devices already listed.
 */
#include "Settings/Video/VideoOptions.h"

#include "Core/Log/Logger.h"
#include "Settings/Video/SystemVideoInputSource.h"
#include "Settings/Video/VideoInputSource.h"

#include <map>
#include <utility>

namespace Options {

namespace {

constexpr int kFallbackWidth = 640;
constexpr int kFallbackHeight = 480;

} // namespace

void VideoOptions::CaptureDeviceBase::readFromElement(const XmlElement& element)
{
    getAttributeString(name, element.attribute("name"));
    getAttributeInt(width, element.attribute("width"));
    getAttributeInt(height, element.attribute("height"));
    getAttributeDouble(fps, element.attribute("fps"));
}

void VideoOptions::CaptureDeviceBase::writeToElement(XmlElement& element) const
{
    element.setAttribute("name", name);
    setAttributeInt(element.getOrCreateAttribute("width"), width);
    setAttributeInt(element.getOrCreateAttribute("height"), height);
    setAttributeDouble(element.getOrCreateAttribute("fps"), fps);
}

void VideoOptions::CaptureDeviceBase::assign(const CaptureDeviceBase& other)
{
    name = other.name;
    width = other.width;
    height = other.height;
    fps = other.fps;
}

const VideoOptions::CaptureFormat* VideoOptions::CaptureDevice::getFormat(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= formats.size())
        return nullptr;
    return &formats[static_cast<size_t>(index)];
}

// Stores the index even when it is out of range, in which case width and height keep their old
// values; selectDevice checks the index beforehand.
void VideoOptions::CaptureDevice::setFormatIndex(int index)
{
    selectedFormat = index;
    if (const CaptureFormat* format = getFormat(index)) {
        width = format->width;
        height = format->height;
    }
}

// Since formats ascend by width, a match by height alone gives the narrowest one. With 640 x 480,
// 960 x 720 and 1440 x 1080 on offer, a request for 1280 x 720 has no exact match and yields index
// 1.
int VideoOptions::CaptureDevice::findFormat(int w, int h) const
{
    const auto first = [this](auto matches) {
        for (size_t i = 0; i < formats.size(); ++i)
            if (matches(formats[i]))
                return static_cast<int>(i);
        return -1;
    };
    int index = first([&](const CaptureFormat& f) { return f.width == w && f.height == h; });
    if (index < 0)
        index = first([&](const CaptureFormat& f) { return f.height == h; });
    if (index < 0)
        index = first([&](const CaptureFormat& f) { return f.width == w; });
    return index;
}

bool VideoOptions::CaptureDevice::setFormat(int w, int h)
{
    // Width and height keep the requested size, not that of the format found, so they can differ
    // from formats[selectedFormat]. Each zero is replaced on its own: 1280 x 0 becomes 1280 x 480.
    width = w == 0 ? kFallbackWidth : w;
    height = h == 0 ? kFallbackHeight : h;
    const int index = findFormat(width, height);
    selectedFormat = index < 0 ? 0 : index;
    return index >= 0;
}

VideoOptions::VideoOptions(bool enumerate)
{
    if (enumerate)
        enumerateDevices();
}

void VideoOptions::readFromElement(const XmlElement& element)
{
    getAttributeString(current, element.attribute("current"));
    getAttributeBool(showFPS, element.attribute("showFPS"));
    getAttributeDouble(rotationAngle, element.attribute("rotationAngle"));
    getAttributeBool(mirrorCameraRecordings, element.attribute("mirrorCameraRecordings"));

    // Reading replaces the remembered formats rather than merging them. The name is the map key,
    // so an entry whose name cannot be read is skipped, and of two entries with the same name the
    // later one wins.
    savedFormats.clear();
    for (const XmlElement& child : element.firstChild("Devices").children("Device")) {
        std::string name;
        if (!getAttributeString(name, child.attribute("name")))
            continue;
        CaptureDeviceBase entry;
        entry.readFromElement(child);
        savedFormats[name] = std::move(entry);
    }
}

void VideoOptions::writeToElement(XmlElement& element) const
{
    element.setAttribute("current", current);
    setAttributeBool(element.getOrCreateAttribute("showFPS"), showFPS);
    setAttributeDouble(element.getOrCreateAttribute("rotationAngle"), rotationAngle);
    setAttributeBool(element.getOrCreateAttribute("mirrorCameraRecordings"), mirrorCameraRecordings);
    if (savedFormats.empty())
        return;
    XmlElement list = element.appendChild("Devices");
    for (const auto& entry : savedFormats) {
        XmlElement child = list.appendChild("Device");
        entry.second.writeToElement(child);
    }
}

void VideoOptions::enumerateDevices()
{
    enumerateDevices(SystemVideoInputSource());
}

bool VideoOptions::makeDevice(const VideoInput& input, CaptureDevice& device)
{
    // One format per resolution, with the best frame rate offered for it.
    std::map<std::pair<int, int>, CaptureFormat> byResolution;
    for (const VideoInputFormat& format : input.formats) {
        const CaptureFormat offered { format.width, format.height, format.maxFrameRate, format.pixelFormat };
        // The first format of a resolution is kept until a strictly faster one comes: 640 x 480 at
        // 15, 30 and 30 frames per second leaves the second, with its pixel format.
        const auto [kept, added] = byResolution.try_emplace({ format.width, format.height }, offered);
        if (!added && offered.maxFrameRate > kept->second.maxFrameRate)
            kept->second = offered;
    }
    // A camera without formats is dropped, so every listed device has at least a format 0 to fall
    // back on.
    if (byResolution.empty())
        return false;
    device.name = input.description;
    for (const auto& entry : byResolution)
        device.formats.push_back(entry.second);

    // Needs the formats filled in above. A tier also succeeds on height or width alone, so a
    // camera offering 1440 x 1080 stops at the first one, with 1920 x 1080 as its size.
    static constexpr std::pair<int, int> preferred[] = { { 1920, 1080 }, { 1280, 720 }, { 640, 480 } };
    // The last tier that fails leaves format 0 and 640 x 480.
    for (const auto& [w, h] : preferred)
        if (device.setFormat(w, h))
            break;
    return true;
}

void VideoOptions::enumerateDevices(const VideoInputSource& source)
{
    logMessage("enumerateDevices");
    // Returning before the clear keeps the devices of an earlier enumeration.
    if (!source.cameraPermissionGranted()) {
        logMessage("Camera permission not granted yet; skipping device enumeration");
        return;
    }
    devices.clear();
    for (const VideoInput& input : source.videoInputs()) {
        CaptureDevice device;
        if (makeDevice(input, device))
            devices.push_back(std::move(device));
    }
    // Overrides the default size picked by makeDevice. Cameras sharing a description share one
    // remembered size, and a size the camera no longer offers in either dimension selects format
    // 0.
    for (CaptureDevice& device : devices) {
        const auto saved = savedFormats.find(device.name);
        if (saved != savedFormats.end())
            device.setFormat(saved->second.width, saved->second.height);
    }
}

// 0 also stands for an unknown name and for an empty list, so callers check for devices before
// indexing with it.
int VideoOptions::currentDeviceIndex() const
{
    for (size_t i = 0; i < devices.size(); ++i)
        if (devices[i].name == current)
            return static_cast<int>(i);
    return 0;
}

VideoOptions::CaptureDevice* VideoOptions::currentDevice()
{
    if (devices.empty())
        return nullptr;
    return &devices[static_cast<size_t>(currentDeviceIndex())];
}

// The pointer refers into devices and is invalid after the next enumeration that rebuilds the
// list.
VideoOptions::CaptureDevice* VideoOptions::getCaptureDevice(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= devices.size())
        return nullptr;
    return &devices[static_cast<size_t>(index)];
}

void VideoOptions::selectDevice(int deviceIndex, int formatIndex)
{
    if (devices.empty())
        return;
    CaptureDevice* device = getCaptureDevice(deviceIndex);
    if (device == nullptr)
        device = &devices.front();
    current = device->name;
    // An invalid format index still changes the current camera, but leaves its format and the
    // remembered one alone.
    if (device->getFormat(formatIndex) == nullptr)
        return;
    device->setFormatIndex(formatIndex);
    CaptureDeviceBase entry;
    // Copies just the name, size and frame rate; the format list stays with the device.
    entry.assign(*device);
    savedFormats[device->name] = entry;
}

QString VideoOptions::formatSizeText(int width, int height)
{
    if (width == 1920 && height == 1080)
        return QStringLiteral("1920 x 1080   HD-1080");
    if (width == 1280 && height == 720)
        return QStringLiteral("1280 x 720   HD-720");
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

} // namespace Options
