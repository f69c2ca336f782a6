/*
 * Works out whether the interface should be light or dark and keeps the application palette in
 * line with that. Portal values arrive by the blocking read at construction, by a late reply or by
 * the change signal; the last two go through takePortalValue, which, like setColorScheme, notes
 * the effective scheme, changes the state, updates the palette and then signals if the outcome
 * differs. A forced scheme outranks the portal's, and the portal's outranks the palette's.
 */
#include "Platform/Appearance/SystemColorScheme.h"

#include "Platform/MessageBus/MessageBusCheck.h"

#include <QApplication>
#include <QColor>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>

namespace {

const char* const kService = "org.freedesktop.portal.Desktop";
const char* const kPath = "/org/freedesktop/portal/desktop";
const char* const kInterface = "org.freedesktop.portal.Settings";
const char* const kNamespace = "org.freedesktop.appearance";
const char* const kKey = "color-scheme";

QVariant unwrap(QVariant value)
{
    // The older Read wraps the value in a second variant.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    // A variant that QtDBus has not demarshalled arrives as a QDBusArgument and must be streamed
    // out before toUInt can read it.
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        QDBusVariant inner;
        qvariant_cast<QDBusArgument>(value) >> inner;
        value = inner.variant();
    }
    return value;
}

} // namespace

SystemColorScheme::SystemColorScheme(const QDBusConnection& bus, QObject* parent) : QObject(parent)
{
    if (!bus.isConnected())
        return;
    readPortal(bus);
    // connect is not const, so it is called on a copy of the handle, which shares the same
    // underlying connection.
    QDBusConnection(bus).connect(QString::fromLatin1(kService), QString::fromLatin1(kPath),
        QString::fromLatin1(kInterface), QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

namespace {

// Clears itself when the object is destroyed, for example along with the application, so
// instance() never returns a dangling pointer.
QPointer<SystemColorScheme> s_instance;

} // namespace

void SystemColorScheme::setInstance(SystemColorScheme* scheme)
{
    s_instance = scheme;
}

SystemColorScheme* SystemColorScheme::instance()
{
    if (!s_instance && QCoreApplication::instance())
        s_instance = new SystemColorScheme(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return s_instance;
}

void SystemColorScheme::readPortal(const QDBusConnection& bus)
{
    // The bound holds for each blocking call, so a portal that lacks ReadOne may be waited for
    // twice.
    const int timeoutMs = static_cast<int>(MessageBusCheck::kAnswerBound.count());
    // Read is tried only when the portal answers that it does not know ReadOne; any other error
    // ends the search and leaves the preference Unknown.
    for (const char* method : { "ReadOne", "Read" }) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService),
            QString::fromLatin1(kPath), QString::fromLatin1(kInterface), QString::fromLatin1(method));
        call << QString::fromLatin1(kNamespace) << QString::fromLatin1(kKey);
        call.setAutoStartService(false);
        const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            // Stored without a signal: this runs inside the constructor, before anyone can have
            // connected to colorSchemeChanged.
            m_portal = fromPortalValue(reply.arguments().constFirst());
            return;
        }
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
            // A slow portal does not hold up the start: its answer applies once it comes.
            auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this, &SystemColorScheme::onLateReply);
            return;
        }
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return;
    }
}

void SystemColorScheme::onLateReply(QDBusPendingCallWatcher* watcher)
{
    // The watcher is the sender of the signal being handled, so it must not be deleted directly
    // here.
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    // A change the portal signalled meanwhile is newer than this answer.
    if (m_portalChanged || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    takePortalValue(reply.arguments().constFirst());
}

ColorScheme SystemColorScheme::fromPortalValue(const QVariant& value)
{
    bool ok = false;
    const uint scheme = unwrap(value).toUInt(&ok);
    if (!ok)
        return ColorScheme::Unknown;
    // Values other than 1 and 2, such as 0, mean no preference and let the palette decide.
    return scheme == 1 ? ColorScheme::Dark : scheme == 2 ? ColorScheme::Light : ColorScheme::Unknown;
}

ColorScheme SystemColorScheme::schemeOf(const QPalette& palette)
{
    // Lightness runs from 0 to 255. The palettes of paletteFor fall on their own sides: window
    // grey 40 gives Dark and 239 gives Light.
    return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::Dark : ColorScheme::Light;
}

ColorScheme SystemColorScheme::paletteScheme()
{
    // A plain QCoreApplication has no palette, so the type is checked and not just the pointer.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return ColorScheme::Unknown;
    return schemeOf(QApplication::palette());
}

ColorScheme SystemColorScheme::colorScheme() const
{
    if (m_forced != ColorScheme::Unknown)
        return m_forced;
    if (m_portal != ColorScheme::Unknown)
        return m_portal;
    return paletteScheme();
}

QPalette SystemColorScheme::paletteFor(ColorScheme scheme)
{
    if (scheme == ColorScheme::Light) {
        QPalette light(QColor(239, 239, 239));
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        light.setColor(QPalette::WindowText, Qt::black);
        light.setColor(QPalette::ButtonText, Qt::black);
        return light;
    }
    QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(72, 76, 99));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    // Setting a role without a group sets it for all groups, so the disabled greys must come after
    // the general text colours or they would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

void SystemColorScheme::setColorScheme(ColorScheme scheme)
{
    // Taken before m_forced changes; afterwards the old scheme could no longer be worked out.
    const ColorScheme before = colorScheme();
    m_forced = scheme;
    applyPalette();
    emitIfChanged(before);
}

void SystemColorScheme::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != QLatin1String(kNamespace) || key != QLatin1String(kKey))
        return;
    // Set even when the new value is no preference, so that a late reply cannot bring back the
    // older answer.
    m_portalChanged = true;
    takePortalValue(value.variant());
}

void SystemColorScheme::takePortalValue(const QVariant& value)
{
    const ColorScheme before = colorScheme();
    m_portal = fromPortalValue(value);
    // The palette goes first because colorScheme() may fall back to reading it, and emitIfChanged
    // must see the final one.
    applyPalette();
    emitIfChanged(before);
}

void SystemColorScheme::applyPalette()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Following the system, the toolkit's own palette stays unless the portal asks for the other
    // scheme (the toolkit does not read the portal).
    ColorScheme wanted = m_forced;
    if (wanted == ColorScheme::Unknown && m_portal != ColorScheme::Unknown) {
        // The comparison uses the application's own palette, not the one put on here. With a light
        // original and a dark portal, the dark palette would otherwise seem to match on the next
        // call and be taken off again.
        const QPalette& own = m_originalPalette ? *m_originalPalette : QApplication::palette();
        if (schemeOf(own) != m_portal)
            wanted = m_portal;
    }
    if (wanted == m_applied)
        return;
    if (wanted == ColorScheme::Unknown) {
        // m_applied is not Unknown here, and the other branch saves the original before setting
        // such a scheme, so the optional holds a value.
        QApplication::setPalette(*m_originalPalette);
        m_originalPalette.reset();
    } else {
        // Going straight from Dark to Light must keep the first saved palette; saving again would
        // store the dark one as the original.
        if (!m_originalPalette)
            m_originalPalette = QApplication::palette();
        QApplication::setPalette(paletteFor(wanted));
    }
    m_applied = wanted;
}

void SystemColorScheme::emitIfChanged(ColorScheme before)
{
    // Forcing Dark while the portal already prefers dark changes m_forced but not the outcome, so
    // nothing is emitted.
    const ColorScheme now = colorScheme();
    if (now != before)
        emit colorSchemeChanged(now);
}
