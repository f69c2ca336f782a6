#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QObject;
namespace Options {
class ImageExportOptions;
}

// What the image export dialog needs of the main window beyond ExportHost: the engine's image
// record, the window frame and its sizing, the active document's export area of the selected
// views, the vowel chart highlight, the view toggle actions and the two export commands. The
// main window implements it and installs it at start-up; tests install doubles. Main thread
// only; not owned.
class ImageExportHost {
public:
    virtual ~ImageExportHost() = default;

    // The engine's live record.
    virtual Options::ImageExportOptions& imageOptions() = 0;

    // The main window's frame on the screen in logical pixels, with the menu bar strip when it
    // applies (getWindowFrameGeometry).
    virtual QSize windowFrameSize(bool includeMenu) const = 0;
    virtual double devicePixelRatio() const = 0;
    // Moves the window to the top-left of its screen's available area with a frame of size.
    virtual void setWindowFrameSize(const QSize& size, bool includeMenu) = 0;
    virtual QSize mainWindowSize() const = 0;
    virtual void resizeMainWindow(const QSize& size) = 0;

    // The active document has views to export.
    virtual bool hasViews() const = 0;
    // The export area of the selected views (0, 0, w - 1, h - 1) with the vowel chart panel
    // beside them; with showOverlay shown in the render window.
    virtual QRect exportArea(uint32_t views, bool showOverlay) = 0;
    // The main-window size at which the views measure target; false when there is none.
    virtual bool solveWindowSizeForViews(uint32_t views, const QSize& target, const QSize& window, QSize& out) = 0;
    virtual void clearExportArea() = 0;
    virtual void hideExportOverlay() = 0;
    virtual void setVowelChartHighlight(bool on) = 0;

    virtual void refreshActionStates() = 0;
    // The main window's actions that toggle a view (window table identifiers).
    virtual QList<QAction*> viewActions(int viewId) const = 0;
    virtual QString viewName(int viewId) const = 0;
    // Calls changed (with receiver as context) when the render window or the vowel chart panel
    // is resized or the panel's dock is shown or hidden.
    virtual void watchAreaChanges(QObject* receiver, const std::function<void()>& changed) = 0;

    // The capture and save of the image options (MainWindow::exportImage).
    virtual void exportImage(bool allowCursor) = 0;
    // The view video export with the image options.
    virtual void exportViewVideo() = 0;

    // Null uninstalls.
    static void install(ImageExportHost* host);
    static ImageExportHost* installed();
};
