/*
 * Turns seconds into text in one of three styles. The constructor picks a style number from a
 * duration, and formatText hands each time to the shared object of that style, by a whole-second
 * path when no decimals are wanted and by a locale-aware path otherwise. formatStdString and
 * format build on formatText. formatDuration stands apart and picks its units from the value
 * itself.
 */
#include "AudioFiles/Formats/FrameNumberFormatter.h"

#include <cmath>
#include <cstring>

namespace {

// Leaves out the thousands mark, so that 1234.5 seconds prints as one run of digits around the
// decimal separator.
QLocale numberLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The width decimals + 3 makes room for two digits, the separator and the decimals. With 2
// decimals 5.25 becomes " 5.25", or "05.25" with a zero as fill; a longer number is not cut.
QString secondsField(const QLocale& locale, double value, int decimals, QChar fill)
{
    return QStringLiteral("%1").arg(locale.toString(value, 'f', decimals), decimals + 3, fill);
}

QString twoDigits(long long value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
long long roundHalfAway(double value)
{
    return static_cast<long long>(std::llround(value));
}

// Whole minutes and the seconds left, carried so that the seconds never print as 60.
void splitMinutes(double seconds, int decimals, long long& minutes, double& rest)
{
    rest = std::fmod(seconds, 60.0);
    // One step of the last decimal is the limit. With 1 decimal that is 0.1: 119.97 leaves 59.97,
    // which would print as 60.0, so the result is 2 minutes and 0 seconds.
    const double epsilon = 1.0 / std::pow(10.0, decimals);
    minutes = static_cast<long long>(std::floor(seconds / 60.0));
    if (60.0 - rest < epsilon) {
        ++minutes;
        rest = 0.0;
    }
}

// Ignores the colon style, and adds the unit letter only on the path with decimals.
class SecondsType : public FrameNumberFormatter::Type {
public:
    QString formatSeconds(
        int decimals, bool showUnit, bool, const QLocale& locale, double seconds) const override
    {
        return secondsField(locale, seconds, decimals, QLatin1Char(' '))
            + (showUnit ? QStringLiteral("s") : QString());
    }
    QString formatWholeSeconds(int wholeSeconds, bool) const override
    {
        return QString::number(wholeSeconds);
    }
};

// With 1 decimal 65.5 gives "1:05.5" in colon style and "1m05.5" otherwise; the unit appends "m"
// to the first and "s" to the second. Whole seconds use the colon form whatever the style, and the
// minutes may pass 59: 3700 gives "61:40".
class MinutesType : public FrameNumberFormatter::Type {
public:
    QString formatSeconds(
        int decimals, bool showUnit, bool colonStyle, const QLocale& locale, double seconds) const override
    {
        long long minutes = 0;
        double rest = 0.0;
        splitMinutes(seconds, decimals, minutes, rest);
        const QString field = secondsField(locale, rest, decimals, QLatin1Char('0'));
        if (colonStyle)
            return QStringLiteral("%1:%2%3").arg(minutes).arg(
                field, showUnit ? QStringLiteral("m") : QString());
        return QStringLiteral("%1m%2%3").arg(minutes).arg(field, showUnit ? QStringLiteral("s") : QString());
    }
    QString formatWholeSeconds(int wholeSeconds, bool showUnit) const override
    {
        return QStringLiteral("%1:%2%3")
            .arg(wholeSeconds / 60)
            .arg(twoDigits(wholeSeconds % 60), showUnit ? QStringLiteral("m") : QString());
    }
};

class HoursType : public FrameNumberFormatter::Type {
public:
    QString formatSeconds(
        int decimals, bool showUnit, bool colonStyle, const QLocale& locale, double seconds) const override
    {
        long long minutes = 0;
        double rest = 0.0;
        splitMinutes(seconds, decimals, minutes, rest);
        const QString field = secondsField(locale, rest, decimals, QLatin1Char('0'));
        if (colonStyle)
            return QStringLiteral("%1:%2:%3%4")
                .arg(minutes / 60)
                .arg(twoDigits(minutes % 60), field, showUnit ? QStringLiteral("h") : QString());
        return QStringLiteral("%1h%2m%3%4")
            .arg(minutes / 60)
            .arg(twoDigits(minutes % 60), field, showUnit ? QStringLiteral("s") : QString());
    }
    QString formatWholeSeconds(int wholeSeconds, bool) const override
    {
        return QStringLiteral("%1:%2:%3")
            .arg(wholeSeconds / 3600)
            .arg(twoDigits((wholeSeconds / 60) % 60), twoDigits(wholeSeconds % 60));
    }
};

const FrameNumberFormatter::Type& styleOf(int type)
{
    static const SecondsType seconds;
    static const MinutesType minutes;
    static const HoursType hours;
    // The order must match the type numbers 0, 1 and 2. The index is not checked here; the
    // constructor, chooseTypeForDuration and setType keep m_type in that range.
    static const FrameNumberFormatter::Type* const styles[] = { &seconds, &minutes, &hours };
    return *styles[type];
}

} // namespace

FrameNumberFormatter::FrameNumberFormatter(bool allowSeconds, bool colonStyle, double durationSeconds)
    : m_colonStyle(colonStyle)
{
    if (durationSeconds == 0.0)
        m_type = allowSeconds ? 0 : 1;
    else
        chooseTypeForDuration(allowSeconds, durationSeconds);
}

// Durations of 59.9 give seconds if allowed and minutes if not; 3599 is cut to 59 minutes and
// stays in the minutes style, and 3600 is the first to take hours.
void FrameNumberFormatter::chooseTypeForDuration(bool allowSeconds, double durationSeconds)
{
    if (durationSeconds < 60.0 && allowSeconds)
        m_type = 0;
    else if (static_cast<long long>(durationSeconds / 60.0) < 60)
        m_type = 1;
    else
        m_type = 2;
}

// Another number leaves the style unchanged, which keeps the index for styleOf valid.
void FrameNumberFormatter::setType(int type)
{
    if (type >= 0 && type <= 2)
        m_type = type;
}

void FrameNumberFormatter::setLocale(const QLocale& locale)
{
    m_locale = locale;
    m_hasLocale = true;
}

// Until setLocale is called, the system locale is asked for at each call.
QLocale FrameNumberFormatter::locale() const
{
    return m_hasLocale ? m_locale : numberLocale();
}

QString FrameNumberFormatter::formatText(int decimals, bool showUnit, double seconds) const
{
    const Type& style = styleOf(m_type);
    // Rounding comes before the split into units, so 59.6 becomes 60 and shows as "1:00" in the
    // minutes style. Locale and colon style play no part on this path.
    if (decimals == 0)
        return style.formatWholeSeconds(static_cast<int>(roundHalfAway(seconds)), showUnit);
    return style.formatSeconds(decimals, showUnit, m_colonStyle, locale(), seconds);
}

std::string FrameNumberFormatter::formatStdString(int decimals, bool showUnit, double seconds) const
{
    return formatText(decimals, showUnit, seconds).toStdString();
}

void FrameNumberFormatter::format(char* buffer, int size, int decimals, bool showUnit, double seconds) const
{
    if (size < 1)
        return;
    const std::string text = formatStdString(decimals, showUnit, seconds);
    // One byte stays reserved for the closing zero, so a buffer of size 1 receives an empty text.
    const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

QString formatDuration(double seconds)
{
    if (seconds <= 0.0)
        return {};
    if (seconds < 60.0)
        return QStringLiteral("%1s").arg(numberLocale().toString(seconds, 'f', 1));
    // Rounded before the split, so that the parts carry: 119.6 gives "2m 00s" and 3599.7 gives "1h
    // 00m 00s".
    const long long s = roundHalfAway(seconds);
    if (s < 3600)
        return QStringLiteral("%1m %2s").arg(s / 60).arg(twoDigits(s % 60));
    return QStringLiteral("%1h %2m %3s").arg(s / 3600).arg(twoDigits((s % 3600) / 60), twoDigits(s % 60));
}
