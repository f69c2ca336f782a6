#pragma once

#include <QImage>
#include <QString>

// What window capture needs beyond Qt's own widgets: the analyzer views' offscreen image, the
// image the image export would save, and the screenshot profile written beside a capture. The
// main window implements it; tests use doubles.
// Threads: GUI thread only.
class RemoteCapture {
public:
    virtual ~RemoteCapture() = default;
    // The graph window exists.
    virtual bool hasGraphWindow() const = 0;
    // Its rendered content, drawn offscreen, fully opaque.
    virtual QImage grabGraphWindow() = 0;
    // An active session with a view is open.
    virtual bool hasExportView() const = 0;
    // What the image export would save with its options; null when there is nothing to capture.
    virtual QImage captureExportImage() = 0;
    // Writes the screenshot profile beside the image when the option asks for it and a session is
    // active; its path, or empty (the outcome is logged).
    virtual QString writeExportProfile(const QString& imagePath) = 0;
};
