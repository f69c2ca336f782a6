/*
 * Sets the defaults of the image and view video export choices, moves them to and from XML, and
 * works out formats, qualities and frame sizes from them. Reading and writing take a group mask,
 * so the capture settings can travel without the file settings: the full read and write pass both
 * bits, while readPresentation passes the capture bit alone with the merge flag raised. The image
 * format and the file extension stay in step through setImageFormat, which the reader uses as
 * well.
 */
#include "Dialogs/Export/Image/ImageExportOptions.h"

#include "Core/Files/StandardFolders.h"
#include "Core/Text/LocaleNumberText.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Options/EnumAttribute.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace Options {

namespace {

// A missing child leaves size untouched, so the caller's default or earlier value stands.
void readSize(ImageExportOptions::Size& size, const XmlElement& parent, const char* name)
{
    const XmlElement child = parent.firstChild(name);
    if (child.isNull())
        return;
    getAttributeLongLong(size.width, child.attribute("cx"));
    getAttributeLongLong(size.height, child.attribute("cy"));
}

void writeSize(const ImageExportOptions::Size& size, XmlElement& parent, const char* name)
{
    XmlElement child = parent.getOrCreateChild(name);
    setAttributeLongLong(child.getOrCreateAttribute("cx"), size.width);
    setAttributeLongLong(child.getOrCreateAttribute("cy"), size.height);
}

} // namespace

ImageExportOptions::ImageExportOptions()
{
    exportPath = QDir::fromNativeSeparators(picturesFolder());
    baseName = QStringLiteral("screenshot");
    // The in-class default of imageFormat is already set when this body runs, so this yields "png"
    // and format and extension start in agreement.
    extension = extensionForFormat(imageFormat);
    knownExtensions = { "png", "jpg", "jpeg", "webp" };
    videoOutput.setExportPath(moviesFolder());
    videoOutput.setBaseName(QStringLiteral("video"));
    videoOutput.extension = QStringLiteral("mp4");
    videoOutput.knownExtensions = { "mp4" };
}

ImageExportOptions::~ImageExportOptions() = default;

void ImageExportOptions::readGroups(const XmlElement& element, int mask)
{
    if (mask & CaptureGroup) {
        getAttributeBool(captureCursor, element.attribute("captureCursor"));
        getAttributeBool(includeMenu, element.attribute("includeMenu"));
        readSize(lastRequestedSize, element, "lastRequestedSize");
        // Without a customSize child the value just read into lastRequestedSize is taken over, so
        // that read has to come first. While merging, the present customSize is kept instead.
        if (element.firstChild("customSize").isNull()) {
            if (!LoadableFromXML::s_mergeFlag)
                customSize = lastRequestedSize;
        } else {
            readSize(customSize, element, "customSize");
        }
        getAttributeDouble(customAspectRatio, element.attribute("customAspectRatio"));
        getAttributeBool(keepCustomAspectRatio, element.attribute("keepCustomAspectRatio"));
        readEnumAttribute(sourceMode, element.attribute("sourceMode"), 0, 1, 0);
        getAttributeUInt(sourceWindows, element.attribute("sourceWindows"));
        getAttributeDouble(videoFrameRate, element.attribute("videoFrameRate"));
        readEnumAttribute(videoResolution, element.attribute("videoResolution"), 0, 4, 0);
        readSize(customVideoSize, element, "customVideoSize");
        readEnumAttribute(videoRange, element.attribute("videoRange"), 0, 2, 0);
    }
    if (mask & FileGroup) {
        // The names are read before the format: the fallback below looks at the suffix of
        // baseName, and setImageFormat must have the last word on extension.
        ExportFileNames::readFromElement(element);
        getAttributeBool(exportVideo, element.attribute("exportVideo"));
        int format = -1;
        const XmlAttribute formatAttribute = element.attribute("imageFormat");
        const std::string formatText = formatAttribute.isNull() ? std::string() : std::string(formatAttribute.value());
        // Just these three exact texts count as a stored format. Otherwise, also when the
        // attribute is missing, the format starts as Jpeg and then follows the suffix of baseName:
        // "shot.webp" gives WebP, while "shot" has no suffix and stays Jpeg, unlike the
        // constructor's Png.
        if (formatText == "0" || formatText == "1" || formatText == "2") {
            format = formatText[0] - '0';
        } else {
            format = Jpeg;
            formatForExtension(QFileInfo(baseName).suffix(), format);
        }
        setImageFormat(format);
        getAttributeInt(jpegQuality, element.attribute("jpegQuality"));
        getAttributeInt(webpQuality, element.attribute("webpQuality"));
        // Same bounds as in setQualityForFormat: a stored 250 becomes 100 and -5 becomes 0.
        jpegQuality = std::clamp(jpegQuality, 0, 100);
        webpQuality = std::clamp(webpQuality, 0, 100);
        readEnumAttribute(videoQuality, element.attribute("videoQuality"), 0, 3, 2);
        const XmlElement video = element.firstChild("videoOutput");
        if (!video.isNull())
            videoOutput.readFromElement(video);
    }
}

// Mirrors readGroups name for name and group for group. A setting added to one must be added to
// the other, or it will not survive being saved and loaded.
void ImageExportOptions::writeGroups(XmlElement& element, int mask) const
{
    if (mask & CaptureGroup) {
        setAttributeBool(element.getOrCreateAttribute("captureCursor"), captureCursor);
        setAttributeBool(element.getOrCreateAttribute("includeMenu"), includeMenu);
        writeSize(lastRequestedSize, element, "lastRequestedSize");
        writeSize(customSize, element, "customSize");
        setAttributeDouble(element.getOrCreateAttribute("customAspectRatio"), customAspectRatio);
        setAttributeBool(element.getOrCreateAttribute("keepCustomAspectRatio"), keepCustomAspectRatio);
        setAttributeInt(element.getOrCreateAttribute("sourceMode"), sourceMode);
        setAttributeUInt(element.getOrCreateAttribute("sourceWindows"), sourceWindows);
        setAttributeDouble(element.getOrCreateAttribute("videoFrameRate"), videoFrameRate);
        setAttributeInt(element.getOrCreateAttribute("videoResolution"), videoResolution);
        writeSize(customVideoSize, element, "customVideoSize");
        setAttributeInt(element.getOrCreateAttribute("videoRange"), videoRange);
    }
    if (mask & FileGroup) {
        ExportFileNames::writeToElement(element);
        setAttributeBool(element.getOrCreateAttribute("exportVideo"), exportVideo);
        setAttributeInt(element.getOrCreateAttribute("imageFormat"), imageFormat);
        setAttributeInt(element.getOrCreateAttribute("jpegQuality"), jpegQuality);
        setAttributeInt(element.getOrCreateAttribute("webpQuality"), webpQuality);
        setAttributeInt(element.getOrCreateAttribute("videoQuality"), videoQuality);
        XmlElement video = element.getOrCreateChild("videoOutput");
        videoOutput.writeToElement(video);
    }
}

void ImageExportOptions::readPresentation(const XmlElement& element)
{
    // The flag is static and shared by other readers, so the destructor puts the old value back
    // however the read ends. The initializer of previous runs before the constructor body, so it
    // captures the flag before it is raised, and nested merges restore correctly.
    struct MergeScope {
        bool previous = LoadableFromXML::s_mergeFlag;
        MergeScope() { LoadableFromXML::s_mergeFlag = true; }
        ~MergeScope() { LoadableFromXML::s_mergeFlag = previous; }
    } merging;
    readGroups(element, CaptureGroup);
}

QString ImageExportOptions::extensionForFormat(int format)
{
    if (format == Jpeg)
        return QStringLiteral("jpg");
    if (format == WebP)
        return QStringLiteral("webp");
    return QStringLiteral("png");
}

bool ImageExportOptions::formatForExtension(const QString& extension, int& format)
{
    const QString lower = extension.toLower();
    if (lower == QLatin1String("png"))
        format = Png;
    else if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        format = Jpeg;
    else if (lower == QLatin1String("webp"))
        format = WebP;
    else
        return false;
    return true;
}

// Change the format through here; assigning imageFormat alone would leave extension at the old
// format.
void ImageExportOptions::setImageFormat(int format)
{
    imageFormat = format;
    extension = extensionForFormat(format);
}

int ImageExportOptions::qualityForFormat(int format) const
{
    if (format == WebP)
        return webpQuality;
    if (format == Jpeg)
        return jpegQuality;
    return -1;
}

// For PNG or an unknown format the value is dropped, matching the -1 that qualityForFormat returns
// for them.
void ImageExportOptions::setQualityForFormat(int format, int quality)
{
    quality = std::clamp(quality, 0, 100);
    if (format == WebP)
        webpQuality = quality;
    else if (format == Jpeg)
        jpegQuality = quality;
}

// Goes by the suffix of the path, not by imageFormat: with the defaults "a.JPG" gives 80, while
// "a.png" and "a.bmp" give -1.
int ImageExportOptions::qualityForFile(const QString& path) const
{
    int format = Png;
    if (!formatForExtension(QFileInfo(path).suffix(), format))
        return -1;
    return qualityForFormat(format);
}

ImageExportOptions::Size ImageExportOptions::videoFrameSize(const Size& captured) const
{
    Size size = captured;
    switch (videoResolution) {
    case 1:
        size = { 1280, 720 };
        break;
    case 2:
        size = { 1920, 1080 };
        break;
    case 3:
        size = { 3840, 2160 };
        break;
    case 4:
        size = customVideoSize;
        break;
    default:
        break;
    }
    // Clearing the lowest bit rounds odd sides down, so 1281 x 721 becomes 1280 x 720. A side of 1
    // becomes 0.
    size.width &= ~int64_t(1);
    size.height &= ~int64_t(1);
    return size;
}

QString ImageExportOptions::formatRatio(double ratio) { return numberLocale().toString(ratio, 'f', 4); }

// The ratio is width to height. Just one side is shortened, the one too long for the ratio; a
// ratio or side that is not positive returns the size unchanged.
ImageExportOptions::Size ImageExportOptions::fitToAspect(const Size& size, int step, double ratio)
{
    if (ratio <= 0.0 || size.width < 1 || size.height < 1)
        return size;
    const double s = std::max(step, 1);
    const double w = double(size.width);
    const double h = double(size.height);
    Size fitted = size;
    if (ratio * h <= w) {
        // Rounds to the nearest whole step: 1000 x 500 at ratio 1.5 and step 16 is 250 too wide,
        // 15.6 steps, so 16 steps are cut and the width is 744 rather than 750. The lower bound of
        // 1 matters when a large step would remove the entire side.
        const double n = std::max(0.0, std::round((w - ratio * h) / s));
        fitted.width = std::max<int64_t>(1, size.width - int64_t(n * s));
    } else {
        const double n = std::max(0.0, std::round((h - w / ratio) / s));
        fitted.height = std::max<int64_t>(1, size.height - int64_t(n * s));
    }
    return fitted;
}

} // namespace Options
