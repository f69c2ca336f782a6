#pragma once

#include <QRect>
#include <QString>

#include <memory>

class LoadableFromXML;
class Profile;
class QWidget;

// What writing an export profile needs of the application: the option that asks for it, the
// main window, the presentation parts of the export-profile mode and the captured views. The
// application implements it and installs it at start-up; tests install doubles. Main thread
// only; not owned.
class ExportProfileSource {
public:
    virtual ~ExportProfileSource() = default;

    // The main option set's saveExportProfile.
    virtual bool saveExportProfile() const = 0;
    virtual bool hasActiveSession() const = 0;
    // Null when there is none.
    virtual QWidget* mainWindow() const = 0;
    // Re-applies the options to the engine before they are stored.
    virtual void applyOptions() = 0;
    // The presentation parts of the export-profile mode.
    virtual void registerProfileParts(Profile& profile) = 0;
    // The "Views" record of the main window's panes, media paths relative to baseFolder.
    virtual std::shared_ptr<LoadableFromXML> captureViews(const QString& baseFolder) = 0;
    // The main window's frame with the menu included, in screen coordinates.
    virtual QRect windowFrameGeometry() const = 0;
    virtual QString languageCode() const = 0;
    virtual bool isDarkAppearance() const = 0;
    virtual double uiScaleFactor() const = 0;

    // Null uninstalls.
    static void install(ExportProfileSource* source);
    static ExportProfileSource* installed();
};
