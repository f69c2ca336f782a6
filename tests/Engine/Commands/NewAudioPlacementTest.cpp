// New audio in a document whose first track starts 300 frames later than the document, as a take
// moved later, and whose video starts 150 frames later: a recorded take (with its camera video) and
// a generated sound land at their position, before, inside and behind a lead-in, at 0 and past a
// track's end; a lead-in that held the position ends there and its rest follows the new frames,
// past a track's end frames of nothing come first. Silence inserted into a lead-in lengthens it,
// which sounds and shows the same. Undo and redo give every edit list back exactly.
#include "AudioFiles/Store/EditListCheck.h"
#include "EditListState.h"
#include "EditModelTest.h"
#include "Engine/Commands/AudioFileInsertGeneratedSoundCommand.h"
#include "Engine/Commands/AudioFileInsertSilenceCommand.h"
#include "Engine/Commands/AudioFileRecordCommand.h"

#include <ostream>

namespace {

using namespace FileManagerCommands;

constexpr int32_t kLength = 200;
// The camera take's file in the video store.
constexpr int32_t kCameraFile = 9;

// The values of the new frames: the take as recorded, the generator's sound, the camera take.
constexpr int64_t kTakeValues = 5000;
constexpr int64_t kSoundValues = 6000;
constexpr int64_t kCameraValues = 90000;

Frames countingFrom(int64_t first)
{
    Frames frames;
    for (int32_t k = 0; k < kLength; ++k)
        frames.push_back(first + k);
    return frames;
}

// The generator's sound: its values as samples.
class CountingRenderer : public SoundRenderer {
public:
    int64_t totalFrames() const override { return kLength; }
    int32_t render(float* buffer, int32_t maxFrames) override
    {
        const int32_t n = std::min(maxFrames, kLength - m_done);
        for (int32_t k = 0; k < n; ++k)
            buffer[k] = float(kSoundValues + m_done + k) / 32768.0f;
        m_done += n;
        return n;
    }
    bool needsNormalising() const override { return false; }
    float peakMagnitude() const override { return 1.0f; }
    std::unique_ptr<SliderSnapshot> noteSliders(double) override { return nullptr; }

private:
    int32_t m_done = 0;
};

enum class Kind { Take, GeneratedSound, Silence };

struct Placing {
    const char* name;
    Kind kind;
    int32_t position;
    // Where the first track and the video then start.
    int32_t firstLeadIn;
    int32_t videoLeadIn;
};

void PrintTo(const Placing& placing, std::ostream* out)
{
    *out << placing.name;
}

class NewAudioPlacement : public EditModelTest, public testing::WithParamInterface<Placing> {
protected:
    void SetUp() override
    {
        EditModelTest::SetUp();
        FileManager& store = doc.store;
        store.setTempFolder(dir.path().string());
        // The take is in the recording file, not yet in the document.
        const DataManager::BlockIndexTable opened = store.getDataManager().table();
        ASSERT_TRUE(store.createRecordingFile());
        std::vector<short> take;
        for (int64_t value : countingFrom(kTakeValues))
            take.push_back(short(value));
        ASSERT_TRUE(store.appendInput(take.data(), uint32_t(take.size() * sizeof(short)), nullptr, true));
        store.getDataManager().table() = opened;
        store.getDataManager().setLeadIn(300);
        doc.video.setLeadIn(150);
        doc.videoStore.files[kCameraFile] = countingFrom(kCameraValues);
        doc.makeRenderer = [] { return std::make_unique<CountingRenderer>(); };
    }

    Command* make(const Placing& placing)
    {
        switch (placing.kind) {
        case Kind::Take: {
            FileManager& store = doc.store;
            const int32_t file = store.getRecordingFileNumber();
            const int32_t fileEnd = store.fileSize(file);
            return new AudioFileRecordCommand(
                doc, file, fileEnd - kLength, fileEnd, placing.position, 1, false, 0, kCameraFile);
        }
        case Kind::GeneratedSound:
            return new AudioFileInsertGeneratedSoundCommand(doc, kLength, placing.position, 1, true);
        case Kind::Silence:
            return new AudioFileInsertSilenceCommand(doc, kLength, placing.position, true);
        }
        return nullptr;
    }

    std::vector<EditListState> lists() const
    {
        std::vector<EditListState> out;
        for (const DataManager* list : { &doc.store.getDataManager(), &doc.second, &doc.video })
            out.push_back(stateOf(*list));
        return out;
    }

    void expectConsistent(const char* when)
    {
        for (const DataManager* list : { &doc.store.getDataManager(), &doc.second, &doc.video })
            EXPECT_EQ(EditListCheck::tableFault(list->table()), "") << when;
    }
};

TEST_P(NewAudioPlacement, LandsAtItsPositionAndUndoesExactly)
{
    const Placing& placing = GetParam();
    const Model before = current();
    const std::vector<EditListState> listsBefore = lists();

    Model model = before;
    const int32_t at = placing.position;
    switch (placing.kind) {
    case Kind::Take:
        land(model.first, at, countingFrom(kTakeValues), 0);
        // Past the video's end a new, empty file reaches the take.
        land(model.video, at, countingFrom(kCameraValues), -1);
        break;
    case Kind::GeneratedSound:
        land(model.first, at, countingFrom(kSoundValues), 0);
        break;
    case Kind::Silence:
        // Every track gets the silence where its edit list puts it: silent either way.
        insertHeld(model.first, at, Frames(kLength, 0));
        insertHeld(model.second, at, Frames(kLength, -1));
        insertHeld(model.video, at, Frames(kLength, -1));
        break;
    }

    history.execute(make(placing));
    ASSERT_EQ(history.size(), 1) << "the command was not kept";
    expectConsistent("done");
    expectModel(model);
    EXPECT_EQ(doc.store.getDataManager().leadIn(), placing.firstLeadIn);
    EXPECT_EQ(doc.video.leadIn(), placing.videoLeadIn);
    EXPECT_EQ(doc.reports.back(), (EditDoubles::Document::Report { 'i', { at, at + kLength }, 0 }))
        << "the views are told of the frames where they landed";
    const std::vector<EditListState> listsAfter = lists();

    history.undo();
    expectConsistent("undone");
    expectModel(before);
    EXPECT_EQ(lists(), listsBefore);
    history.redo();
    expectConsistent("redone");
    expectModel(model);
    EXPECT_EQ(lists(), listsAfter);
    history.undo();
    EXPECT_EQ(lists(), listsBefore);
}

// The first track occupies document frames 300 to 2300, the video 150 to 2150, the second track 0
// to 2000.
INSTANTIATE_TEST_SUITE_P(, NewAudioPlacement,
    testing::Values(Placing { "TakeAtZero", Kind::Take, 0, 0, 0 },
        Placing { "TakeInBothLeadIns", Kind::Take, 100, 100, 100 },
        Placing { "TakeInTheFirstTracksLeadIn", Kind::Take, 200, 200, 150 },
        Placing { "TakeWhereTheLeadInEnds", Kind::Take, 300, 300, 150 },
        Placing { "TakeBehindTheLeadIn", Kind::Take, 800, 300, 150 },
        Placing { "TakePastTheVideosEnd", Kind::Take, 2200, 300, 150 },
        Placing { "TakeAtTheDocumentsEnd", Kind::Take, 2300, 300, 150 },
        Placing { "TakePastTheEnd", Kind::Take, 2600, 300, 150 },
        Placing { "GeneratedSoundAtZero", Kind::GeneratedSound, 0, 0, 150 },
        Placing { "GeneratedSoundInTheLeadIn", Kind::GeneratedSound, 100, 100, 150 },
        Placing { "GeneratedSoundBehindTheLeadIn", Kind::GeneratedSound, 800, 300, 150 },
        Placing { "GeneratedSoundPastTheEnd", Kind::GeneratedSound, 2600, 300, 150 },
        Placing { "SilenceInTheLeadIns", Kind::Silence, 100, 300 + kLength, 150 + kLength },
        Placing { "SilencePastTheEnd", Kind::Silence, 2600, 300, 150 }),
    [](const testing::TestParamInfo<Placing>& info) { return std::string(info.param.name); });

} // namespace
