/*
 * Gives the mixer back and passes the kit's volume changes on to the listener, as an input or an
 * output change depending on m_isInput.
 */
#include "Audio/Devices/PortMixerVolumeControl.h"

#include "Audio/Devices/VolumeControlListener.h"
#include "Core/Log/Logger.h"

PortMixerVolumeControl::~PortMixerVolumeControl()
{
    close();
}

void PortMixerVolumeControl::close()
{
    if (!m_mixer)
        return;
    logDebugText("closing mixer");
    PortMixer::closeMixer(m_mixer);
    // Null marks the control as closed, so the destructor does nothing after an explicit close.
    m_mixer = nullptr;
}

void PortMixerVolumeControl::onVolumeChange(void* control, int)
{
    auto* self = static_cast<PortMixerVolumeControl*>(control);
    logDebugText("onVolumeChange");
    if (!self->m_listener)
        return;
    if (self->m_isInput)
        self->m_listener->onInputVolumeChanged();
    else
        self->m_listener->onOutputVolumeChanged();
}
