#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class DataManager;
class FileManager;

// Where each stream of a document begins on its time line, and the part of that which the
// stream's own audio already holds as leading silence (its base). A stream's edit-list lead-in
// is placement - base, raised alike for all streams so that the earliest starts at frame 0.
// Threads: the tables and the measure-on-demand flag are guarded by a mutex that is never held
// while audio is read; a measurement holds the store's own lock instead. Owned by the document.
class StreamPlacements {
public:
    struct Stream {
        int32_t id = 0;
        DataManager* editList = nullptr;
        // The audio store that owns the edit list; none for the video.
        FileManager* store = nullptr;
    };

    // The placement; missing ones are measured when measuring on demand, else 0.
    int32_t placementOf(const Stream& stream);
    void set(int32_t id, int32_t frames);
    // False for 0 frames (nothing changes).
    bool add(int32_t id, int32_t frames);
    void erase(int32_t id);
    // Empties both tables and stops measuring on demand.
    void clear();
    // Values times factor, halves away from zero, in both tables.
    void scale(double factor);
    void setMeasureOnDemand(bool measure);
    // An edit changed the start of the stream with that edit list by frames.
    void adjustForEdit(const std::vector<Stream>& streams, const DataManager* editList, int32_t frames);

    // The lead-ins that put the streams at the target placements, one per stream; a lead-in past
    // the last frame is held there and clears allFit when given.
    std::vector<int32_t> leadInsFor(
        const std::vector<Stream>& streams, const std::vector<int32_t>& targets, bool* allFit = nullptr);
    // Sets every stream's lead-in from the tables and the primary store's minimum end frame.
    void apply(const std::vector<Stream>& streams, FileManager& primary);
    // The placements to store, one per stream, such that placing the streams from them, with no
    // bases, gives the lead-ins they have now.
    std::vector<int32_t> placementsToStore(const std::vector<Stream>& streams);
    // The largest end (length + lead-in) over the streams.
    static int32_t documentLength(const std::vector<Stream>& streams);
    // Leading exact zeros of an audio stream; for sound at frame 0 the negated file offset of a
    // first block that starts into its file.
    static int32_t measure(const Stream& stream);
    // The start of the video's first block that shows a file (its length when none does); for a
    // first such block at frame 0 the negated file offset.
    static int32_t measureVideo(const DataManager& editList);

private:
    int32_t baseOf(int32_t id) const;

    mutable std::mutex m_mutex;
    std::map<int32_t, int32_t> m_placements;
    std::map<int32_t, int32_t> m_bases;
    bool m_measureOnDemand = false;
};
