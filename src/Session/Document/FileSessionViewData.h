#pragma once

#include "Session/Document/WindowTimeAnimation.h"
#include "Session/Document/WindowTimeLine.h"
#include "Session/ViewState/FileViewState.h"
#include "Session/Views/WindowDrawTables.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MainView;
class SessionHandle;
class TimeRulerEventManager;
class UICursorListener;

// The state one window keeps of its document: its id and number, its time line (owned), its view
// container and its video rectangle. Owned by the window's handle; main thread only.
class FileSessionViewData {
public:
    // A null time line is replaced by a plain one.
    FileSessionViewData(SessionHandle& owner, std::unique_ptr<WindowTimeLine> timeLine);
    ~FileSessionViewData();
    FileSessionViewData(const FileSessionViewData&) = delete;
    FileSessionViewData& operator=(const FileSessionViewData&) = delete;

    SessionHandle& owner() const { return m_owner; }
    // From one process-wide counter that starts at 0; never reused.
    uint32_t windowId() const { return m_windowId; }
    uint32_t windowNumber() const { return m_windowNumber; }
    void setWindowNumber(uint32_t number) { m_windowNumber = number; }

    MainView* viewListener() const { return m_viewListener; }
    void setViewListener(MainView* view) { m_viewListener = view; }

    // Hover-cursor listeners: the first list hears broadcasts, the second is kept apart. Adding
    // a listener a list holds already changes nothing.
    void addUICursorListener(UICursorListener* listener);
    void removeUICursorListener(UICursorListener* listener);
    void addUICursorListener2(UICursorListener* listener);
    void removeUICursorListener2(UICursorListener* listener);
    // Every listener of the first list but the sender, in order.
    void broadcastUICursor(const UICursorListener* sender, int a, double x, int b, double y) const;

    // The frequency axes and the draw tables of the window's frequency views.
    WindowDrawTables drawTables;

    // The window's time line: view range, selection, playback cursor, seconds per frame.
    WindowTimeLine& timeLine() { return *m_timeLine; }
    const WindowTimeLine& timeLine() const { return *m_timeLine; }
    // The animation that moves the time line's range (and cursor) over 0.65 s; the engine ticks it.
    Animation& timeAnimation() { return m_timeAnimation.animation(); }
    // The time range the window's spectrogram last showed, in seconds, and its zoom then: audio
    // frames per pixel column and pixel columns (0 until the spectrogram has been laid out).
    double spectrogramStartSec = 0.0;
    double spectrogramEndSec = 0.0;
    int32_t spectrogramFramesPerColumn = 0;
    int32_t spectrogramColumns = 0;
    // The column of the window's spectrogram that shows the frame, as it was last laid out; 0
    // before the first layout.
    int32_t spectrogramColumnOf(int32_t frame) const;
    // The frequency views' playback frame, copied from the time line's cursor.
    int32_t playbackFrame = 0;
    // Set when the engine activates another window, cleared when this one is activated.
    bool activationFlag = false;
    // The document's start was shown in this window.
    bool initialViewShown = false;
    // The window's frequency views were given their size in its pane (set by the window's views).
    bool laidOut = false;

    // The view waiting for the window's views to be laid out; capturedAt 0 while none waits.
    FileViewState viewState;

    // The window's time-line event manager, which owns the window's analysis update threads: its
    // views install it while they live (null without them). The document stops its threads
    // (TimeRulerEventManager::stopUpdateThreads) before it replaces or drops what they read.
    TimeRulerEventManager* updateManagers() const { return m_updateManagers; }
    void setUpdateManagers(TimeRulerEventManager* manager) { m_updateManagers = manager; }
    // The window's analysis threads stop (before the document changes what they read); nothing
    // without views.
    void stopUpdateThreads();

    // Set by the window's views (empty without them): recomputeAnalysis analyses everything shown
    // again, after the source, its filter or the document's audio changed; refreshWaves computes
    // the wave views' and the time ruler's columns again from the wave summary, after the audio
    // changed; updateViews brings the views up to the document's length and time line (selection,
    // cursor, range), analyses what they lack and has them drawn with the next frame (also on each
    // engine step of a recording).
    std::function<void()> recomputeAnalysis;
    std::function<void()> refreshWaves;
    std::function<void()> updateViews;
    // Set by the window's views: lays the spectrogram out over the time line's range, then shows
    // the frames, fitted to its width, unless they are empty or shown already.
    std::function<void(const FrameRange&)> showSpectrogramFrames;
    // Set by the window's views, for the time-range animation: clearCursorFollow ends the
    // frequency views' gliding with the playback cursor; reticuleRangeChanged lets them follow the
    // frame the animation brought the cursor to.
    std::function<void()> clearCursorFollow;
    std::function<void(int32_t frame)> reticuleRangeChanged;
    // Set by the window's video: its player shows the frame at the window's cursor again, after a
    // stored view was applied to the window while another one is active.
    std::function<void()> resyncVideo;
    // Set by the window's video: its view shows the document's framing and orientation again.
    std::function<void()> refreshVideoView;
    // Set by the window's views, and called by the window's pane on the render thread while the
    // main thread waits for the frame's synchronisation: selectionColumns gives the selection's
    // start and end in pixel columns of the wave view (from its left edge), after setting the wave
    // view model's range, and false while nothing is selected; clearSliderChanges clears the change
    // flag of the document's note sliders once the frame has taken them.
    std::function<bool(double& start, double& end)> selectionColumns;
    std::function<void()> clearSliderChanges;

    QRect videoRect;
    bool videoRectValid = true;
    bool videoSecondFlag = true;
    int32_t videoValue = 0;

private:
    SessionHandle& m_owner;
    std::unique_ptr<WindowTimeLine> m_timeLine;
    WindowTimeAnimation m_timeAnimation;
    MainView* m_viewListener = nullptr;
    TimeRulerEventManager* m_updateManagers = nullptr;
    std::vector<UICursorListener*> m_cursorListeners;
    std::vector<UICursorListener*> m_cursorListeners2;
    uint32_t m_windowId;
    uint32_t m_windowNumber = 0;
};
