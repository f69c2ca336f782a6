#pragma once

// The zoom of a video view and the point of the picture (0..1 from its left
// and top edges, before rotation and mirroring) shown at the view's centre.
// {1, 0.5, 0.5} is the fitted, centred picture. Stored per document.

struct VideoViewState {
    double zoom = 1.0;
    double centerX = 0.5;
    double centerY = 0.5;

    friend bool operator==(const VideoViewState&, const VideoViewState&) = default;
};
