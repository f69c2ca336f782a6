/*
 * Checks how a view state record is captured from a session, applied back to it and stored as XML
 * attributes. A fake session supplies values from plain public fields and logs cursor changes as
 * strings. A recording subclass logs the two protected file hooks into that same list, so a single
 * vector shows the order of hook calls and cursor changes.
 */
#include "Settings/Layout/ViewState.h"

#include "Settings/Layout/ViewStateSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FakeSession : public ViewStateSession {
public:
    int32_t framesPerColumn() const override { return perColumn; }
    int32_t columnCount() const override { return columns; }
    double secondsPerFrame() const override { return frameSeconds; }
    int32_t cursorFrame() const override { return cursor; }
    bool useHoverCursor() const override { return hover; }
    void setCursorFrame(int32_t frame) override
    {
        cursor = frame;
        calls.push_back("setCursorFrame " + std::to_string(frame));
    }

    int32_t perColumn = 256;
    int32_t columns = 800;
    double frameSeconds = 1.0 / 44100.0;
    int32_t cursor = -1;
    bool hover = false;
    std::vector<std::string> calls;
};

// Stands for the record that holds the file view state.
class RecordingViewState : public ViewState {
protected:
    void captureFileViewState(ViewStateSession& handle) override
    {
        // The hook receives only the interface, so this cast holds just because the tests here
        // always pass a FakeSession.
        static_cast<FakeSession&>(handle).calls.push_back("capture");
    }
    void applyFileViewState(ViewStateSession& handle, int parts) override
    {
        static_cast<FakeSession&>(handle).calls.push_back("apply " + std::to_string(parts));
    }
};

} // namespace

TEST(ViewState, CaptureTakesZoomWidthAndHoverTime)
{
    const struct {
        bool hover;
        int32_t cursor;
        double expected;
    } cases[] = {
        { false, 100, -1.0 },
        { true, 0, 0.0 },
        { true, -1, -1.0 },
        { true, 44100, 1.0 },
    };
    for (const auto& c : cases) {
        FakeSession session;
        session.hover = c.hover;
        session.cursor = c.cursor;
        RecordingViewState state;
        // 7.0 matches no expected result, so a capture that left the field alone would fail.
        state.hoverSec = 7.0;
        state.capture(session);
        // Frame 44100 at 1/44100 s per frame gives 1.0 s. Frame 0 is a real position and gives
        // 0.0, while frame -1 or hovering switched off gives -1.0.
        EXPECT_DOUBLE_EQ(state.hoverSec, c.expected) << c.hover << " " << c.cursor;
        EXPECT_EQ(state.framesPerPixel, 256);
        EXPECT_EQ(state.timePixels, 800);
        EXPECT_EQ(session.calls, std::vector<std::string>({ "capture" }));
    }
}

TEST(ViewState, ApplyRestoresBothPartsThenClearsTheHoverCursor)
{
    FakeSession session;
    session.hover = true;
    session.cursor = 500;
    RecordingViewState state;
    state.hoverSec = 0.0;
    state.framesPerPixel = 64;
    state.timePixels = 100;
    state.apply(session);
    // Both file parts go out in one call as 3, and the cursor is cleared after it, although the
    // stored hover time 0.0 is a valid position.
    EXPECT_EQ(session.calls, std::vector<std::string>({ "apply 3", "setCursorFrame -1" }));
    EXPECT_EQ(session.cursor, -1);
    EXPECT_EQ(session.perColumn, 256);
    EXPECT_EQ(session.columns, 800);
}

TEST(ViewState, AttributesReadWithDefaultsAndWriteAlways)
{
    RecordingViewState state;
    state.framesPerPixel = 9;
    state.timePixels = 9;
    state.hoverSec = 9.0;
    XmlDocument document("Views");
    XmlElement view = document.root().appendChild("View");
    view.setAttribute("timePixels", "640");
    state.readViewAttributes(view);
    // Absent attributes do not keep the earlier 9: they fall to 0 and -1.0.
    EXPECT_EQ(state.framesPerPixel, 0);
    EXPECT_EQ(state.timePixels, 640);
    EXPECT_EQ(state.hoverSec, -1.0);

    XmlElement out = document.root().appendChild("Out");
    state.writeViewAttributes(out);
    // Values equal to the defaults are written too.
    EXPECT_EQ(out.attribute("framesPerPixel").value(), "0");
    EXPECT_EQ(out.attribute("timePixels").value(), "640");
    EXPECT_EQ(out.attribute("hoverSec").value(), "-1.0");
}
