#pragma once

#include <QRect>

#include <cstdint>

class FileSession;
class WindowLayoutManager;
namespace Options {
class KalventGraphOptions;
class WindowLayout;
}

// What the pane layout of a document window is given on each pass.
struct GraphPaneLayoutInput {
    Options::KalventGraphOptions* options = nullptr;
    // The pane layout may raise its fractions.
    Options::WindowLayout* layout = nullptr;
    FileSession* session = nullptr;
    QRect viewRect;
    // windowVisibility with the guide columns cleared where the window shows none.
    uint32_t visibility = 0;
    bool videoHasContent = false;
    double uiScale = 1.0;
    // The first frequency axis is logarithmic (scaleMode 1).
    bool logFrequencyAxis = false;
    // The first frequency axis runs vertically: the spectrum's orientation when the spectrum is
    // shown alone, else the spectrogram's. The second axis is the spectrum's.
    bool primaryFrequencyVertical = true;
    int timeRulerPlacement = 0;
    int laneCount = 1;
    bool hasVideo = false;
};

// The pane arithmetic of a document window: resets the manager to the view rectangle with 95
// items, fills every item's rectangle, scale setting and link, and returns the effective
// visibility word. The program installs the one over the pane layout builder at start-up;
// without one every item stays empty.
// Threads: main thread only.
class GraphPaneLayout {
public:
    virtual ~GraphPaneLayout() = default;

    static GraphPaneLayout* current();
    // Null uninstalls.
    static void install(GraphPaneLayout* layout);

    virtual uint32_t layoutPanes(const GraphPaneLayoutInput& input, WindowLayoutManager& manager) = 0;
};
