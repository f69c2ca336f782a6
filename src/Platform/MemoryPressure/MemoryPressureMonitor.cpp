/*
 * Watches a pressure file and emits a level when memory runs short. start chooses between a kernel
 * trigger, whose notifier calls onTrigger, and a timer that calls poll; both take the level from
 * the file's averages. stop undoes either choice, and start and the destructor go through it.
 */
#include "Platform/MemoryPressure/MemoryPressureMonitor.h"

#include "Platform/MemoryPressure/MemoryStatus.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QtDebug>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

QString MemoryPressureMonitor::defaultPath()
{
    return QStringLiteral("/proc/pressure/memory");
}

MemoryPressureMonitor::MemoryPressureMonitor(QObject* parent)
    : MemoryPressureMonitor(defaultPath(), 1000, parent)
{
}

MemoryPressureMonitor::MemoryPressureMonitor(const QString& path, int pollIntervalMs, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_pollIntervalMs(pollIntervalMs)
{
}

MemoryPressureMonitor::~MemoryPressureMonitor()
{
    stop();
}

bool MemoryPressureMonitor::start()
{
    // Makes a repeated start begin afresh, without a second notifier or a leaked descriptor.
    stop();
    QFile probe(m_path);
    if (!probe.open(QIODevice::ReadOnly)) {
        qWarning("MemoryPressure: %s cannot be read - no memory-pressure events", qPrintable(m_path));
        return false;
    }
    probe.close();

    // The trigger is written into the file, so any other path is only read.
    if (m_path == defaultPath()) {
        const int fd = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        const char trigger[] = "some 150000 2000000";
        // The length includes the terminating null character.
        if (fd >= 0 && ::write(fd, trigger, std::strlen(trigger) + 1) > 0) {
            m_triggerFd = fd;
            // The kernel reports a trigger as POLLPRI, which Qt delivers as an exception event.
            m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Exception);
            connect(m_notifier.get(), &QSocketNotifier::activated, this, &MemoryPressureMonitor::onTrigger);
            return true;
        }
        if (fd >= 0)
            ::close(fd);
    }
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(m_pollIntervalMs);
    connect(m_timer.get(), &QTimer::timeout, this, &MemoryPressureMonitor::poll);
    m_timer->start();
    return true;
}

void MemoryPressureMonitor::stop()
{
    // The notifier must go before its descriptor is closed.
    m_notifier.reset();
    m_timer.reset();
    if (m_triggerFd >= 0) {
        ::close(m_triggerFd);
        m_triggerFd = -1;
    }
    m_inPressure = false;
}

int MemoryPressureMonitor::levelOfCurrentAverages() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const MemoryStatus::PressureAverages averages
        = MemoryStatus::parsePressure(QString::fromLatin1(file.readAll()));
    if (!averages.valid)
        return 0;
    // The graver level is tested first: some at 40 and full at 12 give Critical, though both
    // limits are passed.
    if (averages.fullAvg10 >= kCriticalFullPercent)
        return Critical;
    if (averages.someAvg10 >= kWarningSomePercent)
        return Warning;
    return 0;
}

void MemoryPressureMonitor::onTrigger()
{
    const int level = levelOfCurrentAverages();
    // The 10-second averages lag behind the trigger's 2-second window, so a level of 0 is still
    // reported as Warning.
    emit pressure(level == Critical ? Critical : Warning);
}

void MemoryPressureMonitor::poll()
{
    // One event per episode: pressure is signalled when it starts, not on every poll.
    const int level = levelOfCurrentAverages();
    // A calm or unreadable file ends the episode: levels 0, 1, 1, 0, 1 on successive polls emit
    // two events.
    if (level == 0) {
        m_inPressure = false;
        return;
    }
    if (m_inPressure)
        return;
    m_inPressure = true;
    emit pressure(level);
}
