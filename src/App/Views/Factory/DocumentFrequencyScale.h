#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"

// The frequency scale of a document window. It reads its axis from a copy that the window's
// scale session hands out; on every repaint the copy is taken again from the window's axis and
// the scale's range follows it, so that zooms, scrolls and the spectrogram's new height move
// the labels with the views. The scale of the first view follows the axis of the view shown
// first (the spectrum's when it shows alone); that of the spectrum below a spectrogram shows the
// spectrum's axis.
// Threads: main thread. No Q_OBJECT, for the reason SessionBoundView gives.
class DocumentFrequencyScale : private WindowSessionRef, public FreqViewFrequencyScale {
public:
    DocumentFrequencyScale(std::shared_ptr<WindowViewSession> session, bool spectrumBelow, MultiRhiWindow* pane, int id);
    ~DocumentFrequencyScale() override;

    void update() override;

private:
    const bool m_spectrumBelow;
};
