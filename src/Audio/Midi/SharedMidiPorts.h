#pragma once

class RtMidiIn;
class RtMidiOut;

// The process-wide RtMidi output and input objects, made on first use with the default API.
// A failed creation is logged and gives null; the next call tries again. The engine releases
// both at shutdown. Threads: main thread.
RtMidiOut* sharedMidiOut();
RtMidiIn* sharedMidiIn();
void releaseSharedMidiOut();
void releaseSharedMidiIn();
