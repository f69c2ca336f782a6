/*
 * Reports camera capture as authorised without consulting any system service.
 */
#include "Platform/AVFoundation/CaptureAuthorization.h"

namespace AVFoundation {

AuthorizationStatus cameraAuthorizationStatus()
{
    return AuthorizationStatus::Authorized;
}

} // namespace AVFoundation
