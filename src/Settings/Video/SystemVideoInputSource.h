#pragma once

#include "Settings/Video/VideoInputSource.h"

namespace Options {

// The cameras of this machine: the platform's capture authorisation and Qt
// Multimedia's list of video inputs. Main thread (Qt Multimedia needs the
// application object).
class SystemVideoInputSource : public VideoInputSource {
public:
    bool cameraPermissionGranted() const override;
    std::vector<VideoInput> videoInputs() const override;
};

} // namespace Options
