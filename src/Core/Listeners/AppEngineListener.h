#pragma once

class FileSession;

// What the user interface hears from the engine. Registers with the installed engine registry on
// construction and unregisters on destruction; every notification does nothing by default.
// Threads: main thread only.
class AppEngineListener {
public:
    AppEngineListener();
    virtual ~AppEngineListener();
    AppEngineListener(const AppEngineListener&) = delete;
    AppEngineListener& operator=(const AppEngineListener&) = delete;

    virtual void onSlidersChanged() { }
    virtual void onToneGeneratorChanged(int /*value*/) { }
    virtual void onFiltersChanged() { }
    virtual void onCursorMoved() { }
    virtual void onAnalyzerSettingsChanged() { }
    virtual void onSessionClosing(FileSession* /*session*/) { }
    virtual void onActiveSessionChanged(FileSession* /*session*/) { }
    virtual void onSelectionChanged(FileSession* /*session*/) { }
    virtual void onFileOpened(FileSession* /*session*/) { }
    virtual void onChannelRolesChanged(FileSession* /*session*/) { }
    virtual void onDataModified(FileSession* /*session*/) { }
};
