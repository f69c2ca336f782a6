/*
 * Handles input and labels for the spectrum view, whose two axes are frequency and intensity.
 * Wheel and pan input is first split by direction, then matched to an axis according to whether
 * frequency runs vertically, and handed to the session or the base view as a zoom or scroll.
 * Harmonic and channel labels are not painted here but added to the graph window, so both label
 * methods do nothing while the view has no pane or window.
 */
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Core/Ui/CDPI.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/LabelAtlas.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

FrequencyViewSpectrum::FrequencyViewSpectrum(
    FrequencyViewSession* session, bool secondSpectrum, MultiRhiWindow* pane, int id)
    : FrequencyView(session, 1, secondSpectrum, pane, id)
{
    session->addFileMarkerListener(this);
    if (TimeRulerEventManager* manager = session->analysisManager()) {
        manager->setSpectrumViewPresent(true);
        manager->addSpectrumUpdateUIListener(this);
    }
}

FrequencyViewSpectrum::~FrequencyViewSpectrum()
{
    if (TimeRulerEventManager* manager = frequencySession()->analysisManager()) {
        manager->setSpectrumViewPresent(false);
        manager->removeSpectrumUpdateUIListener(this);
    }
    frequencySession()->removeFileMarkerListener(this);
}

void FrequencyViewSpectrum::wheel(QWheelEvent* event)
{
    // Only wheel events synthesized by the application are handled below; events from any other
    // source go to the base view.
    if (event->source() != Qt::MouseEventSynthesizedByApplication) {
        FrequencyView::wheel(event, true);
        return;
    }
    const QPoint angle = event->angleDelta();
    // The larger component picks the direction and a tie counts as horizontal, so (120, 120) zooms
    // by the x delta.
    const bool horizontal = std::abs(angle.x()) >= std::abs(angle.y());
    const int delta = horizontal ? angle.x() : angle.y();
    if (delta == 0)
        return;
    const QPoint p = GuiControllerQt::roundPosition(event->position());
    FrequencyViewSession& s = *frequencySession();
    // The intensity axis runs along x when the frequency axis is vertical.
    if (horizontal == isFrequencyVertical()) {
        // The zoom pivots on the intensity under the pointer, so both the pixel and the view
        // extent passed on are measured along the intensity axis.
        const int pixel = isFrequencyVertical() ? p.x() : p.y();
        const double pivot = intensityMapping().pixelToValue(pixel);
        const bool normalized = drawsSpectrum() && s.options().analyzerDisplayType().getNormalizeSpectrum();
        s.zoomIntensity(normalized, pivot, pixel, isFrequencyVertical() ? viewWidth() : viewHeight(), delta);
        return;
    }
    // The wheel direction runs along the frequency axis here, so the zoom applies to this view's
    // own frequency axis.
    s.zoomFrequency(axisIndex(), frequencyZoomPivot(p), delta);
}

void FrequencyViewSpectrum::gesturePanBy(int dx, int dy)
{
    if (isFrequencyVertical()) {
        scrollFrequency(dy);
        scrollIntensity(dx);
    } else {
        scrollFrequency(dx);
        scrollIntensity(dy);
    }
}

void FrequencyViewSpectrum::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = isFrequencyVertical() ? 3 : 2;
    verticalAction = isFrequencyVertical() ? 2 : 3;
}

void FrequencyViewSpectrum::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    (void)axisHorizontal;
    first = isFrequencyVertical() ? 11 : 10;
    second = isFrequencyVertical() ? 10 : 11;
}

void FrequencyViewSpectrum::placeHarmonicLabel(int index, QPoint position, bool frequencyVertical)
{
    MultiRhiWindow* where = pane();
    if (RhiMdiParentWindow* window = where ? where->window() : nullptr)
        window->addAtlasLabel(position, index, frequencyVertical, where->rect(), false);
}

void FrequencyViewSpectrum::addLabelRects()
{
    MultiRhiWindow* where = pane();
    RhiMdiParentWindow* window = where ? where->window() : nullptr;
    if (!window)
        return;
    // The corner away from the spectrum's loud low partials and from the frequency scale.
    const QRect view = geometry();
    // Cut to the pane as well, so a view that reaches past its pane draws no labels outside it.
    const QRect clip = view.intersected(where->rect());
    // Four logical pixels in device pixels, but at least 2: a ratio of 1.5 gives 6.
    const int inset = std::max(2, int(std::lround(4.0 * CDPI::devicePixelRatio)));
    int top = view.top() + inset;
    for (int index : channelLabels()) {
        const QRect entry = LabelAtlas::instance().entryRect(LabelAtlas::ChannelLabel, index);
        // An entry without a picture is passed over before top advances, so it leaves no gap in
        // the column.
        if (entry.isEmpty())
            continue;
        // QRect::right() is the last pixel inside, hence the + 1. For a view 800 wide at x 0, an
        // inset of 4 and a label 40 wide, the label starts at 756 and leaves 4 pixels free.
        window->addAtlasEntry(
            QPoint(view.right() + 1 - inset - entry.width(), top), LabelAtlas::ChannelLabel, index, clip);
        top += entry.height() + inset;
    }
}
