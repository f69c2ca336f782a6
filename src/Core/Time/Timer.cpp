/*
 * Runs a Tickable step by step from a QTimer until a tick returns false or stop is called.
 * Emitting signalStart leaves a running interval alone, whereas start begins it anew.
 */
#include "Core/Time/Timer.h"

#include "Core/Time/Tickable.h"

#include <QTimer>

namespace {

constexpr int kCoarseFromMs = 1000;

} // namespace

Timer::Timer(Tickable* tickable, int intervalHint, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_tickable(tickable)
{
    // The hint selects only the timer's precision; the interval itself comes from setInterval.
    if (intervalHint != 0)
        setTimerTypeFor(intervalHint);
    connect(m_timer, &QTimer::timeout, this, &Timer::onTimeout);
    // Emitted from another thread, the signal is queued to this object's thread, where the QTimer
    // must be started.
    connect(this, &Timer::signalStart, this, &Timer::startIfInactive);
}

Timer::~Timer()
{
    m_timer->stop();
}

void Timer::setInterval(int ms)
{
    m_timer->setInterval(ms);
}

void Timer::start()
{
    m_timer->start();
}

void Timer::stop()
{
    m_timer->stop();
}

bool Timer::isActive() const
{
    return m_timer->isActive();
}

void Timer::setTimerTypeFor(int ms)
{
    m_timer->setTimerType(ms >= kCoarseFromMs ? Qt::CoarseTimer : Qt::PreciseTimer);
}

void Timer::startIfInactive()
{
    if (!m_timer->isActive())
        m_timer->start();
}

void Timer::onTimeout()
{
    // Without a tickable the first timeout ends the timer.
    if (m_tickable == nullptr || !m_tickable->tick())
        m_timer->stop();
}
