#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "Views/Time/WaveView/WaveView.h"

// The wave view of a document window over the window's wave session: after each resize the
// window's wave outputs are recomputed for the new width.
// Threads: main thread. No Q_OBJECT: moc wants the QObject base first, and the session share must
// come first to outlive the view.
class DocumentWaveView : private WindowSessionRef, public WaveView {
public:
    DocumentWaveView(std::shared_ptr<WindowViewSession> session, MultiRhiWindow* pane, int id);
    ~DocumentWaveView() override;

    void onResize(int width, int height) override;
};
