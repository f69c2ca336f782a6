#pragma once

// What the graph window's floating video, video controls and cursor
// read-outs need of the engine, the active document, the option set and the
// application: the transport of the active session, the video placement and
// the video menus. The engine installs its implementation at start-up;
// until then a built-in one without sessions serves (placement kept in
// memory, no menus).
//
// Threads: the read operations run on the render thread during
// synchronisation while the main thread is blocked, and on the main thread;
// the actions on the main thread only.

#include <QPoint>
#include <QSizeF>
#include <QString>

#include <cstdint>

class RhiChildWindow;
class RhiPaneSession;

class RhiVideoHost {
public:
    // The transport of the active session.
    struct Transport {
        bool playing = false;
        bool previewAvailable = false;
        bool previewing = false;
        double secondsPerFrame = 0.0;
        int64_t cursorFrame = 0;
        int64_t lengthFrames = 0;
        // The document's last frame (its frequency view input).
        int64_t lastFrame = 0;
        int64_t selectionFirst = 0;
        int64_t selectionLast = 0;
        double playbackSpeed = 1.0;
        bool hasVideo = false;
        QString trackOffsetText;
    };

    static constexpr int kMaximizedPlacement = 5;

    virtual ~RhiVideoHost() = default;
    // False without an active session.
    virtual bool transport(Transport& out) = 0;
    // Whether the pane's session is the engine's current one.
    virtual bool isCurrentSession(RhiPaneSession* session) = 0;
    // Sets the active session's playback cursor, announces the move and
    // updates its time-ruler events.
    virtual void setCursorFrame(int64_t frame, bool interactive) = 0;
    virtual void togglePlay() = 0;
    // Toggles the live camera preview and refreshes the command states.
    virtual void togglePreview() = 0;
    // Shows menu kind 27 (video context menu) or 28 (playback speed) for a
    // video view at a device-pixel window point; false when not shown.
    virtual bool showVideoMenu(int kind, QPoint posPx, RhiChildWindow* videoView) = 0;
    virtual int videoPlacement() = 0;
    // Stores the placement, asks the engine for an options update and
    // notifies the option listeners.
    virtual void setVideoPlacement(int placement) = 0;
    // The option set's floating-video size; (0, 0) when none is stored.
    virtual QSizeF storedFloatingVideoSize() = 0;
    virtual void storeFloatingVideoSize(QSizeF size) = 0;
    // The main option set's video option.
    virtual bool useVideo() = 0;
    // The cursor read-out option of the analyzer display.
    virtual bool cursorInfoOn() = 0;

    static RhiVideoHost& instance();
    // Not owned; nullptr puts the built-in one back.
    static void install(RhiVideoHost* host);
};
