// Device-list changes and power events from the system monitor: device changes probe the render
// windows for a graphics device transition and wait for the device-change timer (longer right
// after a wake, while devices settle), power events go to the engine. The answer to a microphone
// access request starts the recording it held back.
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Notifier/PowerAndDeviceNotifier.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Viewport/RhiViewport.h"

#include <QString>
#include <QTimer>

namespace {

constexpr int kDeviceChangeDelayMs = 1500;
constexpr int kSettlingDelayMs = 8000;
constexpr qint64 kSettlingPeriodMs = 30000;

} // namespace

void MainWindow::onDeviceListChanged()
{
    // A device that came or went may have taken the graphics device with it: the render windows
    // keep their frames coming for a while, so that such a transition shows in their next frames.
    RhiViewport::probeAllViewports();
    if (m_resumeClock.isValid() && m_resumeClock.elapsed() < kSettlingPeriodMs) {
        m_deviceChangeTimer.setInterval(kSettlingDelayMs);
        logMessageQString(QStringLiteral(" starting device change timer (settling after resume, %1 ms)")
                              .arg(kSettlingDelayMs));
    } else {
        m_deviceChangeTimer.setInterval(kDeviceChangeDelayMs);
        logMessageText(" starting device change timer");
    }
    m_deviceChangeTimer.start();
}

void MainWindow::onPowerEvent(int event)
{
    logMessageQString(
        QStringLiteral("Received power event %1:%2").arg(event).arg(QLatin1String(powerEventName(event))));
    AppEngine* e = engine();
    switch (event) {
    case Suspend:
    case DisplayOff:
        m_sleeping = true;
        if (e)
            event == Suspend ? e->onSystemSuspend() : e->onDisplayOff();
        break;
    case Resume:
    case DisplayOn:
        // A wake that follows no sleep does not count as one for the settling delay.
        if (m_sleeping) {
            m_sleeping = false;
            m_resumeClock.start();
        }
        if (e)
            event == Resume ? e->onSystemResume() : e->onDisplayOn();
        break;
    default:
        break;
    }
}

void MainWindow::onDeviceAccessResult(bool granted)
{
    if (!granted)
        return;
    // The answer may come on a thread of the system's: the command runs on the window's.
    QTimer::singleShot(0, this, [this] { onToolsStartanalyzer(); });
}
