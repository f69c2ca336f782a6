/*
 * Models two tracks as plain lists with one code per frame: an index into the track's file,
 * silence, or lead-in before the sound. Most edits change the lists through editTracks, which then
 * shifts each placement by the change in lead-in. A move works the other way, setting placements
 * first and rebuilding the lead-ins from them. sampleAt turns the codes back into sample values.
 */
#include "TestSupport/PlacedTracksModel.h"

#include <algorithm>

namespace TestSupport {

namespace {

void eraseRange(PlacedTrack& track, int32_t a, int32_t b)
{
    a = std::min(a, track.size());
    b = std::min(b, track.size());
    if (b > a)
        track.frames.erase(track.frames.begin() + a, track.frames.begin() + b);
}

void insertFrames(PlacedTrack& track, int32_t at, const std::vector<int32_t>& inserted)
{
    track.frames.insert(track.frames.begin() + at, inserted.begin(), inserted.end());
}

} // namespace

// A track of nothing but kBefore frames is all lead-in, so this gives its whole size.
int32_t PlacedTrack::leadIn() const
{
    return int32_t(
        std::find_if(frames.begin(), frames.end(), [](int32_t f) { return f != kBefore; }) - frames.begin());
}

void PlacedTrack::setLeadIn(int32_t length)
{
    frames.erase(frames.begin(), frames.begin() + leadIn());
    frames.insert(frames.begin(), size_t(std::max(length, 0)), kBefore);
}

PlacedTrack PlacedTrack::placed(int32_t length, int32_t leadIn)
{
    PlacedTrack track;
    track.frames.assign(size_t(leadIn), kBefore);
    for (int32_t f = 0; f < length; ++f)
        track.frames.push_back(f);
    return track;
}

int32_t PlacedTracksModel::length() const
{
    return listed(1) ? std::max(tracks[0].size(), tracks[1].size()) : tracks[0].size();
}

namespace {

// An edit of every track that has a length (of track 0 alone when told); each placement moves
// with its track's lead-in.
template <typename Edit>
void editTracks(std::array<PlacedTrack, 2>& tracks, Edit edit, bool firstOnly = false)
{
    // Track 0 is edited even when it is empty, so a paste can fill it.
    for (size_t t = 0; t < tracks.size(); ++t) {
        PlacedTrack& track = tracks[t];
        if (t > 0 && (firstOnly || track.size() == 0))
            continue;
        const int32_t before = track.leadIn();
        edit(track);
        // Removing 3 frames from a lead-in of 5 leaves 2, so the placement falls by 3.
        track.placement += track.leadIn() - before;
    }
}

} // namespace

void PlacedTracksModel::remove(int32_t a, int32_t b)
{
    editTracks(tracks, [&](PlacedTrack& track) { eraseRange(track, a, b); });
}

void PlacedTracksModel::crop(int32_t a, int32_t b)
{
    editTracks(tracks, [&](PlacedTrack& track) {
        // The tail goes first, since erasing the head would shift the frames that b counts.
        eraseRange(track, b, track.size());
        eraseRange(track, 0, a);
    });
}

void PlacedTracksModel::insertSilence(int32_t at, int32_t frames)
{
    at = std::min(at, length());
    editTracks(tracks, [&](PlacedTrack& track) {
        // Strictly inside the lead-in the insertion lengthens it and the sound starts later; at
        // its very end the new frames are silence belonging to the track.
        if (at < track.leadIn())
            insertFrames(track, at, std::vector<int32_t>(size_t(frames), PlacedTrack::kBefore));
        else
            insertFrames(track, std::min(at, track.size()),
                std::vector<int32_t>(size_t(frames), PlacedTrack::kSilent));
    });
}

void PlacedTracksModel::copy(int32_t a, int32_t b)
{
    const PlacedTrack& track = tracks[0];
    clipboard.clear();
    // Yields b - a frames even past the track's end, and turns lead-in into silence so that no
    // kBefore frame gets into the clipboard.
    for (int32_t f = a; f < b; ++f)
        clipboard.push_back(f < track.size() && track.frames[size_t(f)] != PlacedTrack::kBefore
                ? track.frames[size_t(f)]
                : PlacedTrack::kSilent);
}

void PlacedTracksModel::paste(int32_t a, int32_t b, int32_t cursor)
{
    const auto inside = [end = length()](int32_t f) { return std::clamp(f, 0, end); };
    const int32_t from = inside(a);
    const int32_t to = inside(b);
    // A range wholly past the end collapses but still sets the position: with length 100, 120 to
    // 150 pastes at 100. The cursor counts only when no range was given.
    const int32_t at = to > from ? from : inside(b > a ? a : cursor);
    editTracks(
        tracks,
        [&](PlacedTrack& track) {
            if (to > from)
                eraseRange(track, from, to);
            if (clipboard.empty())
                return;
            // Pasting at 4 into a lead-in of 10 turns frames 4 to 9 silent, because lead-in may
            // stand only at the front; the placement then falls by 6. Past the track's end,
            // silence fills the gap.
            const int32_t lead = track.leadIn();
            if (at < lead)
                std::fill(track.frames.begin() + at, track.frames.begin() + lead, PlacedTrack::kSilent);
            else if (at > track.size())
                track.frames.resize(size_t(at), PlacedTrack::kSilent);
            insertFrames(track, at, clipboard);
        },
        true);
}

bool PlacedTracksModel::move(size_t track, int32_t frames)
{
    if (!listed(1) || frames == 0)
        return false;
    tracks[track].placement += frames;
    // Zero is included, so placements 2 and 5 keep lead-ins of 2 and 5, while -3 and 0 give 0 and
    // 3.
    const int32_t lowest = std::min({ 0, tracks[0].placement, tracks[1].placement });
    for (PlacedTrack& t : tracks)
        t.setLeadIn(t.placement - lowest);
    return true;
}

int32_t PlacedTracksModel::storedPlacement(size_t track) const
{
    int32_t lowest = 0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        if (listed(t))
            lowest = std::min(lowest, tracks[t].placement);
    }
    // Placements count only while every listed track's lead-in matches them; one mismatch makes
    // the lead-ins the answer for both tracks.
    bool follow = true;
    for (size_t t = 0; t < tracks.size(); ++t) {
        if (listed(t))
            follow = follow && tracks[t].leadIn() == tracks[t].placement - lowest;
    }
    return follow ? tracks[track].placement : tracks[track].leadIn();
}

float PlacedTracksModel::sampleAt(size_t track, int32_t frame, const std::vector<float>& file) const
{
    const PlacedTrack& t = tracks[track];
    if (frame < 0 || frame >= t.size())
        return 0.0f;
    const int32_t code = t.frames[size_t(frame)];
    return code >= 0 ? file[size_t(code)] : 0.0f;
}

} // namespace TestSupport
