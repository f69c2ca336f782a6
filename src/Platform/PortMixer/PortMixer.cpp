/*
 * Controls a capture volume through ALSA's simple mixer and reports its changes from a watcher
 * thread. openMixer picks the control and the element, and setChangeCallback starts the thread.
 * ALSA events only raise the changed flag, whichever thread handles them; the watcher then clears
 * it and calls the callback. closeMixer must come last, with no other call on the mixer still
 * running, because it frees the object.
 */
#include "Platform/PortMixer/PortMixer.h"

#include <alsa/asoundlib.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace PortMixer {

// The mutex guards the use of handle and element once the mixer is shared. The limits stay fixed
// after openMixer, and callback, user and flag are written before the watcher starts, so these are
// read without the lock.
struct Mixer {
    snd_mixer_t* handle = nullptr;
    snd_mixer_elem_t* element = nullptr;
    long minimum = 0;
    long maximum = 0;
    std::mutex mutex;
    std::thread watcher;
    std::atomic<bool> running { false };
    std::atomic<bool> changed { false };
    ChangeCallback callback = nullptr;
    void* user = nullptr;
    int flag = 0;
};

namespace {

// Runs inside snd_mixer_handle_events with the mutex held, so it must not call the user's callback
// or lock again.
int onElementEvent(snd_mixer_elem_t* element, unsigned int mask)
{
    auto* mixer = static_cast<Mixer*>(snd_mixer_elem_get_callback_private(element));
    if (mixer && (mask & SND_CTL_EVENT_MASK_VALUE))
        mixer->changed = true;
    return 0;
}

// Each wait lasts at most 100 ms, which bounds how long the loop takes to notice that running was
// cleared, apart from the time spent in the callback.
void watch(Mixer* mixer)
{
    while (mixer->running) {
        std::vector<pollfd> fds;
        {
            // Only the copying of the descriptors is locked. Polling under the mutex would hold up
            // volume calls for the whole wait.
            std::lock_guard lock(mixer->mutex);
            const int count = snd_mixer_poll_descriptors_count(mixer->handle);
            if (count > 0) {
                fds.resize(static_cast<size_t>(count));
                snd_mixer_poll_descriptors(mixer->handle, fds.data(), static_cast<unsigned>(count));
            }
        }
        if (fds.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        else if (poll(fds.data(), fds.size(), 100) > 0) {
            std::lock_guard lock(mixer->mutex);
            snd_mixer_handle_events(mixer->handle);
        }
        // Events may also have been taken by a volume query on another thread. The callback runs
        // outside the mixer's mutex: it may ask for the volume.
        if (mixer->changed.exchange(false) && mixer->callback)
            mixer->callback(mixer->user, mixer->flag);
    }
}

} // namespace

std::string controlNameForDevice(const std::string& deviceName)
{
    if (deviceName == "pulse" || deviceName == "default")
        return deviceName;
    // PortAudio names a card's device "... (hw:N,M)".
    const size_t at = deviceName.rfind("(hw:");
    if (at != std::string::npos) {
        // "USB Mic (hw:1,0)" gives "hw:1": the device number is dropped because the mixer belongs
        // to the card. An empty card number falls through to "default".
        const size_t comma = deviceName.find(',', at);
        if (comma != std::string::npos && comma > at + 4)
            return "hw:" + deviceName.substr(at + 4, comma - at - 4);
    }
    return "default";
}

Mixer* openMixer(int /*hostApiType*/, uint32_t /*deviceId*/, const std::wstring& /*identifier*/,
    const std::string& deviceName)
{
    snd_mixer_t* handle = nullptr;
    if (snd_mixer_open(&handle, 0) < 0)
        return nullptr;
    const std::string control = controlNameForDevice(deviceName);
    // The order matters: the handle has no elements to search until a control is attached, the
    // simple element class is registered and the elements are loaded.
    if (snd_mixer_attach(handle, control.c_str()) < 0
        || snd_mixer_selem_register(handle, nullptr, nullptr) < 0 || snd_mixer_load(handle) < 0) {
        snd_mixer_close(handle);
        return nullptr;
    }
    snd_mixer_elem_t* element = snd_mixer_first_elem(handle);
    // Takes the first active element with a capture volume, in ALSA's order.
    while (element && !(snd_mixer_selem_is_active(element) && snd_mixer_selem_has_capture_volume(element)))
        element = snd_mixer_elem_next(element);
    if (!element) {
        snd_mixer_close(handle);
        return nullptr;
    }
    auto* mixer = new Mixer;
    mixer->handle = handle;
    mixer->element = element;
    snd_mixer_selem_get_capture_volume_range(element, &mixer->minimum, &mixer->maximum);
    return mixer;
}

void closeMixer(Mixer* mixer)
{
    if (!mixer)
        return;
    // The watcher uses the handle, so it has to be joined before the handle is closed. Calling
    // this from the change callback would make the thread join itself.
    mixer->running = false;
    if (mixer->watcher.joinable())
        mixer->watcher.join();
    snd_mixer_close(mixer->handle);
    delete mixer;
}

float getInputVolume(Mixer* mixer)
{
    // Equal limits would divide by zero below.
    if (!mixer || mixer->maximum <= mixer->minimum)
        return 0.0f;
    std::lock_guard lock(mixer->mutex);
    // Takes in pending changes first, so that the value read is current.
    snd_mixer_handle_events(mixer->handle);
    long value = 0;
    // The front left channel stands for the whole control; setInputVolume writes all channels
    // alike.
    snd_mixer_selem_get_capture_volume(mixer->element, SND_MIXER_SCHN_FRONT_LEFT, &value);
    return static_cast<float>(
        static_cast<double>(value - mixer->minimum) / static_cast<double>(mixer->maximum - mixer->minimum));
}

void setInputVolume(Mixer* mixer, float volume)
{
    if (!mixer)
        return;
    const double clamped = std::clamp(static_cast<double>(volume), 0.0, 1.0);
    std::lock_guard lock(mixer->mutex);
    // With limits 0 and 31, a volume of 0.5 is rounded from 15.5 to 16 and reads back as about
    // 0.516.
    const long value
        = mixer->minimum + std::lround(clamped * static_cast<double>(mixer->maximum - mixer->minimum));
    snd_mixer_selem_set_capture_volume_all(mixer->element, value);
}

void setChangeCallback(Mixer* mixer, ChangeCallback callback, void* user, int flag)
{
    // The first call holds until closeMixer; later ones change nothing, since the watcher reads
    // these fields without a lock.
    if (!mixer || mixer->running)
        return;
    mixer->callback = callback;
    mixer->user = user;
    mixer->flag = flag;
    {
        std::lock_guard lock(mixer->mutex);
        snd_mixer_elem_set_callback_private(mixer->element, mixer);
        snd_mixer_elem_set_callback(mixer->element, onElementEvent);
    }
    // Must be set before the thread starts, or watch could leave its loop at once.
    mixer->running = true;
    mixer->watcher = std::thread(watch, mixer);
}

} // namespace PortMixer
