/*
 * Reports the microphone as authorised and derives a request's answer from that status, calling
 * back before the request returns.
 */
#include "Platform/AVFoundation/MicrophoneAuthorization.h"

namespace AVFoundation {

AuthorizationStatus microphoneAuthorizationStatus()
{
    return AuthorizationStatus::Authorized;
}

void requestMicrophoneAccess(const std::function<void(bool granted)>& done)
{
    done(microphoneAuthorizationStatus() == AuthorizationStatus::Authorized);
}

} // namespace AVFoundation
