#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "App/Views/Session/WindowTimeScaleSession.h"

class RangedViewBase;

// A time scale of a document window (beside the spectrogram, the wave view or the time ruler)
// over the window's time scale session. The window session repaints it; the scale hears its range
// changes from the window's time-line event manager, as its view does.
// Threads: main thread. No Q_OBJECT, for the reason SessionBoundView gives.
template <class Scale> class DocumentTimeScale : private WindowSessionRef, public Scale {
public:
    DocumentTimeScale(std::shared_ptr<WindowViewSession> session, RangedViewBase* followedView,
        MultiRhiWindow* pane, int id)
        : WindowSessionRef(session)
        , Scale(&session->timeScaleSession(), &session->frequencyAxis(0), followedView, pane, id)
    {
        windowSession()->attachView(this);
        this->rangeChanged();
    }
    ~DocumentTimeScale() override { windowSession()->detachView(this); }
};
