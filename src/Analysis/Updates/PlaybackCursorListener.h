#pragma once

#include <cstdint>

// Hears the playback cursor and the analysis cursor of a window. Main thread.
class PlaybackCursorListener {
public:
    virtual ~PlaybackCursorListener() = default;
    virtual void playbackCursorChanged() = 0;
    // -1 when there is none.
    virtual void analysisCursorChanged(int32_t /*frame*/) { }
};
