#pragma once

#include "Core/Frames/FrameRange.h"
#include "Settings/Export/ExportFileNames.h"

class DataExportTimeFormatter;

namespace Options {

// The choices of the last data export, stored as the element "DataExport", and the names of the
// data file and of the audio saved beside it. Main thread only.
class ExportDataOptions : public ExportFileNames {
public:
    // The recording with the exported range and its sample rate.
    class ExportDataContext : public ExportFileNames::ExportContext {
    public:
        ExportDataContext(const ExportDocument* document, const FrameRange& frames, int rate);
        ExportDataContext(
            const QString& recordingPath, const QString& fallback, const FrameRange& frames, int rate);

        FrameRange range;
        int sampleRate = 0;
        double startSeconds = 0.0; // 0 when the rate is below 1
        double endSeconds = 0.0;

    private:
        void setSeconds();
    };

    ExportDataOptions();

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "DataExport"; }

    // Stored only when it is 0, 1 or 2.
    void setNameFormat(int value);
    void clearContent();
    bool hasContent() const;
    bool isComplete() const;
    // The text after the base name of a data file's name.
    std::string rangeSuffix(const FrameRange& frames, int rate) const;
    QString uniqueFilePath(const ExportDataContext& context, bool createFolder) const;
    // The data path and, when saveAudio is set, the audio path beside it with the same base name;
    // neither names an existing file.
    void prepareFilePaths(const ExportDataContext& context, QString& dataPath, QString& audioPath) const;

    // Not owned; none gives plain seconds.
    static void setTimeFormatter(const DataExportTimeFormatter* formatter);

    int nameFormat = 2; // after the base name: 0 a number, 1 frame numbers, 2 times
    bool useLongTermContent = true;
    int longTermContent = 0;
    int shortTermContent = 0;
    int longTermRange = 1;
    double eggHistoryStepsPerSecond = 100.0;
    bool visibleFrequenciesOnly = true;
    bool addChart = true;
    bool chartsUseCurrentScaleRanges = true;
    int chartSize = 0;
    bool saveAudio = false;
    bool joinAudio = false;
};

} // namespace Options
