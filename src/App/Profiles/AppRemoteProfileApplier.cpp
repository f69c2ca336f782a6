/*
 * Answers remote requests to test and apply an export profile by passing them to the shared
 * applier and turning its results into the remote types.
 */
#include "App/Profiles/AppRemoteProfileApplier.h"

#include "App/Profiles/AppExportProfileApplyHost.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"

bool AppRemoteProfileApplier::isScreenshotProfile(const Profile& profile) const
{
    return ExportProfileApply::holdsShotElements(profile);
}

std::optional<QString> AppRemoteProfileApplier::unreproducibleReason(const Profile& profile) const
{
    QString reason;
    // The check fills in the reason, which is handed on only when it fails; no value means that
    // the shot can be reproduced.
    if (ExportProfileApply::isShotMediaReproducible(profile, reason))
        return std::nullopt;
    return reason;
}

RemoteProfileApplier::Report AppRemoteProfileApplier::apply(
    const Profile& profile, const QString& mediaFolder, int parts)
{
    AppExportProfileApplyHost host;
    const ExportProfileReport applied
        = ExportProfileApply::applyExportProfile(profile, mediaFolder, parts, host);
    ExportProfileApply::logExportProfileReport(QStringLiteral("remote profile.apply"), applied);
    // The remote side has a report type of its own, so the fields are copied one by one. A field
    // added to ExportProfileReport does not reach the remote caller until it is copied here too.
    Report report;
    report.applied = applied.applied;
    report.skipped = applied.skipped;
    report.warnings = applied.warnings;
    report.notes = applied.notes;
    for (const ExportProfileReport::ViewApplied& view : applied.views)
        report.views.push_back({ view.pane, view.session, view.recorded, view.actual });
    return report;
}
