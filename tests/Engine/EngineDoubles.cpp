/*
 * Picks the player that the fake audio factory hands to the engine, and supplies tests with a
 * PortAudio output and with raw device bytes.
 */
#include "EngineDoubles.h"

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Engine/States/NullFilePlayer.h"
#include "Engine/Facade/DeviceAudioFactory.h"

#include "TestSupport/SignalGenerators.h"

#include <portaudio.h>

#include <cmath>

std::unique_ptr<PlayerBase> FakeAudioFactory::createPlayer(
    DeviceOptionsManager& options, QBasicMutex* mutex, int kind)
{
    // Takes precedence over the stuck player: with both flags set, no StuckPlayer is made.
    if (m_realPlayer)
        return DeviceAudioFactory().createPlayer(options, mutex, kind);
    if (m_stuck) {
        auto made = std::make_unique<StuckPlayer>(&options, mutex);
        // Noted before ownership passes to the caller, so the pointer is good just as long as the
        // caller keeps the player.
        stuck = made.get();
        return made;
    }
    return std::make_unique<NullFilePlayer>(&options, mutex);
}

bool selectPulseOutput(DeviceOptionsManager& options, int rate)
{
    // PortAudio returns a negative count on error, in which case the loop is skipped and the
    // result is false.
    for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (QString::fromUtf8(info->name) != QStringLiteral("pulse") || info->maxOutputChannels < 1)
            continue;
        const int hostApi = Pa_GetHostApiInfo(info->hostApi)->type;
        DeviceOptionsManager::DeviceList outputs;
        outputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("pulse"), hostApi, rate, i));
        options.setOutputDevices(std::move(outputs));
        return true;
    }
    return false;
}

std::vector<char> deviceToneBytes(uint32_t depth, int channels, int frames, int rate)
{
    const std::vector<float> tone = TestSupport::sine(440.0, rate, static_cast<size_t>(frames), 0.5);
    std::vector<char> bytes;
    for (float v : tone) {
        for (int c = 0; c < channels; ++c) {
            if (depth == Float32) {
                const char* p = reinterpret_cast<const char*>(&v);
                bytes.insert(bytes.end(), p, p + sizeof v);
            } else {
                // Any depth other than Float32 ends up here as 16-bit. Scaling by 32767 keeps 1.0
                // in range; 0.5 gives 16383.5, which lround takes to 16384.
                const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
                const char* p = reinterpret_cast<const char*>(&s);
                bytes.insert(bytes.end(), p, p + sizeof s);
            }
        }
    }
    return bytes;
}

ToneGeneratorPlayerDouble::ToneGeneratorPlayerDouble(DeviceOptionsManager& options)
    : output(&options, nullptr)
{
}
