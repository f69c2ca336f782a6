/*
 * Passes the desktop's screen saver signal on to a callback. The constructor subscribes on the
 * given bus and the destructor undoes that only if it succeeded; in between, onActiveChanged
 * filters repeated states.
 */
#include "MainWindow/Notifier/ScreenSaverWatcher.h"

#include <QtDebug>

namespace {

const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString activeChanged = QStringLiteral("ActiveChanged");

} // namespace

ScreenSaverWatcher::ScreenSaverWatcher(
    const QDBusConnection& bus, std::function<void(bool displayOff)> report, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_report(std::move(report))
{
    if (!m_bus.isConnected()) {
        qInfo("Display events: no session bus - display sleep and wake are not reported");
        return;
    }
    // The slot is looked up by its text at run time, so its name and bool parameter must match the
    // declaration in the header.
    m_listening = m_bus.connect(screenSaverService, screenSaverPath, screenSaverInterface, activeChanged,
        this, SLOT(onActiveChanged(bool)));
    if (!m_listening)
        qInfo(
            "Display events: cannot subscribe to the screen saver - display sleep and wake are not reported");
}

ScreenSaverWatcher::~ScreenSaverWatcher()
{
    if (m_listening)
        m_bus.disconnect(screenSaverService, screenSaverPath, screenSaverInterface, activeChanged, this,
            SLOT(onActiveChanged(bool)));
}

void ScreenSaverWatcher::onActiveChanged(bool active)
{
    // The state starts as false, so the signals false, true, true, false report only true and then
    // false.
    if (active == m_active)
        return;
    m_active = active;
    if (m_report)
        m_report(active);
}
