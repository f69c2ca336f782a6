#include "Dialogs/Options/Recording/FreeSpaceText.h"

#include <QCoreApplication>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RecordingSettingsDialog)
};

} // namespace

QString formatFreeSpaceText(int64_t availableBytes, uint32_t bytesPerSecond)
{
    if (availableBytes < 0 || bytesPerSecond == 0)
        return {};
    const double gigabytes = static_cast<double>(availableBytes) / double(1 << 30);
    const bool inGigabytes = gigabytes > 1.0;
    const double amount = inGigabytes ? gigabytes : static_cast<double>(availableBytes) / double(1 << 20);
    const int64_t minutes = availableBytes / bytesPerSecond / 60;
    QString time;
    if (minutes >= 121)
        time = Texts::tr("%1 hours and %2 minutes").arg(minutes / 60).arg(minutes % 60);
    else if (minutes > 60)
        time = Texts::tr("1 hour and %1 minutes").arg(minutes - 60);
    else
        time = Texts::tr("%1 minutes").arg(minutes);
    return Texts::tr("%1 %2 remaining (%3)")
        .arg(QString::number(amount, 'f', 1), inGigabytes ? Texts::tr("GB") : Texts::tr("MB"), time);
}
