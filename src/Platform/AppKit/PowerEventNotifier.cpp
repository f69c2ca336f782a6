/*
 * Turns logind's PrepareForSleep signal into SystemWillSleep and SystemDidWake calls on one
 * handler and hands display events to that same handler; the destructor drops the subscription
 * only if the constructor managed to make it.
 */
#include "Platform/AppKit/PowerEventNotifier.h"

#include <QDBusConnection>
#include <QtDebug>

namespace AppKit {

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

PowerEventNotifier::PowerEventNotifier(PowerEventHandler* handler, QObject* parent)
    : QObject(parent)
    , m_handler(handler)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qInfo("Power events: no system bus - sleep and wake are not reported");
        return;
    }
    // The slot is looked up at run time from the SLOT text, so a renamed slot or changed argument
    // still compiles; connect then returns false and m_listening stays false.
    m_listening = bus.connect(login1Service, login1Path, login1Manager, QStringLiteral("PrepareForSleep"),
        this, SLOT(onPrepareForSleep(bool)));
    if (!m_listening)
        qInfo("Power events: cannot subscribe to logind's PrepareForSleep - sleep and wake are not reported");
}

PowerEventNotifier::~PowerEventNotifier()
{
    if (m_listening)
        QDBusConnection::systemBus().disconnect(login1Service, login1Path, login1Manager,
            QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
}

void PowerEventNotifier::postDisplayEvent(bool displayOn)
{
    // A null handler is allowed: the event is dropped.
    if (m_handler)
        m_handler->onPowerEvent(displayOn ? DisplayDidWake : DisplayDidSleep);
}

void PowerEventNotifier::onPrepareForSleep(bool sleeping)
{
    if (m_handler)
        m_handler->onPowerEvent(sleeping ? SystemWillSleep : SystemDidWake);
}

} // namespace AppKit
