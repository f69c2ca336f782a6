#pragma once

class PortMixerVolumeControl;

// The input device's volume through the current engine's mixer control: settable while that
// control is open. Every place that shows or sets the input volume goes through here.
// Threads: main thread only. The control is the engine's (or the installed one's); not owned.
namespace EngineInputVolume {

// The open control; null without an engine, a control, or when the device has no volume.
PortMixerVolumeControl* openControl();
bool settable();
// Percent; 0 when not settable.
int percent();
// Clamped to 0-100; ignored when not settable.
void set(int percent);

// A control used instead of the engine's, for a run without an engine implementation; null goes
// back to the engine's.
void installControl(PortMixerVolumeControl* control);

} // namespace EngineInputVolume
