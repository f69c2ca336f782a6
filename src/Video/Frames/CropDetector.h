#pragma once

// Finds the picture area of an image inside black borders.

#include <QImage>
#include <QRect>

struct CropDetectorParams {
    int threshold = 24; // a pixel brighter than this counts as picture
    double borderFraction = 0.99;
    int alignment = 2; // kept for callers; not applied by detectRect
};

class CropDetector {
public:
    explicit CropDetector(const CropDetectorParams& params = {});

    // The picture area; an invalid rectangle for a null or empty image or when
    // no row has enough bright pixels.
    QRect detectRect(const QImage& image) const;

private:
    CropDetectorParams m_params;
};
