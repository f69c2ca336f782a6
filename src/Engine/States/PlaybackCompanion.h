#pragma once

#include <functional>
#include <memory>

class FileSession;

// What sounds along with the playback of a document besides its audio (its note sliders): the
// file-playback state makes one when playback starts, ticks it with the playback cursor in
// seconds whenever the cursor moved, and destroys it when playback ends, which silences it.
// Threads: main thread only (the engine tick).
class PlaybackCompanion {
public:
    virtual ~PlaybackCompanion() = default;
    virtual void tick(double seconds) = 0;
};

// Makes the companion for the window about to play; null when nothing is to sound along.
using PlaybackCompanionMaker = std::function<std::unique_ptr<PlaybackCompanion>(FileSession& session)>;
