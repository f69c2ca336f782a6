#pragma once

// Which video codecs the recorder stand-in can write, asked of this machine's
// FFmpeg (an encoder exists and the container takes the codec).
//
// Threads: any thread.

#include <QList>
#include <QMediaFormat>

extern "C" {
#include <libavcodec/codec_id.h>
}

namespace FrameRecorder {

AVCodecID codecIdFor(QMediaFormat::VideoCodec codec);
// UnspecifiedFormat: every codec that has an encoder.
QList<QMediaFormat::VideoCodec> supportedVideoCodecs(QMediaFormat::FileFormat container);
bool isEncodeSupported(const QMediaFormat& format);

} // namespace FrameRecorder
