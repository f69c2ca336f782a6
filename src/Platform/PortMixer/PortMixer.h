#pragma once

#include <cstdint>
#include <string>

// The input volume of an audio device, in the shape of the PortMixer kit, over ALSA's simple
// mixer: the capture volume of the device's control ("pulse" and "default" reach the PulseAudio
// source volume through the pulse control plug-in; "hw:N" a sound card's own mixer).
// Threads: a mixer's calls may come from any thread; they are serialised inside. The change
// callback runs on the mixer's own watcher thread.
namespace PortMixer {

struct Mixer;

using ChangeCallback = void (*)(void* user, int flag);

// hostApiType is the PortAudio host interface type of the device; the ALSA control is chosen from
// the device's name ("pulse", "default", "... (hw:N,M)"). Returns nullptr when the device has no
// capture volume.
Mixer* openMixer(
    int hostApiType, uint32_t deviceId, const std::wstring& identifier, const std::string& deviceName);
void closeMixer(Mixer* mixer);
// 0.0 to 1.0; 0 without a mixer.
float getInputVolume(Mixer* mixer);
// Ignored without a mixer.
void setInputVolume(Mixer* mixer, float volume);
// Starts watching the control for volume changes; ignored without a mixer.
void setChangeCallback(Mixer* mixer, ChangeCallback callback, void* user, int flag);

// The ALSA control name for a device name.
std::string controlNameForDevice(const std::string& deviceName);

} // namespace PortMixer
