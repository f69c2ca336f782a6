/*
 * Answers from an override when one is set, else from a detection that runs once and is kept for
 * the life of the process.
 */
#include "Platform/OsVersion/OsVersion.h"

#include <QOperatingSystemVersion>

#include <optional>

namespace {

std::optional<bool>& bigSurOverride()
{
    static std::optional<bool> value;
    return value;
}

bool detectBigSurOrLater()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    return current.type() == QOperatingSystemVersion::MacOS
        && current >= QOperatingSystemVersion::MacOSBigSur;
}

} // namespace

namespace OsVersion {

bool isBigSurOrLater()
{
    // Tests whether a value is present, not what it is, so an override of false wins too.
    if (bigSurOverride())
        return *bigSurOverride();
    static const bool detected = detectBigSurOrLater();
    return detected;
}

void overrideBigSurOrLater(bool value)
{
    bigSurOverride() = value;
}

void clearOverrides()
{
    bigSurOverride().reset();
}

} // namespace OsVersion
