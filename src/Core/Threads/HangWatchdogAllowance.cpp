/*
 * Counts the guards now alive that were made on the application's main thread.
 */
#include "Core/Threads/HangWatchdogAllowance.h"

#include <QCoreApplication>
#include <QThread>

std::atomic<int> HangWatchdogAllowance::s_count { 0 };

HangWatchdogAllowance::HangWatchdogAllowance()
{
    auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        s_count.fetch_add(1);
        m_raised = true;
    }
}

HangWatchdogAllowance::~HangWatchdogAllowance()
{
    // Relies on the constructor's decision, so the count stays balanced even if the application
    // object has gone meanwhile.
    if (m_raised)
        s_count.fetch_sub(1);
}
