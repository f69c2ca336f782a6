#pragma once

// Where a video view puts its picture: zoom, pan (normalised device
// coordinates of the view), rotation and mirroring over the video's and the
// view's sizes, and the matrix, pan limits, stored view state and visible
// part of the frame that follow from them.
//
// Threads: owned by one video view; written on the main thread and read in
// the render synchronisation while the main thread waits.

#include "Video/View/VideoViewState.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QRect>
#include <QSizeF>

class VideoViewGeometry {
public:
    double zoom = 1.0;
    QPointF pan { 0.0, 0.0 };
    double rotation = 0.0; // degrees, 0 <= rotation < 360
    bool mirrored = false;
    bool floating = false;
    int videoWidth = 0;
    int videoHeight = 0;
    QSizeF viewSize; // pixels

    bool isValid() const;
    // Rotated picture's width and height in units of the video height.
    double rotatedWidth() const;
    double rotatedHeight() const;
    double fit() const;

    // rotation = degrees wrapped into [0, 360).
    void setRotation(double degrees);
    // The picture's matrix without the pan (for the given scale and view aspect).
    QMatrix4x4 pictureMatrix(double scale, double aspect) const;
    QMatrix4x4 transform() const;
    void clampPan();
    void applyViewState(const VideoViewState& state);
    VideoViewState viewState() const;
    // The zoom and pan that keep the picture's pixel size when the view goes
    // from oldSize to newSize (a crop resize of the floating frame).
    void resizeKeepingPicture(QSizeF oldSize, double oldZoom, QPointF oldPan, QSizeF newSize);
    // The part of the frame (video pixels) the view shows; null when unknown.
    QRect visibleSourceRect() const;
    // Wheel zoom by delta (120 per notch) at a view point, the pointer's
    // picture point kept in place; the zoom stays within [1, 100].
    void wheelZoom(double delta, QPointF position);
};
