/*
 * Checks that ScreenSaverWatcher turns ActiveChanged signals on D-Bus into callback calls, one for
 * each change of state. Separate connections to a private bus play the watcher's side, the owner
 * of the screen saver name and a stranger. Signals arrive asynchronously, so the event loop must
 * run after a watcher is made and again before the reports are read.
 */
#include "MainWindow/Notifier/ScreenSaverWatcher.h"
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

// Runs for the full time even without events, so that an unwanted report has time to arrive.
void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}


TEST(ScreenSaverWatcher, TheScreenSaversChangesAreReportedOnceEach)
{
    TestSupport::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection listener
        = QDBusConnection::connectToBus(bus.address(), QStringLiteral("screensaver-listener"));
    QDBusConnection saver = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-screensaver"));
    ASSERT_TRUE(listener.isConnected());
    ASSERT_TRUE(saver.isConnected());
    ASSERT_TRUE(saver.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    // Declared outside the blocks because the callbacks of both watchers write to it by reference.
    std::vector<bool> reports;
    {
        ScreenSaverWatcher watcher(listener, [&reports](bool off) { reports.push_back(off); });
        ASSERT_TRUE(watcher.isListening());
        // The bus learns the match rule and the owner of the name asynchronously.
        processEventsFor(300);
        // Five signals hold three changes, counted from a display that is on: the first true, the
        // first false and the last true are reported, the two repeats are not.
        for (bool active : { true, true, false, false, true }) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"));
            signal << active;
            ASSERT_TRUE(saver.send(signal));
        }
        QElapsedTimer timer;
        timer.start();
        while (reports.size() < 3 && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Gives a fourth, unwanted report time to follow the third.
        processEventsFor(200);
    }
    EXPECT_EQ(reports, (std::vector<bool> { true, false, true }));

    // A signal from a name other than the screen saver's is not taken.
    QDBusConnection other = QDBusConnection::connectToBus(bus.address(), QStringLiteral("other-sender"));
    {
        // A new watcher starts with the display on again, so a true that got through would count
        // as a change and make a fourth report.
        ScreenSaverWatcher watcher(listener, [&reports](bool off) { reports.push_back(off); });
        processEventsFor(300);
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"));
        signal << true;
        ASSERT_TRUE(other.send(signal));
        processEventsFor(300);
    }
    EXPECT_EQ(reports.size(), 3u);
    // Both watchers are gone by now, so none of them loses its connection while listening.
    for (const char* name : { "screensaver-listener", "fake-screensaver", "other-sender" })
        QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
}

TEST(ScreenSaverWatcher, WithoutABusNothingIsWatched)
{
    int reports = 0;
    // A QDBusConnection made from a name that was never connected is not connected, which stands
    // for a missing bus.
    ScreenSaverWatcher watcher(
        QDBusConnection(QStringLiteral("no-such-connection")), [&reports](bool) { ++reports; });
    EXPECT_FALSE(watcher.isListening());
    // Called directly, as no signal can come. false matches the starting state, so it is no
    // change.
    watcher.onActiveChanged(false);
    EXPECT_EQ(reports, 0) << "the display counts as on from the start";
}

} // namespace
