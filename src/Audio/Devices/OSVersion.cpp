/*
 * Puts together a one-line text with the name, version and build of the running system.
 * getOSVersionString gathers the parts, with one branch for macOS and one for other systems, and
 * format joins them.
 */
#include "Audio/Devices/OSVersion.h"

#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QVersionNumber>

#ifdef Q_OS_MACOS
#include <sys/sysctl.h>
#endif

#include <array>
#include <cstring>

namespace {

QString buildText()
{
#ifdef Q_OS_MACOS
    std::array<char, 256> buffer {};
    size_t size = buffer.size();
    // A failed call gives an empty build text, which makes format leave out the parentheses.
    if (sysctlbyname("kern.osversion", buffer.data(), &size, nullptr, 0) != 0)
        return {};
    return QString::fromUtf8(buffer.data(), static_cast<qsizetype>(strnlen(buffer.data(), buffer.size())));
#else
    return QSysInfo::kernelVersion();
#endif
}

} // namespace

namespace OSVersion {

QString format(const QString& name, int major, int minor, int micro, const QString& build)
{
    const QString version = QStringLiteral("%1 %2.%3.%4").arg(name).arg(major).arg(minor).arg(micro);
    if (build.isEmpty())
        return version;
    // The two-argument arg replaces both markers in one pass, so a percent sign inside version is
    // not taken for a marker.
    return QStringLiteral("%1 (%2)").arg(version, build);
}

QString getOSVersionString()
{
#ifdef Q_OS_MACOS
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    return format(QStringLiteral("macOS"), current.majorVersion(), current.minorVersion(),
        current.microVersion(), buildText());
#else
    // Segments the text lacks count as 0: "12.5" becomes 12.5.0.
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::productVersion());
    return format(QSysInfo::productType(), version.majorVersion(), version.minorVersion(),
        version.microVersion(), buildText());
#endif
}

} // namespace OSVersion
