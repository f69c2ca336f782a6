#pragma once

#include <QPoint>

class QObject;
class VolumeControlListener;

// How the engine calls back into the application object.
// Threads: main thread only.
class MainApp {
public:
    virtual ~MainApp() = default;

    // True while recording or playing: the main render window then ticks the engine every frame.
    virtual void setContinuousUpdates(bool on) = 0;
    virtual void invalidateViewLayout(const char* reason, const char* file, int line) = 0;
    // Opens a new window with a new empty document; it registers its session with the engine.
    virtual void newDocumentWindow() = 0;
    // Display frames per second of the main window.
    virtual double refreshRate() const = 0;
    // The main window's 100 ms timer that asks the engine to start the input level meter
    // (AppEngine::startLevelMeter) at each expiry, and its stop; nothing without a main window.
    virtual void startLevelMeterTimer() = 0;
    virtual void stopLevelMeterTimer() = 0;
    // Empties the status bar's read-outs; with all the time too.
    virtual void clearStatusReadouts(bool all) = 0;
    // Told when the input device's volume changes (the main window); none without a main window.
    virtual VolumeControlListener* volumeControlListener() const { return nullptr; }
    // Shows the main window's context menu of kind menuId (1 spectrum view, 2 spectrogram view,
    // 10 and 11 a slider handle, ...) at globalPos for the view source; flag 0 for a view's own menu.
    virtual void popupContextMenu(int menuId, QPoint globalPos, QObject* source, int flag)
    {
        (void)menuId;
        (void)globalPos;
        (void)source;
        (void)flag;
    }
};
