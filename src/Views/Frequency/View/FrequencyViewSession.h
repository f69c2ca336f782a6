#pragma once

#include "Audio/Devices/DeviceContext.h"
#include "Views/Frequency/Painters/PitchTrackPainter.h"
#include "Views/Frequency/Ranged/RangedViewSession.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class CursorSpectrumModel;
class FileMarkerListener;
class FrameNumberFormatter;
struct HoverCursorInfo;
class LinLogConverter;
class MainApp;
class NoteSliderSource;
class SpectrogramColumnModel;
class TimeRulerEventManager;
class UICursorListener;
namespace Options {
class KalventGraphOptions;
}

// What the frequency views need of their document window beyond the time line: the option set,
// the window's frequency axes, its spectrogram and spectrum models, hover listeners and the
// engine's zoom, scroll, hover and render-lock operations. The document layer implements it for
// each window; tests use doubles.
// Threads: main thread, except that the painters read options, axes and models on the render
// thread inside the per-frame synchronisation (the main thread is held by the render lock then).
// Not owned by the views; it outlives them.
class FrequencyViewSession : public RangedViewSession {
public:
    virtual Options::KalventGraphOptions& options() = 0;
    // Axis 0 is the spectrogram's, 1 the spectrum's.
    virtual const LinLogConverter& frequencyAxis(int index) const = 0;
    // The window's models; null while the window has none.
    virtual SpectrogramColumnModel* spectrogramModel() { return nullptr; }
    virtual CursorSpectrumModel* spectrumModel() { return nullptr; }
    // The window's analysis manager, which the spectrogram and spectrum views listen to; null
    // while there is none.
    virtual TimeRulerEventManager* analysisManager() { return nullptr; }
    // The document's pitch track (channel 0) for drawing the frames of a view of framesPerColumn
    // frames per column: points track at the track's arrays (not copied; they stay valid until the
    // main thread runs again) and fills mapping with the slices to draw and their time coordinate;
    // false while the document has no pitch. Called on the render thread under the render lock.
    virtual bool pitchTrack(const FrameRange& frames, int32_t framesPerColumn,
        PitchTrackPainter::Track& track, PitchTrackPainter::Mapping& mapping)
    {
        (void)frames;
        (void)framesPerColumn;
        (void)track;
        (void)mapping;
        return false;
    }
    // The vibrato cycles of that track: their positions in slices, sorted, on the time
    // coordinate of pitchTrack's mapping; null while there are none. Called as pitchTrack.
    virtual const std::vector<double>* vibratoCycles() { return nullptr; }
    virtual int sampleRate() const = 0;
    // The document's time formatter for readouts; null: plain seconds.
    virtual const FrameNumberFormatter* timeFormatter() const { return nullptr; }
    virtual bool hasAudio() const = 0;
    // The main window, which shows the context menus; null while there is none.
    virtual MainApp* mainApp() { return nullptr; }
    // The document's note sliders as the views draw them; null: the views draw none.
    virtual NoteSliderSource* noteSliders() { return nullptr; }
    // A view's drawing context over one of the window's frequency axes, which the view keeps:
    // the note sliders draw and are hit-tested through it. The base context paints nothing.
    virtual std::unique_ptr<DeviceContext> makeDrawingContext(const LinLogConverter& axis) const
    {
        return std::make_unique<DeviceContext>(axis);
    }

    // Hover listeners of the window; tellAll reaches the sender too.
    virtual void addUICursorListener(UICursorListener* listener) = 0;
    virtual void removeUICursorListener(UICursorListener* listener) = 0;
    virtual void tellAllUICursorListeners(int flags, double value, int row, double level) = 0;
    // Whether the window has a view container (hover is mirrored only then).
    virtual bool hasViewListener() const { return true; }
    // The engine's marker listeners, which the spectrogram and spectrum views join for their
    // lifetime; without an engine there is no list.
    virtual void addFileMarkerListener(FileMarkerListener* listener) { (void)listener; }
    virtual void removeFileMarkerListener(FileMarkerListener* listener) { (void)listener; }
    // The window's hover readout, which the status bar shows; null without one.
    virtual HoverCursorInfo* hoverReadout() { return nullptr; }
    // The pointer's shape by cursor id (0 the normal cursor): the views of the window share one
    // pointer, and a shape holds until a view asks for another. The base session shows none.
    virtual void setPointerShape(int shape) { (void)shape; }

    // Engine operations.
    // Zooms time around seconds by a wheel delta (120 a notch, 1.1 each) with the pointer at
    // anchorPosition along the time axis: with the wheel flag each event by itself, else as one
    // gesture with the events before it at that position.
    virtual void zoomTime(int delta, double anchorPosition, bool wheelFlag, double seconds) = 0;
    // Zooms frequency axis index around the pixel by a wheel delta and commits the new range.
    virtual void zoomFrequency(int axisIndex, double pivotPixel, int delta) = 0;
    // Moves frequency axis index by pixels and commits the new range when it changed.
    virtual void scrollFrequency(int axisIndex, double pixels) = 0;
    // Zooms the colour map (or, normalized, the normalised spectrum range) around pivotDb by a
    // wheel delta; the pointer's pixel along the intensity axis and the axis length in pixels
    // tell one wheel gesture from the next.
    virtual void zoomIntensity(bool normalized, double pivotDb, double pixel, double extent, int delta) = 0;
    virtual void setHoverFrame(int32_t frame) = 0;
    virtual void setHoverFrequency(double frequency) = 0;
    // Bumps the engine's update generation; the caller holds the render lock.
    virtual void bumpUpdateGeneration() = 0;
};
