#pragma once

#include "Settings/Export/ExportFileNames.h"

#include <QStringList>

namespace Options {

// The choices of the last audio export, stored as the element "AudioExport". The extension
// follows the format. Main thread only.
class AudioExportOptions : public ExportFileNames {
public:
    AudioExportOptions();

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "AudioExport"; }

    // "flac" for an unknown format number.
    static QString extensionOf(int format);
    // Compared in lower case; an unknown extension gives 1 (FLAC).
    static int formatFromExtension(const QString& ext);
    static bool isLossy(int format);
    // The encoder arguments of the external converter for the current format.
    QStringList ffmpegArguments() const;

    int format = 1; // 0 wav, 1 flac, 2 mp3, 3 ogg, 4 m4a (AAC), 5 m4a (ALAC), 6 opus
    int contentMode = 0; // 0 the edited file, 1 as heard on playback
    int range = 2; // 0 selection, 1 visible range, 2 whole recording
    int bitDepth = 24;
    int flacCompressionLevel = 5;
    int mp3Quality = 1;
    int lossyBitrateKbps = 192;
};

} // namespace Options
