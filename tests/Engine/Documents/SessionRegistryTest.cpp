/*
 * Checks how the engine keeps track of its windows and passes view changes on to them. Documents
 * come from newDocument, which also makes the newest one active, and tests look them up by
 * position, window number or document id. Closing asks the documents in turn, and a frequency
 * range change goes to all of them and to the zoom listeners. The wheel zoom tests rely on one
 * rule: steps with the pointer at rest form one gesture, always worked out from the range at its
 * start.
 */
#include "EngineFixture.h"

#include "Engine/Documents/FileSessionManagerBase.h"
#include "Engine/Facade/WheelZoomGesture.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Settings/Options/OutputZoomListener.h"

#include <cmath>

namespace {

class SessionRegistryTest : public EngineTest {
protected:
    void SetUp() override { makeEngine(); }
    FileSessionManagerBase& registry() { return engine.sessionManager(); }
};

TEST_F(SessionRegistryTest, SessionAtChecksItsRange)
{
    DocumentDouble* first = newDocument();
    DocumentDouble* second = newDocument();
    // Would move the first document in a list kept by activation, so the positions below show that
    // the list is kept by creation.
    engine.activateSession(first, false);
    ASSERT_EQ(registry().getNumSessions(), 2);
    EXPECT_EQ(registry().getSessionAt(0), first) << "creation order, not activation order";
    EXPECT_EQ(registry().getSessionAt(1), second);
    // Just below the range, exactly the number of sessions, and far beyond: each gives null rather
    // than a wrong window.
    for (int outside : { -1, 2, 1000 })
        EXPECT_EQ(registry().getSessionAt(outside), nullptr) << outside;
}

TEST_F(SessionRegistryTest, WindowNumbersAndDocumentIdsFindTheirWindows)
{
    EXPECT_FALSE(registry().hasActiveSession());
    DocumentDouble* first = newDocument();
    DocumentDouble* second = newDocument();
    EXPECT_EQ(registry().findWindowHandle(first->windowId()), first);
    EXPECT_EQ(registry().getWindowHandle(second->windowId()), second);
    EXPECT_EQ(registry().findWindowHandle(999), nullptr);

    EXPECT_TRUE(registry().activateWindowNumber(first->windowId()));
    EXPECT_EQ(registry().getActiveSession(), first);
    EXPECT_TRUE(registry().hasActiveSession());
    EXPECT_FALSE(engine.findSession(999));

    EXPECT_EQ(engine.findDocumentSession(first->documentId()), first);
    // The id now leads to the second window, although that window's own document id differs: the
    // table is followed, not the session.
    engine.setDocumentWindow(second->windowId(), first->documentId());
    EXPECT_EQ(engine.findDocumentSession(first->documentId()), second);
    // The entry is accepted, but the lookup goes on from the window number to a session and finds
    // none.
    engine.setDocumentWindow(777, 5);
    EXPECT_EQ(engine.findDocumentSession(5), nullptr) << "a window number no window has";
    EXPECT_EQ(engine.findDocumentSession(6), nullptr);
}

TEST_F(SessionRegistryTest, ConfirmCloseAsksNewestFirstAndStopsAtARefusal)
{
    EXPECT_TRUE(engine.confirmCloseSessions(true)) << "no window: nothing to refuse";
    DocumentDouble* a = newDocument();
    DocumentDouble* b = newDocument();
    DocumentDouble* c = newDocument(); // active
    EXPECT_TRUE(engine.confirmCloseSessions(false));
    EXPECT_EQ(c->closeAsks, 0) << "the active window is not asked";
    EXPECT_EQ(a->closeAsks, 1);
    EXPECT_EQ(b->closeAsks, 1);

    // In this second round c agrees and b refuses, so a keeps its one question from the first
    // round.
    b->refuseClose = true;
    EXPECT_FALSE(engine.confirmCloseSessions(true));
    EXPECT_EQ(c->closeAsks, 1);
    EXPECT_EQ(b->closeAsks, 2);
    EXPECT_EQ(a->closeAsks, 1) << "asking stops at the first refusal";
    // The records must be reset after a refusal as well, also for the window that was never
    // reached.
    for (DocumentDouble* doc : { a, b, c })
        EXPECT_EQ(doc->closingPrepared, 0) << "every closing record is reset";
}

TEST(WheelZoomGestureTest, StepsOfOneGestureZoomFromItsStart)
{
    WheelZoomGesture steps;
    double low = 100.0;
    double high = 1100.0;
    // The results overwrite the inputs, so the second step is given a range that is already
    // zoomed. It still has to count from the stored start: two steps of 120 equal one of 240, and
    // the width is 1000 / 1.21, about 826.45.
    for (int notch = 0; notch < 2; ++notch)
        steps.step(low, high, 600.0, 50.0, 400.0, 120.0, low, high);
    WheelZoomGesture once;
    double onceLow = 0.0;
    double onceHigh = 0.0;
    once.step(100.0, 1100.0, 600.0, 50.0, 400.0, 240.0, onceLow, onceHigh);
    EXPECT_DOUBLE_EQ(low, onceLow);
    EXPECT_DOUBLE_EQ(high, onceHigh);
    EXPECT_NEAR(high - low, 1000.0 / (1.1 * 1.1), 1e-9);

    // Moving the pointer starts a new gesture from the current range.
    double movedLow = 0.0;
    double movedHigh = 0.0;
    // One position differs, 51 instead of 50, so the stored start is dropped. A step of -120
    // widens the current range by 1.1, to about 909.09.
    steps.step(low, high, 600.0, 51.0, 400.0, -120.0, movedLow, movedHigh);
    EXPECT_NEAR(movedHigh - movedLow, (high - low) * 1.1, 1e-9);
}

// Registers itself with the engine's option set.
struct ZoomEvents : Options::OutputZoomListener {
    void colorMapRangeChanged() override { ++colorMap; }
    void frequencyRangeChanged() override { ++frequency; }
    void normalizedSpectrumRangeChanged() override { ++normalized; }
    int colorMap = 0;
    int normalized = 0;
    int frequency = 0;
};

TEST_F(SessionRegistryTest, FrequencyRangeGoesToEveryWindowAndTheZoomListeners)
{
    ZoomEvents zoom;
    DocumentDouble* first = newDocument();
    DocumentDouble* second = newDocument();
    LinLogConverter axis(1.0);
    axis.setPixelSize(400);
    axis.setRange(false, 100.0, 4000.0);
    engine.commitFrequencyRangeChange(axis);
    EXPECT_EQ(first->frequencyCommits, 1);
    EXPECT_EQ(second->frequencyCommits, 1);
    EXPECT_EQ(zoom.frequency, 1);
    // The engine's own scale must take over the range too, not just the windows and listeners.
    EXPECT_DOUBLE_EQ(impl().frequencyScale().requiredMinimum(), axis.requiredMinimum());
    EXPECT_DOUBLE_EQ(impl().frequencyScale().requiredMaximum(), axis.requiredMaximum());
}

TEST_F(SessionRegistryTest, IntensityZoomStopsAtItsLimits)
{
    ZoomEvents zoom;
    // A reference to the live options, so the values set here are the start of the zoom and the
    // checks see its result.
    Options::AnalyzerData& analysis = engine.getOptions().analyzerData;
    analysis.colorMapTop = -20.0;
    analysis.colorMapRange = 60.0;
    analysis.spectrumExtraRange = 20.0;
    // The same position in every call keeps this one gesture. Far more notches than needed are
    // sent, so the range has to stop at 5.
    for (int notch = 0; notch < 60; ++notch)
        engine.zoomIntensityRange(false, -50.0, 10.0, 120.0, 300.0);
    EXPECT_DOUBLE_EQ(analysis.colorMapRange, 5.0);
    EXPECT_GE(analysis.colorMapTop, -50.0);
    EXPECT_LE(analysis.colorMapTop, 0.0);
    // The gesture goes on from its start: the notches past the limit count on the way back.
    for (int notch = 0; notch < 60; ++notch)
        engine.zoomIntensityRange(false, -50.0, 10.0, -120.0, 300.0);
    EXPECT_DOUBLE_EQ(analysis.colorMapRange, 60.0);
    for (int notch = 0; notch < 60; ++notch)
        engine.zoomIntensityRange(false, -50.0, 10.0, -120.0, 300.0);
    // The upper limit. The top of the range must stay between -50 and 0 even here.
    EXPECT_DOUBLE_EQ(analysis.colorMapRange, 200.0);
    EXPECT_GE(analysis.colorMapTop, -50.0);
    EXPECT_LE(analysis.colorMapTop, 0.0);
    // Three rounds of 60 notches: listeners are told for each one, also when the range is already
    // at its limit.
    EXPECT_EQ(zoom.colorMap, 180);

    analysis.normalizedSpectrumRange = 150.0;
    // Ten notches in a single call on the other range: it goes from 150 to the limit of 200, and
    // the listener is told once, not ten times.
    engine.zoomIntensityRange(true, -10.0, 5.0, -120.0 * 10, 300.0);
    EXPECT_DOUBLE_EQ(analysis.normalizedSpectrumRange, 200.0);
    EXPECT_EQ(zoom.normalized, 1);
}

} // namespace
