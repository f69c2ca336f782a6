#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "Views/Time/Ruler/TimeRulerView.h"

// The time ruler of a document window over the window's wave session: after each resize the
// ruler's overview is recomputed for the new width.
// Threads: main thread. No Q_OBJECT: moc wants the QObject base first, and the session share must
// come first to outlive the view.
class DocumentTimeRulerView : private WindowSessionRef, public TimeRulerView {
public:
    DocumentTimeRulerView(std::shared_ptr<WindowViewSession> session, MultiRhiWindow* pane, int id);
    ~DocumentTimeRulerView() override;

    void onResize(int width, int height) override;
};
