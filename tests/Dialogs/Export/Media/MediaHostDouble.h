/*
 * Stands in for the program behind the media dialogs. It installs itself as their host for as long
 * as it lives, so one at a time must exist before a dialog needs it; answers come from its public
 * fields, and calls are recorded there.
 */
#pragma once

#include "Dialogs/Export/Media/MediaDialogHost.h"

#include <QStringList>

class MediaHostDouble : public MediaDialogHost {
public:
    MediaHostDouble() { install(this); }
    ~MediaHostDouble() override { install(nullptr); }

    Options::ProjectArchiveExportOptions projectArchiveExportOptions() const override { return project; }
    void setProjectArchiveExportOptions(const Options::ProjectArchiveExportOptions& options) override
    {
        project = options;
        ++projectStores;
    }
    void revealFile(const QString& path) override { revealed << path; }
    QWidget* mainWindow() override { return nullptr; }
    double videoFrameRate(SessionHandle&) const override { return fps; }

    Options::ProjectArchiveExportOptions project;
    int projectStores = 0;
    QStringList revealed;
    double fps = 0.0;
};
