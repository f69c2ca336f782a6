/*
 * Moves sorted sliders to their places over two seconds by rewriting their extents on a 10 ms
 * timer. Each step works from the elapsed time, so late ticks cost smoothness but not accuracy.
 * When the time is up, step() hands over to finish(), which can also be called early and does its
 * work once.
 */
#include "Guides/Sliders/Data/PitchSortAnimation.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Data/SliderViewRefresh.h"

#include <QTimer>

PitchSortAnimation::PitchSortAnimation(SliderData& data, SliderViewRefresh& view, std::vector<Move> moves)
    : m_data(data)
    , m_view(view)
    , m_moves(std::move(moves))
    , m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(10);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { step(); });
    m_clock.start();
    m_timer->start();
    step();
}

PitchSortAnimation::~PitchSortAnimation() = default;

void PitchSortAnimation::step()
{
    const double remaining = kSeconds - m_clock.elapsed() / 1000.0;
    if (remaining <= 0.0) {
        finish();
        return;
    }
    // With 2 s left the offset is the whole delta, which is the slider's own start; with 1 s left
    // it is half of that.
    for (const Move& move : m_moves) {
        if (move.index < static_cast<int>(m_data.sliders.size()))
            m_data.sliders[size_t(move.index)].moveExtentTo(
                static_cast<float>(move.placeStart - 0.5 * remaining * move.delta));
    }
    m_data.changed = true;
    m_view.refreshSliderView();
}

void PitchSortAnimation::finish()
{
    if (m_done)
        return;
    m_done = true;
    m_timer->stop();
    for (const Move& move : m_moves) {
        if (move.index < static_cast<int>(m_data.sliders.size())) {
            SliderLine& slider = m_data.sliders[size_t(move.index)];
            slider.extentStart = move.placeStart;
            slider.extentEnd = move.placeEnd;
        }
    }
    m_data.sortAndRefresh();
    m_view.refreshSliderView();
}
