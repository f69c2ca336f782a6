/*
 * Connects one frequency view to its painter, its input controller and the session that holds the
 * shared mappings and options. Render callbacks go to the painter, which ensurePainter replaces
 * when orientation or display type no longer fit it. Wheel, scroll, menu and drag calls turn pixel
 * positions into changes of the session or of the controller's state. Highlights and held tones
 * are run by timers that belong to the input object. The slider, tone, filter and transcription
 * helpers are looked up at each use, and the code copes with their absence.
 */
#include "Views/Frequency/View/FrequencyView.h"

#include "Engine/Facade/MainApp.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Overlay/OverlayRecords.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/States/FreqViewFilterEditor.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/States/FreqViewTonePlayer.h"
#include "Views/Frequency/States/FreqViewTranscriber.h"
#include "Views/Frequency/View/FreqViewGLPainter.h"
#include "Views/Frequency/View/FrequencyViewInput.h"
#include "Views/Frequency/View/FrequencyViewSession.h"
#include "Views/Frequency/View/PainterRetireJob.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

constexpr int kSpectrumMenu = 1;
constexpr int kSpectrogramMenu = 2;
// Over a note slider: 10, or 11 while a spectrum is drawn.
constexpr int kSliderMenu = 10;
constexpr int kSpectrumSliderMenu = 11;

}

FrequencyView::FrequencyView(
    FrequencyViewSession* session, int axisIndex, bool secondSpectrum, MultiRhiWindow* pane, int id)
    : FrequencyViewRenderer(session, axisIndex, secondSpectrum, pane, id)
{
}

FrequencyView::~FrequencyView()
{
    retirePainter();
}

void FrequencyView::setGeometry(const QRect& rect)
{
    RhiChildWindow::setGeometry(rect);
}

void FrequencyView::onResize(int width, int height)
{
    resize(width, height, 1.0);
    // The painter lets its textures go on a resize: never while the render thread records with
    // them (the resources themselves wait for that thread, RhiRetiredResources).
    QMutexLocker locker(&RhiRenderLock::instance().updateMutex());
    if (m_painter)
        m_painter->resize(width, height, 1.0);
}

void FrequencyView::initialize(RhiRenderContext& ctx)
{
    if (m_painter)
        m_painter->initialize(ctx);
}

void FrequencyView::synchronizeRenderThread(RhiRenderContext& ctx)
{
    if (m_painter)
        m_painter->renderFrame(ctx);
}

void FrequencyView::enqueueDrawables(RhiRenderContext& ctx)
{
    if (m_painter)
        m_painter->renderOverlays(ctx);
}

RhiChildWindowInput* FrequencyView::createInput()
{
    return new FrequencyViewInput(this);
}

GuiControllerQt* FrequencyView::controller()
{
    auto* in = qobject_cast<FrequencyViewInput*>(input());
    return in ? &in->controller() : nullptr;
}

bool FrequencyView::backgroundColour(quint32& argb)
{
    argb = backgroundArgb() | 0xFF000000u;
    return true;
}

void FrequencyView::invalidateLayout()
{
    setGeometry(geometry());
}

// The pointer shape is set after the state change, so that it overrides a shape set by the state
// being left.
void FrequencyView::resetInput()
{
    if (GuiControllerQt* c = controller())
        c->setState(FreqViewStates::kWait);
    setPointerShape(0);
}

// False as well when there is no controller or its current state is not a frequency view state.
bool FrequencyView::isTranscribeToolActive()
{
    GuiControllerQt* c = controller();
    auto* state = c ? dynamic_cast<FreqViewStates::FreqViewState*>(c->currentState()) : nullptr;
    return state && state->isTranscriptionTool();
}

void FrequencyView::toggleTranscribeTool()
{
    if (isTranscribeToolActive()) {
        resetInput();
        return;
    }
    if (FreqViewTranscriber* transcriber = FreqViewTranscriber::current())
        transcriber->makeSlidersTransparent(*this);
    if (GuiControllerQt* c = controller())
        c->setState(FreqViewStates::kTranscribeArmed);
    setPointerShape(12);
}

void FrequencyView::redrawMarkers()
{
    // Callable from other threads: they queue the update to the view's own thread instead of
    // asking for a redraw directly.
    if (QThread::currentThread() == thread())
        requestRedraw();
    else
        QMetaObject::invokeMethod(this, "onUpdateFileMarkers", Qt::QueuedConnection);
}

FrequencyViewInput* FrequencyView::frequencyInput()
{
    return qobject_cast<FrequencyViewInput*>(input());
}

void FrequencyView::hoverSliders(QPoint p)
{
    // Stays empty without an editor or while the view has no size, which clears an earlier
    // highlight below.
    std::vector<int> hovered;
    FreqViewSliderEditor* sliders = FreqViewSliderEditor::current();
    if (sliders && viewWidth() > 0 && viewHeight() > 0) {
        float fraction = isFrequencyVertical() ? float(p.x()) / float(viewWidth()) : float(p.y()) / float(viewHeight());
        // A spectrum with horizontal frequency measures the fraction from the bottom, while pixels
        // count from the top: y 50 in a height of 200 gives 0.25, turned into 0.75.
        if (!isFrequencyVertical() && drawsSpectrum())
            fraction = 1.0f - fraction;
        hovered = sliders->slidersAtFraction(*this, fraction);
    }
    // Moves that hit the same sliders cause no redraw.
    if (hovered == m_highlightedSliders)
        return;
    m_highlightedSliders = std::move(hovered);
    requestRedraw();
}

void FrequencyView::clearHighlight()
{
    if (m_highlightedSliders.empty())
        return;
    m_highlightedSliders.clear();
    requestRedraw();
}

// The timer and the flag are handled separately. With startTimer false a running timer is stopped,
// so the highlight is not ended by a timeout that was started earlier.
void FrequencyView::setSlidersHighlighted(bool startTimer, bool flag)
{
    if (FrequencyViewInput* in = frequencyInput()) {
        if (startTimer)
            in->sliderHighlightTimer().start();
        else
            in->sliderHighlightTimer().stop();
    }
    const bool changed = m_slidersHighlighted != flag;
    m_slidersHighlighted = flag;
    if (changed)
        requestRedraw();
}

// Redraws whenever asked, even if the highlight was already off, unlike setSlidersHighlighted.
void FrequencyView::endSliderHighlight(bool redraw)
{
    if (FrequencyViewInput* in = frequencyInput())
        in->sliderHighlightTimer().stop();
    m_slidersHighlighted = false;
    if (redraw)
        requestRedraw();
}

void FrequencyView::sliderHighlightTimedOut()
{
    // A timeout that comes after the highlight has ended costs no redraw.
    if (!m_slidersHighlighted)
        return;
    m_slidersHighlighted = false;
    requestRedraw();
}

// The tone sounds on until the release timer runs out; cancelToneRelease stops that timer and so
// keeps the tone, and releaseHeldTone ends it.
void FrequencyView::holdTone()
{
    if (FrequencyViewInput* in = frequencyInput())
        in->toneReleaseTimer().start();
}

void FrequencyView::cancelToneRelease()
{
    if (FrequencyViewInput* in = frequencyInput())
        in->toneReleaseTimer().stop();
}

void FrequencyView::releaseHeldTone()
{
    if (FreqViewTonePlayer* player = FreqViewTonePlayer::current())
        player->stopPlaying(*this);
    requestRedraw();
}

// Null without a current filter editor; the painter then clears its filter outlines.
FrequencyFilterData* FrequencyView::drawnFilters()
{
    FreqViewFilterEditor* editor = FreqViewFilterEditor::current();
    return editor ? editor->filters(*this) : nullptr;
}

void FrequencyView::setPointerShape(int id)
{
    m_pointerShape = id;
    frequencySession()->setPointerShape(id);
}

// Hands the painter over to a render job, because its graphics resources belong to the render
// thread. Without a window there is no such thread to reach, and the painter is destroyed at once.
// Calling this without a painter does nothing.
void FrequencyView::retirePainter()
{
    if (!m_painter)
        return;
    MultiRhiWindow* owner = pane();
    if (owner && owner->window())
        owner->window()->scheduleRenderJob(
            new PainterRetireJob(std::move(m_painter)), QQuickWindow::BeforeSynchronizingStage);
    else
        m_painter.reset();
}

// A spectrum gets no painter here, so ensurePainter leaves m_painter empty and the render
// callbacks draw nothing.
std::unique_ptr<FreqViewGLPainterBase> FrequencyView::createPainter(bool spectrum)
{
    if (spectrum)
        return nullptr;
    return std::make_unique<FreqViewGLPainter>(*this, *frequencySession(), isFrequencyVertical());
}

void FrequencyView::ensurePainter()
{
    const bool spectrum = drawsSpectrum();
    const Options::AnalyzerDisplayType& type = frequencySession()->options().analyzerDisplayType();
    // The painter is kept while its kind and orientation match. The two display options matter
    // only for a spectrogram painter, which fixes them when it is built.
    if (m_painter && m_painter->isSpectrumPainter() == spectrum
        && m_painter->isFrequencyVertical() == isFrequencyVertical()
        && (spectrum
            || (m_painter->builtForSpectrogram() == type.getDisplaySpectrogram()
                && m_painter->hasPitchColorTexture() == type.colorPitchByFrequency)))
        return;
    // Taken only when a replacement is due, and held until the new painter is fully set up, so
    // that the render thread does not record with a half-prepared one.
    QMutexLocker locker(&RhiRenderLock::instance().updateMutex());
    frequencySession()->bumpUpdateGeneration();
    retirePainter();
    m_painter = createPainter(spectrum);
    if (!m_painter)
        return;
    ++m_painterBuilds;
    // A new painter starts with default size, no line positions and no colours, so all three are
    // supplied before its first frame.
    m_painter->resize(viewWidth(), viewHeight(), 1.0);
    m_painter->setBackgroundLinePositions(backgroundLinePositions());
    m_painter->updateColors();
}

void FrequencyView::drawReadoutText(QPoint point, const QString& text)
{
    MultiRhiWindow* owner = pane();
    RhiMdiParentWindow* window = owner ? owner->window() : nullptr;
    // The point is relative to the view and is shifted by the view's top left corner for the
    // window's text record.
    if (window)
        window->addTextRecord(0, geometry().topLeft() + point, text, this, false, owner->paneIndex(), QRect());
}

// Measures with the same text style the overlay uses, so that line spacing fits the drawn text.
// Returns 0 without a window, which callers must allow for.
int FrequencyView::readoutLineHeight() const
{
    MultiRhiWindow* owner = pane();
    RhiMdiParentWindow* window = owner ? owner->window() : nullptr;
    if (!window)
        return 0;
    const OverlayTextStyle style = window->overlayRecords().textStyle(0);
    QFont font(style.fontFace);
    font.setPointSizeF(style.fontSize);
    font.setBold(style.bold);
    return QFontMetrics(font).height();
}

void FrequencyView::scrollFrequency(double pixels)
{
    // Pixels grow downwards while frequency grows upwards on a vertical axis, hence the changed
    // sign.
    if (pixels != 0.0)
        frequencySession()->scrollFrequency(axisIndex(), isFrequencyVertical() ? -pixels : pixels);
}

void FrequencyView::scrollIntensity(double pixels)
{
    if (pixels == 0.0)
        return;
    Options::KalventGraphOptions& options = frequencySession()->options();
    // 10 pixels at 0.5 per pixel make 5: a normalised spectrum's range grows by 5, otherwise the
    // top of the colour map falls by 5.
    const double db = pixels * intensityMapping().valuesPerPixel;
    if (drawsSpectrum() && options.analyzerDisplayType().getNormalizeSpectrum()) {
        options.analyzerData.normalizedSpectrumRange += db;
        options.notifyNormalizedSpectrumRangeChanged();
        applyOptions();
    } else {
        options.analyzerData.colorMapTop -= db;
        intensityRangeChanged(options.analyzerData.colorMapTop, options.analyzerData.colorMapRange);
        options.notifyColorMapRangeChanged();
    }
    update();
}

// Zooming holds on to the shown frequency line if there is one, else to the pointer. On a vertical
// axis the pixel is counted from the bottom: y 100 in a height of 400 gives 299.
double FrequencyView::frequencyZoomPivot(QPoint p) const
{
    if (frequencyLineShown() && hoverFrequency() > 0.0)
        return hoverFrequencyPixel();
    return isFrequencyVertical() ? double(viewHeight() - 1 - p.y()) : double(p.x());
}

void FrequencyView::wheel(QWheelEvent* event, bool zoomFrequencyOnly)
{
    const QPoint p = GuiControllerQt::roundPosition(event->position());
    const int along = isTimeAxisHorizontal() ? p.x() : p.y();
    const int extent = isTimeAxisHorizontal() ? viewWidth() : viewHeight();
    // Wheel events on or beyond the ends of the time axis are ignored.
    if (along <= 0 || along >= extent)
        return;
    FrequencyViewSession& s = *frequencySession();
    const double seconds = timeMapping().pixelToValue(along);
    const QPoint angle = event->angleDelta();
    auto zoomFrequency = [&](int delta) {
        if (delta != 0)
            s.zoomFrequency(axisIndex(), frequencyZoomPivot(p), delta);
    };
    // Events synthesised by the application carry a delta for each axis, so one event can zoom
    // time and frequency together and the modifier keys are not looked at.
    if (event->source() == Qt::MouseEventSynthesizedByApplication) {
        const int timeDelta = isFrequencyVertical() ? angle.x() : angle.y();
        const int frequencyDelta = isFrequencyVertical() ? angle.y() : angle.x();
        if (timeDelta != 0)
            s.zoomTime(timeDelta, along, false, seconds);
        zoomFrequency(frequencyDelta);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool alt = modifiers & Qt::AltModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    if (zoomFrequencyOnly || (alt && !shift)) {
        // Qt can report a wheel turned with Alt held as a horizontal delta, so x is preferred and
        // y is the fallback.
        zoomFrequency(angle.x() != 0 ? angle.x() : angle.y());
    } else if (alt && shift) {
        s.zoomTime(angle.y(), along, false, seconds);
        zoomFrequency(angle.y());
    } else {
        // Plain and Control wheels both zoom time; Control only sets the flag passed along.
        s.zoomTime(angle.y(), along, (modifiers & Qt::ControlModifier) != 0, seconds);
    }
}

void FrequencyView::contextMenuEvent(QContextMenuEvent* event)
{
    FrequencyViewSession& s = *frequencySession();
    const QPoint p = event->pos();
    const int along = isTimeAxisHorizontal() ? p.x() : p.y();
    s.setHoverFrame(int32_t(std::lround(s.freqViewModelInput().frameToPixel.pixelToValue(along))));
    s.setHoverFrequency(hoverFrequency());
    pointerTarget().clear();
    m_contextSlider.clear();
    FreqViewSliderEditor* sliders = FreqViewSliderEditor::current();
    // The slider's menu over its body and handles; over its lateral edges the view's own.
    const bool onSlider = sliders && sliders->hitTest(*this, p, m_contextSlider)
        && m_contextSlider.kind != PointerTarget::kSliderStartEdge
        && m_contextSlider.kind != PointerTarget::kSliderEndEdge;
    // The hit test may have filled the target with a lateral edge, which must not stay behind as
    // the menu's slider.
    if (!onSlider)
        m_contextSlider.clear();
    const int kind = onSlider ? (drawsSpectrum() ? kSpectrumSliderMenu : kSliderMenu)
                              : (drawsSpectrum() ? kSpectrumMenu : kSpectrogramMenu);
    if (MainApp* app = s.mainApp())
        app->popupContextMenu(kind, event->globalPos(), this, 0);
}

// Starts a selection drag from a press that began elsewhere. Mode 0 begins a new selection, mode 1
// selects from the playback cursor to the pointer and goes on from there, and other modes modify
// the present selection. Nothing happens in spectrum-only mode or without a controller.
void FrequencyView::beginDragSelect(QPoint p, int mode)
{
    if (isSpectrumOnlyMode())
        return;
    GuiControllerQt* c = controller();
    if (!c)
        return;
    takeOverPress();
    // The position is stored before the state changes, so that the entered state can already read
    // it.
    c->setMousePosition(p);
    if (mode == 1) {
        FrequencyViewSession& s = *frequencySession();
        const int32_t frame = s.freqViewModelInput().frameAtColumn(isTimeAxisHorizontal() ? p.x() : p.y());
        const int32_t cursor = s.playbackCursorFrame();
        // The smaller frame comes first: a cursor at 900 and a pointer at 300 select 300 to 900.
        s.setSelection(cursor <= frame ? FrameRange(cursor, frame) : FrameRange(frame, cursor), 0, 0, true);
        c->setState(FreqViewStates::kModifyDragSelect);
    } else if (mode == 0) {
        c->setState(FreqViewStates::kEnterDragSelect);
    } else {
        c->setState(FreqViewStates::kModifyDragSelect);
    }
}
