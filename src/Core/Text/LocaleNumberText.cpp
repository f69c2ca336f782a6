/*
 * Reads numbers in which "." and "," may have been mixed up. parseLocaleDouble gets a corrected
 * text from swapDecimalSeparator and asks isThousandsGrouping whether the separator may be a group
 * mark instead; the answers decide whether the corrected or the original text is read first.
 */
#include "Core/Text/LocaleNumberText.h"

namespace {

// The decimal separator a user of the locale may type by mistake; null when
// the locale's decimal point is neither "." nor ",".
QString otherSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String("."))
        return QStringLiteral(",");
    if (point == QLatin1String(","))
        return QStringLiteral(".");
    return QString();
}

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

QLocale numberLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString swapDecimalSeparator(const QString& text, const QLocale& locale)
{
    const QString other = otherSeparator(locale);
    if (other.isNull())
        return QString();
    const QString point = locale.decimalPoint();
    // With "," as the decimal point, "1.5" passes and becomes "1,5", while "1.234,5" and
    // "1.234.567" are refused.
    if (text.contains(point) || text.count(other) != 1)
        return QString();
    QString swapped = text;
    swapped.replace(other, point);
    return swapped;
}

bool isThousandsGrouping(const QString& text, const QLocale& locale)
{
    const QString other = otherSeparator(locale);
    if (other.isNull() || locale.groupSeparator() != other || text.isEmpty())
        return false;
    const qsizetype at = text.indexOf(other);
    // An empty left part has to be refused here, because allDigits accepts empty text.
    if (at <= 0)
        return false;
    const QStringView left = QStringView(text).left(at);
    const QStringView right = QStringView(text).mid(at + other.size());
    // With "," as the group separator "1,234" qualifies; "1,23", "0,123" and "-1,234" do not.
    return right.size() == 3 && !left.startsWith(QLatin1Char('0')) && allDigits(left) && allDigits(right);
}

double parseLocaleDouble(const QString& text, bool* ok)
{
    return parseLocaleDouble(text, numberLocale(), ok);
}

double parseLocaleDouble(const QString& text, const QLocale& locale, bool* ok)
{
    const QString swapped = swapDecimalSeparator(text, locale);
    // Where "." is the decimal point and "," the group separator, "1,5" is read here as 1.5, while
    // "1,234" goes on and is read as 1234.
    if (!swapped.isNull() && !isThousandsGrouping(text, locale))
        return locale.toDouble(swapped, ok);
    bool read = false;
    const double value = locale.toDouble(text, &read);
    // Text that looked grouped but was rejected by the locale, as with
    // QLocale::RejectGroupSeparator, is still tried as a decimal number.
    if (!read && !swapped.isNull())
        return locale.toDouble(swapped, ok);
    if (ok != nullptr)
        *ok = read;
    return value;
}
