#pragma once

class FileSession;
class WindowViewSession;

// A capture of a document window's views (a frame of a view video export, an exported image):
// while it lives, the window's time-line event manager computes every request at once on the main
// thread (TimeRulerEventManager::setSynchronousUpdates), so that a picture never shows the views
// before their spectrogram columns are computed. A window without views changes nothing.
// Threads: main thread only. Made on the capturing caller's stack, or kept by the export for its
// length; the window must outlive it. The views are looked up at each use, since a layout pass
// may make them anew.
class SynchronousWindowAnalysis {
public:
    // exportingVideo: a view video export captures (the manager's exporting-video flag).
    explicit SynchronousWindowAnalysis(FileSession* window, bool exportingVideo = false);
    ~SynchronousWindowAnalysis();
    SynchronousWindowAnalysis(const SynchronousWindowAnalysis&) = delete;
    SynchronousWindowAnalysis& operator=(const SynchronousWindowAnalysis&) = delete;

    // The views take the window's time line and their columns are computed now; the columns are
    // handed to the painter, drawing frames until it has taken the ones before (for at most a
    // few seconds), so that the next picture drawn holds them.
    void settle();

private:
    // The window's views, switched to synchronous analysis; null without views.
    WindowViewSession* views();

    FileSession* m_window;
    bool m_exportingVideo;
};
