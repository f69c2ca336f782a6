/*
 * Keeps a window's views in synchronous analysis while the object lives, and runs the event loop
 * until their spectrogram columns reach the painter. The constructor and each pass of settle look
 * the views up afresh and switch them over; the destructor switches back whichever views exist by
 * then.
 */
#include "App/Views/Analysis/SynchronousWindowAnalysis.h"

#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowViewSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int kHandOverTimeoutMs = 5000;

WindowViewSession* viewsOf(FileSession* window)
{
    auto* factory = dynamic_cast<WindowViewFactory*>(GraphViewFactory::current());
    return window && factory ? factory->existingSession(*window) : nullptr;
}
} // namespace

SynchronousWindowAnalysis::SynchronousWindowAnalysis(FileSession* window, bool exportingVideo)
    : m_window(window)
    , m_exportingVideo(exportingVideo)
{
    views();
}

SynchronousWindowAnalysis::~SynchronousWindowAnalysis()
{
    if (WindowViewSession* found = viewsOf(m_window))
        found->setSynchronousAnalysis(false, false);
}

WindowViewSession* SynchronousWindowAnalysis::views()
{
    WindowViewSession* found = viewsOf(m_window);
    if (found)
        found->setSynchronousAnalysis(true, m_exportingVideo);
    return found;
}

void SynchronousWindowAnalysis::settle()
{
    WindowViewSession* found = views();
    if (!found)
        return;
    found->updateViews();
    QElapsedTimer waited;
    waited.start();
    // The painter takes published columns with the next frame it draws; the views ask for one.
    while (!found->handOverColumns() && waited.elapsed() < kHandOverTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Handling events may have replaced or removed the views, so the earlier pointer is
        // dropped; views made meanwhile are switched to synchronous analysis by this call.
        found = views();
        if (!found)
            return;
        found->updateViews();
        QThread::msleep(2);
    }
}
