/*
 * Turns a request into a modal SaveSchemaDialog and copies its answers into the result.
 */
#include "Dialogs/Customize/Schemas/SaveSchemaDialogRunnerQt.h"

#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"

SaveSchemaDialogRunner::Result SaveSchemaDialogRunnerQt::run(const Request& request)
{
    SaveSchemaDialog::ExportTarget target;
    target.writeSchema = request.writeSchema;
    target.setTexts = request.setTexts;
    // Without a writer the dialog gets no target and hides its export button.
    const bool exporting = bool(request.writeSchema);
    SaveSchemaDialog dialog(request.name, request.description, request.category, request.overwriteAllowed,
        request.renaming, request.detailsShown, request.vowelChartOption, request.parent, request.manager,
        exporting ? &target : nullptr, &request.categories, nullptr);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);

    Result result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    // The answers are copied after a cancel too, so callers must look at accepted first.
    result.name = dialog.name();
    result.description = dialog.description();
    result.category = dialog.category();
    result.overwrite = dialog.overwriteExisting();
    result.vowelChartDefault = dialog.setAsDefaultVowelChart();
    // The cast relies on Action using the same numbers as SaveSchemaDialog::SaveAction.
    result.action = Action(dialog.saveAction());
    return result;
}
