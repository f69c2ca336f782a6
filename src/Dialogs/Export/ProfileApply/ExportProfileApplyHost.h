#pragma once

#include "Dialogs/Export/ProfileApply/ShotMediaHost.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class LoadableFromXML;
class Profile;
class ShotViewState;

// What applying an export profile needs of the application, the main window and the engine:
// the interface language and appearance, the presentation parts, the main window's state and
// frame, and the open views (numbered as ShotMediaHost numbers them) with their layout in the
// panes. The program implements it; tests use doubles. Main thread only; not owned.
class ExportProfileApplyHost : public ShotMediaHost {
public:
    ~ExportProfileApplyHost() override = default;

    // The application object and its main window exist.
    virtual bool hasMainWindow() const = 0;

    // Environment.
    virtual QString languageCode() const = 0;
    // Chooses language number 1 to 15, installs its translations and lays the views out again.
    virtual void applyLanguage(int number) = 0;
    virtual bool isDarkAppearance() const = 0;
    // The iconTheme option (2 dark, 1 light), then the colour scheme and appearance applied.
    virtual void setDarkAppearance(bool dark) = 0;
    virtual double uiScaleFactor() const = 0;
    // The product type of this platform, the program's name and its version text.
    virtual QString platformName() const = 0;
    virtual QString applicationName() const = 0;
    virtual QString applicationVersion() const = 0;

    // Presentation.
    virtual void setUpdatesSuspended(bool suspended) = 0;
    // The presentation parts of the export-profile mode.
    virtual void registerPresentationParts(Profile& profile) = 0;
    // After the settings were read: the note converter, the toolbars (when toolbarsChanged), the
    // option-bound controls, an update at level 4 and a new view layout.
    virtual void presentationApplied(bool toolbarsChanged) = 0;
    // The binding of the main window's dock and toolbar arrangement.
    virtual LoadableFromXML& auxWindowLayoutPart() = 0;

    // Window.
    virtual bool isFullScreen() const = 0;
    virtual bool isMaximized() const = 0;
    virtual void showFullScreen() = 0;
    virtual void showMaximized() = 0;
    virtual void showNormal() = 0;
    // The frame with the menu bar strip, as the capture size counts it.
    virtual QSize windowFrameSize() const = 0;
    virtual void setWindowFrameSize(const QSize& size) = 0;
    virtual double devicePixelRatio() const = 0;
    // Delivers posted events and processes pending ones.
    virtual void processEvents() = 0;
    // Runs a local event loop for the time, then processes events once more.
    virtual void waitWithEvents(int milliseconds) = 0;

    // Views.
    virtual bool hasOpenDocument() const = 0;
    virtual int activeView() const = 0;
    virtual int openViewCount() const = 0;
    // Another view of the document of view; its number, -1 when none could be made.
    virtual int newViewOf(int view) = 0;
    // One listed view per pane in the tiling, the first pane keeping the other open views as tabs.
    virtual void setPaneLayout(uint32_t tiling, const std::vector<int>& views, int activeIndex) = 0;
    virtual void activateView(int view) = 0;
    virtual void requestUpdate(int level) = 0;
    virtual bool viewExists(int view) const = 0;
    // The view's windows have a layout at their panes' sizes.
    virtual bool viewLaidOut(int view) const = 0;
    virtual bool panesBusy() const = 0;
    virtual double documentLengthSec(int view) const = 0;
    virtual void applyViewState(int view, const ShotViewState& state) = 0;
    virtual int spectrogramFramesPerPixel(int view) const = 0;
    // The marker filter and the analysis tab.
    virtual void applyViewOptions(uint32_t visibleMarkerTypes, int activeAnalysisTab) = 0;
    virtual void updateViews() = 0;
};
