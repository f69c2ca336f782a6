/*
 * Builds the HTML text of an import report from up to three parts, in the order imported, skipped,
 * errors. A result with nothing in it gives an empty string.
 */
#include "ToneGenerator/Window/ProfileFiles/ProfileImportResult.h"

#include <QCoreApplication>

namespace {

// Gives the free function below a tr() whose strings belong to the translation context
// ToneGeneratorProfiles.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ToneGeneratorProfiles)
};

} // namespace

QString importReportText(const ProfileImportResult& result)
{
    QString text;
    if (result.imported >= 1) {
        // The wording follows the number of names, so front() is reached only when there is
        // exactly one.
        if (result.importedNames.size() == 1)
            text = Texts::tr("Imported the profile \"%1\".")
                       .arg(QString::fromStdString(result.importedNames.front()).toHtmlEscaped());
        else
            text = Texts::tr("Imported %1 profiles.").arg(result.imported);
    }
    if (result.skipped >= 1)
        text += QStringLiteral("<br/><br/>")
            + Texts::tr("%1 items were skipped because they already exist.").arg(result.skipped);
    if (!result.errors.isEmpty()) {
        text += QStringLiteral("<br/><br/>") + Texts::tr("Errors:") + QStringLiteral("<br/>");
        for (const QString& line : result.errors)
            text += line.toHtmlEscaped() + QStringLiteral("<br/>");
    }
    return text;
}
