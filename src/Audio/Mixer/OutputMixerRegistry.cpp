/*
 * Keeps one mixer and one device player for each output selector and counts the users. acquire
 * builds and starts the pair on first use, while release only lowers the count, so the device
 * stream runs on with no users. clear destroys the pairs and raises the generation, by which
 * holders of a raw mixer pointer learn that it is gone.
 */
#include "Audio/Mixer/OutputMixerRegistry.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Mixer/MasterOutputMixer.h"
#include "Audio/Playback/PortAudioPlayer.h"

#include <QMutexLocker>

namespace {

constexpr int busFadeFrames = 256;

} // namespace

OutputMixerRegistry::Entry::Entry() = default;

OutputMixerRegistry::Entry::~Entry()
{
    // The player goes first: it stops pulling the mixer.
    player.reset();
    mixer.reset();
}

OutputMixerRegistry& OutputMixerRegistry::instance()
{
    static OutputMixerRegistry registry;
    return registry;
}

OutputMixerRegistry::~OutputMixerRegistry()
{
    clear();
}

MasterOutputMixer* OutputMixerRegistry::acquire(DeviceOptionsManager* options, int outputSelector)
{
    QMutexLocker locker(&m_mutex);
    // A new selector gets an empty slot here, which the next step fills.
    std::unique_ptr<Entry>& entry = m_entries[outputSelector];
    if (!entry)
        entry = std::make_unique<Entry>();
    if (!entry->mixer) {
        StreamFormat format;
        format.set(2, options->waveGeneratorSamplingRate2, 32);
        entry->mixer = std::make_unique<MasterOutputMixer>(format);
        entry->mixer->setFadeLength(busFadeFrames);
        entry->player = createDevicePlayer(options, &entry->mutex, 0, outputSelector);
        // The source must be set before start, since the output thread may pull it from then on.
        entry->player->setSource(entry->mixer.get());
        entry->player->start(true);
    }
    ++entry->users;
    return entry->mixer.get();
}

void OutputMixerRegistry::release(int outputSelector)
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_entries.find(outputSelector);
    // An unknown selector or a count already at 0 is ignored, so the count cannot go negative.
    if (it != m_entries.end() && it->second->users >= 1)
        --it->second->users;
}

void OutputMixerRegistry::clear()
{
    QMutexLocker locker(&m_mutex);
    m_entries.clear();
    // Raised under the same lock as the erasing, so nobody can read the old number once the mixers
    // are gone.
    ++m_generation;
}

int OutputMixerRegistry::generation() const
{
    QMutexLocker locker(&m_mutex);
    return m_generation;
}

int OutputMixerRegistry::userCount(int outputSelector) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_entries.find(outputSelector);
    return it == m_entries.end() ? 0 : it->second->users;
}
