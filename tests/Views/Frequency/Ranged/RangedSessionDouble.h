/*
 * Lets the ranged views run against a session that does real column arithmetic without an audio
 * engine. A view asks it for the request record, the selection and the cursors, and the view's
 * calls back either change that state, as setSelection and scrollTime do, or are just logged for
 * the test to read. The record is handed out by reference, so view and test work on the same one,
 * and layout gives it its columns first. RecordingRangedView does the same on the view side,
 * logging the calls that arrive at its virtual methods.
 */
#pragma once

#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Frequency/Ranged/RangedViewSession.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <string>
#include <vector>

// A document window's time line for the ranged views: a real request record, a selection and
// cursor of its own, and a log of the engine calls. Base is RangedViewSession or an interface
// derived from it.
template <class Base = RangedViewSession> class RangedSessionDoubleT : public Base {
public:
    struct CursorCall {
        int32_t frame;
        bool reset, restart, notify;
    };
    struct SelectionCall {
        FrameRange range;
        int code;
        int32_t margin;
    };
    struct Broadcast {
        int flags;
        double value;
        int row;
        double level;
    };

    // A view of width columns over frames [firstColumn, firstColumn + width) x framesPerColumn.
    void layout(int width, int32_t framesPerColumn, int32_t firstColumn, int32_t dataFrames)
    {
        record.setFramesPerColumn(framesPerColumn);
        record.setColumnCount(width);
        record.setDataLength(dataFrames);
        record.dataFrames = dataFrames;
        // The division truncates, so a partly filled last column is dropped: 100000 frames at 100
        // give 1000 columns, 250 frames give 2. framesPerColumn must not be 0.
        record.dataColumns = FrameRange(0, dataFrames / framesPerColumn);
        record.requestedColumns = FrameRange(firstColumn, firstColumn + width);
        // Comes last, so that the commit sees the fields assigned directly above as well.
        record.commit();
    }

    FreqViewRequestRecord& freqViewModelInput() override { return record; }
    FrameRange selection() const override { return sel; }
    bool playbackCursorHidden() const override { return cursorHidden; }
    int32_t laneCursorFrame() const override { return laneCursor; }
    int32_t playbackCursorFrame() const override { return cursor; }
    AxisMapping waveFrameMapping() const override { return waveMapping; }
    void broadcastUICursor(const UICursorListener*, int flags, double value, int row, double level) override
    {
        // The listener is left out of the log, so a test cannot tell from it who sent the
        // broadcast.
        broadcasts.push_back({ flags, value, row, level });
    }
    bool lockSelection() const override { return lock; }
    int minSelectionSizePx() const override { return minSelection; }
    void setFollowState(int state) override { followState = state; }
    void setCursorSource(int source) override { cursorSource = source; }
    void setCursorPosition(int32_t frame, bool reset, bool restart, bool notify) override
    {
        // Moves the playback cursor alone; laneCursor keeps its value until a test sets it. The
        // three flags are logged and have no other effect.
        cursor = frame;
        cursorCalls.push_back({ frame, reset, restart, notify });
    }
    void notifyCursorMoved(int how) override { notified.push_back(how); }
    void setSelection(const FrameRange& range, int code, int32_t margin, bool) override
    {
        // Takes the range as given, with no ordering, clamping or minimum size, so a test sees
        // exactly what the view computed. The last flag is dropped.
        sel = range;
        selectionCalls.push_back({ range, code, margin });
    }
    void scrollTime(int pixels) override
    {
        scrolls.push_back(pixels);
        // One pixel is one column, and a positive distance shows earlier columns: 10 pixels take
        // [50, 550) to [40, 540). The width is kept, and nothing here stops the range at column 0.
        const int32_t columns = -pixels;
        record.requestedColumns
            = FrameRange(record.requestedColumns.start + columns, record.requestedColumns.end + columns);
        record.commit();
    }
    bool stateAllowsSeek() const override { return allowsSeek; }
    // Logs the target frame without moving cursor, so a seek can be told from a setCursorPosition
    // call.
    void moveCursorWhilePlaying(int32_t, int32_t, int32_t frame, bool) override { seeks.push_back(frame); }
    void clampPasteRange() override { ++clamps; }
    void updateViews() override { ++viewUpdates; }
    void clearAnalysisCursor() override
    {
        // Minus one is also the initial value, so analysisClears is what tells a cleared cursor
        // from one that was never set.
        analysisCursor = -1;
        ++analysisClears;
    }
    void setAnalysisCursorFrame(int32_t frame) override { analysisCursor = frame; }

    FreqViewRequestRecord record;
    FrameRange sel;
    bool cursorHidden = false;
    int32_t laneCursor = -1;
    int32_t cursor = 0;
    // Independent of the record: layout leaves it alone, and a test that needs it sets the ranges
    // itself.
    AxisMapping waveMapping;
    bool lock = false;
    int minSelection = 3;
    int followState = 1;
    int cursorSource = 0;
    bool allowsSeek = false;
    int clamps = 0;
    int viewUpdates = 0;
    int analysisClears = 0;
    int32_t analysisCursor = -1;
    std::vector<Broadcast> broadcasts;
    std::vector<CursorCall> cursorCalls;
    std::vector<int> notified;
    std::vector<SelectionCall> selectionCalls;
    std::vector<int> scrolls;
    std::vector<int32_t> seeks;
};

using RangedSessionDouble = RangedSessionDoubleT<>;

// The least ranged view: it records the hover calls it gets.
class RecordingRangedView : public RangedViewBase {
public:
    struct Hover {
        QPoint p;
        bool moveAnalysis, withY, notify;
    };
    explicit RecordingRangedView(RangedViewSession* session)
        : RangedViewBase(session, nullptr, 1)
    {
    }
    void beginDragSelect(QPoint, int mode) override { dragModes.push_back(mode); }
    bool isTimeAxisHorizontal() override { return horizontal; }
    void setHoverPosition(QPoint p, bool moveAnalysis, bool withY, bool notify) override
    {
        // Logged before the base class runs, then passed on, so that the real hover logic is
        // exercised and ends in the logging overrides below.
        hovers.push_back({ p, moveAnalysis, withY, notify });
        RangedViewBase::setHoverPosition(p, moveAnalysis, withY, notify);
    }
    // Ends the call here instead of forwarding it. The flag is dropped, and the result is 0
    // whatever the pixel.
    int setHoverPixel(int x, bool, int y) override
    {
        pixels.push_back(QPoint(x, y));
        return 0;
    }
    void broadcastHover() override { ++hoverBroadcasts; }
    void setAnalysisCursorPixel(int x) override { analysisPixels.push_back(x); }
    void clearAnalysisCursor() override { ++analysisClears; }

    // Read at each isTimeAxisHorizontal call, so a test can turn the axis after construction.
    bool horizontal = true;
    std::vector<Hover> hovers;
    std::vector<QPoint> pixels;
    std::vector<int> analysisPixels;
    std::vector<int> dragModes;
    int hoverBroadcasts = 0;
    int analysisClears = 0;
};
