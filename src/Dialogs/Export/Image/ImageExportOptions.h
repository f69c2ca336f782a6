#pragma once

#include "Settings/Export/ExportFileNames.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Options {

// The stored choices of the image export and of the view video export, the element
// "ImageExport". Group 1 (capture: what is captured and how large) is what export profiles
// carry; group 2 holds the file, format and video-output choices. Main thread only; the engine
// owns the live record.
class ImageExportOptions : public ExportFileNames {
public:
    enum ImageFormat { Png = 0, Jpeg = 1, WebP = 2 };
    enum Group { CaptureGroup = 1, FileGroup = 2 };

    struct Size {
        int64_t width = 0;
        int64_t height = 0;
        bool operator==(const Size&) const = default;
    };

    ImageExportOptions();
    ~ImageExportOptions() override;
    ImageExportOptions(const ImageExportOptions&) = default;
    ImageExportOptions& operator=(const ImageExportOptions&) = default;

    void readFromElement(const XmlElement& element) override { readGroups(element, CaptureGroup | FileGroup); }
    void writeToElement(XmlElement& element) const override { writeGroups(element, CaptureGroup | FileGroup); }
    std::string elementName() const override { return "ImageExport"; }
    void readGroups(const XmlElement& element, int mask);
    void writeGroups(XmlElement& element, int mask) const;
    // The capture group alone, keeping what the element lacks.
    void readPresentation(const XmlElement& element);

    // 1 "jpg", 2 "webp", anything else "png".
    static QString extensionForFormat(int format);
    // False, with format untouched, for an unknown extension.
    static bool formatForExtension(const QString& extension, int& format);
    void setImageFormat(int format);
    // -1 (the writer's default) for PNG and unknown formats.
    int qualityForFormat(int format) const;
    void setQualityForFormat(int format, int quality);
    int qualityForFile(const QString& path) const;
    // The frame size of a view video for a captured size; both sides even.
    Size videoFrameSize(const Size& captured) const;

    static QString formatRatio(double ratio);
    // The largest size of the ratio inside the given one, shortened in whole steps.
    static Size fitToAspect(const Size& size, int step, double ratio);

    bool captureCursor = false;
    bool exportVideo = false;
    bool includeMenu = false;
    Size lastRequestedSize;
    Size customSize;
    double customAspectRatio = 0.0;
    bool keepCustomAspectRatio = false;
    int sourceMode = 0; // 0 the whole main window, 1 the selected views
    uint32_t sourceWindows = 0; // window-visibility bits of the selected views
    int imageFormat = Png;
    int jpegQuality = 80;
    int webpQuality = 80;
    int videoQuality = 2; // 0..3: Low, Medium, High, Very High
    double videoFrameRate = 30.0; // 0 or less: the source video's rate
    int videoResolution = 0; // 0 captured, 1 720p, 2 1080p, 3 2160p, 4 customVideoSize
    Size customVideoSize { 1920, 1080 };
    int videoRange = 0; // 0 selection, 1 visible range, 2 whole recording
    ExportFileNames videoOutput;
};

} // namespace Options

Q_DECLARE_METATYPE(Options::ImageExportOptions::ImageFormat)
