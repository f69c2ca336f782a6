#include "MainWindow/Notifier/PowerAndDeviceNotifier.h"

#include "MainWindow/Notifier/PulseDeviceWatcher.h"
#include "MainWindow/Notifier/SystemMonitor.h"
#include "Platform/AppKit/PowerEventNotifier.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// Changes within this time after the first one are reported together: a new
// PulseAudio sink brings its monitor source, so both lists change at once.
constexpr int kDeviceSettleMs = 150;

// Runs the call on the main thread: at once when already there, else queued.
template <typename Call> void onMainThread(Call call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        call();
    else
        QMetaObject::invokeMethod(app, call, Qt::QueuedConnection);
}

} // namespace

const char* powerEventName(int code)
{
    switch (code) {
    case PowerState:
        return "POWER_STATE";
    case Suspend:
        return "SUSPEND";
    case Resume:
        return "RESUME";
    case DisplayOff:
        return "DISPLAY_OFF";
    case DisplayOn:
        return "DISPLAY_ON";
    default:
        return "unknown";
    }
}

class PowerAndDeviceNotifier::Monitor : public AppKit::PowerEventHandler {
public:
    Monitor()
        // Called on PulseAudio's thread: queued to the timer's, the main thread.
        : m_devices([this] {
            QMetaObject::invokeMethod(
                &m_settle, [this] { onDevicesChanged(); }, Qt::QueuedConnection);
        })
        , m_power(this)
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(kDeviceSettleMs);
        QObject::connect(&m_settle, &QTimer::timeout, &notifyDeviceListChanged);
    }

    void onPowerEvent(AppKit::PowerEvent event) override
    {
        // Sleep and wake only: display sleep and wake are not reported.
        if (event == AppKit::SystemWillSleep)
            notifyPowerEvent(Suspend);
        else if (event == AppKit::SystemDidWake)
            notifyPowerEvent(Resume);
    }

private:
    void onDevicesChanged()
    {
        if (!m_settle.isActive())
            m_settle.start();
    }

    QTimer m_settle;
    PulseDeviceWatcher m_devices;
    AppKit::PowerEventNotifier m_power;
};

PowerAndDeviceNotifier::PowerAndDeviceNotifier() = default;

PowerAndDeviceNotifier::~PowerAndDeviceNotifier() = default;

void PowerAndDeviceNotifier::start()
{
    // The new monitor listens before the old one stops.
    auto monitor = std::make_unique<Monitor>();
    m_monitor = std::move(monitor);
}

void PowerAndDeviceNotifier::notifyDeviceListChanged()
{
    onMainThread([] {
        if (SystemMonitor::Client* client = SystemMonitor::registeredClient())
            client->onDeviceListChanged();
    });
}

void PowerAndDeviceNotifier::notifyPowerEvent(int event)
{
    onMainThread([event] {
        if (SystemMonitor::Client* client = SystemMonitor::registeredClient())
            client->onPowerEvent(event);
    });
}
