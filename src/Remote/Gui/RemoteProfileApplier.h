#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Profile;

// What profile.apply needs of the export subsystem's screenshot profiles: the tests of a loaded
// document and the applier itself. The export subsystem implements it; tests use doubles.
// Threads: GUI thread only.
class RemoteProfileApplier {
public:
    struct ViewResult {
        int pane = 0;
        int session = 0;
        int recordedFramesPerPixel = 0;
        int actualFramesPerPixel = 0;
    };
    struct Report {
        QStringList applied;
        QStringList skipped;
        QStringList warnings;
        QStringList notes;
        std::vector<ViewResult> views;
    };
    // The part bits: environment 1, presentation 2, window 4, session 8.
    enum Part : int { Environment = 1, Presentation = 2, Window = 4, Session = 8 };

    virtual ~RemoteProfileApplier() = default;
    // The document holds Views, Window or Environment.
    virtual bool isScreenshotProfile(const Profile& profile) const = 0;
    // Why the shot's media was not reproducible when it was taken; empty when it was.
    virtual std::optional<QString> unreproducibleReason(const Profile& profile) const = 0;
    // Applies the parts of the mask; the media is also looked for in mediaFolder (may be empty).
    virtual Report apply(const Profile& profile, const QString& mediaFolder, int parts) = 0;
};
