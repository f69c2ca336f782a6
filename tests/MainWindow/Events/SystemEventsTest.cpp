/*
 * Drives the main window with power, device-list, key and mouse events and checks how it reacts.
 * Power events set or clear a sleeping state, and that history decides how long the timer for a
 * later device change runs. Events arrive by direct calls, through the static notifier from
 * another thread, or from a private D-Bus daemon and PulseAudio by way of a running notifier.
 * Where delivery passes through the event loop, the checks poll with qWaitFor, which keeps that
 * loop turning.
 */
#include "../Window/MainWindowFixture.h"

#include "MainWindow/Notifier/PowerAndDeviceNotifier.h"
#include "MainWindow/Notifier/SystemMonitor.h"

#include "Profiles/ActionID.h"
#include "TestSupport/PrivateBus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <thread>

class SystemEventsTest : public MainWindowTest { };

TEST_F(SystemEventsTest, TheWindowIsTheSystemMonitorsClientWhileItLives)
{
    makeWindow();
    EXPECT_EQ(SystemMonitor::registeredClient(), window.get());
    window.reset();
    EXPECT_EQ(SystemMonitor::registeredClient(), nullptr);
}

TEST_F(SystemEventsTest, ADeviceChangeSoonAfterAWakeWaitsLongerForTheDevicesToSettle)
{
    makeWindow();
    // Before any wake.
    window->onDeviceListChanged();
    EXPECT_TRUE(window->isDeviceChangePending());
    EXPECT_EQ(window->deviceChangeInterval(), 1500);

    // A resume that follows no suspend is no wake.
    window->onPowerEvent(Resume);
    window->onDeviceListChanged();
    EXPECT_EQ(window->deviceChangeInterval(), 1500);

    window->onPowerEvent(Suspend);
    EXPECT_TRUE(window->isSleeping());
    window->onPowerEvent(Resume);
    EXPECT_FALSE(window->isSleeping());
    // The timer from the earlier calls may still be pending at 1500 ms, so a new change has to set
    // the interval again and not just keep the running one.
    window->onDeviceListChanged();
    EXPECT_EQ(window->deviceChangeInterval(), 8000);

    // Display off and on count the same way.
    window->onPowerEvent(DisplayOff);
    EXPECT_TRUE(window->isSleeping());
    window->onPowerEvent(DisplayOn);
    EXPECT_FALSE(window->isSleeping());
    window->onPowerEvent(17);
    EXPECT_FALSE(window->isSleeping());
}

TEST_F(SystemEventsTest, TheDeviceChangeTimerFiresOnceForABurstOfChanges)
{
    makeWindow();
    for (int i = 0; i < 3; ++i)
        window->onDeviceListChanged();
    EXPECT_TRUE(window->isDeviceChangePending());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isDeviceChangePending(); }, 4000));
}

TEST_F(SystemEventsTest, PowerEventsFromAnotherThreadReachTheWindowOnItsThread)
{
    makeWindow();
    std::thread sender([] { PowerAndDeviceNotifier::notifyPowerEvent(Suspend); });
    // The sender has ended before the wait begins, so the state can only change through work this
    // thread's event loop picks up.
    sender.join();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->isSleeping(); }, 2000));
    PowerAndDeviceNotifier::notifyPowerEvent(Resume);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isSleeping(); }, 2000));
}

namespace {

struct CountingCombo : QComboBox {
    using QComboBox::QComboBox;
    void hidePopup() override
    {
        // Counts calls, whether or not a pop-up is open, so the test needn't open one.
        ++hides;
        QComboBox::hidePopup();
    }
    int hides = 0;
};

} // namespace

class EventFilterTest : public MainWindowTest { };

TEST_F(EventFilterTest, SpaceReachesAFocusedControlInADialogInsteadOfPlay)
{
    start();
    QAction* play = window->getAction(ActionID::ID_TOOLS_PLAY);
    play->setShortcut(QKeySequence(Qt::Key_Space));
    // With this context Space would match in the dialog too, so the shortcut really competes with
    // the check box for the key.
    play->setShortcutContext(Qt::ApplicationShortcut);
    QSignalSpy plays(play, &QAction::triggered);

    QDialog dialog(window.get());
    auto* box = new QCheckBox(QStringLiteral("Loop"), &dialog);
    auto* label = new QLabel(QStringLiteral("no focus"), &dialog);
    label->move(0, 40);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(plays.count(), 0);

    // A press outside the focused control takes its focus away.
    ASSERT_TRUE(box->hasFocus());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(box->hasFocus());
}

TEST_F(EventFilterTest, APressOutsideTheComboShownLastClosesItsPopup)
{
    start();
    // A top-level window of its own, so the press has to be noticed outside the main window's
    // children.
    QWidget panel;
    auto* combo = new CountingCombo(&panel);
    combo->addItems({ QStringLiteral("a"), QStringLiteral("b") });
    auto* other = new QLabel(QStringLiteral("elsewhere"), &panel);
    other->move(0, 60);
    panel.resize(200, 120);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    // Shown, the combo box is remembered; a press beside it closes its pop-up.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_GE(combo->hides, 1);

    // Once a combo box hid, none is remembered.
    combo->hide();
    // Hiding a combo box itself calls hidePopup, so the baseline is read after hide() and only the
    // click can raise it.
    const int hidden = combo->hides;
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(combo->hides, hidden);
}

namespace {

// A private bus daemon standing in for the system bus, with a fake logind on it.
class FakeLogind {
public:
    // An empty address afterwards means the fake is unusable: no daemon, no connection, or the
    // service name not granted.
    FakeLogind()
    {
        if (m_bus.address().isEmpty())
            return;
        address = m_bus.address();
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("window-fake-logind"));
        if (!bus.isConnected() || !bus.registerService(QStringLiteral("org.freedesktop.login1")))
            address.clear();
    }
    ~FakeLogind()
    {
        // Runs before m_bus is destroyed, so the connection is dropped while the daemon still
        // exists.
        QDBusConnection::disconnectFromBus(QStringLiteral("window-fake-logind"));
    }
    // Finds the constructor's connection by its name. True means the signal was queued for
    // sending, not that anyone received it, so callers must wait for the effect.
    bool prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        return QDBusConnection(QStringLiteral("window-fake-logind")).send(signal);
    }
    QString address;

private:
    TestSupport::PrivateBus m_bus;
};

// Returns the trimmed output, which for load-module is the index that unload-module takes. Empty
// stands for a failed start, a timeout, a crash or a non-zero exit, but also for a command that
// prints nothing.
QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Sleep and wake from logind and a new PulseAudio sink reach the window through the real notifier.
TEST_F(SystemEventsTest, SleepWakeAndANewSinkReachTheWindowThroughTheNotifier)
{
    FakeLogind logind;
    if (logind.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Must be set before the first system bus connection, since the address is read on connecting.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", logind.address.toUtf8());
    makeWindow();
    PowerAndDeviceNotifier notifier;
    notifier.start();
    // D-Bus doesn't keep signals for late subscribers, so the notifier gets time to subscribe
    // first.
    QTest::qWait(300);

    ASSERT_TRUE(logind.prepareForSleep(true));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->isSleeping(); }, 5000));
    ASSERT_TRUE(logind.prepareForSleep(false));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isSleeping(); }, 5000));

    // Right after the wake a device change waits for the devices to settle.
    const QString module = pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
        QStringLiteral("sink_name=window_event_sink") });
    if (module.isEmpty())
        GTEST_SKIP() << "no PulseAudio daemon to add a sink to";
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->isDeviceChangePending(); }, 5000));
    EXPECT_EQ(window->deviceChangeInterval(), 8000);
    // The checks above are EXPECTs, so a failure there still gets here and the sink is removed.
    pactl({ QStringLiteral("unload-module"), module });
}
