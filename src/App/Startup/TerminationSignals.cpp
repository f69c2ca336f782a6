/*
 * Carries a signal from its handler to the event loop over a socket pair: the handler writes the
 * signal's number into one end, and a notifier on the other wakes onSignal(), which reads it and
 * emits received(). The pair is shared by the file because a signal handler gets no object, so
 * only one instance may exist at a time.
 */
#include "App/Startup/TerminationSignals.h"

#include "Core/Log/Logger.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int s_fds[2] = { -1, -1 };
constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

void onTerminationSignal(int signalNumber)
{
    const char byte = static_cast<char>(signalNumber);
    // This end does not block: with a full buffer the byte is dropped instead of stalling the
    // interrupted thread.
    [[maybe_unused]] const ssize_t written = ::write(s_fds[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_fds) != 0) {
        logErrorText("termination signals are not handled: no socket pair");
        return;
    }
    ::fcntl(s_fds[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignal);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // The default actions return before the descriptors close, so that no handler writes to a
    // closed one.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    for (int& fd : s_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::onSignal()
{
    char byte = 0;
    if (::read(s_fds[1], &byte, 1) != 1)
        return;
    Logger::logf(Logger::Message, "signal %d: quitting", static_cast<int>(byte));
    emit received(static_cast<int>(byte));
}
