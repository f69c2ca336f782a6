#pragma once

#include <functional>

class QWidget;

// What the resonances page needs of the editor of the resonance path (the
// nodes along the sound's duration): its widget, a new layout for changed
// nodes or duration, and a report of a newly selected or moved node (the
// preset's current node index). A graph view may implement it and return
// itself as the widget.
//
// Threads: main thread only. The object lives as long as its widget, which
// belongs to the Qt parent it was made for.
class ResonancePathTimeline {
public:
    virtual ~ResonancePathTimeline() = default;

    virtual QWidget* widget() = 0;
    virtual void layoutTimeline() = 0;
    virtual void setSelectionHandler(std::function<void()> handler) = 0;
};
