#pragma once

// Authorisation of the microphone. This stand-in runs where recording needs no authorisation:
// the status is "authorised" and a request is granted at once.
//
// Threads: any thread; the request's callback runs on the calling thread.

#include "Platform/AVFoundation/CaptureAuthorization.h"

#include <functional>

namespace AVFoundation {

AuthorizationStatus microphoneAuthorizationStatus();
// Asks the user when the status is not determined; calls back with whether access is granted.
void requestMicrophoneAccess(const std::function<void(bool granted)>& done);

} // namespace AVFoundation
