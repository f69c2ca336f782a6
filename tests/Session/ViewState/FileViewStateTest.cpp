/*
 * Checks how the view of a file is read from XML, written back and compared, and then how it is
 * captured from a session window and applied to one. The first tests work on text alone, through
 * readView and writeView. The later ones use a window on a 15 s document at 1 kHz, so one second
 * is 1000 frames and the expected ranges follow directly from the times. Callbacks placed in the
 * window's view data record which refreshes an apply causes.
 */
#include "SessionFixture.h"

#include "Platform/Xml/XmlDocument.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/ViewState/FileViewState.h"

#include <sndfile.h>

#include <vector>

namespace {

FileViewState readView(const std::string& text)
{
    // Starts from a default view, so an attribute missing from the text shows up as its default in
    // the tests.
    FileViewState view;
    view.loadFromText(text.c_str());
    return view;
}

std::string writeView(const FileViewState& view)
{
    std::string text;
    view.saveToText(text, false);
    return text;
}

} // namespace

TEST(FileViewState, ReadsRotationMirrorAndTilingAsStored)
{
    struct Case {
        const char* attributes;
        bool hasRotation;
        double rotation;
        bool hasMirror;
        bool mirror;
    };
    // Both ends of the rotation range, -360 and 360, are accepted, while 360.5 is dropped as if
    // the attribute were absent. A mirror value of "TRUE" counts as present but reads as false,
    // since the match is case-sensitive.
    for (const Case& c : { Case { "videoRotation=\"360\"", true, 360.0, false, false },
             Case { "videoRotation=\"-360\"", true, -360.0, false, false },
             Case { "videoRotation=\"360.5\"", false, 0.0, false, false },
             Case { "videoRotation=\"\"", true, 0.0, false, false },
             Case { "videoMirror=\"TRUE\"", false, 0.0, true, false },
             Case { "videoMirror=\"true\"", false, 0.0, true, true },
             Case { "", false, 0.0, false, false } }) {
        const FileViewState view = readView(std::string("<FileView ") + c.attributes + "/>");
        EXPECT_EQ(view.hasRotation, c.hasRotation) << c.attributes;
        EXPECT_EQ(view.rotation, c.rotation) << c.attributes;
        EXPECT_EQ(view.hasMirror, c.hasMirror) << c.attributes;
        EXPECT_EQ(view.mirror, c.mirror) << c.attributes;
    }
    // This tiling value reads as 0, untiled, and the pane given with it is dropped to -1. The next
    // test has the counterpart, where "horizontal" reads as 1 and the pane is kept.
    const FileViewState untiled = readView("<FileView tiling=\"vertical\" pane=\"1\"/>");
    EXPECT_EQ(untiled.tiling, 0u);
    EXPECT_EQ(untiled.pane, -1);

    // Entries of an untiled view carry no pane, so that a saved view reads back the same.
    const FileViewState entries = readView("<FileView><View viewIndex=\"2\" pane=\"0\"/></FileView>");
    ASSERT_EQ(entries.views.size(), 1u);
    EXPECT_EQ(entries.views[0].pane, -1);
    EXPECT_TRUE(readView(writeView(entries)).sameView(entries));
}

TEST(FileViewState, FurtherViewsAreOrderedByTheirIndexKeepingTies)
{
    // Each playback time tells which element an entry came from. The indexes arrive as 3, 2, 2 and
    // none; the entry without an index sorts first and the two with index 2 keep their text order,
    // giving 0, 2.1, 2.2, 3. The unknown element is skipped.
    const FileViewState view = readView("<FileView capturedAt=\"77\" tiling=\"horizontal\" pane=\"0\">"
                                        "<View viewIndex=\"3\" playbackSec=\"3\"/><Other/>"
                                        "<View viewIndex=\"2\" playbackSec=\"2.1\" pane=\"1\"/>"
                                        "<View viewIndex=\"2\" playbackSec=\"2.2\"/>"
                                        "<View playbackSec=\"0\"/></FileView>");
    ASSERT_EQ(view.views.size(), 4u);
    EXPECT_EQ(view.views[0].playbackSec, 0.0);
    EXPECT_EQ(view.views[1].playbackSec, 2.1);
    EXPECT_EQ(view.views[2].playbackSec, 2.2);
    EXPECT_EQ(view.views[3].playbackSec, 3.0);
    EXPECT_EQ(view.views[1].pane, 1);
    EXPECT_EQ(view.views[2].pane, -1);
    // The entry has no capture time of its own in the text and takes the one of the enclosing
    // element.
    EXPECT_EQ(view.views[3].capturedAt, 77);
    EXPECT_EQ(view.tiling, 1u);
    EXPECT_EQ(view.pane, 0);
}

TEST(FileViewState, WritesOnlyWhatDiffersFromTheDefaults)
{
    FileViewState defaults;
    // The capture time and the seven times are written even when zero. Length, zoom, rotation,
    // mirror, tiling, pane and further views are left out at their defaults.
    EXPECT_EQ(writeView(defaults),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FileView capturedAt=\"0\" spectrogramStartSec=\"0.0\" spectrogramEndSec=\"0.0\" "
        "timelineStartSec=\"0.0\" "
        "timelineEndSec=\"0.0\" playbackSec=\"0.0\" selectionStartSec=\"0.0\" selectionEndSec=\"0.0\" />\n");

    FileViewState view;
    view.capturedAt = 5;
    view.timelineEndSec = 2.5;
    view.lengthSec = 3;
    view.videoZoom = 2;
    view.hasMirror = true;
    view.mirror = true;
    // Both children are made before the assignment, while the view still has no further views of
    // its own.
    view.views = { view.asChildView(), view.asChildView() };
    view.views[1].pane = 1;
    for (uint32_t tiling : { 0u, 2u }) {
        view.tiling = tiling;
        view.pane = 0;
        const FileViewState back = readView(writeView(view));
        // Without tiling the panes of the entries are not written, so they read back as -1.
        EXPECT_EQ(back.sameView(view), tiling != 0) << writeView(view);
        // Checked separately because sameView ignores the capture time.
        EXPECT_EQ(back.capturedAt, 5);
        ASSERT_EQ(back.views.size(), 2u);
        EXPECT_EQ(back.views[1].pane, tiling ? 1 : -1) << "panes are written with the tiling only";
        const std::string text = writeView(view);
        // Further views are numbered from 2, so the two entries are written with indexes 2 and 3.
        EXPECT_NE(text.find("viewIndex=\"2\""), std::string::npos);
        EXPECT_NE(text.find("viewIndex=\"3\""), std::string::npos);
    }
}

TEST(FileViewState, ALengthThatIsNotPositiveReadsAsUnknownAndReadsBackTheSame)
{
    // Each of these is stored as 0, which means unknown and so matches a document of 7 s. NaN is
    // the delicate one: it compares unequal even to itself, and as 0 it can be compared after the
    // round trip.
    for (const char* length : { "-1", "0", "nan", "-inf" }) {
        SCOPED_TRACE(length);
        const FileViewState view = readView(
            std::string("<FileView capturedAt=\"1\" lengthSec=\"") + length + "\" />");
        EXPECT_EQ(view.lengthSec, 0.0);
        EXPECT_TRUE(view.matchesLength(7.0));
        EXPECT_TRUE(readView(writeView(view)).sameView(view));
    }
}

TEST(FileViewState, EqualityIgnoresTheCaptureTimeAndTinyDifferences)
{
    FileViewState a;
    a.timelineEndSec = 4.0;
    FileViewState b = a;
    b.capturedAt = 1234;
    EXPECT_TRUE(a.sameView(b));
    // Times are compared with a tolerance between 1e-10 and 1e-8 seconds, which absorbs rounding
    // but not a real change.
    b.timelineEndSec = 4.0 + 1e-10;
    EXPECT_TRUE(a.sameView(b));
    b.timelineEndSec = 4.0 + 1e-8;
    EXPECT_FALSE(a.sameView(b));

    FileViewState length;
    // A default length of 0 is unknown and matches. A known one may differ by 0.9 ms but not by 2
    // ms, a far wider tolerance than the one for times.
    EXPECT_TRUE(length.matchesLength(10.0));
    length.lengthSec = 10.0009;
    EXPECT_TRUE(length.matchesLength(10.0));
    length.lengthSec = 10.002;
    EXPECT_FALSE(length.matchesLength(10.0));
}

class ApplyViewTest : public SessionTest {
protected:
    // A window of its own on a document of 15 s at 1 kHz, not the engine's active one.
    SessionHandle* fifteenSeconds()
    {
        const auto path = temp.file("fifteen.wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1000, 15000);
        SessionHandle* first = open(path);
        // The window opened first stays the active one and shares the document with the one
        // returned. A failed open gives null, so callers assert on the result before using it.
        return first ? secondWindow(*first) : nullptr;
    }
};

TEST_F(ApplyViewTest, TimesApplyWhereTheyStartInsideTheDocument)
{
    SessionHandle* window = fifteenSeconds();
    ASSERT_NE(window, nullptr);
    struct Case {
        double timelineStart, timelineEnd, playback, selectionStart, selectionEnd;
        FrameRange view;
        int32_t cursor;
        FrameRange selection;
    };
    const FrameRange before(0, 15000);
    // First case: the time line starts inside and is taken whole, even past the end, to 20000;
    // playback at -5 is clamped to 0; the selection is cut to 12000-15000. Second: a time line
    // from 20 to 10 leaves the range alone, playback at 99 stops at 15000, and a selection
    // starting at 16 ends up empty. Third: a start at 16 is past the end, 1.5 s becomes frame
    // 1500, and 0 to 0 selects nothing.
    for (const Case& c : { Case { 10, 20, -5, 12, 30, { 10000, 20000 }, 0, { 12000, 15000 } },
             Case { 20, 10, 99, 16, 30, before, 15000, {} }, Case { 16, 20, 1.5, 0, 0, before, 1500, {} } }) {
        window->setViewRange(before);
        // Set anew in each round and not empty, so that an empty result proves the apply cleared
        // the selection.
        window->setSelection(FrameRange(100, 200));
        FileViewState view;
        view.timelineStartSec = c.timelineStart;
        view.timelineEndSec = c.timelineEnd;
        view.playbackSec = c.playback;
        view.selectionStartSec = c.selectionStart;
        view.selectionEndSec = c.selectionEnd;
        view.applyToWindow(*window, FileViewState::ApplyTimes);
        EXPECT_EQ(window->viewRange(), c.view) << c.timelineStart;
        EXPECT_EQ(window->playbackCursor(), c.cursor) << c.playback;
        EXPECT_EQ(window->selection(), c.selection) << c.selectionStart;
    }
}

TEST_F(ApplyViewTest, CaptureAndApplyRoundTripIncludingTheVideo)
{
    SessionHandle* window = fifteenSeconds();
    ASSERT_NE(window, nullptr);
    window->setViewRange(FrameRange(2000, 9000));
    window->setSelection(FrameRange(3000, 4000));
    window->setPlaybackCursor(3500, false);
    // The zoom is the first value. In the orientation call below, each flag states whether the
    // value after it is set.
    window->document().setVideoFraming({ 2.0, 0.25, 0.75 });
    window->document().setVideoOrientation(true, 90.0, true, true);
    FileViewState view;
    view.captureFromWindow(*window);
    EXPECT_TRUE(view.isCaptured());
    EXPECT_DOUBLE_EQ(view.lengthSec, 15.0);
    EXPECT_DOUBLE_EQ(view.timelineStartSec, 2.0);
    EXPECT_TRUE(view.hasRotation);
    EXPECT_TRUE(view.mirror);

    // Range, selection, framing and orientation are moved away from the captured values, so the
    // checks below can pass only if the apply restores them.
    window->setViewRange(FrameRange(0, 15000));
    window->setSelection(FrameRange());
    window->document().setVideoFraming({});
    window->document().setVideoOrientation(true, 0.0, true, false);
    // Times and video are separate parts of an apply, and both are requested here.
    view.applyToWindow(*window, FileViewState::ApplyTimes | FileViewState::ApplyVideo);
    EXPECT_EQ(window->viewRange(), FrameRange(2000, 9000));
    EXPECT_EQ(window->selection(), FrameRange(3000, 4000));
    EXPECT_EQ(window->playbackCursor(), 3500);
    EXPECT_EQ(window->document().videoFraming().zoom, 2.0);
    EXPECT_EQ(window->videoRotation(), 90.0);
    EXPECT_EQ(window->videoMirroring(), 1);
}

// The video of a view shows in the video view of each window of the document, which reads the
// framing and orientation once they are stored; times alone leave the video views as they are.
TEST_F(ApplyViewTest, TheVideoShowsInTheVideoViewOfEveryWindow)
{
    SessionHandle* window = fifteenSeconds();
    ASSERT_NE(window, nullptr);
    // The fixture's active window is the one opened first, so the two handles are different
    // windows on one document, which the asserts confirm.
    SessionHandle* other = active();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, window);
    ASSERT_EQ(&other->document(), &window->document());
    std::vector<double> zooms;
    std::vector<double> rotations;
    for (SessionHandle* each : { window, other }) {
        // The loop variable is captured by value because the callback runs after the loop has
        // ended; the two vectors are captured by reference to collect the results.
        each->viewData().refreshVideoView = [&, each] {
            zooms.push_back(each->document().videoFraming().zoom);
            rotations.push_back(each->videoRotation());
        };
    }
    FileViewState view;
    view.captureFromWindow(*window);
    // The video values are changed after the capture so that they differ from what the document
    // holds.
    view.videoZoom = 2.5;
    view.hasRotation = true;
    view.rotation = 90.0;

    view.applyToWindow(*window, FileViewState::ApplyTimes);
    EXPECT_TRUE(zooms.empty());
    view.applyToWindow(*window, FileViewState::ApplyVideo);
    // The framing and the orientation each update both windows.
    ASSERT_EQ(zooms.size(), 4u);
    // Even the first refresh sees the new zoom, so the framing is stored before the windows are
    // told. The orientation follows in a second round, which is why the first rotation recorded is
    // still the old one.
    EXPECT_EQ(zooms, std::vector<double>(4, 2.5));
    EXPECT_EQ(rotations.back(), 90.0);
    EXPECT_NE(rotations.front(), 90.0) << "the framing came first";
    // The callbacks refer to local vectors and the windows outlive this scope, so they are removed
    // before the vectors go.
    for (SessionHandle* each : { window, other })
        each->viewData().refreshVideoView = {};
}

TEST_F(ApplyViewTest, OnlyASpectrogramRangeOtherThanTheOneShownMovesTheViews)
{
    SessionHandle* window = fifteenSeconds();
    ASSERT_NE(window, nullptr);
    FileSessionViewData& data = window->viewData();
    std::vector<FrameRange> asked;
    data.showSpectrogramFrames = [&](const FrameRange& frames) { asked.push_back(frames); };
    struct Case {
        double start, end;
        FrameRange frames; // what the views are asked to show; empty: the time line's range
        double shownStart, shownEnd;
    };
    // The views show 1 to 5 s beforehand. Asking for the same range gives an empty request, 2 to 6
    // gives frames 2000-6000, and -1 to 4 is clamped to 0-4000. A start at 16, past the end, and
    // the reversed 5 to 3 also give an empty request and leave 1 to 5 in place.
    for (const Case& c : { Case { 1, 5, {}, 1, 5 }, Case { 2, 6, { 2000, 6000 }, 2, 6 },
             Case { -1, 4, { 0, 4000 }, 0, 4 }, Case { 16, 20, {}, 1, 5 }, Case { 5, 3, {}, 1, 5 } }) {
        // Restored in each round, since a case that moves the views overwrites these two values.
        data.spectrogramStartSec = 1;
        data.spectrogramEndSec = 5;
        asked.clear();
        FileViewState view;
        view.captureFromWindow(*window);
        view.spectrogramStartSec = c.start;
        view.spectrogramEndSec = c.end;
        view.applyToWindow(*window, FileViewState::ApplyTimes);
        // One request per apply is expected even if the spectrogram range does not move; the range
        // passed tells the two outcomes apart.
        ASSERT_EQ(asked.size(), 1u) << c.start;
        EXPECT_EQ(asked.front(), c.frames) << c.start;
        EXPECT_DOUBLE_EQ(data.spectrogramStartSec, c.shownStart) << c.start;
        EXPECT_DOUBLE_EQ(data.spectrogramEndSec, c.shownEnd) << c.start;
    }
    // Removed because it refers to the local list of requests.
    data.showSpectrogramFrames = {};
}
