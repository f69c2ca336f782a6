#pragma once

#include "Audio/Midi/FluidSynthHandles.h"

#include <QString>

// A synthesizer with its sound font loaded ahead of the device that plays it. Loading the General
// MIDI font takes a tenth of a second and more on a busy machine; on the main thread, a second or
// so after start-up, that held back what the user asked for then (a Record started that much late).
// So the start-up loads it on a pool thread and offers it, and FSMidiOutDevice::open takes it when
// it is for the same file and sample rate instead of loading the file itself.
// Threads: load and release run on any thread; offer, take and discard on the main thread only.
// Ownership: the handles that load returns belong to the caller; offered ones belong to the offer
// until take hands them on or discard (or the next offer) releases them.
class PreparedSynth {
public:
    // The synthesizer for "synth.sample-rate" sampleRate with the file at path loaded (presets reset);
    // a sound font id of -1 and no objects when it cannot be loaded.
    static FluidSynthHandles load(const QString& path, double sampleRate);
    static void release(FluidSynthHandles& handles);

    static void offer(const QString& path, double sampleRate, FluidSynthHandles handles);
    // The offered synthesizer when it is for this file and rate, else none (and the offer stays).
    static FluidSynthHandles take(const QString& path, double sampleRate);
    static void discard();
};
