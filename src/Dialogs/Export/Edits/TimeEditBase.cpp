/*
 * Converts between a span in seconds and the date-time that an editor shows, in whole milliseconds
 * after a UTC midnight; at and secondsOf reverse each other only when both get the same base.
 */
#include "Dialogs/Export/Edits/TimeEditBase.h"

#include <QDateTimeEdit>

#include <cmath>

namespace TimeEditBase {

QDateTime todayAtMidnight()
{
    return midnightOf(QDate::currentDate());
}

QDateTime midnightOf(const QDate& date)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

void prepare(QDateTimeEdit* edit)
{
    edit->setTimeSpec(Qt::UTC);
    edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QDateTime at(const QDateTime& base, double seconds)
{
    return base.addMSecs(static_cast<qint64>(std::round(seconds * 1000.0)));
}

double secondsOf(const QDateTime& base, const QDateTimeEdit* edit)
{
    return double(base.msecsTo(edit->dateTime())) / 1000.0;
}

} // namespace TimeEditBase
