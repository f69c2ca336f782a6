/*
 * Connects the spectrogram view to the analysis manager and the file markers. The painter reports
 * its frame range on the render thread; a changed range is queued to the main thread, where it
 * updates the time mapping and goes on to the range listeners. Cursor moves come in as a mirrored
 * time line, and gestures are split between the time and frequency axes.
 */
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <QMetaObject>

#include <cmath>
#include <cstdlib>

FrequencyViewSpectrogram::FrequencyViewSpectrogram(
    FrequencyViewSession* session, MultiRhiWindow* pane, int id)
    : FrequencyView(session, 0, false, pane, id)
{
    session->addFileMarkerListener(this);
    if (TimeRulerEventManager* manager = session->analysisManager()) {
        manager->addFreqViewRangeThreadListener(this);
        manager->addFreqViewRangeListener(this);
        manager->addPlaybackCursorListener(this);
        manager->setSpectrogramViewPresent(true);
    }
}

FrequencyViewSpectrogram::~FrequencyViewSpectrogram()
{
    if (TimeRulerEventManager* manager = frequencySession()->analysisManager()) {
        manager->setSpectrogramViewPresent(false);
        manager->removePlaybackCursorListener(this);
        manager->removeFreqViewRangeListener(this);
        manager->removeFreqViewRangeThreadListener(this);
    }
    frequencySession()->removeFileMarkerListener(this);
}

void FrequencyViewSpectrogram::setFrameRangeShown(const FrameRange& frames)
{
    // Called by the painter on the render thread: the range reaches the view on the main thread.
    if (frames == m_lastRange)
        return;
    m_lastRange = frames;
    // The range is captured by value, and Qt drops the queued call if this view is destroyed
    // before delivery.
    QMetaObject::invokeMethod(
        this, [this, frames] { frameRangeShown(frames); }, Qt::QueuedConnection);
}

void FrequencyViewSpectrogram::frameRangeShown(const FrameRange& frames)
{
    // The qualified call is needed: the plain name would reach this class's override, which
    // filters by m_lastRange and queues back to here.
    FrequencyView::setFrameRangeShown(frames);
    setTimeRange(frames);
    if (TimeRulerEventManager* manager = frequencySession()->analysisManager())
        manager->notifyFreqViewRangeChanged(frames);
    update();
}

void FrequencyViewSpectrogram::cursorTimeChanged(int32_t frame, double time)
{
    if (time >= 0.0)
        showTimeLineAt(std::round(frequencySession()->freqViewModelInput().frameToPixel.valueToPixel(frame)));
    else
        showTimeLineAt(-1.0);
    update();
}

int FrequencyViewSpectrogram::markerAt(QPoint p, int tolerance)
{
    int best = -1;
    // Starts above the largest sum that can pass: with a tolerance of 3 it is 8, while dx + dy
    // reaches at most 6. The strict comparison keeps the earlier marker on a tie.
    int bestDistance = 2 * (tolerance + 1);
    for (const MarkerTarget& marker : m_markers) {
        // Leaving early relies on targets stored in ascending x; addMarkerTarget appends without
        // sorting, so the order of the calls decides.
        if (marker.x > p.x() + tolerance)
            break;
        const int dx = std::abs(marker.x - p.x());
        const int dy = std::abs(marker.y - p.y());
        if (dx <= tolerance && dy <= tolerance && dx + dy < bestDistance) {
            best = marker.id;
            bestDistance = dx + dy;
        }
    }
    return best;
}

void FrequencyViewSpectrogram::gesturePanBy(int dx, int dy)
{
    if (isFrequencyVertical()) {
        if (dx != 0)
            frequencySession()->scrollTime(dx);
        scrollFrequency(dy);
    } else {
        scrollFrequency(dx);
        if (dy != 0)
            frequencySession()->scrollTime(dy);
    }
}

void FrequencyViewSpectrogram::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = isFrequencyVertical() ? 1 : 2;
    verticalAction = isFrequencyVertical() ? 2 : 1;
}

void FrequencyViewSpectrogram::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    (void)axisHorizontal;
    // Same pairing as in gesturePanBy: with a vertical frequency axis, time comes first and
    // frequency second.
    first = isFrequencyVertical() ? 9 : 10;
    second = isFrequencyVertical() ? 10 : 9;
}
