#pragma once

// The pure decisions of the camera recorder: which of a camera's formats to
// ask for, whether two camera requests are the same, and the time stamp of a
// frame of a direct take.

#include <QList>
#include <QSize>
#include <QString>
#include <QVideoFrameFormat>

#include <cstdint>

struct CameraFormatInfo {
    QSize resolution;
    float maxFrameRate = 0.0f;
    QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::Format_Invalid;
};

// Among the formats of exactly width x height, the one with the highest
// maximum rate; at equal rates the first listed, unless a later one is read by
// the direct path and the kept one is not. -1 when none has that size (or the
// size is not positive).
int chooseCameraFormat(const QList<CameraFormatInfo>& formats, int width, int height);

struct CameraIdentity {
    QString name;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
};

// Equal names and sizes, and rates equal by qFuzzyCompare of rate + 1.
bool sameCameraIdentity(const CameraIdentity& a, const CameraIdentity& b);

// The take-relative stamp of a frame that started at startUs (negative: no
// start time, so -1); firstFrameUs is set by the first stamped frame.
int64_t directFrameTimestamp(int64_t startUs, int64_t& firstFrameUs);
