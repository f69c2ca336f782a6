#pragma once

#include "MainWindow/Window/MainWindowVideoHost.h"

class WindowVideoViews;

// The main window's video commands over the program's window video views: a window's video view
// is the one its video session shows, a live source is the camera preview, and the placements are
// the video settings page's.
// Threads: main thread only. The video views are not owned and outlive the host's use.
class ProgramVideoHost : public MainWindowVideoHost {
public:
    explicit ProgramVideoHost(WindowVideoViews& views);

    VideoViewBase* videoViewOf(FileSession& session) override;
    bool showsLiveSource(VideoViewBase& view) override;
    QString placementName(int placement) override;
    QIcon placementIcon(int placement, const QPalette& palette) override;

private:
    WindowVideoViews& m_views;
};
