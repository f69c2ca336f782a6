#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <utility>

namespace ProgramWindowTest {

// Grabs until two grabs 100 ms apart (events handled in between, so that the render thread
// can finish a frame) agree, so that a check judges a settled frame and not one still being
// drawn. The last grab goes into image; false when none agreed within the deadline.
template <typename Grab> bool settledGrab(Grab&& grab, QImage& image, int timeoutMs = 20000)
{
    QElapsedTimer deadline;
    deadline.start();
    image = grab();
    while (deadline.elapsed() < timeoutMs) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QImage next = grab();
        const bool same = !next.isNull() && next == image;
        image = std::move(next);
        if (same)
            return true;
    }
    return false;
}

} // namespace ProgramWindowTest
