/*
 * Declares the doubles that let wave and ruler views run in a test without an application around
 * them. Samples flow from the file store through StoreSource into the summary, and from there into
 * the outputs that the views draw. Queries are answered from public fields, which a test may set
 * directly, and commands leave counters, sums or last values in other public fields. Writing a
 * field tells nobody; showWaveRange and showRulerRange are the calls that also notify range
 * listeners.
 */
#pragma once

// A document window for the wave views: real wave summary, request and outputs over a real audio
// store opened from a WAV file, with the time line, the engine and the main window recorded.

#include "Analysis/Updates/TimeRulerState.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Markers/Timeline/RulerWaveInput.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Painters/LaneHeaderTarget.h"
#include "Views/Time/WaveSummary/WaveViewData.h"
#include "Views/Time/WaveView/WaveViewModelInput.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"
#include "Views/Time/WaveView/WaveViewSession.h"

#include <QString>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

class TimeRulerListener;
class WaveViewRangeListener;

namespace WaveTest {

// Used by the WAV writer, the device and every conversion between frames and seconds, so they
// agree: one frame is 0.000125 s and the two-second fixture has 16000 frames.
constexpr int kRate = 8000;

// One second of a 0.8 sine at 50 Hz, then one second of silence, in every channel.
std::vector<float> sineThenSilence(int channels);
void writeSineThenSilence(const std::filesystem::path& path, int channels);

// The format is fixed whatever file is opened: a stereo WAV still meets a mono 16-bit device here.
class DeviceDouble : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return kRate; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

// The audio store as the wave summary reads it, one value per channel and frame.
class StoreSource : public WaveViewModelDataSource {
public:
    // Keeps a reference, so the store must outlive this source.
    explicit StoreSource(FileManager& store)
        : m_store(store)
    {
    }
    int32_t getLength() const override { return m_store.getEndFrame(); }
    int getNumChannels() const override { return m_store.getChannelCount(); }
    int getStoredChannelCount() const override { return m_store.getChannelCount(); }
    int getSampleRate() const override { return int(m_store.getSampleRate()); }
    void read(float* out, int32_t start, int32_t count, bool mono, bool other) const override
    {
        // The flags go on unchanged; no mixing or channel choice happens at this level.
        m_store.readFrames(out, start, count, mono, other);
    }

private:
    FileManager& m_store;
};

// Wraps a real ruler input, so geometry, range and commits go through the same object that the
// view reads from.
class RulerStateDouble : public ::TimeRulerState {
public:
    RulerWaveInput input;
    // Separate from the session's cursor: moving one does not move the other, and a test that
    // needs both must set both.
    int32_t cursor = -1;
    WaveViewInput& rulerWaveInput() override { return input; }
    FrameRange viewRange() const override { return input.frameRange(); }
    void setRulerGeometry(const WaveDisplayGeometry& geometry) override { input.setGeometry(geometry); }
    void selectionChangeRanges(FrameRange& first, FrameRange& second) const override
    {
        // Two default ranges are handed out whatever was selected before, so a view gets no
        // changed selection from here.
        first = FrameRange();
        second = FrameRange();
    }
    double secondsPerFrame() const override { return 1.0 / kRate; }
    bool linksWaveToFreqView() const override { return true; }
    int32_t playbackCursorFrame() const override { return cursor; }
    bool playbackCursorFlag() const override { return false; }
    bool isMarkerDragged() const override { return false; }
    void commitDrawnState(const FrameRange& range, int32_t columns, bool) override
    {
        // Hands the drawn range and column count to the input as the committed state; the flag is
        // ignored.
        input.commit(range, columns);
    }
};

// Records what the painters hand over; filled on the render thread.
class HeaderTargetDouble : public LaneHeaderTarget {
public:
    struct Cell {
        int kind;
        int column;
        QPoint topLeft;
    };
    void drawHandleCell(int kind, int column, QPoint topLeft, int size, const QRect& clip) override;
    void addLaneHeaderRecord(const LaneHeaderRecord& record) override;
    std::vector<Cell> cells() const;
    std::vector<LaneHeaderRecord> records() const;
    void clear();

private:
    // Mutable, so that the const getters can lock it as well.
    mutable std::mutex m_mutex;
    std::vector<Cell> m_cells;
    std::vector<LaneHeaderRecord> m_records;
};

// The order of the members is part of the design. Each one is built from those above it, and
// destruction runs backwards, so the outputs go before the summary, the summary before its source
// and the source before the store. Moving a member up can leave it holding a pointer to something
// not yet built.
class WaveSessionDouble : public WaveViewSession {
    // First, so that the outputs below can be made on the summary.
    DeviceDouble m_device;
    // Gets a pointer to m_device, which therefore has to be declared above it.
    FileManager m_store { &m_device, nullptr };
    // Set by the constructor's openFile call on m_store, so it must stay below the store. Tests
    // should check it through isOpen() before relying on frames() or the summary.
    bool m_opened = false;
    // The summary takes the address of this member, so it is declared before m_summary.
    StoreSource m_source { m_store };
    std::unique_ptr<WaveViewData> m_summary;

public:
    // Opens the WAV file into the document; one lane per channel, one track.
    WaveSessionDouble(const std::filesystem::path& wav, int lanes);
    ~WaveSessionDouble() override;

    bool isOpen() const { return m_opened; }
    WaveViewData& summary() { return *m_summary; }
    int32_t frames() const { return m_store.getEndFrame(); }
    // The wave view shows frames: the outputs are computed and the range listeners told.
    void showWaveRange(const FrameRange& frames);
    // The time ruler shows frames: its request takes them and the time ruler listeners are told.
    void showRulerRange(const FrameRange& frames);

    // RangedViewSession
    FreqViewRequestRecord& freqViewModelInput() override { return freq; }
    FrameRange selection() const override { return selected; }
    // Lane cursor and playback cursor read the same field, so a change to cursor moves both.
    int32_t laneCursorFrame() const override { return cursor; }
    int32_t playbackCursorFrame() const override { return cursor; }
    // Reflects the last computed output, so it follows showWaveRange and not a range written
    // straight into input.
    AxisMapping waveFrameMapping() const override { return output.pixelMapping(); }
    void broadcastUICursor(
        const UICursorListener* sender, int flags, double value, int row, double level) override;
    bool lockSelection() const override { return lock; }
    int minSelectionSizePx() const override { return 3; }
    void setFollowState(int state) override { follow = state; }
    void setCursorSource(int) override { }
    // Stores the frame and ignores the flags; no cursor listener is called.
    void setCursorPosition(int32_t frame, bool, bool, bool) override { cursor = frame; }
    void notifyCursorMoved(int) override { }
    void setSelection(const FrameRange& range, int, int32_t, bool) override { selected = range; }
    void scrollTime(int pixels) override { scrolled += pixels; }
    bool stateAllowsSeek() const override { return false; }
    // Just the third frame argument matters here; the first two are ignored.
    void moveCursorWhilePlaying(int32_t, int32_t, int32_t frame, bool) override { cursor = frame; }
    void clampPasteRange() override { }
    void updateViews() override { ++viewUpdates; }
    void clearAnalysisCursor() override { analysisCursor = -1; }
    void setAnalysisCursorFrame(int32_t frame) override { analysisCursor = frame; }

    // WaveViewSession
    WaveViewModelInput& waveViewModelInput() override { return input; }
    WaveViewModelOutput& waveViewModelOutput() override { return output; }
    WaveViewModelOutput* laneOutputModel(int lane) override;
    WaveViewModelOutput* timeRulerOutputModel(int lane) override;
    ::TimeRulerState& timeRulerState() override { return ruler; }
    AxisMapping timeRulerFrameMapping() const override;
    FrameRange timeRulerViewRange() const override { return ruler.input.frameRange(); }
    // Takes effect at once and calls the ruler listeners before it returns, so a listener that
    // sets the range from its callback would re-enter.
    void setTimeRulerViewRange(const FrameRange& range) override { showRulerRange(range); }
    FrameRange spectrogramFrames() const override { return spectrogram; }
    int32_t selectionAnchor() const override { return anchor; }
    double secondsPerFrame() const override { return 1.0 / kRate; }
    const NoteSliderLines* noteSliderLines() const override { return notes; }
    LinLogConverter noteFrequencyAxis() const override { return noteAxis; }
    bool showsSpectrogram() const override { return spectrogramShown; }
    bool synchronizesReticule() const override { return false; }
    int followState() const override { return follow; }
    bool freqViewRangeAdjustable() const override { return adjustable; }
    int laneCount() const override { return m_lanes; }
    int trackCount() const override { return 1; }
    uint32_t visibleTrackBits() const override { return 1; }
    void setVisibleTrackBits(uint32_t) override { }
    // Every valid lane belongs to the one track, 0; a lane outside the session gives -1.
    int trackOfLane(int lane) const override { return lane >= 0 && lane < m_lanes ? 0 : -1; }
    // Lane n shows channel n, the same pairing the constructor gives the outputs. The lane is not
    // checked against laneCount().
    int channelOfLane(int lane) const override { return lane; }
    Track track(int index) const override;
    bool hasVideo() const override { return false; }
    uint32_t laneBits() const override { return listened; }
    void setLaneListening(int lane, bool alone) override;
    // Six pixels per character, independent of installed fonts, so layouts come out the same on
    // every machine: "Take" is 24 wide.
    int laneNameWidth(const QString& name) const override { return 6 * int(name.size()); }
    double devicePixelRatio() const override { return 1.0; }
    bool hasViewListener() const override { return true; }
    HoverCursorInfo& hoverCursorInfo() override { return info; }
    // Fixed at three decimals: 1.5 becomes "1.500".
    QString formatHoverTime(double seconds) const override { return QString::number(seconds, 'f', 3); }
    void refreshStatusBar(WaveViewBase*) override { ++statusRefreshes; }
    void addUICursorListener(UICursorListener* listener) override;
    void removeUICursorListener(UICursorListener* listener) override;
    void addWaveViewRangeListener(WaveViewRangeListener* listener) override;
    void removeWaveViewRangeListener(WaveViewRangeListener* listener) override;
    void addTimeRulerListener(TimeRulerListener* listener) override;
    void removeTimeRulerListener(TimeRulerListener* listener) override;
    void onTimeRulerChanged(int) override { ++rulerChanges; }
    void addFileMarkerListener(FileMarkerListener* listener) override { markerListeners.push_back(listener); }
    void removeFileMarkerListener(FileMarkerListener* listener) override
    {
        // std::remove moves the kept entries forward and erase cuts off the rest. A listener that
        // was added twice is stored twice, and both entries go in this one call.
        markerListeners.erase(std::remove(markerListeners.begin(), markerListeners.end(), listener),
            markerListeners.end());
    }
    void setHoverFrame(int32_t frame) override { hoverFrame = frame; }
    void zoomTime(int delta, int x, bool control, double seconds) override;
    void zoomTimeByWheel(int delta) override { wheelZooms += delta; }
    void requestEngineUpdate(int) override { }
    void notifyCustomUIChanged() override { }
    FrameRange freqViewMarkerRange() const override { return markerRange; }
    void setFreqViewMarkerRange(const FrameRange& range) override;
    void setFreqViewMarkerRect(const QRect& rect) override { markerRect = rect; }
    QRect freqViewMarkerRect() const override { return markerRect; }
    void setFreqViewMarkerDragged(bool dragged) override { markerDragged = dragged; }
    void freezeFreqViewRange() override { ++freezes; }
    void followFreqViewMarker() override { }
    void freqViewRangeChanged(const FrameRange&, int, int) override { }
    // Ends the drag by clearing the flag alone; the marker range and rectangle stay as they were.
    void endFreqViewRangeDrag() override { markerDragged = false; }
    bool popupContextMenu(int menuId, QPoint, WaveViewBase*) override;
    void setContextMenuLane(int lane) override { contextLane = lane; }
    QWidget* toolTipWidget() const override { return nullptr; }
    void setPointerShape(int shape) override { pointerShape = shape; }
    LaneHeaderTarget* laneHeaderTarget() override { return &headerTarget; }

    FreqViewRequestRecord freq;
    WaveViewModelInput input;
    // Made on the summary in the constructor, so it has to come after m_summary.
    WaveViewModelOutput output;
    RulerStateDouble ruler;
    HeaderTargetDouble headerTarget;
    HoverCursorInfo info;
    FrameRange selected;
    FrameRange spectrogram;
    FrameRange markerRange;
    QRect markerRect;
    int32_t cursor = -1;
    int32_t anchor = 0;
    int32_t analysisCursor = -1;
    // Starts at -2 rather than -1, so a view that reports -1 can be told from one that never
    // called. contextLane does the same.
    int32_t hoverFrame = -2;
    bool lock = false;
    bool adjustable = true;
    bool spectrogramShown = true;
    bool markerDragged = false;
    int follow = 0;
    const NoteSliderLines* notes = nullptr;
    LinLogConverter noteAxis { 50.0 };
    // All bits set means that every lane is heard at the start.
    uint32_t listened = ~0u;
    int scrolled = 0;
    int viewUpdates = 0;
    int statusRefreshes = 0;
    int rulerChanges = 0;
    std::vector<FileMarkerListener*> markerListeners;
    int freezes = 0;
    // A sum of deltas and not a number of calls: +120 and then -120 leaves 0.
    int wheelZooms = 0;
    int lastZoomX = -1;
    double lastZoomSeconds = -1.0;
    int pointerShape = -1;
    int contextLane = -2;
    std::vector<int> menus;
    // One entry for each broadcastUICursor call, in call order. The sender is kept for comparing
    // identity and is not owned.
    struct Broadcast {
        const UICursorListener* sender;
        int flags;
        int row;
        double level;
    };
    std::vector<Broadcast> broadcasts;

private:
    int m_lanes;
    // Held through unique_ptr so that the addresses given to views stay valid while the vector
    // grows. Index n is lane n here and in m_rulerOutputs.
    std::vector<std::unique_ptr<WaveViewModelOutput>> m_laneOutputs;
    std::vector<std::unique_ptr<WaveViewModelOutput>> m_rulerOutputs;
    // Listeners are not owned. A view has to remove itself before it is destroyed, or the next
    // broadcast calls through a dangling pointer; the same holds for the two lists below.
    std::vector<UICursorListener*> m_cursorListeners;
    std::vector<WaveViewRangeListener*> m_rangeListeners;
    std::vector<TimeRulerListener*> m_rulerListeners;
};

}
