#pragma once

#include <QDateTime>

class QDateTimeEdit;

// Time editors show a span as a date-time: a fixed base plus the span. The base is today's
// midnight in UTC, so that no daylight-saving change can fall inside a span (a local base would
// show or store such spans an hour off, or refuse them). Main thread only.
namespace TimeEditBase {

QDateTime todayAtMidnight();
QDateTime midnightOf(const QDate& date);
// The editor works in UTC, so that every value after the base can be shown and typed.
void prepare(QDateTimeEdit* edit);
// Milliseconds rounded half away from zero.
QDateTime at(const QDateTime& base, double seconds);
double secondsOf(const QDateTime& base, const QDateTimeEdit* edit);

} // namespace TimeEditBase
