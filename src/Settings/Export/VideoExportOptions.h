#pragma once

#include "Core/Math/SizeCxCy.h"
#include "Settings/Export/ExportFileNames.h"

namespace Options {

// The choices of the last video export, stored as the element "VideoExport". Main thread only.
class VideoExportOptions : public ExportFileNames {
public:
    VideoExportOptions();

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "VideoExport"; }

    // Width and height of the output; a side of 0 is derived from the source by the export.
    SizeCxCy outputSize() const;

    int resolution = 0; // 0 source, 1 720 lines, 2 1080, 3 2160, 4 customSize
    SizeCxCy customSize { 1920, 1080 };
    double frameRate = 0.0;
    int quality = 2;
    bool includeAudio = true;
    int audioCodec = 0; // 0 AAC, 1 ALAC
    int audioBitrateKbps = 192;
    int contentMode = 0;
    int range = 2;
};

} // namespace Options
