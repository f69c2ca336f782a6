// The spectrogram painter's pitch track: one slice per drawn point draws breakable lines, a coarser
// step draws points, and nothing is drawn while pitch is not shown in the spectrogram or the
// document has none.
#include "View/FrequencySessionDouble.h"
#include "View/SampleSource.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Support/NullRhi.h"
#include "TestSupport/SignalGenerators.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/View/FreqViewGLPainter.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

#include <gtest/gtest.h>

namespace {

// One second of sound at this rate is 16000 frames, which over 100 columns makes 160 frames per
// column, the step given to layout().
constexpr int kRate = 16000;
constexpr int kColumns = 100;

// Adds up the vertices of all sets of a sink. It is a template through auto, so it takes the line
// sink and the point sink alike.
size_t recordsOf(const auto& sink)
{
    size_t n = 0;
    for (const auto& set : sink.sets())
        n += set.vertices.size();
    return n;
}

// One row of the table: displayPitch is the display option, 3 to show pitch in the spectrogram and
// 1 in the spectrum only. A pitchHz of 0 stands for a document without a track, and step is the
// distance between drawn slices.
struct PitchCase {
    const char* name;
    int displayPitch;
    float pitchHz;
    int step;
    bool lines;
    bool points;
};

class FreqViewGLPainterPitch : public ::testing::TestWithParam<PitchCase> {
protected:
    void SetUp() override
    {
        // The option is global and each case overwrites it, so its value is saved here and
        // restored in TearDown.
        displayPitch = Options::KalventGraphOptions::global().analyzerDisplayType().displayPitch;
        model.setSource(&source);
        model.configure(2, true);
        session.columnModel = &model;
        session.rate = kRate;
        // No spectrogram drawing: only the overlays of the record's frame.
        session.audio = false;
        session.setAxisPixels(100);
        session.layout(kColumns, 160, 0, kRate);
        session.record.windowLength = 512;
        session.record.binCount = 256;
        session.record.updateLevel = FreqViewRequestRecord::kFullRecompute;
        // The model has to have a source, a configuration and a laid out record before this step,
        // which computes the columns of the frame drawn later.
        model.step(session.record);
        view.setGeometry(QRect(0, 0, kColumns, 100));
    }
    void TearDown() override
    {
        Options::KalventGraphOptions::global().analyzerDisplayType().displayPitch = displayPitch;
    }

    int displayPitch = 3;
    FrequencySessionDouble session;
    // The model refers to the analyzer and is given the address of the source, so both are
    // declared before it and outlive it.
    FrequencyAnalyzer analyzer;
    SampleSource source { TestSupport::sine(440.0, kRate, kRate, 0.5), kRate };
    SpectrogramColumnModel model { analyzer };
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
};

TEST_P(FreqViewGLPainterPitch, DrawsLinesOrPointsAsTheStepAsks)
{
    const PitchCase& c = GetParam();
    // Option, pitch and step are set before the first synchronization, as that is when the track
    // is drawn.
    Options::KalventGraphOptions::global().analyzerDisplayType().displayPitch = c.displayPitch;
    // The track comes from this value in the session, not from analysing the sine of the source.
    session.pitchHz = c.pitchHz;
    session.pitchStep = c.step;
    RhiTest::NullRhi device;
    RhiRenderContext ctx = device.context();
    view.synchronizeRenderThread(ctx);
    auto* painter = dynamic_cast<FreqViewGLPainter*>(view.painter());
    ASSERT_NE(painter, nullptr);
    PitchTrackPainter& pitch = painter->pitchPainter();
    EXPECT_EQ(recordsOf(*pitch.lineSink()) > 0, c.lines);
    EXPECT_EQ(recordsOf(*pitch.pointSink()) > 0, c.points);
    // Of 100 columns a step of 2 leaves 100 / 2 = 50 points.
    if (c.points)
        EXPECT_EQ(recordsOf(*pitch.pointSink()), size_t(kColumns / c.step)) << "every step-th voiced slice";

    // The next frame draws the track afresh rather than adding to it.
    const size_t lines = recordsOf(*pitch.lineSink());
    const size_t points = recordsOf(*pitch.pointSink());
    RhiRenderContext next = device.context();
    view.synchronizeRenderThread(next);
    EXPECT_EQ(recordsOf(*pitch.lineSink()), lines);
    EXPECT_EQ(recordsOf(*pitch.pointSink()), points);
}

// The last argument names each case after its row. The names hold only letters because GoogleTest
// does not accept spaces in them.
INSTANTIATE_TEST_SUITE_P(Cases, FreqViewGLPainterPitch,
    ::testing::Values(PitchCase { "OneSlicePerPointDrawsLines", 3, 440.0f, 1, true, false },
        PitchCase { "ACoarserStepDrawsPoints", 3, 440.0f, 2, false, true },
        PitchCase { "PitchOnlyInTheSpectrumDrawsNothing", 1, 440.0f, 1, false, false },
        PitchCase { "NoTrackDrawsNothing", 3, 0.0f, 1, false, false }),
    [](const ::testing::TestParamInfo<PitchCase>& info) { return std::string(info.param.name); });

}
