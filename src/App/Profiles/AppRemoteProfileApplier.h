#pragma once

#include "Remote/Gui/RemoteProfileApplier.h"

// profile.apply's view of the export-profile applier, over the program's main window.
// Threads: GUI thread only. Stateless.
class AppRemoteProfileApplier : public RemoteProfileApplier {
public:
    bool isScreenshotProfile(const Profile& profile) const override;
    std::optional<QString> unreproducibleReason(const Profile& profile) const override;
    Report apply(const Profile& profile, const QString& mediaFolder, int parts) override;
};
