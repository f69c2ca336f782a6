/*
 * Starts two child processes in order, a bus daemon and then a Python script that is handed the
 * daemon's address. The portal counts as available once the script's service name shows up on that
 * bus. The constructor, connection() and setColorScheme() all go through one Qt connection, found
 * again by its name.
 */
#include "Appearance/PrivatePortal.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QThread>

PrivatePortal::PrivatePortal(unsigned colorScheme, int answerDelayMs)
{
    static int s_count = 0;
    // The counter gives each instance its own connection name, because Qt hands back the existing
    // connection when a name is already taken.
    m_connectionName = QStringLiteral("widgets-portal-%1").arg(++s_count);
    m_daemon.start(QStringLiteral("dbus-daemon"), { "--session", "--nofork", "--print-address=1" });
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_portal.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(WIDGETS_TEST_DIR "/Appearance/fake_portal.py"), m_address, QString::number(colorScheme),
            QString::number(answerDelayMs) });
    if (!m_portal.waitForStarted(5000))
        return;
    QDBusConnection bus = connection();
    QElapsedTimer waited;
    waited.start();
    // A running script has not necessarily claimed its name yet, so this polls for up to 10
    // seconds and gives up early if the script exits.
    while (waited.elapsed() < 10000 && m_portal.state() == QProcess::Running) {
        if (bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"))) {
            m_available = true;
            return;
        }
        QThread::msleep(20);
    }
}

PrivatePortal::~PrivatePortal()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    for (QProcess* process : { &m_portal, &m_daemon }) {
        process->kill();
        process->waitForFinished(5000);
    }
}

QDBusConnection PrivatePortal::connection() const
{
    return QDBusConnection::connectToBus(m_address, m_connectionName);
}

void PrivatePortal::setColorScheme(unsigned colorScheme)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.tonaspect.test.FakePortal"),
        QStringLiteral("SetColorScheme"));
    call << colorScheme;
    connection().call(call, QDBus::Block, 5000);
}
