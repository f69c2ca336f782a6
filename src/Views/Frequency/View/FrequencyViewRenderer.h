#pragma once

// The drawing half of a frequency view: its coordinate mappings (frames along the time axis, dB
// along the intensity axis of spectra, frequency through the window's axis), the hover state and
// its readout, the overlay colours and a backing image for the parts drawn with QPainter (the
// note sliders' lines and labels, the slider bitmap). It is the painter's parent and a
// UICursorListener through which the hover of one view is mirrored in the other views of its
// window.
//
// Threads: main thread; the GLPainterParent operations run on the render thread under the global
// render lock while the main thread is held (they read the fields and write only the painter's
// sinks, the slider bitmap and the drawing context). Ownership: owns its painter (replaced by
// FrequencyView) and its drawing context; the session outlives the view.

#include "Views/Frequency/Atlas/StatusbarSource.h"
#include "Session/Views/UICursorListener.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Frequency/View/FreqViewGLPainterBase.h"
#include "Views/Frequency/View/FrequencyViewBase.h"
#include "Views/Frequency/View/GLPainterParent.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class AnalyzerDisplayMode;
class DeviceContext;
struct HoverCursorInfo;
class FrequencyViewSession;
class LinLogConverter;

class FrequencyViewRenderer : public FrequencyViewBase,
                              public UICursorListener,
                              public StatusbarSource,
                              public GLPainterParent {
    Q_OBJECT

public:
    struct Overlay {
        uint32_t color = 0;
        float width = 1.0f;
    };

    FrequencyViewRenderer(
        FrequencyViewSession* session, int axisIndex, bool secondSpectrum, MultiRhiWindow* pane, int id);
    ~FrequencyViewRenderer() override;

    // RangedViewBase
    bool isTimeAxisHorizontal() override { return m_frequencyVertical; }
    void clearAnalysisCursor() override { resetHoverReadout(true); }
    void hoverChanged() override { m_pointerInside = true; }
    // showTime and showFrequency choose the lines; notify lets the engine update its views.
    void setHoverPosition(QPoint p, bool showTime, bool showFrequency, bool notify) override;
    void resetHoverReadout(bool notify) override;

    // FrequencyViewBase
    void setAxisIndex(int index) override;
    int axisIndex() const override { return m_axisIndex; }
    void applyOptions() override;
    // The overlays are drawn anew in every frame: a refresh asks nothing more of the view.
    void refreshOverlays() override { }
    void intensityRangeChanged(double top, double range) override;
    void axisChanged() override;
    void setBackgroundLinePositions(const std::vector<double>& positions) override;

    // UICursorListener: (flags, frequency, time pixel, intensity), flag bits as UICursorFlags.
    void uiCursorChanged(int flags, double frequency, int timePixel, double intensity) override;

    // GLPainterParent
    // The window's note sliders (its session's NoteSliderSource) into the backing image, cleared
    // to transparent first, with text antialiasing, "LabelText" on an opaque "LabelBackground";
    // the spectrogram hands the source the time range it shows first.
    bool paintSliderBitmap() override;
    void addCursorLines(LineSinkPen& pen, bool withReadout, double frequency, double intensity) override;
    // paintSliderBitmap lays out every slider it paints, the highlighted ones included.
    void layoutHighlightedSliders() override { }
    void setFrameRangeShown(const FrameRange& frames) override { m_frameRangeShown = frames; }
    // The process-wide handle atlas at the cell size of the user-interface scale.
    void paintHandleAtlas() override;
    const QImage& sliderBitmap() override { return m_image; }
    const std::vector<HandleOverlayPainter::Slider>& sliderHandles() override { return m_sliderHandles; }

    virtual void colourChanged();
    virtual void ensurePainter() = 0;
    virtual bool isDrawingAllowed() const { return true; }
    // One line of the readout text at a point of the view, and the height of a line; the
    // interactive view draws them through its pane (nothing here).
    virtual void drawReadoutText(QPoint point, const QString& text)
    {
        (void)point;
        (void)text;
    }
    virtual int readoutLineHeight() const { return 0; }

    // Main-thread operations of the views and input states.
    // Ignored while width or height is 0; recreates the backing image only when its pixel size changes.
    void resize(int width, int height, double ratio);
    // The frame range the spectrogram shows: rebuilds the time mapping.
    void setTimeRange(const FrameRange& frames);
    void refreshHover(bool notify);
    // The hover at a pointer position: frequency, its pixel and the time pixel from the point.
    void hoverAt(QPoint p, bool notify, bool refreshStatusBar);
    // The status bar's hover time: the time under the hover's time pixel (in the spectrum-only
    // mode the playback cursor's), as text with two decimals; with a hover frequency its hertz
    // and note, and the level the readout found; nothing while no hover is shown.
    // StatusbarSource: the window's readout; the hover time goes into it.
    HoverCursorInfo* hoverCursorInfo() override;
    void fillHoverCursorInfo(HoverCursorInfo& info) override;
    // The readout lines for the hover (empty when no readout option is set).
    QStringList hoverLinesAndText(bool withPlaybackCursor) const;
    // The readout lines of a given frequency and intensity, drawn while the pointer is elsewhere
    // (empty unless one of them is positive or no readout option is set).
    QStringList givenReadoutLines(double frequency, double intensity) const;
    // The frequency at a point of the view and the pixel of a frequency along the frequency axis.
    double frequencyAt(QPoint p) const;
    double pixelOfFrequency(double frequency) const;
    // Note and cents of a frequency, "%s%+2ict".
    static QString noteAndCents(double frequency);

    FrequencyViewSession* frequencySession() const { return m_session; }
    const LinLogConverter& frequencyAxis() const;
    // The view's drawing context over its frequency axis, made by the session (again when the
    // view's axis is another one), with the view's size and orientation as they are now; the
    // slider axis runs from the bottom in a spectrum whose frequency runs across. The sliders are
    // painted into the slider bitmap through it (render thread) and hit-tested through it (main
    // thread).
    DeviceContext& drawingContext();
    bool isFrequencyVertical() const { return m_frequencyVertical; }
    bool drawsSpectrum() const { return m_drawsSpectrum; }
    bool isSecondSpectrum() const { return m_secondSpectrum; }
    bool isSpectrumOnlyMode() const;
    const AnalyzerDisplayMode& displayMode() const;
    int viewWidth() const { return m_width; }
    int viewHeight() const { return m_height; }
    double devicePixelRatio() const { return m_ratio; }
    const QImage& backingImage() const { return m_image; }
    int overlayAlpha() const { return m_alpha; }
    const AxisMapping& intensityMapping() const { return m_intensityMapping; }
    const AxisMapping& timeMapping() const { return m_timeMapping; }
    FreqViewGLPainterBase* painter() const { return m_painter.get(); }
    const FrameRange& frameRangeShown() const { return m_frameRangeShown; }
    const std::vector<double>& backgroundLinePositions() const { return m_backgroundLines; }

    // Hover state.
    double hoverTimePixel() const { return m_timePixel; }
    double hoverFrequencyPixel() const { return m_frequencyPixel; }
    double hoverFrequency() const { return m_hoverFrequency; }
    float hoverIntensity() const { return m_hoverIntensity; }
    bool timeLineShown() const { return m_timeLineShown; }
    bool frequencyLineShown() const { return m_frequencyLineShown; }
    bool isPointerInside() const { return m_pointerInside; }
    const Overlay& overlay(int colorTableId) const;
    // The "Background" colour (ARGB).
    uint32_t backgroundArgb() const { return m_background; }

protected:
    // The painter slot: FrequencyView replaces it under the render lock.
    std::unique_ptr<FreqViewGLPainterBase> m_painter;
    // Time line from other views (the spectrogram mirrors their cursor time).
    void showTimeLineAt(double pixel);

private:
    // The ends of the analysis windows under the crosshair, as ticks on its frequency line.
    void addTimeRangeTicks(LineSinkPen& pen);
    // The readout lines from the view's lower left corner upwards, one line height apart.
    void drawReadoutLines(const QStringList& lines);
    void rebuildIntensityMapping(double top, double range);
    // The intensity in dB of the window's spectrum at frequency; false without a spectrum.
    bool spectrumLevelAt(double frequency, float& level) const;
    // The display mode's readout of the window's spectrum at a frequency and an intensity pixel:
    // the level of the peak it finds in the frequency's display row (the level under the
    // frequency where it finds none), and whether the readout snaps to the spectrum curve; false
    // without a spectrum or a readout of the mode.
    bool readSpectrumAt(double frequency, double intensityPixel, float& level, bool& snaps) const;

    FrequencyViewSession* m_session;
    std::unique_ptr<DeviceContext> m_drawingContext;
    int m_axisIndex;
    bool m_secondSpectrum;
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1.0;
    // The slider bitmap: premultiplied ARGB, transparent where no slider is painted.
    QImage m_image;
    std::vector<HandleOverlayPainter::Slider> m_sliderHandles;
    bool m_frequencyVertical = true;
    bool m_drawsSpectrum = false;
    int m_alpha = 255;
    AxisMapping m_intensityMapping;
    AxisMapping m_timeMapping;
    std::vector<double> m_backgroundLines;
    FrameRange m_frameRangeShown;

    double m_timePixel = -1.0;
    double m_frequencyPixel = -1.0;
    double m_hoverFrequency = -1.0;
    float m_hoverIntensity = 0.0f;
    bool m_timeLineShown = false;
    bool m_frequencyLineShown = false;
    bool m_readoutFollows = false;
    bool m_pointerInside = false;
    bool m_readoutValid = false;
    bool m_snapsToCurve = false;
    // The readout found a level of the spectrum at the hover frequency.
    bool m_hasHoverLevel = false;

    Overlay m_playback;
    Overlay m_timeCursor;
    Overlay m_selection;
    Overlay m_pitch;
    uint32_t m_background = 0;
};
