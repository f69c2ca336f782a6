/*
 * Lists the tone generator as an input. Its rate is read from the options at each call, so the
 * options must outlive it.
 */
#include "Audio/Devices/DeviceInfoSoundGenerator.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Text/UiTextProvider.h"

namespace {

constexpr int soundGeneratorTextId = 191;

} // namespace

DeviceInfoSoundGenerator::DeviceInfoSoundGenerator(const DeviceOptionsManager& options)
    : DeviceInfo(SoundGenerator, UiTextProvider::text(soundGeneratorTextId), 0, OtherDriver, 0)
    , m_options(options)
{
}

int DeviceInfoSoundGenerator::getDefaultSampleRate() const
{
    return m_options.waveGeneratorSamplingRate2;
}
