/*
 * Compares version texts number by number and reads the integer at the start of a text.
 */
#include "Core/Text/VersionText.h"

#include <QRegularExpression>
#include <QVersionNumber>

bool versionNotNewer(const QString& a, const QString& b)
{
    // Segments compare as numbers, not as characters, so "1.9" counts as older than "1.10".
    return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b)) <= 0;
}

std::optional<int> leadingInteger(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = match.captured(0).toInt(&ok, 10);
    return ok ? value : 0;
}
