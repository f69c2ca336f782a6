#include "App/Crash/CrashTest.h"

#include "Core/Log/Logger.h"

#include <QThread>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace CrashTest {

namespace {

// Each frame holds about 8 KiB, so that the stack runs out quickly; volatile keeps the
// compiler from folding the recursion away.
[[noreturn]] void overflow(volatile int depth)
{
    volatile char buffer[8192];
    std::memset(const_cast<char*>(buffer), depth & 0xFF, sizeof buffer);
    overflow(depth + buffer[depth % sizeof buffer]);
}

// An exception may not leave a noexcept function: the run time terminates the process with it,
// before anything that catches exceptions further up (the program's entry point) sees it.
[[noreturn]] void throwUncaught() noexcept
{
    throw std::runtime_error("an exception nobody catches, thrown to test the crash handler");
}

} // namespace

QStringList crashTestKinds()
{
    return { QStringLiteral("access"), QStringLiteral("abort"), QStringLiteral("terminate"), QStringLiteral("qfatal"),
        QStringLiteral("hang"), QStringLiteral("stackOverflow") };
}

void freezeForTest()
{
    logWarningText("about to freeze in order to test the crash handler");
    for (;;)
        QThread::sleep(100);
}

void crashForTest(const QString& kind)
{
    logWarningQString(QStringLiteral("about to crash (%1) in order to test the crash handler").arg(kind));
    if (kind == QLatin1String("abort"))
        std::abort();
    if (kind == QLatin1String("terminate"))
        throwUncaught();
    if (kind == QLatin1String("qfatal"))
        qFatal("a fatal message, sent to test the crash handler");
    if (kind == QLatin1String("hang"))
        freezeForTest();
    if (kind == QLatin1String("stackOverflow"))
        overflow(1);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    std::abort();
}

} // namespace CrashTest
