#include "ToneGenerator/Window/ProfileFiles/ProfileImportResult.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ToneGeneratorProfiles", text);
}

} // namespace

QString importReportText(const ProfileImportResult& result)
{
    QString text;
    if (result.imported >= 1) {
        if (result.importedNames.size() == 1)
            text = tr("Imported the profile \"%1\".")
                       .arg(QString::fromStdString(result.importedNames.front()).toHtmlEscaped());
        else
            text = tr("Imported %1 profiles.").arg(result.imported);
    }
    if (result.skipped >= 1)
        text += QStringLiteral("<br/><br/>")
            + tr("%1 items were skipped because they already exist.").arg(result.skipped);
    if (!result.errors.isEmpty()) {
        text += QStringLiteral("<br/><br/>") + tr("Errors:") + QStringLiteral("<br/>");
        for (const QString& line : result.errors)
            text += line.toHtmlEscaped() + QStringLiteral("<br/>");
    }
    return text;
}
