#pragma once

// The formant path timeline as the tone generator's resonance page sees it: the widget itself,
// its layout and its selection report.
//
// Threads: main thread only. Ownership: the page's Qt parent owns the widget; the options and
// the host belong to the program and outlive it.

#include "Guides/PathTimeline/FormantPathTimeline2.h"
#include "ToneGenerator/Window/Resonances/ResonancePathTimeline.h"

class AppFormantPathTimeline : public FormantPathTimeline2, public ResonancePathTimeline {
    Q_OBJECT

public:
    AppFormantPathTimeline(
        QWidget* parent, Options::ToneGeneratorOptions* options, std::function<void()> applyOptions);

    QWidget* widget() override { return this; }
    void layoutTimeline() override { updateLayout(); }
    void setSelectionHandler(std::function<void()> handler) override;

    // New colours and fonts change the strip's sizes too.
    void customUIChanged() override;

private:
    std::function<void()> m_selectionHandler;
};
