/*
 * Feeds a player with stereo audio from the attached synthesizer, or with zeros while there is
 * none.
 */
#include "Audio/Midi/FluidSynthPortAudioDriver.h"

#include <QMutexLocker>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

FluidSynthPortAudioDriver::FluidSynthPortAudioDriver(int latencyMs)
    : m_latency(latencyMs)
{
}

void FluidSynthPortAudioDriver::configure(fluid_settings_t* settings)
{
    double rate = 0.0;
    int periodSize = 0;
    fluid_settings_getnum(settings, "synth.sample-rate", &rate);
    fluid_settings_getint(settings, "audio.period-size", &periodSize);
    m_format.set(2, static_cast<int>(std::lround(rate)), 32);
    m_framesPerBuffer = periodSize;
}

void FluidSynthPortAudioDriver::setSynth(fluid_synth_t* synth)
{
    QMutexLocker locker(&m_mutex);
    m_synth = synth;
}

bool FluidSynthPortAudioDriver::render(float* buffer, int floatCount, int frameCount)
{
    if (!m_synth) {
        std::fill(buffer, buffer + floatCount, 0.0f);
        return false;
    }
    // Both channels share one buffer: left starts at float 0 and right at 1, each stepping by 2,
    // so frame 3 fills floats 6 and 7.
    fluid_synth_write_float(m_synth, frameCount, buffer, 0, 2, buffer, 1, 2);
    return true;
}
