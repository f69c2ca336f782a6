/*
 * Stateless helpers: one scans a format list once and carries the best index forward, one compares
 * two requests, one turns absolute start times into offsets from a base the caller stores.
 */
#include "Video/Camera/CameraFormatChoice.h"

#include "Video/Writer/QVideoWriter.h"

#include <QtGlobal>

#include <algorithm>

int chooseCameraFormat(const QList<CameraFormatInfo>& formats, int width, int height)
{
    if (width < 1 || height < 1)
        return -1;
    int kept = -1;
    for (int i = 0; i < formats.size(); ++i) {
        const CameraFormatInfo& f = formats[i];
        if (f.resolution != QSize(width, height))
            continue;
        if (kept < 0) {
            kept = i;
            continue;
        }
        // Take a 30 fps format the direct path cannot read, then a 30 fps one it can, then a 60
        // fps one it cannot: kept goes 0, 1, 2, because the pixel format only breaks ties.
        const CameraFormatInfo& k = formats[kept];
        if (f.maxFrameRate > k.maxFrameRate)
            kept = i;
        else if (qFuzzyCompare(f.maxFrameRate + 1.0f, k.maxFrameRate + 1.0f)
            && QVideoWriter::isDirectPathPixelFormat(f.pixelFormat)
            && !QVideoWriter::isDirectPathPixelFormat(k.pixelFormat))
            kept = i;
    }
    return kept;
}

bool sameCameraIdentity(const CameraIdentity& a, const CameraIdentity& b)
{
    return a.name == b.name && a.width == b.width && a.height == b.height
        && qFuzzyCompare(a.frameRate + 1.0, b.frameRate + 1.0);
}

int64_t directFrameTimestamp(int64_t startUs, int64_t& firstFrameUs)
{
    if (startUs < 0)
        return -1;
    if (firstFrameUs < 0)
        firstFrameUs = startUs;
    return std::max<int64_t>(startUs - firstFrameUs, 0);
}
