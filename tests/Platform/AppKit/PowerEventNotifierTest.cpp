/*
 * Checks that power events reach the handler, both posted directly and derived from logind's
 * PrepareForSleep signal. For the second case the test plays logind on a private bus: it sets the
 * bus address, claims the service name, creates the notifier, then sends the signals and runs the
 * event loop until two events are recorded.
 */
#include "Platform/AppKit/PowerEventNotifier.h"
#include "TestSupport/PrivateBus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <vector>

namespace {

// Keeps events in order of arrival. Each test declares it before the notifier, so it outlives the
// object that holds its address.
struct Events : AppKit::PowerEventHandler {
    void onPowerEvent(AppKit::PowerEvent event) override { seen.push_back(event); }
    std::vector<AppKit::PowerEvent> seen;
};


void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST(PowerEventNotifier, DisplayEventsAreInjected)
{
    Events events;
    AppKit::PowerEventNotifier notifier(&events);
    // No event loop runs in this test, so the handler must be called directly by the post.
    notifier.postDisplayEvent(false);
    notifier.postDisplayEvent(true);
    const std::vector<AppKit::PowerEvent> expected { AppKit::DisplayDidSleep, AppKit::DisplayDidWake };
    EXPECT_EQ(events.seen, expected);
}

TEST(PowerEventNotifier, LogindSleepSignalBecomesSleepAndWake)
{
    // QCoreApplication keeps references to argc and argv, so both have to live as long as app.
    int argc = 1;
    char name[] = "PlatformAppKit_tests";
    char* argv[] = { name, nullptr };
    QCoreApplication app(argc, argv); // the bus delivers signals through the event loop
    TestSupport::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Must be set before this process first opens the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("logind-double"));
    ASSERT_TRUE(logind.isConnected());
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));

    Events events;
    AppKit::PowerEventNotifier notifier(&events);
    ASSERT_TRUE(notifier.isListening());
    // The bus learns the match rule and the owner of the logind name asynchronously.
    processEventsFor(300);
    // The signal's argument is true before the machine sleeps and false after it resumes, so the
    // pair must arrive as SystemWillSleep, then SystemDidWake.
    for (bool sleeping : { true, false }) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        ASSERT_TRUE(logind.send(signal));
    }
    QElapsedTimer timer;
    timer.start();
    // Ends as soon as both events are in; the five seconds are only the limit for a slow bus.
    while (events.seen.size() < 2 && timer.elapsed() < 5000)
        processEventsFor(20);
    const std::vector<AppKit::PowerEvent> expected { AppKit::SystemWillSleep, AppKit::SystemDidWake };
    EXPECT_EQ(events.seen, expected);
    QDBusConnection::disconnectFromBus(QStringLiteral("logind-double"));
}
