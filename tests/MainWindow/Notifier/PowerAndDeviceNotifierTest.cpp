/*
 * Follows events from PowerAndDeviceNotifier to the one client registered with SystemMonitor:
 * direct calls, calls from another thread, sleep signals on a private D-Bus and sink changes in a
 * PulseAudio server. A recording client notes what arrives and on which thread. The tests run the
 * Qt event loop by hand, because queued calls and bus signals are delivered only while it runs.
 * The registration is shared by the whole process, so each test clears it before its client is
 * destroyed.
 */
#include "MainWindow/Notifier/PowerAndDeviceNotifier.h"
#include "MainWindow/Notifier/SystemMonitor.h"
#include "TestSupport/PrivateBus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <string>
#include <thread>
#include <vector>

namespace {

// Each call also notes the thread it runs on, which tells a queued delivery from a direct call on
// the sender's thread.
struct RecordingClient : SystemMonitor::Client {
    void onDeviceListChanged() override
    {
        ++deviceChanges;
        threads.push_back(QThread::currentThread());
    }
    void onPowerEvent(int event) override
    {
        events.push_back(event);
        threads.push_back(QThread::currentThread());
    }
    int deviceChanges = 0;
    std::vector<int> events;
    std::vector<QThread*> threads;
};

// Uses up the full time even when nothing arrives, as needed to show that an event does not come
// or does not come twice. processEvents returns once no event is pending, so the loop keeps
// calling it.
void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Ends when done() holds or the time is up and does not say which, so the caller must check the
// result itself.
template <typename Done> void processEventsUntil(Done done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class NotifierTest : public testing::Test {
protected:
    void SetUp() override { SystemMonitor::registerClient(&client); }
    // Runs before the fixture's members are destroyed, so SystemMonitor is not left with a pointer
    // to a dead client.
    void TearDown() override { SystemMonitor::registerClient(nullptr); }

    RecordingClient client;
};


// Returns the trimmed output, or an empty string if pactl does not start, takes over 10 seconds,
// crashes or exits with an error. A successful command that prints nothing gives an empty string
// too.
std::string pactl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toStdString();
}

} // namespace

TEST(PowerEventName, NamesOfTheCodes)
{
    // 5 and -1 lie just outside the named codes 0 to 4, one at each end.
    const std::pair<int, const char*> cases[] = { { 0, "POWER_STATE" }, { 1, "SUSPEND" }, { 2, "RESUME" },
        { 3, "DISPLAY_OFF" }, { 4, "DISPLAY_ON" }, { 5, "unknown" }, { -1, "unknown" } };
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(powerEventName(code), name) << code;
}

TEST(PowerAndDeviceNotifier, WithoutAClientEventsGoNowhere)
{
    SystemMonitor::registerClient(nullptr);
    PowerAndDeviceNotifier::notifyDeviceListChanged();
    PowerAndDeviceNotifier::notifyPowerEvent(Suspend);
    // Registered after the calls: had they been kept for later instead of dropped, the 50 ms of
    // event processing would bring them here.
    RecordingClient late;
    SystemMonitor::registerClient(&late);
    processEventsFor(50);
    EXPECT_EQ(late.deviceChanges, 0);
    EXPECT_TRUE(late.events.empty());
    SystemMonitor::registerClient(nullptr);
}

TEST_F(NotifierTest, EventsOnTheMainThreadReachTheClientAtOnce)
{
    PowerAndDeviceNotifier::notifyPowerEvent(Resume);
    PowerAndDeviceNotifier::notifyDeviceListChanged();
    // No event loop has run since the calls, so only direct delivery passes.
    EXPECT_EQ(client.events, std::vector<int> { Resume });
    EXPECT_EQ(client.deviceChanges, 1);
}

// The main window logs, starts timers and calls the engine from these calls:
// events from other threads are queued to the main thread.
TEST_F(NotifierTest, EventsFromAnotherThreadArriveOnTheMainThread)
{
    std::thread other([] {
        PowerAndDeviceNotifier::notifyDeviceListChanged();
        PowerAndDeviceNotifier::notifyPowerEvent(Suspend);
    });
    other.join();
    // join() has made sure that both calls were made, so zero here means that they wait in the
    // queue.
    EXPECT_EQ(client.deviceChanges, 0);
    EXPECT_TRUE(client.events.empty());
    processEventsUntil([&] { return client.threads.size() == 2; }, 2000);
    EXPECT_EQ(client.deviceChanges, 1);
    EXPECT_EQ(client.events, std::vector<int> { Suspend });
    for (QThread* thread : client.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST_F(NotifierTest, SleepAndWakeFromLogindAreReportedOnce)
{
    TestSupport::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Must be set before this process first opens the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    // A second connection plays logind: it owns the login1 name, so its signals come from that
    // name's owner.
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-logind"));
    ASSERT_TRUE(logind.isConnected());
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    {
        PowerAndDeviceNotifier notifier;
        notifier.start();
        notifier.start(); // the second monitor replaces the first
        ASSERT_TRUE(notifier.isStarted());
        // The bus learns the match rule and the owner of the logind name asynchronously.
        processEventsFor(300);
        // logind sends true before sleep and false after waking, hence Suspend and then Resume.
        for (bool sleeping : { true, false }) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
            signal << sleeping;
            ASSERT_TRUE(logind.send(signal));
        }
        processEventsUntil([&] { return client.events.size() >= 2; }, 5000);
        // The wait above ends at two events. This extra time lets a duplicate show up, such as one
        // from a first monitor still connected after the second start().
        processEventsFor(200);
        EXPECT_EQ(client.events, (std::vector<int> { Suspend, Resume }));
    }
    // Qt keeps a named connection open until this call, even after the variable is gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
}

// A null sink brings its monitor source: one change of both lists, reported once.
TEST_F(NotifierTest, AddingAndRemovingASinkReportsOneChangeEach)
{
    // Finding the program is not enough: "info" gives output only when a server answers.
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() || pactl({ "info" }).empty())
        GTEST_SKIP() << "no PulseAudio server";
    PowerAndDeviceNotifier notifier;
    notifier.start();
    processEventsFor(500); // the device lists are read
    // Drops what the first reading of the lists may have reported, so that only the sink's changes
    // count.
    client.deviceChanges = 0;

    // The process id keeps the sinks of parallel test runs apart.
    const QString sink = QStringLiteral("tsv_notifier_%1").arg(QCoreApplication::applicationPid());
    // load-module prints the index of the new module, which unload-module needs below.
    const std::string module = pactl({ "load-module", "module-null-sink", "sink_name=" + sink });
    ASSERT_FALSE(module.empty());
    processEventsUntil([&] { return client.deviceChanges > 0; }, 5000);
    // Leaves time for a second report, since the sink and its monitor source change two lists.
    processEventsFor(800);
    EXPECT_EQ(client.deviceChanges, 1);

    client.deviceChanges = 0;
    pactl({ "unload-module", QString::fromStdString(module) });
    processEventsUntil([&] { return client.deviceChanges > 0; }, 5000);
    processEventsFor(800);
    EXPECT_EQ(client.deviceChanges, 1);
}

TEST_F(NotifierTest, NothingIsWatchedBeforeStart)
{
    PowerAndDeviceNotifier notifier;
    EXPECT_FALSE(notifier.isStarted());
}
