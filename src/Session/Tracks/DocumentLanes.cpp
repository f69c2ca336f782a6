// Lanes, track masks and channel selection of a document.

#include "Audio/Playback/StreamFilterCache.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <cmath>

namespace {

// Delays beyond this, in either direction, count as not set for the document.
constexpr double ownDelayLimitMs = 100.0;

// Keeps the lowest set bit by and-ing with the two's complement: 6 gives 2, and 0 stays 0.
uint32_t lowestBit(uint32_t mask)
{
    return mask & (~mask + 1u);
}

uint32_t audioBitsOfFormat(int32_t format)
{
    if (format == StereoLeft || format == AudioLeftEggRight)
        return 1u;
    if (format == StereoRight || format == AudioRightEggLeft)
        return 2u;
    return 3u;
}

} // namespace

// Track 1 without a second store falls back to the primary, as does any other number.
FileManager* FileSessionImplementation::trackStore(int track) const
{
    return track == 1 && m_second ? m_second.get() : m_primary.get();
}

// Only a store with exactly two channels is split; one with four still gets a single lane.
int FileSessionImplementation::lanesPerTrack(const FileManager& store) const
{
    return m_engine.getOptions().windowLayout.showStereoChannelsSeparately && store.getChannelCount() == 2
        ? 2
        : 1;
}

// Always has at least one bit. If m_visibleTracks is 2 but there is only one track, 2 & 1 leaves 0
// and track 0 is shown.
uint32_t FileSessionImplementation::visibleTrackBits() const
{
    const uint32_t visible = m_visibleTracks & ((1u << trackCount()) - 1u);
    return visible == 0 ? 1u : visible;
}

// A non-empty part of the visible tracks. When the stored active tracks are all hidden, the lowest
// visible track stands in, without m_activeTracks being changed.
uint32_t FileSessionImplementation::activeTrackBits() const
{
    const uint32_t visible = visibleTrackBits();
    const uint32_t active = visible & m_activeTracks;
    return active == 0 ? lowestBit(visible) : active;
}

int FileSessionImplementation::visibleTrackCount() const
{
    const uint32_t visible = visibleTrackBits();
    return ((visible & 1u) || visible < 2 ? 1 : 0) + (m_second && (visible & 2u) ? 1 : 0);
}

// A hidden track has no lanes, so showing or hiding track 0 shifts the lane numbers of track 1.
int FileSessionImplementation::lanesOfTrackCount(int track) const
{
    if (track < 0 || track >= trackCount() || !(visibleTrackBits() & (1u << track)))
        return 0;
    return lanesPerTrack(*trackStore(track));
}

int FileSessionImplementation::laneCount() const
{
    return lanesOfTrackCount(0) + lanesOfTrackCount(1);
}

// Lanes of track 0 come first, then those of track 1. With track 0 hidden, first is 0 and lane 0
// belongs to track 1. Numbers out of range give track 0, so callers check the range themselves.
int FileSessionImplementation::trackOfLane(int lane) const
{
    const int first = lanesOfTrackCount(0);
    if (lane < 0 || lane < first || trackCount() == 1)
        return 0;
    return lane < first + lanesOfTrackCount(1) ? 1 : 0;
}

// Counts from the first lane of the lane's own track: with two lanes for track 0, lane 3 is
// channel 3 - 2 = 1 of track 1. In a track with a single lane this is 0 whatever channels it
// plays.
int FileSessionImplementation::channelOfLane(int lane) const
{
    if (lane < 0 || lane >= laneCount())
        return 0;
    return trackOfLane(lane) == 0 ? lane : lane - lanesOfTrackCount(0);
}

// Bit 0 is the left channel and bit 1 the right. Further channels are not represented, and a store
// with fewer than two gives 1.
uint32_t FileSessionImplementation::trackChannelBits(int track) const
{
    const FileManager* store = trackStore(track);
    if (!store || store->getChannelCount() < 2)
        return 1u;
    const uint32_t limited = 3u & audioBitsOfFormat(store->getFileChannelFormat());
    return limited == 0 ? 3u : limited;
}

// Unlike trackStore, a missing second track gives 0 here and not the primary's count.
int FileSessionImplementation::trackChannelCount(int track) const
{
    const FileManager* store = track == 1 ? m_second.get() : m_primary.get();
    return store ? store->getChannelCount() : 0;
}

uint32_t FileSessionImplementation::lanesOfTrack(int track) const
{
    uint32_t bits = 0;
    for (int lane = 0; lane < laneCount() && lane < 32; ++lane) {
        if (trackOfLane(lane) == track)
            bits |= 1u << lane;
    }
    return bits;
}

// The lanes that are switched on: those of active tracks, and in a split track only the channels
// its format plays. The single lane of an active track is on whatever the format is. setLaneBits
// turns such a mask back into tracks and formats.
uint32_t FileSessionImplementation::laneBits() const
{
    uint32_t bits = 0;
    const uint32_t active = activeTrackBits();
    for (int lane = 0; lane < laneCount() && lane < 32; ++lane) {
        const int track = trackOfLane(lane);
        if (!(active & (1u << track)))
            continue;
        if (lanesOfTrackCount(track) == 1 || (trackChannelBits(track) & (1u << channelOfLane(lane))))
            bits |= 1u << lane;
    }
    return bits;
}

void FileSessionImplementation::setActiveTrackBits(uint32_t mask)
{
    const uint32_t visible = visibleTrackBits();
    uint32_t active = visible & mask;
    if (active == 0)
        active = lowestBit(visible);
    // Compared after the mask has been reduced to visible tracks, so a request that comes to the
    // present state neither rebuilds the source nor marks the document modified.
    if (active == activeTrackBits())
        return;
    m_activeTracks = active;
    rebuildAnalysisSource();
    setModified();
}

void FileSessionImplementation::setVisibleTrackBits(uint32_t mask)
{
    uint32_t visible = mask & ((1u << trackCount()) - 1u);
    if (visible < 1)
        visible = 1;
    if (visible == visibleTrackBits())
        return;
    // Must be read before m_visibleTracks changes, since it depends on it.
    const uint32_t activeBefore = activeTrackBits();
    m_visibleTracks = visible;
    // Active tracks that remain visible stay active. With both shown and only track 0 active, a
    // mask of 2 leaves none, so the newly visible track 1 becomes active.
    const uint32_t staying = activeBefore & visible;
    m_activeTracks = staying != 0 ? staying : visible;
    if (activeTrackBits() != activeBefore)
        rebuildAnalysisSource();
    setModified();
}

// Takes 1, 2 or 3 as the selection and returns true only when the format changed; a refused
// selection and one already in force both give false. The primary goes through setChannelFormat,
// which also updates the file record and saves, while the second track's format is set on its
// store alone.
bool FileSessionImplementation::applyChannelSelection(int track, uint32_t selection)
{
    FileManager* store = trackStore(track);
    if (!store || store->getChannelCount() < 2 || selection == 0 || (selection & ~3u) != 0
        || selection == trackChannelBits(track))
        return false;
    const int32_t format
        = channelFormatFor(store->getChannelCount(), static_cast<int>(selection), store->getChannelRoles());
    if (track == 0 || !m_second)
        return setChannelFormat(format);
    return store->setChannelFormat(format);
}

// Splits a lane mask into active tracks and a channel selection for each. With two split tracks,
// mask 6 holds lanes 1 and 2: selections become 2 for track 0 and 1 for track 1, and active is 3.
// An empty mask is ignored, so some lane stays on.
void FileSessionImplementation::setLaneBits(uint32_t mask)
{
    const int lanes = laneCount();
    if (lanes <= 30)
        mask &= (1u << lanes) - 1u;
    if (mask == 0)
        return;
    uint32_t active = 0;
    uint32_t selections[2] = { 0, 0 };
    for (int lane = 0; lane < lanes && lane < 32; ++lane) {
        if (!(mask & (1u << lane)))
            continue;
        const int track = trackOfLane(lane);
        active |= 1u << track;
        // A single lane cannot tell channels apart, so its track hands in the selection it already
        // has and applyChannelSelection changes nothing. Tracks with fewer than two channels keep
        // 0, which is refused there.
        if (trackChannelCount(track) >= 2)
            selections[track]
                |= lanesOfTrackCount(track) == 1 ? trackChannelBits(track) : 1u << channelOfLane(lane);
    }
    bool changed = false;
    bool primaryChanged = false;
    for (int track = 0; track < trackCount(); ++track) {
        if ((active & (1u << track)) && applyChannelSelection(track, selections[track])) {
            changed = true;
            primaryChanged = primaryChanged || track == 0;
        }
    }
    if (active != activeTrackBits()) {
        m_activeTracks = active;
        changed = true;
    }
    if (!changed)
        return;
    // Done once, when the formats and the active tracks are both in place.
    rebuildAnalysisSource();
    setModified();
    // Changing the second track's channels leaves what was read of the primary valid, so only a
    // change to the primary causes the reread.
    if (primaryChanged && m_activeWindow) {
        rereadPrimaryChannels();
        m_engine.requestUpdate(3, false);
    }
}

void FileSessionImplementation::toggleLane(int lane, bool solo)
{
    const int lanes = laneCount();
    if (lane < 0 || lane >= lanes || lane >= 32)
        return;
    const uint32_t current = laneBits();
    const uint32_t bit = 1u << lane;
    uint32_t next = 0;
    if (!solo) {
        // The last lane left on cannot just go off, as setLaneBits ignores an empty mask. The
        // other lane of its track comes on instead: with lanes 0 and 1 and only lane 0 on, 3 & ~1
        // gives 2. If its track has no other lane, all other lanes come on.
        if (current == bit) {
            next = lanesOfTrack(trackOfLane(lane)) & ~bit;
            if (next == 0)
                next = ((lanes >= 32 ? 0xFFFFFFFFu : (1u << lanes) - 1u)) & ~bit;
        } else {
            next = current ^ bit;
        }
    } else if (current == bit) {
        // The default lanes: the audio channels of a track shown in several lanes with EGG roles.
        for (int track = 0; track < trackCount(); ++track) {
            const uint32_t trackLanes = lanesOfTrack(track);
            if (lanesOfTrackCount(track) != 2) {
                next |= trackLanes;
                continue;
            }
            const ChannelRoles roles = trackStore(track)->getChannelRoles();
            const uint32_t audio = static_cast<uint32_t>(roles.maskOfRole(Audio)) & 3u;
            const uint32_t egg = static_cast<uint32_t>(roles.maskOfRole(Egg)) & 3u;
            // Role masks count from the track's first channel, so they are moved up to its first
            // lane: audio bit 1 of track 1 behind two lanes becomes 1 << 2 = 4.
            const int first = track == 0 ? 0 : lanesOfTrackCount(0);
            next |= egg != 0 && audio != 0 ? audio << first : trackLanes;
        }
    } else {
        next = bit;
    }
    setLaneBits(next);
}

// Sets the primary's format in the store and the file record together, and returns false if it was
// already set. The audio is not read again here: setLaneBits and setTrackChannelRoles see to that
// afterwards.
bool FileSessionImplementation::setChannelFormat(int32_t channelFormat)
{
    if (m_primary->getFileChannelFormat() == channelFormat)
        return false;
    m_primary->setChannelFormat(channelFormat);
    m_fileFormat.setChannelType(channelFormat);
    // The filtered track holds audio of the channels read before.
    if (m_filtered)
        m_filtered->invalidate();
    // These two formats say which channel is audio and which is EGG, so the roles follow them. The
    // record takes the new roles only after the store has accepted them.
    if (channelFormat == AudioLeftEggRight || channelFormat == AudioRightEggLeft) {
        const ChannelRoles roles = ChannelRoles::forChannelFormat(channelFormat);
        if (roles != m_primary->getChannelRoles() && m_primary->setChannelRoles(roles)) {
            m_fileFormat.roles = roles;
            m_engine.requestUpdate(3, false);
        }
    }
    setModified();
    writeSessionData(nullptr);
    return true;
}

// True also when the roles were already set; false when the store refuses them, with nothing
// changed in the record.
bool FileSessionImplementation::setTrackChannelRoles(int track, const ChannelRoles& roles)
{
    FileManager* store = trackStore(track);
    if (!store)
        return false;
    if (roles == store->getChannelRoles())
        return true;
    if (!store->setChannelRoles(roles))
        return false;
    const bool primary = store == m_primary.get();
    // Kept from before the format can change, so the comparison near the end shows whether the
    // primary must be read again.
    const int32_t primaryFormat = m_primary->getFileChannelFormat();
    if (primary)
        m_fileFormat.roles = roles;
    const uint32_t bits = trackChannelBits(track);
    const auto audio = static_cast<uint32_t>(roles.maskOfRole(Audio));
    const auto egg = static_cast<uint32_t>(roles.maskOfRole(Egg));
    // Roles with an EGG channel select the channels they make audio, among all of the store's: a
    // swap of the roles moves the analysis to the channel that is audio now, never onto the EGG.
    const uint32_t all = store->getChannelCount() >= 2 ? 3u : 1u;
    // Swapping audio/egg to egg/audio makes the audio mask 2 while bits is still 1, so the
    // selection moves to channel 1.
    const uint32_t selection = audio & all;
    if (roles.count() > 0 && egg != 0 && selection != 0 && selection != bits) {
        applyChannelSelection(track, selection);
    } else {
        // The same channels stay selected, but the new roles may call for a different format to
        // describe them.
        const int32_t format = channelFormatFor(store->getChannelCount(), static_cast<int>(bits), roles);
        if (format != store->getFileChannelFormat()) {
            if (primary)
                setChannelFormat(format);
            else
                store->setChannelFormat(format);
        }
    }
    if (m_primary->getFileChannelFormat() != primaryFormat && m_activeWindow)
        rereadPrimaryChannels();
    setModified();
    m_engine.requestUpdate(3, false);
    m_engine.updateViews();
    writeSessionData(nullptr);
    return true;
}

// The order matters: analysis stops before the cached data is dropped, the wave summary is loaded
// before the windows show it, and the window analysis starts again last.
void FileSessionImplementation::rereadPrimaryChannels()
{
    // What was read of the primary store before holds other channels than it reads now.
    stopWindowAnalysis();
    m_recordingCache.reset();
    loadWaveSummary(false, nullptr);
    for (SessionHandle* window : m_windows)
        showChangedData(*window);
    // The whole track again, from the audio: a cache file keeps no channel set-up.
    recomputePitchOver(FrameRange());
    recomputeWindowAnalysis();
}

// The document's own delay wins; without one the value from the options applies.
double FileSessionImplementation::eggAudioDelay() const
{
    return hasEggAudioDelay() ? m_fileFormat.eggAudioDelayMs
                              : m_engine.getOptions().eggDisplaySettings.eggAudioDelay;
}

// Both limits are included: -100 and 100 count as the document's own delay, 100.5 does not.
bool FileSessionImplementation::hasEggAudioDelay() const
{
    return std::fabs(m_fileFormat.eggAudioDelayMs) <= ownDelayLimitMs;
}

void FileSessionImplementation::setEggAudioDelay(double milliseconds)
{
    if (m_fileFormat.eggAudioDelayMs == milliseconds)
        return;
    m_fileFormat.eggAudioDelayMs = milliseconds;
    setModified();
    writeSessionData(nullptr);
}

void FileSessionImplementation::clearEggAudioDelay()
{
    // With no delay of its own the document is neither marked modified nor saved.
    if (!hasEggAudioDelay())
        return;
    m_fileFormat.clearEggAudioDelay();
    setModified();
    writeSessionData(nullptr);
}
