#pragma once

#include <QIcon>
#include <QString>

class FileSession;
class QPalette;
class VideoViewBase;

// What the main window's video commands need of the program: the video view of a document window,
// whether a view shows a live source (the camera, whose orientation the video options hold), and
// the names and pictures of the video placements. The program installs its implementation at
// start-up; without one no window has a video view and the placements have no pictures.
// Threads: main thread only. Not owned.
class MainWindowVideoHost {
public:
    virtual ~MainWindowVideoHost() = default;

    // Null when the window has no video view.
    virtual VideoViewBase* videoViewOf(FileSession& session) = 0;
    virtual bool showsLiveSource(VideoViewBase& view) = 0;
    // Placements 0 to 5 ("videoPlacement").
    virtual QString placementName(int placement) = 0;
    virtual QIcon placementIcon(int placement, const QPalette& palette) = 0;

    static MainWindowVideoHost* current();
    // Null uninstalls.
    static void install(MainWindowVideoHost* host);
};
