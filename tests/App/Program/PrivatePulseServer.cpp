/*
 * Runs a PulseAudio daemon on a socket in a temporary runtime folder and talks to it through the
 * pactl command. The constructor builds one environment naming that socket, starts the daemon with
 * it, polls until pactl gets an answer and then sets the defaults; m_ok turns true only when that
 * whole chain has succeeded. Other processes are pointed at the same socket by copying the address
 * out of that environment.
 */
#include "PrivatePulseServer.h"

#include <QDeadlineTimer>
#include <QThread>

PrivatePulseServer::PrivatePulseServer()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    const QString runtime = QString::fromStdString(m_runtime.path().string());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    m_environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native"));
    // A sink or source named in the caller's environment would take precedence over the defaults
    // set below.
    m_environment.remove(QStringLiteral("PULSE_SINK"));
    m_environment.remove(QStringLiteral("PULSE_SOURCE"));
    QProcessEnvironment daemon = m_environment;
    // Off the session bus (an address that fails at once): the test's own daemon holds the name
    // that every PulseAudio daemon takes there.
    daemon.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + runtime + QStringLiteral("/no-bus"));
    m_daemon.setProcessEnvironment(daemon);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // With -n the default script is skipped, so only the modules given by -L are loaded. Staying
    // in the foreground keeps the daemon a direct child, which m_daemon can watch and terminate.
    m_daemon.start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1"),
            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=tsv_sink rate=48000"),
            QStringLiteral("-L"), QStringLiteral("module-null-source source_name=tsv_source rate=48000") });
    if (!m_daemon.waitForStarted(10000))
        return;
    QDeadlineTimer deadline(30000);
    // A started process may not accept connections yet, so a successful "pactl info" is the sign
    // of readiness. A daemon that has died ends the wait at once.
    while (!pactl({ QStringLiteral("info") })) {
        if (deadline.hasExpired() || m_daemon.state() != QProcess::Running)
            return;
        QThread::msleep(50);
    }
    m_ok = pactl({ QStringLiteral("set-default-sink"), QStringLiteral("tsv_sink") })
        && pactl({ QStringLiteral("set-default-source"), QStringLiteral("tsv_source") });
}

PrivatePulseServer::~PrivatePulseServer()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // The daemon must be gone before the members are destroyed, since m_runtime holds the folder
    // it works in.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(10000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

void PrivatePulseServer::applyTo(QProcessEnvironment& environment) const
{
    for (const char* name : { "PULSE_RUNTIME_PATH", "PULSE_SERVER" })
        environment.insert(QLatin1String(name), m_environment.value(QLatin1String(name)));
    environment.remove(QStringLiteral("PULSE_SINK"));
    environment.remove(QStringLiteral("PULSE_SOURCE"));
}

QStringList PrivatePulseServer::list(const QString& what) const
{
    // An empty list means either that the server has nothing of this kind or that pactl failed.
    QString out;
    if (!pactl({ QStringLiteral("list"), QStringLiteral("short"), what }, &out))
        return {};
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool PrivatePulseServer::pactl(const QStringList& args, QString* out) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(QStringLiteral("pactl"), args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
