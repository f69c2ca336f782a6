#pragma once

// Numbers as the user reads and types them: the system locale without group
// separators in what is written, and a tolerant reading that takes the other
// decimal separator ("," for ".", "." for ",") as the locale's own.
//
// Threads: stateless; any thread.

#include <QLocale>
#include <QString>

// The system locale with QLocale::OmitGroupSeparator; group separators are
// still accepted when reading.
QLocale numberLocale();
// The text with its one other decimal separator replaced by the locale's;
// null when the locale has no other separator, the text holds the locale's
// own decimal point, or the other separator does not occur exactly once.
QString swapDecimalSeparator(const QString& text, const QLocale& locale);
// Whether the text reads as an integer with one thousands separator, the
// locale's group separator being the other decimal separator.
bool isThousandsGrouping(const QString& text, const QLocale& locale);
// The number typed in the text, read with numberLocale().
double parseLocaleDouble(const QString& text, bool* ok = nullptr);
// The same with a given locale.
double parseLocaleDouble(const QString& text, const QLocale& locale, bool* ok);
