#pragma once

#include <QElapsedTimer>

#include <memory>
#include <vector>

class QTimer;
class SliderData;
class SliderViewRefresh;

// The glide of the sliders sorted by pitch towards their places, driven by a timer on the main
// thread so that the event loop keeps running. The slider data already holds the end state; the
// glide only moves the extents and ends with each slider exactly on its place.
// Threads: main thread only. Owned by the slider data; the view is not owned.
class PitchSortAnimation {
public:
    static constexpr double kSeconds = 2.0;

    struct Move {
        int index = 0; // in the slider list
        float placeStart = 0.0f; // the place's extent
        float placeEnd = 0.0f;
        float delta = 0.0f; // place start minus the slider's own start
    };

    PitchSortAnimation(SliderData& data, SliderViewRefresh& view, std::vector<Move> moves);
    ~PitchSortAnimation();

    // Puts every slider on its place and refreshes; nothing once done.
    void finish();
    bool isDone() const { return m_done; }

private:
    void step();

    SliderData& m_data;
    SliderViewRefresh& m_view;
    std::vector<Move> m_moves;
    std::unique_ptr<QTimer> m_timer;
    QElapsedTimer m_clock;
    bool m_done = false;
};
