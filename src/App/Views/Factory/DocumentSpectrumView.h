#pragma once

#include "App/Views/Session/WindowSessionRef.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

// The spectrum of a document window (primary or secondary): gives the window's spectrum axis its
// length before the view itself resizes and repaints with each new spectrum, and names the
// channels of the document's first track that its spectrum shows.
// Threads: main thread; deleted under the render lock like any frequency view. No Q_OBJECT: moc
// wants the QObject base first, and the session share must come first to outlive the view.
class DocumentSpectrumView : private WindowSessionRef, public FrequencyViewSpectrum {
public:
    DocumentSpectrumView(
        std::shared_ptr<WindowViewSession> session, bool secondary, MultiRhiWindow* pane, int id);
    ~DocumentSpectrumView() override;

    void onResize(int width, int height) override;

protected:
    // The spectrum painter over the window's spectrum painter source.
    std::unique_ptr<FreqViewGLPainterBase> createPainter(bool spectrum) override;
    // While the first track is analysed alone (a mix of two tracks has no channel names).
    std::vector<int> channelLabels() override;
};
