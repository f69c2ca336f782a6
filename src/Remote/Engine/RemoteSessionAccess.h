#pragma once

#include <QString>

#include <optional>

class FileSession;

// What the session methods read and change of a session beyond the engine's own view of it.
// The document layer's handles answer through SessionHandleAccess; tests use doubles.
// Threads: GUI thread only.
class RemoteSessionAccess {
public:
    struct Video {
        double zoom = 1.0;
        double centerX = 0.5;
        double centerY = 0.5;
        std::optional<double> rotation;
        std::optional<bool> mirrored;
    };
    // How the session is looked at, as the document remembers it when closed.
    struct View {
        double spectrogramStartSec = 0.0;
        double spectrogramEndSec = 0.0;
        double timelineStartSec = 0.0;
        double timelineEndSec = 0.0;
        double playbackSec = 0.0;
        double selectionStartSec = 0.0;
        double selectionEndSec = 0.0;
        Video video;
        int framesPerPixel = 0;
        int timePixels = 0;
    };
    struct Placement {
        int pane = 0;
        bool isVisible = false;
    };
    struct Facts {
        QString displayName;
        QString path;
        bool isModified = false;
        bool isProject = false;
        double durationSec = 0.0;
        int numChannels = 0;
        double eggAudioDelayMs = 0.0;
        bool hasOwnEggAudioDelay = false;
        View view;
        // Empty when the session's window is in no pane.
        std::optional<Placement> placement;
    };
    enum class CloseOutcome { NoWindow, Closed, Refused };
    enum ApplyFlags : int { ApplyTimes = 1, ApplyVideo = 2 };

    virtual ~RemoteSessionAccess() = default;
    virtual Facts facts(const FileSession& session) const = 0;
    // Makes the delay the file's own; the document becomes modified when it changed.
    virtual void setEggAudioDelay(FileSession& session, double milliseconds) = 0;
    virtual void clearEggAudioDelay(FileSession& session) = 0;
    // Restores the view as a reopened file's view is restored (ApplyTimes: ranges, playback
    // position, selection; ApplyVideo: zoom, centre, rotation, mirror); marks nothing modified.
    virtual void applyView(FileSession& session, const View& view, int flags) = 0;
    // Closes the session's window without asking the user; NoWindow when it has none.
    virtual CloseOutcome closeWindow(FileSession& session) = 0;
};
