// The spectrogram view's painter against a real column model: records it cannot draw keep their
// columns, and a new graphics device makes the model send every column again.
#include "View/FrequencySessionDouble.h"
#include "View/SampleSource.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Support/NullRhi.h"
#include "TestSupport/SignalGenerators.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/View/FreqViewGLPainter.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRate = 16000;
constexpr int kColumns = 100;

// Starts each test with a model that has computed its columns but not yet had them drawn, so that
// the tests can follow whether the columns are consumed, kept or sent again.
class FreqViewGLPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setSource(&source);
        model.configure(2, true);
        session.columnModel = &model;
        session.rate = kRate;
        session.setAxisPixels(100);
        session.layout(kColumns, 160, 0, kRate);
        session.record.windowLength = 512;
        session.record.binCount = 256;
        session.record.updateLevel = FreqViewRequestRecord::kFullRecompute;
        model.step(session.record);
        // Makes sure the first step did compute every column; the later counts of 0 and 100 mean
        // something only against that.
        ASSERT_EQ(model.computedColumnCount(), kColumns);
        // From here on a step computes just what is still needed. Under a full recompute the count
        // would be 100 in any case and would prove nothing about the painter's requests.
        session.record.updateLevel = FreqViewRequestRecord::kByRanges;
        session.record.settingsChanged = session.record.geometryChanged = false;
        view.setGeometry(QRect(0, 0, kColumns, 100));
        // The cast is checked here, and a fatal failure in SetUp keeps the test body from running,
        // so a test may use static_cast.
        ASSERT_NE(dynamic_cast<FreqViewGLPainter*>(view.painter()), nullptr);
    }
    // The failure flag is static and would carry over from a failed frame into the next test.
    void TearDown() override { RhiGraphicsFailure::s_failed.store(false); }

    // Looks the slot up anew on each call, since the displayed slot can change between frames.
    SpectrogramResultSlot& shownSlot() { return model.exchange().slot(model.exchange().displaySlotId()); }

    FrequencySessionDouble session;
    FrequencyAnalyzer analyzer;
    SampleSource source { TestSupport::sine(1000.0, kRate, kRate, 0.5), kRate };
    SpectrogramColumnModel model { analyzer };
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
};

TEST_F(FreqViewGLPainterTest, RecordThatCannotBeDrawnKeepsItsColumns)
{
    // Without a device the spectrogram cannot be prepared.
    RhiRenderContext noDevice;
    // With an empty context the frame fails, which is counted, and the slot's blocks are not
    // released.
    view.synchronizeRenderThread(noDevice);
    auto* painter = static_cast<FreqViewGLPainter*>(view.painter());
    EXPECT_EQ(painter->failedFrames(), 1);
    EXPECT_TRUE(shownSlot().holdsBlocks()) << "the columns wait for the next frame";
    // The painter asked for every column again.
    model.step(session.record);
    // The record asks for ranges only, so all 100 columns can come back only because the painter
    // requested them.
    EXPECT_EQ(model.computedColumnCount(), kColumns);
}

TEST_F(FreqViewGLPainterTest, NewDeviceGenerationResendsEveryColumn)
{
    session.audio = false; // no spectrogram drawing: only the device bookkeeping runs
    RhiTest::NullRhi device;
    RhiRenderContext ctx = device.context();
    view.synchronizeRenderThread(ctx);
    EXPECT_FALSE(shownSlot().holdsBlocks()) << "a drawn record is consumed";
    model.step(session.record);
    // The columns were consumed and the device is unchanged, so there is nothing to send again.
    EXPECT_EQ(model.computedColumnCount(), 0);

    // Only the generation number changes; the device object stays the same. The next
    // synchronization notices the change and asks for every column, which the step after it then
    // computes.
    bumpGraphicsGeneration();
    RhiRenderContext next = device.context();
    view.synchronizeRenderThread(next);
    model.step(session.record);
    EXPECT_EQ(model.computedColumnCount(), kColumns);
}

}
