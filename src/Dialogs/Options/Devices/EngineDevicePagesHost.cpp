/*
 * Looks up the current engine on each call rather than keeping it; without an engine, listing
 * devices and stopping tones do nothing.
 */
#include "Dialogs/Options/Devices/EngineDevicePagesHost.h"

#include "Audio/Devices/DeviceEnumerator.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"

#include <QStorageInfo>

void EngineDevicePagesHost::enumerateDevices()
{
    if (AppEngine* engine = AppEngine::current())
        DeviceEnumerator(engine->getDeviceOptions()).enumerateDevices(false);
}

int64_t EngineDevicePagesHost::availableBytes(const QString& path) const
{
    const QStorageInfo storage(path);
    // A volume that is invalid or not ready gives -1, which callers can tell from a full volume's
    // 0.
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

void EngineDevicePagesHost::stopSelectedFrequencyPlayback()
{
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->implementation()->devices().stopAllTones();
}
