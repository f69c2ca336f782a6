#pragma once

// Deletes a replaced frequency-view painter on the render thread: scheduled as a render job of the
// graph window, it owns the painter; running it, or deleting it without running, deletes the
// painter.

#include "Views/Frequency/View/FreqViewGLPainterBase.h"

#include <QRunnable>

#include <memory>

class PainterRetireJob : public QRunnable {
public:
    explicit PainterRetireJob(std::unique_ptr<FreqViewGLPainterBase> painter)
        : m_painter(std::move(painter))
    {
    }
    void run() override { m_painter.reset(); }

private:
    std::unique_ptr<FreqViewGLPainterBase> m_painter;
};
