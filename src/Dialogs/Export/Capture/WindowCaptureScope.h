#pragma once

class CaptureHost;
class QWidget;
namespace Options {
class ImageExportOptions;
}

// What one capture works on, built by the caller on its stack: the main window, the host that
// reaches the active document's views, and the engine's image options. Nothing is owned; ending
// the scope does nothing.
struct WindowCaptureScope {
    QWidget* mainWindow = nullptr;
    CaptureHost* host = nullptr; // may be null: no views to capture
    Options::ImageExportOptions* options = nullptr;
};
