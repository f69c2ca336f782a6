/*
 * Turns the system's microphone authorisation into a yes or no for the caller and passes a later
 * answer to the process-wide listener, held in an atomic because that answer may come on another
 * thread.
 */
#include "Audio/Devices/DeviceAccessChecker.h"

#include "Core/Log/Logger.h"
#include "Platform/AVFoundation/MicrophoneAuthorization.h"

#include <atomic>

namespace {

constexpr int microphoneDeniedTextId = 60;

std::atomic<DeviceAccessChecker::Listener*> accessListener { nullptr };

} // namespace

void DeviceAccessChecker::setListener(Listener* listener)
{
    accessListener.store(listener);
}

DeviceAccessChecker::Listener* DeviceAccessChecker::listener()
{
    return accessListener.load();
}

bool DeviceAccessChecker::checkMicrophoneAccess()
{
    switch (AVFoundation::microphoneAuthorizationStatus()) {
    case AVFoundation::AuthorizationStatus::Authorized:
        return true;
    case AVFoundation::AuthorizationStatus::NotDetermined:
        AVFoundation::requestMicrophoneAccess([](bool granted) {
            // Loaded once, so the null test and the call use the same pointer even if the listener
            // is replaced meanwhile.
            if (Listener* current = accessListener.load())
                current->onDeviceAccessResult(granted);
        });
        // The answer is still pending, so this attempt fails; a grant reaches only the listener.
        return false;
    default:
        showWarningById(microphoneDeniedTextId);
        return false;
    }
}
