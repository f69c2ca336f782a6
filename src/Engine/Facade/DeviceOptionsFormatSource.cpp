/*
 * Answers each format query from the device options at the time of the call, so a changed
 * selection shows at the next query.
 */
#include "Engine/Facade/DeviceOptionsFormatSource.h"

#include "Audio/Devices/DeviceOptionsManager.h"

#include <algorithm>

// Only a reference is kept; the options must outlive this object.
DeviceOptionsFormatSource::DeviceOptionsFormatSource(const DeviceOptionsManager& options)
    : m_options(options)
{
}

uint32_t DeviceOptionsFormatSource::sampleRate() const
{
    // A negative rate becomes 0; cast directly, -1 would turn into 4294967295.
    return static_cast<uint32_t>(std::max(m_options.getSampleRate(), 0));
}

uint32_t DeviceOptionsFormatSource::bitDepth() const
{
    return static_cast<uint32_t>(std::max(m_options.getBitDepthType(), 0));
}

int32_t DeviceOptionsFormatSource::channelFormat() const
{
    return m_options.getChannelFormat();
}

bool DeviceOptionsFormatSource::isSoundGeneratorInput() const
{
    return m_options.isSoundGeneratorInput();
}
