#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

struct WindowCaptureScope;
class QWidget;
namespace Options {
class ImageExportOptions;
}

// The pictures of the image export: the main window as the screen shows it (with the menu bar
// strip when asked), the selected views (the render window's export area, the video view's own
// frame, the vowel chart panel, or two of them side by side) or another top-level window; the
// cursor drawn in, saved under the export name, the export profile beside it.
// Threads: main thread only. Several steps process pending events and sleep so that windows are
// repainted and raised before the screen is read; input and timers may run in between.
namespace WindowCapture {

// Captures target (the main window, or another window to capture) and saves it. False when
// the names are incomplete, nothing could be captured, no document is open, the folder cannot
// be made writable or the image could not be written; report gets what happened, and reason
// (when given) the system's reason of a failed write.
bool captureAndSaveImage(const WindowCaptureScope& scope, QWidget* target, Options::ImageExportOptions& options,
    bool allowCursor, QString& report, QString* reason = nullptr);
// The selected area without saving; null when there is nothing to capture.
QImage captureExportImage(const WindowCaptureScope& scope, const Options::ImageExportOptions& options);

// Writes the image in the format of the path's suffix with the quality (-1 the writer's default)
// through a temporary file that replaces the target only when complete: a failed write leaves
// neither a partial image nor a damaged older file. False, with the reason, when the image could
// not be written.
bool saveImage(const QImage& picture, const QString& path, int quality, QString& reason);
// The window grabbed as a widget; point becomes the cursor position in its coordinates.
QImage grabWidgetImage(QWidget* window, QPoint& point);
// The main window read from the screen; point (main-window coordinates) is moved into the
// picture's coordinates.
QImage captureWindowScreen(const WindowCaptureScope& scope, QPoint& point);
QImage captureViewArea(const WindowCaptureScope& scope, const Options::ImageExportOptions& options);
// left then right, as high as the higher, the rest in the "Background" colour.
QImage composeSideBySide(const QImage& left, const QImage& right);
// The arrow pointer with its top-left corner at point (logical pixels); nothing when the point
// lies outside the image.
void drawMouseCursor(QImage& image, QPoint point);

} // namespace WindowCapture
