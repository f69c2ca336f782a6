#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "App/Views/Session/WindowTimeScaleSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "Analysis/Updates/TimeRulerListener.h"
#include "Analysis/Updates/WaveViewRangeListener.h"

#include <type_traits>

class RangedViewBase;

// A time scale of a document window (beside the spectrogram, the wave view or the time ruler)
// over the window's time scale session. The window session repaints it; the wave view's and the
// ruler's scales also hear their range changes from the window's wave session, as their views do.
// Threads: main thread. No Q_OBJECT, for the reason SessionBoundView gives.
template <class Scale> class DocumentTimeScale : private WindowSessionRef, public Scale {
public:
    DocumentTimeScale(std::shared_ptr<WindowViewSession> session, RangedViewBase* followedView,
        MultiRhiWindow* pane, int id)
        : WindowSessionRef(session)
        , Scale(&session->timeScaleSession(), &session->frequencyAxis(0), followedView, pane, id)
    {
        windowSession()->attachView(this);
        listen(true);
        this->rangeChanged();
    }
    ~DocumentTimeScale() override
    {
        listen(false);
        windowSession()->detachView(this);
    }

private:
    void listen(bool on)
    {
        WindowWaveSession& wave = windowSession()->waveSession();
        if constexpr (std::is_base_of_v<WaveViewRangeListener, Scale>) {
            if (on)
                wave.addWaveViewRangeListener(this);
            else
                wave.removeWaveViewRangeListener(this);
        }
        if constexpr (std::is_base_of_v<TimeRulerListener, Scale>) {
            if (on)
                wave.addTimeRulerListener(this);
            else
                wave.removeTimeRulerListener(this);
        }
    }
};
