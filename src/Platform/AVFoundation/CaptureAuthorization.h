#pragma once

// Authorisation of media capture. On macOS the answer comes from AVFoundation;
// this stand-in runs where capture needs no authorisation and answers
// "authorised". Queried without prompting the user.
//
// Threads: any thread.

namespace AVFoundation {

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

AuthorizationStatus cameraAuthorizationStatus();

} // namespace AVFoundation
