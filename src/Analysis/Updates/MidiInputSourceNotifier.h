#pragma once

// What the time-line event manager tells the holder of the tone selection when the current pitch
// note changes. Threads: main thread only.
class MidiInputSourceNotifier {
public:
    static constexpr int kPitchNoteChanged = 2;

    virtual ~MidiInputSourceNotifier() = default;
    virtual void notifyMidiInputSources(const void* sender, int notification) = 0;
};
