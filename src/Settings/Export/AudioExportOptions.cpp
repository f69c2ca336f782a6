/*
 * Keeps the audio export choices and derives the file extension from the format number. The
 * extension is not stored: reading takes the base class's naming settings, then the format, and
 * sets the extension last. Assigning the public format member alone therefore leaves the old
 * extension in place.
 */
#include "Settings/Export/AudioExportOptions.h"

#include "Core/Files/StandardFolders.h"
#include "Settings/Options/EnumAttribute.h"

namespace Options {

namespace {

// Indexed by format number, the same number that is written to the XML, so reordering the entries
// would change the meaning of stored settings.
constexpr const char* kExtensions[] = { "wav", "flac", "mp3", "ogg", "m4a", "m4a", "opus" };
constexpr int kFormatCount = 7;

} // namespace

AudioExportOptions::AudioExportOptions()
{
    exportPath = documentsFolder();
    baseName = QStringLiteral("audio");
    extension = extensionOf(format);
    knownExtensions = { "wav", "flac", "mp3", "ogg", "m4a", "opus" };
}

void AudioExportOptions::readFromElement(const XmlElement& element)
{
    ExportFileNames::readFromElement(element);
    readEnumAttribute(format, element.attribute("format"), 0, kFormatCount - 1, 1);
    readEnumAttribute(contentMode, element.attribute("contentMode"), 0, 1, 0);
    readEnumAttribute(range, element.attribute("range"), 0, 2, 2);
    getAttributeInt(bitDepth, element.attribute("bitDepth"));
    getAttributeInt(flacCompressionLevel, element.attribute("flacCompressionLevel"));
    readEnumAttribute(mp3Quality, element.attribute("mp3Quality"), 0, 10, 1);
    getAttributeInt(lossyBitrateKbps, element.attribute("lossyBitrateKbps"));
    extension = extensionOf(format);
}

void AudioExportOptions::writeToElement(XmlElement& element) const
{
    ExportFileNames::writeToElement(element);
    setAttributeInt(element.getOrCreateAttribute("format"), format);
    setAttributeInt(element.getOrCreateAttribute("contentMode"), contentMode);
    setAttributeInt(element.getOrCreateAttribute("range"), range);
    setAttributeInt(element.getOrCreateAttribute("bitDepth"), bitDepth);
    setAttributeInt(element.getOrCreateAttribute("flacCompressionLevel"), flacCompressionLevel);
    setAttributeInt(element.getOrCreateAttribute("mp3Quality"), mp3Quality);
    setAttributeInt(element.getOrCreateAttribute("lossyBitrateKbps"), lossyBitrateKbps);
}

QString AudioExportOptions::extensionOf(int format)
{
    if (format < 0 || format >= kFormatCount)
        return QStringLiteral("flac");
    return QString::fromLatin1(kExtensions[format]);
}

int AudioExportOptions::formatFromExtension(const QString& ext)
{
    // "M4A" is lowered to "m4a" and gives 4. Format 5 is never returned, so going from ALAC to its
    // extension and back ends at AAC.
    const QString lower = ext.toLower();
    // "m4a" names AAC; ALAC shares its extension.
    static constexpr int kFormats[] = { 0, 1, 2, 3, 4, 6 };
    for (const int f : kFormats)
        if (lower == QLatin1String(kExtensions[f]))
            return f;
    return 1;
}

bool AudioExportOptions::isLossy(int format)
{
    // Of the known formats 0, 1 and 5 are lossless; 4 and 5 differ here despite their common
    // extension, so the test needs the number.
    return format == 2 || format == 3 || format == 4 || format >= 6;
}

QStringList AudioExportOptions::ffmpegArguments() const
{
    // The default bit rate gives "-b:a 192k". ALAC is lossless and takes no rate, and the other
    // formats yield an empty list.
    if (format == 4)
        return { "-c:a", "aac", "-b:a", QStringLiteral("%1k").arg(lossyBitrateKbps) };
    if (format == 5)
        return { "-c:a", "alac" };
    return {};
}

} // namespace Options
