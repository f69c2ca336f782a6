/*
 * Connects the recording and playback pages with the engine's input volume, the active document's
 * channels and the main window's volume signal. The window comes from a function called each time,
 * so the host may be installed before the window exists. Changing the shown channels is the one
 * operation with several steps: it sets the format on the document, then rebuilds the analysis and
 * updates the views only if other channels are shown than before.
 */
#include "App/Settings/AppDevicePagesHost.h"

#include "App/Application/CKalventGraphApp.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Devices/EngineInputVolume.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>

namespace {

// Channel formats 2 and 4 show the left channel, 3 and 5 the right one.
int shownChannels(int format)
{
    // Maps 4 to 2 and 5 to 3, so that formats showing the same channel compare equal; other
    // formats stay as they are.
    return format == 4 ? 2 : format == 5 ? 3 : format;
}

} // namespace

AppDevicePagesHost::AppDevicePagesHost(std::function<MainWindow*()> window)
    : m_window(std::move(window))
{
}

void AppDevicePagesHost::install()
{
    static AppDevicePagesHost host([]() -> MainWindow* {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return app ? qobject_cast<MainWindow*>(app->mainWindow) : nullptr;
    });
    DevicePagesHost::install(&host);
}

bool AppDevicePagesHost::inputVolumeSettable() const
{
    return EngineInputVolume::settable();
}

int AppDevicePagesHost::inputVolume() const
{
    return EngineInputVolume::percent();
}

void AppDevicePagesHost::setInputVolume(int percent)
{
    EngineInputVolume::set(percent);
}

FileSessionImplementation* AppDevicePagesHost::activeDocument() const
{
    // The function itself may be empty, and calling an empty std::function throws, so it is tested
    // before its result is.
    MainWindow* window = m_window ? m_window() : nullptr;
    DocumentView* view = window ? window->activeView() : nullptr;
    return view ? &view->session().document() : nullptr;
}

bool AppDevicePagesHost::setActiveDisplayMode(int mode)
{
    FileSessionImplementation* document = activeDocument();
    AppEngine* engine = AppEngine::current();
    // Modes run from 0 to 3, and a file with a single channel has nothing to choose between.
    if (!document || !engine || mode < 0 || mode > 3 || document->primaryStore().getChannelCount() < 2)
        return false;
    // Read before setChannelFormat, so that the test below compares the mode with what was shown
    // until now.
    const int before = document->primaryStore().getFileChannelFormat();
    // False does not always mean that the format was refused. Going from format 4 to mode 2 sets
    // the format, but the left channel was shown already, so the costly rebuild is left out and
    // the answer is false.
    if (!document->setChannelFormat(mode) || shownChannels(before) == mode)
        return false;
    // The analysis source has to follow the new channels before the engine is asked to update, or
    // the views would be drawn from the old ones.
    document->rebuildAnalysisSource();
    engine->requestUpdate(3, false);
    engine->updateViews();
    return true;
}

void AppDevicePagesHost::notifyVolumeChanged()
{
    if (MainWindow* window = m_window ? m_window() : nullptr)
        emit window->volumeHasChanged();
}

void AppDevicePagesHost::watchVolume(QObject* context, std::function<void()> handler)
{
    // The connection ends when context is destroyed, so the handler may use what context owns.
    // Without a window nothing is connected, and a window made later is not picked up: the caller
    // has to call again.
    if (MainWindow* window = m_window ? m_window() : nullptr)
        QObject::connect(window, &MainWindow::volumeHasChanged, context, std::move(handler));
}
