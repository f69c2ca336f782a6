#pragma once

#include "Dialogs/Export/Profiles/ExportProfileSource.h"

class AppExportHost;

// The program's side of writing an export profile: the option that asks for one, the main
// window with its frame, the settings that shape the picture, the interface language, the
// appearance and the scale factor.
// Threads: main thread only. Owned by the export host, which outlives its installation.
class AppExportProfileSource : public ExportProfileSource {
public:
    explicit AppExportProfileSource(AppExportHost& host);

    bool saveExportProfile() const override;
    bool hasActiveSession() const override;
    QWidget* mainWindow() const override;
    void applyOptions() override;
    void registerProfileParts(Profile& profile) override;
    // The "Views" record of the main window's panes.
    std::shared_ptr<LoadableFromXML> captureViews(const QString& baseFolder) override;
    QRect windowFrameGeometry() const override;
    QString languageCode() const override;
    bool isDarkAppearance() const override;
    double uiScaleFactor() const override;

private:
    AppExportHost& m_host;
};
