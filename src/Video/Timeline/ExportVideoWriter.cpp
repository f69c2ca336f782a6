/*
 * Turns the export quality index into a recorder preset and opens the writer with it.
 */
#include "Video/Timeline/ExportVideoWriter.h"

#include "Video/Writer/QVideoWriter.h"

int clampExportQuality(int quality)
{
    return quality >= 0 && quality <= 3 ? quality : 2;
}

bool openExportVideoWriter(QVideoWriter& writer, const QString& path, int width, int height, int quality, double fps)
{
    static constexpr QMediaRecorder::Quality kQualities[] = {
        QMediaRecorder::LowQuality,
        QMediaRecorder::NormalQuality,
        QMediaRecorder::HighQuality,
        QMediaRecorder::VeryHighQuality,
    };
    // Index 2 is HighQuality, so the fallback agrees with clampExportQuality: an index of 7 opens
    // with the same preset as 2.
    const QMediaRecorder::Quality recorderQuality
        = quality >= 0 && quality <= 3 ? kQualities[quality] : QMediaRecorder::HighQuality;
    return writer.openFile(path, width, height, recorderQuality, QMediaFormat::VideoCodec::H264, false, fps);
}
