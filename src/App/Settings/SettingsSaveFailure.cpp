/*
 * Builds the failure message and sends it to the log and the standard error before the box opens,
 * so that the text is out before anything waits for the user.
 */
#include "App/Settings/SettingsSaveFailure.h"

#include "Core/Log/Logger.h"

#include <QMessageBox>

#include <cstdio>

QString SettingsSaveFailure::title()
{
    return tr("Unhandled Exception");
}

QString SettingsSaveFailure::text(const QString& path, const QString& reason)
{
    return tr("Could not save the settings to \"%1\": %2").arg(path, reason);
}

void SettingsSaveFailure::show(const QString& path, const QString& reason, bool waitForAnswer)
{
    const QString message = text(path, reason);
    // The log gets the untranslated wording, the other two the translated one.
    logErrorQString(QStringLiteral("Could not save the settings to \"%1\": %2").arg(path, reason));
    flushLog();
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    auto* box = new QMessageBox(QMessageBox::Critical, title(), message, QMessageBox::Ok);
    // No pointer to the box is kept, so it must delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (waitForAnswer) {
        box->exec();
        return;
    }
    box->setModal(false);
    box->show();
}
