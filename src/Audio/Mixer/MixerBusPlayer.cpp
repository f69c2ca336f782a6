/*
 * Plays a source as one bus of a shared mixer: start acquires the mixer and adds the bus, stop
 * removes the bus and hands the use back to the registry. The generation noted at start tells
 * whether that mixer still exists, so stop and isPlaying compare it before they rely on the
 * pointer.
 */
#include "Audio/Mixer/MixerBusPlayer.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Mixer/MasterOutputMixer.h"
#include "Audio/Mixer/OutputMixerRegistry.h"

MixerBusPlayer::MixerBusPlayer(
    DeviceOptionsManager* options, QBasicMutex* mutex, uint32_t kind, uint32_t outputSelector)
    : PlayerBase(options, mutex, kind, outputSelector)
    , m_deviceOptions(options)
{
}

MixerBusPlayer::~MixerBusPlayer()
{
    stop(true);
}

void MixerBusPlayer::start(bool)
{
    // A second start would add a second bus and count the mixer's user twice.
    if (m_mixer || !m_source)
        return;
    OutputMixerRegistry& registry = OutputMixerRegistry::instance();
    m_generation = registry.generation();
    m_mixer = registry.acquire(m_deviceOptions, static_cast<int>(m_outputSelector));
    m_busId = m_mixer->addBus(m_source, m_listener, this, 1.0f);
}

void MixerBusPlayer::stop(bool abort)
{
    if (!m_mixer)
        return;
    OutputMixerRegistry& registry = OutputMixerRegistry::instance();
    // After a clear the numbers differ and m_mixer dangles, so neither the bus nor the user count
    // of a newer entry may be touched.
    if (registry.generation() == m_generation) {
        if (m_busId != -1)
            m_mixer->removeBus(m_busId, !abort);
        registry.release(static_cast<int>(m_outputSelector));
    }
    m_busId = -1;
    m_mixer = nullptr;
}

bool MixerBusPlayer::isPlaying(bool)
{
    return m_mixer && m_busId != -1 && OutputMixerRegistry::instance().generation() == m_generation;
}
