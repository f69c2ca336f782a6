// Two accessibility buses side by side, as tests running beside each other on one display have:
// each session bus leads to an accessibility bus of its own, which stays when the other one ends.
#include "AccessibilityBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The guid of the accessibility bus that bus's session bus names; empty when it does not answer.
QString accessibilityBusId(const AccessibilityBus& bus, const QString& name)
{
    QProcessEnvironment environment;
    bus.applyTo(environment);
    QString id;
    {
        QDBusConnection session = QDBusConnection::connectToBus(
            environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), name + QStringLiteral("-session"));
        const QDBusReply<QString> address = session.call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (address.isValid()) {
            QDBusConnection a11y = QDBusConnection::connectToBus(address.value(), name);
            const QDBusReply<QString> reply = a11y.isConnected()
                ? QDBusReply<QString>(a11y.interface()->call(QStringLiteral("GetId")))
                : QDBusReply<QString>();
            if (reply.isValid())
                id = reply.value();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    QDBusConnection::disconnectFromBus(name + QStringLiteral("-session"));
    return id;
}

TEST(AccessibilityBus, EachLeadsToItsOwnAccessibilityBusWhichOutlivesTheOther)
{
    AccessibilityBus first;
    ASSERT_TRUE(first.isRunning());
    auto second = std::make_unique<AccessibilityBus>();
    ASSERT_TRUE(second->isRunning());
    const QString firstId = accessibilityBusId(first, QStringLiteral("tsv-a11y-first"));
    ASSERT_FALSE(firstId.isEmpty());
    EXPECT_NE(firstId, accessibilityBusId(*second, QStringLiteral("tsv-a11y-second")));
    second.reset();
    EXPECT_EQ(firstId, accessibilityBusId(first, QStringLiteral("tsv-a11y-again")));
}

} // namespace
