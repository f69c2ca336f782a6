// The wave summaries of a document of two tracks: each summarises its own track as the document's
// time line places it, after the add and its alignment, after moves of either track, an undo, and
// the removal of the second track.
#include "SessionFixture.h"

#include "App/Views/Session/StoreWaveSummary.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int32_t kFrames = 16000;

class TrackWaveSummaries : public SessionTest {
protected:
    TrackWaveSummaries()
    {
        // The documents keep the program's wave summaries, those the engine makes too.
        environment.makeWaveSummary = &StoreWaveSummary::make;
        auto devices = std::make_unique<FakeAudioFactory>(false);
        audio = devices.get();
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::move(devices));
        const std::vector<float> event = TestSupport::whiteNoise(size_t(kFrames), 0.5, 7);
        const auto reference = temp.file("reference.wav");
        TestSupport::writeWav(reference, event, 1, kRate, SampleFormat::Pcm16);
        // The take starts 1000 frames into the event and is 4000 frames shorter.
        const auto take = temp.file("take.wav");
        TestSupport::writeWav(take, std::vector<float>(event.begin() + 1000, event.begin() + 13000), 1, kRate,
            SampleFormat::Float32);
        takePath = take.string();
        window = open(reference);
    }
    FileSessionImplementation& doc() { return window->document(); }

    // The summary against one built afresh from the store: its frame count, each level's peaks,
    // and where the first sound lies in the finest level.
    static void expectSummaryOf(
        DocumentWaveSummary* summary, FileManager& store, int32_t silentFrames, bool primary)
    {
        auto* shared = dynamic_cast<StoreWaveSummary*>(summary);
        ASSERT_NE(shared, nullptr);
        WaveViewData& data = shared->data();
        // As the windows draw it: a primary summary of another length than the document's is
        // built anew first.
        if (primary)
            StoreWaveSummary::matchStore(data, store);
        StoreWaveSummary fresh(store);
        fresh.reset(store.getChannelCount());
        ASSERT_TRUE(fresh.initialize(nullptr));
        const WaveViewData& expected = fresh.data();
        ASSERT_EQ(data.frameCount(), uint32_t(store.getEndFrame()));
        ASSERT_EQ(data.channelCount(), expected.channelCount());
        for (int k = 0; k < 5; ++k) {
            const WaveSummaryBlock& a = data.channel(0).levels[size_t(k)];
            const WaveSummaryBlock& e = expected.channel(0).levels[size_t(k)];
            ASSERT_EQ(a.size(), e.size()) << "level " << k;
            EXPECT_EQ(a.maximum, e.maximum) << "level " << k;
            EXPECT_EQ(a.minimum, e.minimum) << "level " << k;
        }
        // 256 frames per entry: the entries before the track's start hold silence, the one after
        // its start sound.
        const WaveSummaryBlock& finest = data.channel(0).levels[0];
        const size_t silent = size_t(silentFrames / 256);
        ASSERT_GT(finest.size(), silent + 1);
        for (size_t i = 0; i < silent; ++i)
            ASSERT_EQ(finest.maximum[i], 0.0f) << "entry " << i;
        EXPECT_GT(finest.maximum[silent + 1], 0.0f);
    }

    // Both tracks' summaries as the document places them now.
    void expectBoth(const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(doc().trackCount(), 2);
        expectSummaryOf(
            doc().waveSummary(), doc().primaryStore(), doc().primaryStore().getDataManager().leadIn(), true);
        expectSummaryOf(doc().secondWaveSummary(), *doc().secondStore(),
            doc().secondStore()->getDataManager().leadIn(), false);
    }

    std::string takePath;
    SessionHandle* window = nullptr;
};

} // namespace

TEST_F(TrackWaveSummaries, EachTrackIsSummarisedWhereTheDocumentPlacesIt)
{
    const LagEstimate e = window->addTakeAndAlign(takePath, nullptr);
    ASSERT_TRUE(e.valid);
    ASSERT_LE(std::abs(doc().primaryStore().getDataManager().leadIn() - 1000), 2);
    expectBoth("aligned");

    // The reference placed later, then the take before it.
    ASSERT_TRUE(doc().setStreamPlacements({ { 2, 3000 } }));
    EXPECT_EQ(doc().secondStore()->getDataManager().leadIn(), 3000);
    expectBoth("reference later");
    ASSERT_TRUE(doc().setStreamPlacements({ { 1, -2000 } }));
    EXPECT_EQ(doc().primaryStore().getDataManager().leadIn(), 0);
    EXPECT_EQ(doc().secondStore()->getDataManager().leadIn(), 5000);
    expectBoth("take first");
    ASSERT_TRUE(doc().resetStreamPlacements());
    expectBoth("both at zero");
    doc().undo();
    expectBoth("undone");

    // Without a second track its summary holds nothing; the document's summarises the reference.
    ASSERT_TRUE(doc().removeSecondTrack());
    ASSERT_EQ(doc().trackCount(), 1);
    ASSERT_NE(doc().secondWaveSummary(), nullptr);
    EXPECT_EQ(dynamic_cast<StoreWaveSummary*>(doc().secondWaveSummary())->data().frameCount(), 0u);
    expectSummaryOf(
        doc().waveSummary(), doc().primaryStore(), doc().primaryStore().getDataManager().leadIn(), true);
}
