/*
 * Answers the video page's requests through the registered AppEngine and gives access to whichever
 * host is in force. Most calls first check that the engine is running and otherwise do nothing or
 * report that no camera is there, so the page also works while the engine is down. Fetching the
 * options has no such check and needs a registered engine.
 */
#include "Dialogs/Options/Video/EngineVideoPageHost.h"

#include "Core/Installation/InstallationPoint.h"
#include "Engine/Camera/CameraRecorder.h"
#include "Engine/Facade/AppEngine.h"
#include "Platform/AVFoundation/CaptureAuthorization.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

namespace {

VideoPageHost* g_installed = nullptr;
// The lambda reads the pointer when it is called, so a host installed later is seen too.
const InstallationPoint installationPoint("VideoPageHost", [] { return g_installed != nullptr; });

// Dereferences without a check. Callers that may run without an engine ask engineRunning() first.
AppEngine& engine()
{
    return *AppEngine::current();
}

// An engine object alone is not enough; its implementation has to exist as well.
bool engineRunning()
{
    AppEngine* current = AppEngine::current();
    return current && current->implementation();
}

} // namespace

// Looks at the installed pointer on every call, so installing or removing a host affects the next
// call. A reference obtained earlier still points to the former host.
VideoPageHost& VideoPageHost::current()
{
    static EngineVideoPageHost fallback;
    return g_installed ? *g_installed : fallback;
}

void VideoPageHost::install(VideoPageHost* host)
{
    g_installed = host;
}

Options::KalventGraphOptions& EngineVideoPageHost::options()
{
    return engine().getOptions();
}

void EngineVideoPageHost::applyVideoOptions()
{
    if (engineRunning())
        engine().applyActiveVideoOrientation();
}

void EngineVideoPageHost::onCameraSettingsChanged()
{
    if (engineRunning())
        engine().onCameraSettingsChanged();
}

void EngineVideoPageHost::setLivePreviewActive(bool active)
{
    if (engineRunning())
        engine().setSharedCameraRequested(active);
}

void EngineVideoPageHost::requestUpdate(int level, bool defer)
{
    if (engineRunning())
        engine().requestUpdate(level, defer);
}

VideoPageHost::CameraPermission EngineVideoPageHost::requestCameraPermission(std::function<void()>)
{
    // This platform asks no question, so there is never an answer to wait for.
    switch (AVFoundation::cameraAuthorizationStatus()) {
    case AVFoundation::AuthorizationStatus::Authorized:
        return CameraPermission::Granted;
    case AVFoundation::AuthorizationStatus::NotDetermined:
        return CameraPermission::Undetermined;
    case AVFoundation::AuthorizationStatus::Denied:
    // A restricted camera is reported like a denied one, since the page knows no separate state
    // for it.
    case AVFoundation::AuthorizationStatus::Restricted:
        break;
    }
    return CameraPermission::Denied;
}

QVideoSink* EngineVideoPageHost::cameraSink()
{
    // Without a listed camera there is no picture: the camera is not made for nothing.
    if (!engineRunning() || engine().getOptions().videoOptions().devices.empty())
        return nullptr;
    CameraRecorder* camera = engine().getCameraRecorder();
    return camera ? camera->videoSink() : nullptr;
}

// Leaves id and name untouched when it returns false, because they are assigned only after a
// device was found open.
bool EngineVideoPageHost::cameraDevice(QByteArray& id, QString& name)
{
    CameraRecorder* camera = engineRunning() ? engine().getCameraRecorder() : nullptr;
    std::string deviceId;
    std::string description;
    if (!camera || !camera->openDevice(deviceId, description))
        return false;
    id = QByteArray::fromStdString(deviceId);
    name = QString::fromStdString(description);
    return true;
}

// None over the engine alone: the program's host (AppSettingsSheetVideoHost) runs the dialog.
bool EngineVideoPageHost::runCameraSettings(const QByteArray&, const QString&, QWidget*)
{
    return false;
}
