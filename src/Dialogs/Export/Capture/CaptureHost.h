#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class ExportDocument;
class QWidget;
class RhiMdiParentWindow;

// What the window and view capture needs of the main window: the window itself, the active
// document, the render window, the vowel chart panel, the video view's frame, the window frame
// on the screen and the reveal of a written file. The main window implements it; tests use
// doubles. Main thread only; nothing returned is owned by the caller.
class CaptureHost {
public:
    virtual ~CaptureHost() = default;

    virtual QWidget* mainWindow() const = 0;
    // Null when no document is open.
    virtual ExportDocument* activeDocument() const = 0;
    // The main window's render window; null when it is gone.
    virtual RhiMdiParentWindow* renderWindow() const = 0;
    // The vowel chart dock's content when the dock exists and is visible, else null.
    virtual QWidget* vowelChartPanel() const = 0;
    // The active document's video frame, limited to what its video view shows; null without a
    // video view or frame.
    virtual QImage videoViewFrame() const = 0;
    // Raises and activates the main window (or the document window of the action being run).
    virtual void activateMainWindow() = 0;
    // The option showExportedFilesInExplorer.
    virtual bool showExportedFilesInExplorer() const = 0;
    // Shows the written file in the file manager.
    virtual void revealFile(const QString& path) = 0;

    // The window's frame on its screen. With includeMenu on a screen whose available area begins
    // below its top, the result is moved to the screen's top and made the strip's height taller.
    // frame gets the plain frame; menuStrip the strip above it (empty unless it applies).
    // The default reads Qt's frame geometry and the window's screen.
    virtual QRect windowFrameGeometry(QWidget* window, bool includeMenu, QRect* frame, QRect* menuStrip) const;

    // The rule of windowFrameGeometry over given rectangles (screen coordinates).
    static QRect frameWithMenu(const QRect& frame, const QRect& screen, const QRect& available, bool includeMenu,
        QRect* menuStrip);
};
