#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "Core/Frames/FrameRange.h"
#include "Views/Frequency/Ranged/RangedViewSession.h"
#include "Views/Frequency/Request/AxisMapping.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class FileMarkerListener;
class LaneHeaderTarget;
class NoteSliderLines;
class QWidget;
class TimeRulerListener;
class TimeRulerState;
class WaveViewBase;
class WaveViewModelInput;
class WaveViewModelOutput;
class WaveViewRangeListener;
struct HoverCursorInfo;

// What the wave views and the time ruler need of their document window, the engine and the main
// window beyond what every ranged view needs: the window's wave-view models and time-line state,
// the document's tracks and lanes, the listeners of range changes, and the time ruler's box (the
// spectrogram marker of the time line). The document layer implements it for each window; tests
// use doubles.
// Threads: main thread, except the model and query operations that the views call from the
// render thread's synchronisation step while the main thread is blocked. Not owned by the views;
// it outlives them.
class WaveViewSession : public RangedViewSession {
public:
    // A track of the document as a lane header names it.
    struct Track {
        int channelCount = 0;
        // ChannelFormat.
        int channelFormat = 0;
        ChannelRoles roles;
        QString displayName;
        // The text of the track's offset to the first track.
        QString offsetText;
    };

    // Models of the window.
    virtual WaveViewModelInput& waveViewModelInput() = 0;
    virtual WaveViewModelOutput& waveViewModelOutput() = 0;
    // The output models of a lane of the wave view and of the time ruler; null when the lane has
    // none (the views then draw the window's own output).
    virtual WaveViewModelOutput* laneOutputModel(int lane) = 0;
    virtual WaveViewModelOutput* timeRulerOutputModel(int lane) = 0;
    // The time-line state, with the time ruler's request (its wave input).
    virtual TimeRulerState& timeRulerState() = 0;
    // Frames of the time ruler to its pixels.
    virtual AxisMapping timeRulerFrameMapping() const = 0;
    // The time ruler's visible frames and their change (the auto-scroll of its drags).
    virtual FrameRange timeRulerViewRange() const = 0;
    virtual void setTimeRulerViewRange(const FrameRange& range) = 0;
    // The frames the spectrogram shows (the lane view models' visible range).
    virtual FrameRange spectrogramFrames() const = 0;
    // The selection anchor of the active window's time line.
    virtual int32_t selectionAnchor() const = 0;
    virtual double secondsPerFrame() const = 0;
    // The document's note sliders while they are placed on the timeline (null otherwise: pinned
    // sliders are no notes in time) and the window's first frequency axis, for the notes the time
    // ruler draws.
    virtual const NoteSliderLines* noteSliderLines() const = 0;
    virtual LinLogConverter noteFrequencyAxis() const = 0;

    // The analyzer display: whether a spectrogram is shown (false only for the spectrum alone),
    // whether the frequency views' cursor is synchronised with the reticule, and how they follow
    // the playback cursor (0 not, 1 in the centre column, 2 by jumps).
    virtual bool showsSpectrogram() const = 0;
    virtual bool synchronizesReticule() const = 0;
    virtual int followState() const = 0;
    // Whether the frequency views' time range may be set by hand.
    virtual bool freqViewRangeAdjustable() const = 0;

    // Tracks and lanes.
    virtual int laneCount() const = 0;
    virtual int trackCount() const = 0;
    virtual uint32_t visibleTrackBits() const = 0;
    virtual void setVisibleTrackBits(uint32_t bits) = 0;
    // -1 for a lane without a track.
    virtual int trackOfLane(int lane) const = 0;
    virtual int channelOfLane(int lane) const = 0;
    virtual Track track(int index) const = 0;
    virtual bool hasVideo() const = 0;
    // The lanes listened to and analysed, one bit per lane.
    virtual uint32_t laneBits() const = 0;
    virtual void setLaneListening(int lane, bool alone) = 0;
    // The width of a lane name in the font the lane headers show it in, in logical pixels (rounded
    // up); the views scale it by the device pixel ratio.
    virtual int laneNameWidth(const QString& name) const = 0;
    virtual double devicePixelRatio() const = 0;

    // Hover readout and status bar.
    virtual bool hasViewListener() const = 0;
    virtual HoverCursorInfo& hoverCursorInfo() = 0;
    // The time text of the status bar for a number of seconds.
    virtual QString formatHoverTime(double seconds) const = 0;
    // The status bar shows the readout of view.
    virtual void refreshStatusBar(WaveViewBase* view) = 0;
    virtual void addUICursorListener(UICursorListener* listener) = 0;
    virtual void removeUICursorListener(UICursorListener* listener) = 0;

    // Listeners of the window's time-line event manager.
    virtual void addWaveViewRangeListener(WaveViewRangeListener* listener) = 0;
    virtual void removeWaveViewRangeListener(WaveViewRangeListener* listener) = 0;
    virtual void addTimeRulerListener(TimeRulerListener* listener) = 0;
    virtual void removeTimeRulerListener(TimeRulerListener* listener) = 0;
    // The time-line event manager re-reads the time ruler (TimeRulerEventManager::onTimeRulerChanged).
    virtual void onTimeRulerChanged(int how) = 0;
    // The engine's marker listeners, which the time ruler joins for its lifetime; without an
    // engine there is no list.
    virtual void addFileMarkerListener(FileMarkerListener* listener) { (void)listener; }
    virtual void removeFileMarkerListener(FileMarkerListener* listener) { (void)listener; }

    // Engine operations.
    virtual void setHoverFrame(int32_t frame) = 0;
    virtual void zoomTime(int delta, int x, bool control, double seconds) = 0;
    virtual void zoomTimeByWheel(int delta) = 0;
    // An update of the views at an engine level (3 after a change of the visible tracks).
    virtual void requestEngineUpdate(int level) = 0;
    // Every customisation listener is told (CustomUIListenerList::notifyAll).
    virtual void notifyCustomUIChanged() = 0;

    // The time ruler's box: the spectrogram marker of the time line.
    virtual FrameRange freqViewMarkerRange() const = 0;
    virtual void setFreqViewMarkerRange(const FrameRange& range) = 0;
    virtual void setFreqViewMarkerRect(const QRect& rect) = 0;
    virtual QRect freqViewMarkerRect() const = 0;
    virtual void setFreqViewMarkerDragged(bool dragged) = 0;
    virtual void freezeFreqViewRange() = 0;
    virtual void followFreqViewMarker() = 0;
    virtual void freqViewRangeChanged(const FrameRange& range, int how, int during) = 0;
    virtual void endFreqViewRangeDrag() = 0;

    // The main window: its context menu by id at a pane position (false without a main window),
    // the process-wide lane of the context menu, the widget of tool tips, the pane's repaint.
    virtual bool popupContextMenu(int menuId, QPoint position, WaveViewBase* view) = 0;
    virtual void setContextMenuLane(int lane) = 0;
    virtual QWidget* toolTipWidget() const = 0;
    // The pointer shape by its number (0 arrow, 2 and 5 horizontal resize, 6 open hand, 8 closed
    // hand, 10 pointing hand).
    virtual void setPointerShape(int shape) = 0;
    // Where the painters put their lane header icons and texts; null draws none.
    virtual LaneHeaderTarget* laneHeaderTarget() = 0;
};
