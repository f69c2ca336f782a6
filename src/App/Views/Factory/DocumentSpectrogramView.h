#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

// The spectrogram of a document window: lays out the window's request record and frequency axis
// by its size before the view itself resizes, and repaints with the window's data.
// Threads: main thread; deleted under the render lock like any frequency view. No Q_OBJECT: moc
// wants the QObject base first, and the session share must come first to outlive the view.
class DocumentSpectrogramView : private WindowSessionRef, public FrequencyViewSpectrogram {
public:
    DocumentSpectrogramView(std::shared_ptr<WindowViewSession> session, MultiRhiWindow* pane, int id);
    ~DocumentSpectrogramView() override;

    void onResize(int width, int height) override;
};
