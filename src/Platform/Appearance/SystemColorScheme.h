#pragma once

#include "Platform/Appearance/ColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QPalette>

#include <optional>

class QDBusPendingCallWatcher;

// The system's light or dark preference and a forced scheme for the
// application. The system scheme comes from the desktop portal's Settings
// ("org.freedesktop.appearance" / "color-scheme": 1 prefer dark, 2 prefer
// light), followed through its SettingChanged signal; without a portal, or
// with no preference, the lightness of the palette's Window colour decides.
// The portal is read at construction, waited for within the program's bound
// for a bus; a portal that answers later still decides once its answer comes.
// Forcing a scheme swaps the application palette; Unknown follows the system
// again: the palette the application had, or the other scheme's palette while
// the portal prefers the scheme that palette is not.
//
// Threads: main thread only. The instance is a child of the application
// object.
class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    // Reads the portal on the given bus (no service activation); waits for it within
    // MessageBusCheck::kAnswerBound.
    explicit SystemColorScheme(const QDBusConnection& bus, QObject* parent = nullptr);

    // The application's instance on the session bus, made on first use; null
    // without an application object.
    static SystemColorScheme* instance();
    // Replaces the application's instance (not owned; nullptr goes back to
    // making one on the session bus at the next request).
    static void setInstance(SystemColorScheme* scheme);

    // The effective scheme: the forced one, else the portal's, else the
    // palette's; never Unknown while an application object exists.
    ColorScheme colorScheme() const;
    // The portal's preference (Unknown when there is none).
    ColorScheme portalScheme() const { return m_portal; }
    ColorScheme forcedScheme() const { return m_forced; }
    void setColorScheme(ColorScheme scheme);

signals:
    // The effective scheme changed.
    void colorSchemeChanged(ColorScheme scheme);

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
    void onLateReply(QDBusPendingCallWatcher* watcher);

private:
    static ColorScheme fromPortalValue(const QVariant& value);
    static ColorScheme schemeOf(const QPalette& palette);
    static ColorScheme paletteScheme();
    static QPalette paletteFor(ColorScheme scheme);
    void readPortal(const QDBusConnection& bus);
    void takePortalValue(const QVariant& value);
    // Puts on the palette of the forced scheme, or of the system's when following it.
    void applyPalette();
    void emitIfChanged(ColorScheme before);

    ColorScheme m_portal = ColorScheme::Unknown;
    // The portal has signalled a change since the start.
    bool m_portalChanged = false;
    ColorScheme m_forced = ColorScheme::Unknown;
    // The scheme whose palette is on (Unknown: the application's own, kept in m_originalPalette
    // while another is on).
    ColorScheme m_applied = ColorScheme::Unknown;
    std::optional<QPalette> m_originalPalette;
};
