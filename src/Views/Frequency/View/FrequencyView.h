#pragma once

// The interactive frequency view: owns and replaces its painter under the render lock, turns wheel
// input into zooming, shows its context menu through the main window, highlights the note sliders
// under the pointer, redraws when markers change and owns its input object (FrequencyViewInput)
// with the frequency-view input states and their timers.
//
// Threads: main thread; painter calls come from the render thread under the global render lock
// (see FrequencyViewRenderer). A replaced painter is deleted on the render thread. The marker
// notifications may come from any thread; from another one they are re-posted to the view's
// thread as a queued call of onUpdateFileMarkers.

#include "Analysis/Updates/PlaybackCursorListener.h"
#include "Engine/Facade/FileMarkerListener.h"
#include "Views/Frequency/View/FrequencyViewRenderer.h"
#include "Views/Frequency/View/PointerTarget.h"

#include <QPoint>

#include <vector>

class FrequencyViewInput;
class GuiControllerQt;
class QWheelEvent;

class FrequencyView : public FrequencyViewRenderer, public PlaybackCursorListener, public FileMarkerListener {
    Q_OBJECT

public:
    FrequencyView(
        FrequencyViewSession* session, int axisIndex, bool secondSpectrum, MultiRhiWindow* pane, int id);
    ~FrequencyView() override;

    // RhiChildWindow
    void setGeometry(const QRect& rect) override;
    void onResize(int width, int height) override;
    void initialize(RhiRenderContext& ctx) override;
    void synchronizeRenderThread(RhiRenderContext& ctx) override;
    void enqueueDrawables(RhiRenderContext& ctx) override;
    RhiChildWindowInput* createInput() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool backgroundColour(quint32& argb) override;

    // RangedViewBase
    void beginDragSelect(QPoint p, int mode) override;

    // FrequencyViewBase
    void invalidateLayout() override;
    // An interactive view always takes the option and colour changes passed on to it.
    bool acceptsUpdates() const override { return true; }
    RhiChildWindow* childWindow() override { return this; }
    void requestRedraw() override { update(); }
    void applyOptions() override { FrequencyViewRenderer::applyOptions(); }

    // FrequencyViewRenderer
    void ensurePainter() override;
    // A readout line goes into the cursor read-outs of the view's pane (the graph window's text
    // overlay, list 0); the line height is that of the read-outs' font.
    void drawReadoutText(QPoint point, const QString& text) override;
    int readoutLineHeight() const override;
    // The view's rectangle in the pane: its geometry.
    QRect viewRect() override { return geometry(); }

    // GLPainterParent: the bands of the installed filter editor and the sliders under the pointer.
    FrequencyFilterData* drawnFilters() override;
    bool slidersHighlighted() override { return m_slidersHighlighted; }
    const std::vector<int>& highlightedSliders() override { return m_highlightedSliders; }

    // FileMarkerListener: each asks for a redraw.
    void fileMarkersChanged() override { redrawMarkers(); }
    void fileMarkerChanged(const FileMarkerChange&) override { redrawMarkers(); }
    void fileMarkerSelectionChanged() override { redrawMarkers(); }
    // The redraw of a marker notification that came from another thread.
    Q_INVOKABLE void onUpdateFileMarkers() { requestRedraw(); }

    // Slider highlighting. The highlight set becomes the sliders of the visible range whose
    // lateral extent holds the point's place across the frequency axis (x / width with a vertical
    // frequency axis; else y / height, counted from the bottom while a spectrum is drawn); a
    // changed set redraws.
    void hoverSliders(QPoint p);
    void clearHighlight();
    // Starts the one-second highlight timer (or stops it) and sets the highlight flag; a flag that
    // changes redraws, so that the handles come back when the pointer moves on over the sliders
    // it rested on.
    void setSlidersHighlighted(bool startTimer, bool flag);
    // Stops the highlight timer and clears the flag; redraws when asked.
    void endSliderHighlight(bool redraw);
    // The highlight timer fired: a set flag is cleared and the view redraws.
    void sliderHighlightTimedOut();

    // The tone sounded from the view (a stepped slider) is released by the two-second
    // tone-release timer, which holdTone (re)starts; cancelToneRelease leaves the tone to whoever
    // sounds it next.
    void holdTone();
    void cancelToneRelease();
    void releaseHeldTone();

    // PlaybackCursorListener: the cursor moved.
    void playbackCursorChanged() override { update(); }

    // The wheel over the view; zoomFrequencyOnly zooms only the frequency axis.
    virtual void wheel(QWheelEvent* event, bool zoomFrequencyOnly);
    virtual void wheel(QWheelEvent* event) { wheel(event, false); }

    // Moves the frequency axis by pixels (negated when it runs vertically).
    void scrollFrequency(double pixels);
    // Moves the colour map (or the normalised range of a drawn spectrum) by pixels along the
    // intensity axis.
    void scrollIntensity(double pixels);
    // Input state 0 and the arrow shape.
    void resetInput();
    // Arms the transcription tool (transparent sliders, the pen) or, while it is in use, leaves it.
    void toggleTranscribeTool();
    bool isTranscribeToolActive();
    // The pointer shape over the view by cursor id: 0 arrow, 1 vertical resize, 2 horizontal
    // resize, 4 and 5 splits, 10 pointing hand, 11 size all, 12 transcription pen.
    void setPointerShape(int id);
    int pointerShape() const { return m_pointerShape; }
    GuiControllerQt* controller();
    // The pivot of a frequency zoom: the hover frequency's pixel, else the pointer's coordinate
    // along the frequency axis.
    double frequencyZoomPivot(QPoint p) const;
    // Painters replaced since construction (the first one included).
    int painterBuilds() const { return m_painterBuilds; }
    PointerTarget& pointerTarget() { return m_pointerTarget; }
    // The note slider under the pointer when the last context menu opened (its slider hit; kind
    // nothing when it opened elsewhere).
    const PointerTarget& contextSlider() const { return m_contextSlider; }
    // After the slider went: its index may name another one now.
    void clearContextSlider() { m_contextSlider.clear(); }
    // Whether a press on empty space traces the spectrum with the hover readout while held.
    virtual bool tracesSpectrum() const { return false; }

protected:
    // A new painter of the wanted kind; null when none can be made.
    virtual std::unique_ptr<FreqViewGLPainterBase> createPainter(bool spectrum);

private:
    void retirePainter();
    void redrawMarkers();
    FrequencyViewInput* frequencyInput();

    int m_painterBuilds = 0;
    std::vector<int> m_highlightedSliders;
    bool m_slidersHighlighted = false;
    PointerTarget m_pointerTarget;
    PointerTarget m_contextSlider;
    int m_pointerShape = 0;
};
