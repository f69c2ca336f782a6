#pragma once

// Doubles of the document windows, the engine's session lookup and the
// video host that the graph window's input dispatch and overlays reach
// through their interfaces, and a view container that records the events
// its pane hands on.

#include "Rhi/Input/RhiInputSession.h"
#include "Rhi/Input/RhiInputSessions.h"
#include "Rhi/Overlay/RhiVideoHost.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"

#include <QEvent>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace InputTest {

// One recorded event. Fields that the event's kind doesn't supply keep their defaults, so check
// the type before reading the rest.
struct SeenEvent {
    QEvent::Type type;
    QPointF position;
    QPoint angleDelta;
    // Filled from wheel events alone; a synthesized mouse event still shows the default here.
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
};

// Records every event its pane hands on, in device pixels.
class RecordingParentView : public MultiRhiWindow::MultiOpenGLParentView {
public:
    // One rectangle answers all three geometry queries below, whatever pane index is asked for.
    QRect container;
    std::vector<SeenEvent> events;

    bool handlePaneEvent(QEvent* event) override;
    QRect overlayRect() const override { return container; }
    QRect currentViewOuterRect() const override { return container; }
    QRect paneRectPx(int) const override { return container; }
    int count(QEvent::Type type) const;
};

class FakeInputSession : public RhiInputSession {
public:
    int id = 0;
    QRect rect;
    MultiRhiWindow* pane = nullptr;
    RhiChildWindow* child = nullptr;

    int windowId() const override { return id; }
    QRect windowRect() const override { return rect; }
    MultiRhiWindow* paneObject() override { return pane; }
    RhiChildWindow* childViewAt(QPoint posPx) override
    {
        // The child's geometry and the point must share one coordinate system, as no offset is
        // applied. Without a child the answer is null for any point.
        return child && child->geometry().contains(posPx) ? child : nullptr;
    }
};

class FakeInputSessions : public RhiInputSessions {
public:
    // Borrowed pointers. Their order matters: both lookups return the first match.
    std::vector<FakeInputSession*> sessions;
    // Set by the test or by activateWindow(), which changes it when the id is found in sessions.
    FakeInputSession* active = nullptr;
    bool mainWindow = true;
    // Opens fail from this 1-based position on; 0 never.
    int failAt = 0;
    // Holds the id of each activation request, including repeats and ids that match no session.
    std::vector<int> activated;
    QStringList opened;

    RhiInputSession* activeSession() override { return active; }
    RhiInputSession* sessionForWindow(int windowId) override;
    int windowIdAt(QPoint posPx) override;
    void activateWindow(int windowId) override;
    bool hasMainWindow() override { return mainWindow; }
    bool openFile(const QString& path, int position, int count) override;
};

class FakeVideoHost : public RhiVideoHost {
public:
    bool active = true;
    Transport state;
    // While this is null, isCurrentSession() says yes to any session; set it to make the other
    // sessions count as not current.
    RhiPaneSession* current = nullptr;
    std::vector<std::pair<int64_t, bool>> cursorMoves;
    int plays = 0;
    int previews = 0;
    // The result of showVideoMenu(); the request is logged in menus whichever value this has.
    bool menuShown = true;
    std::vector<std::pair<int, QPoint>> menus;
    int placement = 2;
    // Counts calls, not differences: setting the same placement again raises it too.
    int placementChanges = 0;
    QSizeF storedSize { 0, 0 };
    bool video = true;
    bool cursorInfo = true;

    bool transport(Transport& out) override;
    bool isCurrentSession(RhiPaneSession* session) override { return !current || session == current; }
    void setCursorFrame(int64_t frame, bool interactive) override
    {
        cursorMoves.emplace_back(frame, interactive);
    }
    void togglePlay() override { ++plays; }
    void togglePreview() override { ++previews; }
    bool showVideoMenu(int kind, QPoint posPx, RhiChildWindow*) override;
    int videoPlacement() override { return placement; }
    void setVideoPlacement(int p) override;
    QSizeF storedFloatingVideoSize() override { return storedSize; }
    // Overwrites the value that storedFloatingVideoSize() returns, so a stored size can be read
    // back in the same test.
    void storeFloatingVideoSize(QSizeF size) override { storedSize = size; }
    bool useVideo() override { return video; }
    bool cursorInfoOn() override { return cursorInfo; }
};

// A video view drawn by the window (the floating or maximized video).
class FakeVideoView : public RhiChildWindow {
public:
    FakeVideoView(MultiRhiWindow* pane, int id);
    bool isVideoView() override { return true; }
    bool hasVideoContent() override { return content; }
    bool showsPlaceholder() override { return placeholder; }
    void setFloatingResizeState(bool resizing, int mode) override;
    void stepFrames(int frames) override { steps.push_back(frames); }

    bool content = true;
    bool placeholder = false;
    bool resizing = false;
    // Stays -1 until setFloatingResizeState() is called, which lets a test tell an untouched view
    // from one whose resize has ended, provided the mode passed isn't -1.
    int resizeMode = -1;
    std::vector<int> steps;
};

}
