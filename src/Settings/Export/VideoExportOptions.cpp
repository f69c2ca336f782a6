/*
 * Gives a video export its starting folder, name and extension, stores its choices as attributes
 * after the base class has handled its own, and turns the resolution choice into a size in pixels.
 * The custom size is the one value kept in a child element.
 */
#include "Settings/Export/VideoExportOptions.h"

#include "Core/Files/StandardFolders.h"
#include "Settings/Options/EnumAttribute.h"

namespace Options {

VideoExportOptions::VideoExportOptions()
{
    exportPath = documentsFolder();
    baseName = QStringLiteral("video");
    extension = QStringLiteral("mp4");
    knownExtensions = { "mp4" };
}

void VideoExportOptions::readFromElement(const XmlElement& element)
{
    ExportFileNames::readFromElement(element);
    // In this and the other readEnumAttribute calls the last number equals the field's initial
    // value in the class; change both together.
    readEnumAttribute(resolution, element.attribute("resolution"), 0, 4, 0);
    // Without the child element customSize keeps the value it had before the read.
    const XmlElement size = element.firstChild("customSize");
    if (size)
        readSizeCxCy(customSize, size);
    getAttributeDouble(frameRate, element.attribute("frameRate"));
    readEnumAttribute(quality, element.attribute("quality"), 0, 3, 2);
    getAttributeBool(includeAudio, element.attribute("includeAudio"));
    readEnumAttribute(audioCodec, element.attribute("audioCodec"), 0, 1, 0);
    getAttributeInt(audioBitrateKbps, element.attribute("audioBitrateKbps"));
    readEnumAttribute(contentMode, element.attribute("contentMode"), 0, 1, 0);
    readEnumAttribute(range, element.attribute("range"), 0, 2, 2);
}

void VideoExportOptions::writeToElement(XmlElement& element) const
{
    ExportFileNames::writeToElement(element);
    setAttributeInt(element.getOrCreateAttribute("resolution"), resolution);
    XmlElement size = element.appendChild("customSize");
    writeSizeCxCy(customSize, size);
    setAttributeDouble(element.getOrCreateAttribute("frameRate"), frameRate);
    setAttributeInt(element.getOrCreateAttribute("quality"), quality);
    setAttributeBool(element.getOrCreateAttribute("includeAudio"), includeAudio);
    setAttributeInt(element.getOrCreateAttribute("audioCodec"), audioCodec);
    setAttributeInt(element.getOrCreateAttribute("audioBitrateKbps"), audioBitrateKbps);
    setAttributeInt(element.getOrCreateAttribute("contentMode"), contentMode);
    setAttributeInt(element.getOrCreateAttribute("range"), range);
}

// The fixed choices give only the height and leave the width 0; the source choice leaves both
// sides 0.
SizeCxCy VideoExportOptions::outputSize() const
{
    switch (resolution) {
    case 1:
        return { 0, 720 };
    case 2:
        return { 0, 1080 };
    case 3:
        return { 0, 2160 };
    // Clearing the lowest bit rounds each side down: 1921 x 1081 gives 1920 x 1080, and a side of
    // 1 becomes 0.
    case 4:
        // Encoders need even sides.
        return { customSize.cx & ~int64_t(1), customSize.cy & ~int64_t(1) };
    default:
        return { 0, 0 };
    }
}

} // namespace Options
