#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport {

// A document of two tracks as it plays, for the tests of edits on placed tracks: each frame of a
// track on the document's time line is a frame of the track's own file (its index), silence the
// track holds (inserted, or frames of nothing after its start), or nothing before its start.
struct PlacedTrack {
    static constexpr int32_t kBefore = -1;
    static constexpr int32_t kSilent = -2;

    std::vector<int32_t> frames;
    int32_t placement = 0;

    // The frames of nothing before the track's start.
    int32_t leadIn() const;
    int32_t size() const { return int32_t(frames.size()); }
    bool holdsFrames() const { return size() > leadIn(); }
    void setLeadIn(int32_t frames);

    // The file's frames 0 to length - 1 after a lead-in.
    static PlacedTrack placed(int32_t length, int32_t leadIn);
};

struct PlacedTracksModel {
    // Track 0 is always there; track 1 counts while it holds frames.
    std::array<PlacedTrack, 2> tracks;
    std::vector<int32_t> clipboard;

    bool listed(std::size_t track) const { return track == 0 || tracks[track].holdsFrames(); }
    int32_t length() const;

    // Delete and cut: the range goes from every track.
    void remove(int32_t a, int32_t b);
    // Only the range stays of every track.
    void crop(int32_t a, int32_t b);
    // Silence at the position (at most the document's end) of every track: it lengthens a lead-in
    // that holds the position, and follows a track's end when the position lies beyond it.
    void insertSilence(int32_t at, int32_t length);
    // The range whole from track 0: its frames, and silence for its lead-in and past its end.
    void copy(int32_t a, int32_t b);
    // Into track 0 alone, over the part of the selection [a, b) inside the document, else at the
    // cursor. The pasted frames land at their position: a lead-in that holds it ends there, and
    // silence fills the way from the track's end to a position beyond it.
    void paste(int32_t a, int32_t b, int32_t cursor);
    // Adjust Track Offsets: the track's placement moves; when one of the tracks is placed before
    // frame 0 the earliest starts there. False, changing nothing, without two tracks.
    bool move(std::size_t track, int32_t frames);
    // What a project stores of a listed track: its placement while the lead-ins follow from the
    // placements, else its lead-in.
    int32_t storedPlacement(std::size_t track) const;

    // The sample of a track at a document frame, from the track file's samples.
    float sampleAt(std::size_t track, int32_t frame, const std::vector<float>& file) const;
};

} // namespace TestSupport
