#include "Online/Support/CrashReportOffer.h"

#include "Online/Support/SendSupportRequestDialog.h"
#include "Online/Support/SupportRequestHost.h"

#include <QCheckBox>

namespace CrashReportOffer {

void run(const QString& reportPath)
{
    SendSupportRequestDialog dialog(nullptr, true, reportPath);
    dialog.exec();
    // Read whatever the result: the window's close control also ends it.
    applyRestartChoice(dialog, SupportRequestHost::installed());
}

void applyRestartChoice(const SendSupportRequestDialog& dialog, SupportRequestHost* host)
{
    if (host && dialog.m_restartAppAfterCrash->isChecked())
        host->restartProgram(dialog.m_restartInSafeMode->isChecked());
}

} // namespace CrashReportOffer
