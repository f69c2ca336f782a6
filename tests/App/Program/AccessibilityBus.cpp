/*
 * Starts a session bus daemon, reads the address it prints, and launches the accessibility bus
 * with that address in its environment. Each step needs the one before it, so the constructor
 * returns at the first failure and leaves m_running false. Callers therefore check isRunning()
 * before they hand the address on with applyTo(). The destructor stops the processes in reverse
 * order, the launcher while its session bus still runs.
 */
#include "AccessibilityBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {

const QString launcherPath = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString connectionName = QStringLiteral("tsv-accessibility-check");

} // namespace

AccessibilityBus::AccessibilityBus()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime.path().string()));
    environment.remove(QStringLiteral("DISPLAY"));
    m_sessionBus.setProcessEnvironment(environment);
    // With --nofork the daemon stays this QProcess's child, so its state can be watched and it can
    // be terminated; --print-address=1 sends the address to standard output.
    m_sessionBus.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
    if (!m_sessionBus.waitForStarted(10000))
        return;
    // A loaded machine may start the daemons slowly: only their end says that nothing more comes.
    while (!m_sessionBus.canReadLine() && m_sessionBus.state() == QProcess::Running)
        m_sessionBus.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_sessionBus.readLine()).trimmed();
    if (m_address.isEmpty())
        return;
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_launcher.setProcessEnvironment(environment);
    m_launcher.start(launcherPath, { QStringLiteral("--launch-immediately") });
    if (!m_launcher.waitForStarted(10000))
        return;
    {
        // The inner scope drops this handle before disconnectFromBus closes the named connection.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, connectionName);
        // Ends on registration, on the launcher's exit or on a lost bus; waitForFinished(50)
        // serves as the pause between polls.
        while (m_launcher.state() == QProcess::Running && bus.isConnected()
            && !bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")))
            m_launcher.waitForFinished(50);
        m_running = bus.isConnected() && bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus"));
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends the accessibility bus it started; the registry leaves with that bus.
    for (QProcess* process : { &m_launcher, &m_sessionBus }) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

void AccessibilityBus::applyTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}
