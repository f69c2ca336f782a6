#pragma once

#include "Audio/Midi/SoundFontFiles.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>

// Looks for the General MIDI sound font once the first picture is up: the first check of a file
// hashes all of its 140 MB, so the search runs on a pool thread. Back on the main thread the
// location is applied and the callback runs (it opens the MIDI devices and, without a good file,
// starts the download).
// Threads: made, started and destroyed on the main thread; findSoundFont runs on a pool thread.
class SoundFontStartup : public QObject {
public:
    explicit SoundFontStartup(std::function<void()> whenLocated);
    // Waits for a search under way: it writes the platform settings and the log.
    ~SoundFontStartup() override;

    void start();

private:
    QFutureWatcher<SoundFontLocation> m_search;
    std::function<void()> m_whenLocated;
};
