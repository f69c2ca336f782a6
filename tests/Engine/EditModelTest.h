#pragma once

#include "EditDocumentDouble.h"
#include "Engine/Commands/CommandProcessor.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The edit commands on a document of three tracks whose frames are told apart by their values,
// compared with a model of those values.
using Frames = std::vector<int64_t>;

// Matches any frame in a model: the frames of a new, empty file.
constexpr int64_t kNewFile = -2;

// Every frame value the edit list reaches, from document frame 0 on (-1: no file, and the
// lead-in).
inline Frames framesOf(const DataManager& editList, const EditDoubles::ContentStore& store)
{
    const auto& table = editList.table();
    Frames out(size_t(editList.leadIn()), -1);
    for (size_t i = 0; i < table.blocks.size(); ++i) {
        const Block& block = table.blocks[i];
        for (int32_t f = block.start; f < table.blockEnd(i); ++f)
            out.push_back(block.filen < 0 ? -1 : store.frame(block.filen, f + block.offst));
    }
    return out;
}

// The first track's samples from document frame 0 on as the integers the test file holds (0 in
// its lead-in and where it plays nothing).
inline Frames framesOf(FileManager& store)
{
    const int32_t length = store.getDataManager().leadIn() + store.getDataManager().endFrame();
    std::vector<float> samples(size_t(std::max(length, 1)));
    store.readFrames(samples.data(), 0, length, false, false);
    Frames out;
    for (int32_t f = 0; f < length; ++f)
        out.push_back(std::lround(samples[size_t(f)] * 32768.0f));
    return out;
}

inline void expectFrames(const Frames& actual, const Frames& model)
{
    ASSERT_EQ(actual.size(), model.size());
    for (size_t i = 0; i < model.size(); ++i) {
        if (model[i] != kNewFile) {
            ASSERT_EQ(actual[i], model[i]) << "frame " << i;
        }
    }
}

inline DataManager::BlockIndexTable tableOf(int32_t end, std::vector<Block> blocks)
{
    DataManager::BlockIndexTable table(end);
    table.blocks = std::move(blocks);
    return table;
}

struct Model {
    Frames first;
    Frames second;
    Frames video;
};

class EditModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // First track: a file of the values -1000 .. 999; the other tracks: files of their own values.
        std::vector<float> samples(2000);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(int(i) - 1000) / 32768.0f;
        const auto path = dir.file("doc.wav");
        TestSupport::writeWav(path, samples, 1, 8000, TestSupport::SampleFormat::Pcm16);
        ASSERT_TRUE(doc.store.openFile(path.string(), true));
        for (int64_t k = 0; k < 3000; ++k) {
            doc.secondStore.files[5].push_back(50000 + k);
            doc.videoStore.files[7].push_back(70000 + k);
            doc.videoStore.files[8].push_back(80000 + k);
        }
        doc.second.table() = tableOf(2000, { { 0, 5, 0 } });
        doc.video.table() = tableOf(2000, { { 0, 7, 100 }, { 500, -1, 0 }, { 900, 8, -900 } });
    }
    Model current()
    {
        return { framesOf(doc.store), framesOf(doc.second, doc.secondStore),
            framesOf(doc.video, doc.videoStore) };
    }
    void expectModel(const Model& model)
    {
        const Model now = current();
        expectFrames(now.first, model.first);
        expectFrames(now.second, model.second);
        expectFrames(now.video, model.video);
    }
    static void erase(Frames& frames, FrameRange r)
    {
        frames.erase(frames.begin() + r.start, frames.begin() + r.end);
    }
    static void insert(Frames& frames, int32_t at, const Frames& more)
    {
        frames.insert(frames.begin() + at, more.begin(), more.end());
    }
    // A track shorter than the range loses only the frames it holds.
    static void eraseHeld(Frames& frames, int32_t a, int32_t b)
    {
        const auto held = [&](int32_t frame) { return std::min(frame, int32_t(frames.size())); };
        erase(frames, { held(a), held(b) });
    }
    // New data past a track's end goes at its end.
    static void insertHeld(Frames& frames, int32_t at, const Frames& more)
    {
        insert(frames, std::min(at, int32_t(frames.size())), more);
    }
    // Pasted frames land at their position, past a track's end after frames of nothing.
    static void land(Frames& frames, int32_t at, const Frames& more, int64_t nothing)
    {
        if (size_t(at) > frames.size())
            frames.resize(size_t(at), nothing);
        insert(frames, at, more);
    }
    // The frames [a, b) of a track, nothing past its end.
    static Frames copyOf(const Frames& frames, int32_t a, int32_t b, int64_t nothing)
    {
        Frames out(size_t(b - a), nothing);
        for (int32_t f = a; f < std::min(b, int32_t(frames.size())); ++f)
            out[size_t(f - a)] = frames[size_t(f)];
        return out;
    }

    TestSupport::TempDir dir;
    EditDoubles::Document doc;
    // A short history: dropped commands release their files, which are then compacted.
    CommandProcessor history { 8 };
};
