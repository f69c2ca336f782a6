#pragma once

// Mouse and wheel of a video view: the left or middle button drags the
// picture, the wheel zooms at the pointer, Shift with the wheel steps one
// video frame. Every other event goes to the base handler.
//
// Threads: main thread. Owned by its view.

#include "Rhi/Panes/RhiChildWindowInput.h"

class VideoViewRhi;

class VideoViewRhiInput : public RhiChildWindowInput {
    Q_OBJECT

public:
    explicit VideoViewRhiInput(VideoViewRhi* view);
    bool event(QEvent* event) override;

private:
    VideoViewRhi* view() const;
};
