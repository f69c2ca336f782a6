#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace Options {

class VideoInputSource;
struct VideoInput;

// The camera settings: the chosen camera, how its picture is shown and recorded, the
// cameras of the last enumeration with their formats, and per camera name the format
// the user chose last (the only device information stored, as "Devices"). Stored as
// the element "VideoOptions". Main thread only.
class VideoOptions : public LoadableFromXML {
public:
    // A camera name with the format chosen for it.
    class CaptureDeviceBase : public LoadableFromXML {
    public:
        CaptureDeviceBase() = default;
        explicit CaptureDeviceBase(const std::string& deviceName)
            : name(deviceName)
        {
        }

        void readFromElement(const XmlElement& element) override;
        void writeToElement(XmlElement& element) const override;
        void assign(const CaptureDeviceBase& other);

        std::string name; // UTF-8
        int width = 0;
        int height = 0;
        double fps = 0.0;
    };

    // One resolution of a camera with its best frame rate.
    struct CaptureFormat {
        int width = 0;
        int height = 0;
        double maxFrameRate = 0.0;
        int pixelFormat = 0;
    };

    // A camera found by the enumeration; width and height are the size its format
    // was chosen for.
    class CaptureDevice : public CaptureDeviceBase {
    public:
        using CaptureDeviceBase::CaptureDeviceBase;

        const CaptureFormat* getFormat(int index) const;
        void setFormatIndex(int index);
        // Chooses the first format of exactly that size, else of that height, else of
        // that width (0 sizes count as 640 x 480); false, with format 0, when none fits.
        bool setFormat(int width, int height);

        std::vector<CaptureFormat> formats; // ascending by width, then height
        int selectedFormat = 0;

    private:
        int findFormat(int width, int height) const;
    };

    explicit VideoOptions(bool enumerate = false);

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "VideoOptions"; }

    // Lists this machine's cameras when the camera permission is granted.
    void enumerateDevices();
    void enumerateDevices(const VideoInputSource& source);

    int currentDeviceIndex() const;
    // The current camera, else the first; nullptr without cameras.
    CaptureDevice* currentDevice();
    CaptureDevice* getCaptureDevice(int index);
    // Records the user's choice of camera and format.
    void selectDevice(int deviceIndex, int formatIndex);

    static QString formatSizeText(int width, int height);

    std::string current; // UTF-8 name of the chosen camera
    bool showFPS = true;
    double rotationAngle = 0.0;
    bool mirrorCameraRecordings = true;
    std::vector<CaptureDevice> devices;
    std::map<std::string, CaptureDeviceBase> savedFormats;

private:
    static bool makeDevice(const VideoInput& input, CaptureDevice& device);
};

} // namespace Options
