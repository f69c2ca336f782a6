#pragma once

#include "Engine/Camera/LiveVideoView.h"

class FileSession;
class VideoViewRhi;
class WindowVideoViews;

// The live preview's access to the document windows' video views: a window's view while one is
// made for it, showing the camera's sink in place of the document's video.
// Threads: main thread only. The window video views are not owned and outlive this object. The
// view that viewOf returns stands for the window until the next call.
class ProgramLiveVideoViews {
public:
    explicit ProgramLiveVideoViews(WindowVideoViews& views);

    // Null when the window has no video view.
    LiveVideoView* viewOf(FileSession& session);

private:
    class View : public LiveVideoView {
    public:
        void setLiveSource(CameraRecorder* camera) override;
        void removeLiveSource() override;
        bool isLive() const override;
        void setRotation(double degrees) override;
        void setMirrored(bool mirrored) override;

        VideoViewRhi* target = nullptr;
    };

    WindowVideoViews& m_views;
    View m_view;
};
