/*
 * Lets edit commands run against an in-memory document and leaves behind what a test needs to
 * judge them. Document hands out its own members through the EditDocument interface: the real
 * store, two edit lists over ContentStore objects, and the slider lines. Calls that would notify
 * or move views are counted or logged in public members, which a test reads afterwards. The track
 * flags are looked at on each call, so a test can change them between commands. Slider data and
 * snapshots are cast to the concrete types here without a check, so other implementations must not
 * be mixed in.
 */
#pragma once

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerBase.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Engine/Documents/EditDocument.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Engine/States/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// A document of three tracks for the edit commands: a real first store, a second audio track and
// a video track over stores of frame values, and note sliders whose lines are kept in seconds.
namespace EditDoubles {

class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

struct Line {
    float begin;
    float end;
};

class Snapshot : public SliderSnapshot {
public:
    bool hasNoteSliderFlag() const override { return noteMode; }
    bool isEmpty() const override { return lines.empty(); }
    void reset(bool mode) override
    {
        noteMode = mode;
        lines.clear();
    }
    // Appends in the order given, without sorting or merging, and leaves this snapshot's mode
    // alone. The other snapshot must be a different object, because a vector can't insert a range
    // of its own elements.
    void addSlidersFrom(const SliderSnapshot& other) override
    {
        const auto& more = static_cast<const Snapshot&>(other).lines;
        lines.insert(lines.end(), more.begin(), more.end());
    }
    bool noteMode = true;
    std::vector<Line> lines;
};

class Sliders : public SliderDataAccess {
public:
    // The lines are copied by value, so later edits to the sliders leave the snapshot as it was,
    // and one snapshot can be restored more than once.
    std::unique_ptr<SliderSnapshot> takeSnapshot() const override
    {
        auto snapshot = std::make_unique<Snapshot>();
        snapshot->noteMode = noteMode;
        snapshot->lines = lines;
        return snapshot;
    }
    void restoreSnapshot(const SliderSnapshot& snapshot) override
    {
        noteMode = snapshot.hasNoteSliderFlag();
        lines = static_cast<const Snapshot&>(snapshot).lines;
    }
    int lineCount() const override { return int(lines.size()); }
    float lineBegin(int i) const override { return lines[size_t(i)].begin; }
    float lineEnd(int i) const override { return lines[size_t(i)].end; }
    void setLineRange(int i, float b, float e) override { lines[size_t(i)] = { b, e }; }
    void removeLine(int i) override { lines.erase(lines.begin() + i); }
    // The copy goes in at i and the original moves up to i + 1, so both hold the same range until
    // setLineRange() changes one. From lines A, B, index 1 gives A, B, B. Passing an element of
    // the same vector is allowed for a single insert.
    void insertLineCopy(int i) override { lines.insert(lines.begin() + i, lines[size_t(i)]); }
    void linesChanged() override { }
    // Line ranges in frames of a millisecond.
    std::vector<std::pair<int, int>> frames() const
    {
        // Rounds to the nearest frame, so float error just below a whole frame does no harm:
        // 0.0126 s becomes 13, where a plain cast would give 12.
        std::vector<std::pair<int, int>> out;
        for (const Line& line : lines)
            out.emplace_back(int(std::lround(line.begin * 1000)), int(std::lround(line.end * 1000)));
        return out;
    }
    bool noteMode = true;
    std::vector<Line> lines;
};

// A store whose files hold frame values, so that compaction really moves them.
class ContentStore : public FileManagerBase {
public:
    // Stretches are half-open and must be ascending without overlap. A file number not seen before
    // gets an empty entry.
    bool removeRanges(int32_t file, const Stretches& stretches) override
    {
        auto& frames = files[file];
        // Works from the last stretch back, so that positions still to be removed don't shift. Of
        // frames 0 to 9, {2,4} and {6,8} leave 0, 1, 4, 5, 8, 9; going forwards, the second erase
        // would hit 8 and 9 instead. Both ends are limited to the file's size, so a stretch
        // reaching past the end takes just the frames held there.
        for (auto it = stretches.rbegin(); it != stretches.rend(); ++it)
            frames.erase(frames.begin() + std::min<size_t>(size_t(it->first), frames.size()),
                frames.begin() + std::min<size_t>(size_t(it->second), frames.size()));
        return true;
    }
    int32_t createTempFile() override
    {
        files[next] = {};
        return next++;
    }
    // Reports success but moves no values, so the target file keeps what it held and a test can't
    // check copied contents through frame().
    bool copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, TransferProgress*) override { return true; }
    int32_t fileSize(int32_t file) const override
    {
        const auto found = files.find(file);
        return found == files.end() ? 0 : int32_t(found->second.size());
    }
    // Also lengthens: a file of 3 frames set to 5 gains two frames of -1, the value frame() gives
    // outside a file.
    void truncateFile(int32_t file, int32_t frames) override { files[file].resize(size_t(frames), -1); }
    Mutex& mutex() override { return m_mutex; }
    // The frame value at a file frame; -1 outside the file.
    int64_t frame(int32_t file, int32_t at) const
    {
        const auto found = files.find(file);
        if (found == files.end() || at < 0 || size_t(at) >= found->second.size())
            return -1;
        return found->second[size_t(at)];
    }

    std::map<int32_t, std::vector<int64_t>> files;
    // Temporary files are numbered from here upwards, clear of the low numbers a test assigns by
    // hand, such as 5, 7 and 8 in EditModelTest.
    int32_t next = 100;

private:
    Mutex m_mutex;
};

class Document : public EditDocument {
public:
    FileManager& firstStore() override { return store; }
    // The pointers lead to members of this document, so commands change the lists that the test
    // reads. The second track comes before the video, and the first store's list is left out.
    std::vector<DataManager*> otherTrackEditLists() override
    {
        std::vector<DataManager*> lists;
        if (withSecondTrack)
            lists.push_back(&second);
        if (withVideo)
            lists.push_back(&video);
        return lists;
    }
    DataManager* videoEditList() override { return withVideo ? &video : nullptr; }
    // Ties slider seconds to frames: a line from 0.5 to 0.7 covers frames 500 to 700.
    // Sliders::frames() relies on the same length, so the two must change together.
    double frameDuration() const override { return 0.001; }
    const FrameNumberFormatter& frameNumberFormatter() const override { return formatter; }
    SliderDataAccess* sliderData() override { return &sliders; }
    void addStreamOffsetChange(DataManager&, int32_t) override { }
    void onFramesInserted(const FrameRange& range) override { reports.push_back({ 'i', range, 0 }); }
    void onFramesDeleted(const FrameRange& range) override { reports.push_back({ 'd', range, 0 }); }
    void requestSelection(const FrameRange* range, int flag) override
    {
        // A null range is kept as (-1, -1), which differs from the initial (-2, -2). A test can so
        // tell a request without a range from no request at all.
        selection = range != nullptr ? *range : FrameRange(-1, -1);
        selectionFlag = flag;
    }
    std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener*) override
    {
        // An empty std::function would throw when called, hence the check. Without one the caller
        // gets null; otherwise each call makes a renderer of its own.
        return makeRenderer ? makeRenderer() : nullptr;
    }
    WaveViewLoadListener* progressReporter() override { return nullptr; }
    FrameRange activeViewFrameRange() const override { return {}; }
    void setActiveViewFrameRange(const FrameRange&) override { }
    void setPlaybackCursor(int32_t) override { }

    void onFramesReplaced(const FrameRange& range, int32_t length) override
    {
        reports.push_back({ 'r', range, length });
    }
    bool hasVideoTrack() const override { return withVideo; }
    void goToStart() override { ++startMoves; }
    void showWholeDocument() override { ++wholeViews; }
    void commitChangesAndUpdateViews() override { ++commits; }
    void onCropped(const FrameRange& range) override { reports.push_back({ 'c', range, 0 }); }
    void moveViewsToStart() override { ++viewsToStart; }
    void reloadAfterExternalChange() override { ++reloads; }
    std::vector<std::pair<int32_t, DataManager*>> streamPlacements() override
    {
        // The first store's list is present whatever the flags say, and it is the store's own
        // list, not a copy.
        std::vector<std::pair<int32_t, DataManager*>> streams { { 1, &store.getDataManager() } };
        if (withSecondTrack)
            streams.emplace_back(2, &second);
        if (withVideo)
            streams.emplace_back(65536, &video);
        return streams;
    }
    // Answers from the map a test fills; a stream without an entry has offset 0.
    // addStreamOffsetChange() does not write to the map.
    int32_t streamOffset(int32_t stream) const override
    {
        const auto found = offsets.find(stream);
        return found == offsets.end() ? 0 : found->second;
    }
    // Raises all targets by the same amount when the lowest is negative, which keeps their
    // distances: {-30, 0, 20} becomes {0, 30, 50}, while {10, 40} stays as it is. The list must
    // not be empty, since the lowest element is read without a check.
    std::vector<int32_t> leadInsForTargets(const std::vector<int32_t>& targets) override
    {
        std::vector<int32_t> leadIns = targets;
        const int32_t lowest = *std::min_element(leadIns.begin(), leadIns.end());
        for (int32_t& leadIn : leadIns)
            leadIn -= std::min(lowest, 0);
        return leadIns;
    }
    // The track stores stand apart from the store above, which the edit commands use.
    void swapTracks(std::unique_ptr<FileManager>& held, std::unique_ptr<FileManager>& heldSecond,
        TrackLayout& layout) override
    {
        std::swap(trackStore, held);
        // The flag belongs to the incoming layout, so it has to be read before the layouts are
        // exchanged below.
        if (layout.withSecondStore)
            std::swap(secondTrackStore, heldSecond);
        std::swap(trackLayout, layout);
    }
    void removeAddedTrack(
        std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset) override
    {
        // The first store must leave before the second moves into its place, or the move would
        // destroy it. Offsets follow the same path: with 40 and 7, the caller receives 40 and the
        // first offset becomes 7.
        held = std::move(trackStore);
        trackStore = std::move(secondTrackStore);
        names = { trackLayout.firstName, trackLayout.secondName };
        offset = trackLayout.firstOffset;
        trackLayout.firstOffset = trackLayout.secondOffset;
    }
    void restoreAddedTrack(
        std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset) override
    {
        // Reverses removeAddedTrack() and so runs the other way: the remaining track steps back to
        // second place before the held one returns to first. The offsets below need the same
        // order, or the second would receive the restored value.
        secondTrackStore = std::move(trackStore);
        trackStore = std::move(held);
        trackLayout.firstName = names[0];
        trackLayout.secondName = names[1];
        trackLayout.secondOffset = trackLayout.firstOffset;
        trackLayout.firstOffset = offset;
    }
    void applyStreamPlacements(const FileManagerCommands::AudioFileMoveStreamsCommand&, bool undo) override
    {
        // Logs just the direction: a command done and then undone leaves {false, true}.
        appliedPlacements.push_back(undo);
    }
    std::unique_ptr<SliderDataAccess> copySliderData() override { return std::make_unique<Sliders>(sliders); }
    std::unique_ptr<SliderDataAccess> makeEmptySliderData() override { return std::make_unique<Sliders>(); }
    // Adds the lines at the end, unsorted, and keeps the document's note mode.
    void appendLines(const SliderDataAccess& from) override
    {
        const auto& more = static_cast<const Sliders&>(from).lines;
        sliders.lines.insert(sliders.lines.end(), more.begin(), more.end());
    }
    std::string sliderProfileText(const SliderDataAccess& from) override
    {
        return "<Sliders count=\"" + std::to_string(from.lineCount()) + "\"/>";
    }

    // One logged notification: 'i' inserted, 'd' deleted, 'r' replaced, 'c' cropped. Length is 0
    // except for 'r'. The defaulted comparison lets a test compare the whole log with an expected
    // list.
    struct Report {
        char kind;
        FrameRange range;
        int32_t length;
        bool operator==(const Report&) const = default;
    };

    // Declaration order matters: each store or device comes before the member that receives its
    // address, and so is also destroyed after it.
    MonoDevice device;
    FileManager store { &device, nullptr };
    ContentStore secondStore;
    DataManager second { &secondStore };
    ContentStore videoStore;
    DataManager video { &videoStore };
    FrameNumberFormatter formatter { true, true, 0.0 };
    Sliders sliders;
    // The tone generator's sound, when a test gives one.
    std::function<std::unique_ptr<SoundRenderer>()> makeRenderer;
    bool withSecondTrack = true;
    bool withVideo = true;
    std::vector<Report> reports;
    FrameRange selection { -2, -2 };
    int selectionFlag = -1;
    int startMoves = 0;
    int wholeViews = 0;
    int commits = 0;
    int viewsToStart = 0;
    int reloads = 0;
    std::map<int32_t, int32_t> offsets;
    std::vector<bool> appliedPlacements;
    std::unique_ptr<FileManager> trackStore;
    std::unique_ptr<FileManager> secondTrackStore;
    TrackLayout trackLayout;
};

} // namespace EditDoubles
