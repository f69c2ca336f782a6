#pragma once

// The constant tables of the video writer: codec names and identifiers, bit
// rates by quality and encoder families by name.

#include <QMediaFormat>
#include <QMediaRecorder>
#include <QString>

#include <cstdint>

extern "C" {
#include <libavcodec/codec_id.h>
}

namespace VideoWriterTables {

// "Unspecified", "MPEG1", ... "MotionJPEG" for -1..10, else "?".
QString codecName(int codec);
QString codecName(QMediaFormat::VideoCodec codec);
AVCodecID ffmpegCodecId(QMediaFormat::VideoCodec codec);
// Bits per second per pixel at 30 fps; quality is clamped to VeryLow..VeryHigh.
double bitRateFactor(QMediaFormat::VideoCodec codec, int quality);
// factor x width x height x 1.5^log2(max(fps, 1) / 30), truncated.
int64_t directBitRate(QMediaFormat::VideoCodec codec, int quality, int width, int height, double fps);
// "Apple VideoToolbox", "VA-API", ... by the end of an FFmpeg encoder name; empty when none fits.
QString encoderFamily(const char* encoderName);

} // namespace VideoWriterTables
