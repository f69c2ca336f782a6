#pragma once

#include <string>
#include <vector>

namespace Options {

// One picture format a camera offers, as the platform lists it.
struct VideoInputFormat {
    int width = 0;
    int height = 0;
    double maxFrameRate = 0.0;
    int pixelFormat = 0;
};

// A camera as the platform lists it: its description and every format it offers.
struct VideoInput {
    std::string description; // UTF-8
    std::vector<VideoInputFormat> formats;
};

// Where the video options find their cameras: the platform's media devices behind
// the camera permission. Main thread; asked synchronously.
class VideoInputSource {
public:
    virtual ~VideoInputSource() = default;
    // Whether the camera permission is granted, asked without prompting the user.
    virtual bool cameraPermissionGranted() const = 0;
    // The platform's video inputs, in its order.
    virtual std::vector<VideoInput> videoInputs() const = 0;
};

} // namespace Options
