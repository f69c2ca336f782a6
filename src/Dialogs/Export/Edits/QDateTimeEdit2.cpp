/*
 * Adapts a time editor's format to a duration and keeps its current section across focus changes.
 */
#include "Dialogs/Export/Edits/QDateTimeEdit2.h"

#include "Core/Text/LocaleNumberText.h"

#include <cmath>

QDateTimeEdit2::QDateTimeEdit2(QWidget* parent)
    : QDateTimeEdit(parent)
{
}

void QDateTimeEdit2::adaptDisplayFormat(double seconds)
{
    const double rounded = std::round(seconds);
    const int whole = std::isfinite(rounded) ? int(std::clamp(rounded, -1e9, 1e9)) : 0;
    if (whole == m_formatSeconds)
        return;
    m_formatSeconds = whole;
    // For example, 59.4 s rounds to 59 and shows seconds only; 59.6 s rounds to 60 and adds
    // minutes.
    QString format = whole < 60 ? QStringLiteral("ss's'")
        : whole < 3600          ? QStringLiteral("mm'm'ss's'")
                                : QStringLiteral("hh'h'mm'm'ss's'");
    format += numberLocale().decimalPoint() + QStringLiteral("zzz");
    setDisplayFormat(format);
}

void QDateTimeEdit2::focusInEvent(QFocusEvent* event)
{
    // Saved first, because the base class may select another section.
    const Section section = currentSection();
    QDateTimeEdit::focusInEvent(event);
    setCurrentSection(section);
}
