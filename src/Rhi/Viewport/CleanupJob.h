#pragma once

// Deletes a renderer on the render thread, scheduled by the viewport item
// when it releases its resources. A job that Qt drops without running it
// (the window stopped rendering) deletes the renderer when it is destroyed.

#include <QRunnable>

class RhiRenderer;

class CleanupJob : public QRunnable {
public:
    explicit CleanupJob(RhiRenderer* renderer);
    ~CleanupJob() override;
    void run() override;

private:
    RhiRenderer* m_renderer;
};
