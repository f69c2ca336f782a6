#pragma once

// Power assertions that keep the display awake. On macOS these are IOKit's; this stand-in asks the
// desktop's screen saver for an inhibition through the freedesktop interface on the session bus.
// Without a session bus, or without a screen saver on it, a call returns an error and changes
// nothing. Header-only, so that users need no library of it beyond QtDBus.
//
// Threads: any thread; each call blocks until the bus answers, at most MessageBusCheck::kAnswerBound.

#include "Platform/MessageBus/MessageBusCheck.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <cstdint>

namespace IOKit {

using IOPMAssertionID = uint32_t;
using IOReturn = int32_t;

inline constexpr IOReturn kIOReturnSuccess = 0;
inline constexpr IOReturn kIOReturnError = static_cast<IOReturn>(0xe00002bc);
inline constexpr IOReturn kIOReturnBadArgument = static_cast<IOReturn>(0xe00002c2);
inline constexpr IOReturn kIOReturnUnsupported = static_cast<IOReturn>(0xe00002c7);
inline constexpr IOReturn kIOReturnNotReady = static_cast<IOReturn>(0xe00002d8);
inline constexpr uint32_t kIOPMAssertionLevelOff = 0;
inline constexpr uint32_t kIOPMAssertionLevelOn = 255;
inline constexpr const char* kIOPMAssertionTypeNoDisplaySleep = "NoDisplaySleepAssertion";

namespace Detail {

inline QDBusMessage screenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
        QString::fromLatin1(method));
}

inline constexpr int kCallTimeoutMs = static_cast<int>(MessageBusCheck::kAnswerBound.count());

} // namespace Detail

// Only the display-sleep kind at level on is offered; id gets the inhibition's cookie.
inline IOReturn IOPMAssertionCreateWithName(
    const QString& type, uint32_t level, const QString& name, IOPMAssertionID* id)
{
    if (!id || level != kIOPMAssertionLevelOn)
        return kIOReturnBadArgument;
    if (type != QLatin1String(kIOPMAssertionTypeNoDisplaySleep))
        return kIOReturnUnsupported;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return kIOReturnNotReady;
    QDBusMessage call = Detail::screenSaverCall("Inhibit");
    call << QCoreApplication::applicationName() << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, Detail::kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return kIOReturnError;
    *id = reply.arguments().constFirst().toUInt();
    return kIOReturnSuccess;
}

inline IOReturn IOPMAssertionRelease(IOPMAssertionID id)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return kIOReturnNotReady;
    QDBusMessage call = Detail::screenSaverCall("UnInhibit");
    call << id;
    const QDBusMessage reply = bus.call(call, QDBus::Block, Detail::kCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? kIOReturnSuccess : kIOReturnError;
}

} // namespace IOKit
