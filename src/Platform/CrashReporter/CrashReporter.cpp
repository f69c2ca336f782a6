/*
 * Catches fatal signals, writes a short text report with a backtrace and starts the configured
 * executable with crash arguments before the process dies of the same signal. enable() does the
 * preparation: it turns the Qt strings into static buffers, builds the argument list and installs
 * the handler, so that the handler itself uses no Qt objects. The remaining functions find, read
 * and delete the report that a crash left behind.
 */
#include "Platform/CrashReporter/CrashReporter.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace CrashReporter {

namespace {

constexpr size_t kPathBytes = 1024;
constexpr int kSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
// A handler on its own stack can still run when the fault was an overflow of the normal one.
constexpr size_t kAltStackBytes = 64 * 1024;

char s_executable[kPathBytes];
char s_logPath[kPathBytes];
char s_pendingPath[kPathBytes];
char s_crashArg[] = "--crash";
char s_crashLogArg[] = "--crashLog";
char* s_argv[5];
char* const* s_environment = nullptr;
// Shared by all the signals. SA_RESETHAND resets only the signal that fired, so a different one
// raised during the report enters the handler again; the flag makes it skip to raise.
volatile sig_atomic_t s_inHandler = 0;
bool s_enabled = false;
alignas(16) char s_altStack[kAltStackBytes];

void copyUtf8(const QString& text, char* buffer)
{
    const QByteArray bytes = text.toUtf8();
    // At most 1023 bytes are copied, which leaves room for the terminator.
    const size_t length = std::min(static_cast<size_t>(bytes.size()), kPathBytes - 1);
    std::memcpy(buffer, bytes.constData(), length);
    buffer[length] = '\0';
}

void writeText(int fd, const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        // write may accept only part of the text; the loop goes on with the rest.
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void writeNumber(int fd, unsigned long long value, unsigned base)
{
    // Digits are filled in from the end, so 255 in base 16 becomes "ff". A 64-bit value needs at
    // most 20 decimal digits, and the do loop still prints "0" for zero.
    char digits[32];
    int at = 31;
    digits[at] = '\0';
    do {
        digits[--at] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0 && at > 0);
    writeText(fd, digits + at);
}

void writeReport(int signalNumber, const siginfo_t* info)
{
    if (s_pendingPath[0] == '\0')
        return;
    // O_TRUNC replaces an earlier report, O_NOFOLLOW makes the open fail if the path's last part
    // is a symbolic link, and 0600 limits access to the owner.
    const int fd = ::open(s_pendingPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    writeText(fd, "crash report\nsignal: ");
    writeNumber(fd, static_cast<unsigned>(signalNumber), 10);
    writeText(fd, "\ncode: ");
    writeNumber(fd, static_cast<unsigned>(info ? info->si_code : 0), 10);
    writeText(fd, "\naddress: 0x");
    writeNumber(fd, reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    writeText(fd, "\npid: ");
    writeNumber(fd, static_cast<unsigned>(::getpid()), 10);
    writeText(fd, "\nbacktrace:\n");
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
}

void onFatalSignal(int signalNumber, siginfo_t* info, void*)
{
    // SA_RESETHAND has restored the default action: a second fault ends the process.
    if (!s_inHandler) {
        s_inHandler = 1;
        // The report is written and closed before the new process starts, so that process can find
        // it complete.
        writeReport(signalNumber, info);
        if (s_executable[0] != '\0') {
            pid_t child = 0;
            ::posix_spawn(
                &child, s_executable, nullptr, nullptr, s_argv, s_environment ? s_environment : environ);
        }
    }
    // Pending until the handler returns; then the default action ends the process.
    ::raise(signalNumber);
}

} // namespace

// Gives the same arguments that enable() puts into s_argv after the executable; change both
// together.
QStringList relaunchArguments(const QString& logPath)
{
    QStringList arguments { QStringLiteral("--crash") };
    if (!logPath.isEmpty())
        arguments << QStringLiteral("--crashLog") << logPath;
    return arguments;
}

bool enable(const Setup& setup, QString* errorOut)
{
    copyUtf8(setup.executable, s_executable);
    copyUtf8(setup.logPath, s_logPath);
    copyUtf8(setup.pendingReportPath, s_pendingPath);
    int at = 0;
    // At most four arguments and the closing null, which fills s_argv exactly. Without a log path
    // the list ends after "--crash".
    s_argv[at++] = s_executable;
    s_argv[at++] = s_crashArg;
    if (s_logPath[0] != '\0') {
        s_argv[at++] = s_crashLogArg;
        s_argv[at++] = s_logPath;
    }
    s_argv[at] = nullptr;
    // Only the pointer is kept, so the array must stay alive as long as the handler is installed;
    // null means the process's current environment at the crash.
    s_environment = setup.environment;

    // backtrace loads its unwinder on first use; do that here, not in the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    stack_t stack {};
    stack.ss_sp = s_altStack;
    stack.ss_size = sizeof s_altStack;
    // The alternate stack belongs to the calling thread alone; the handler runs on the normal
    // stack of other threads that have set none.
    if (::sigaltstack(&stack, nullptr) != 0) {
        if (errorOut)
            *errorOut = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            if (errorOut)
                *errorOut = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    s_enabled = true;
    return true;
}

bool isEnabled()
{
    return s_enabled;
}

bool hasPendingReport(const QString& pendingReportPath)
{
    // The size is 0 for a missing file too, so an absent and an empty report both count as none.
    return QFile(pendingReportPath).size() > 0;
}

QByteArray loadPendingReport(const QString& pendingReportPath)
{
    QFile file(pendingReportPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An empty result can mean an empty file as well as one that could not be opened.
    return file.readAll();
}

void purgePendingReport(const QString& pendingReportPath)
{
    QFile::remove(pendingReportPath);
}

} // namespace CrashReporter
