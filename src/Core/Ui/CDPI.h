#pragma once

class QScreen;
class QWindow;

// Screen metrics of the main window's screen: its device pixel ratio and the
// user-interface scale factor (equal to it), which the views, dialogs, fonts, colour
// widths and layout sizes multiply their pixel sizes with. Both are 1.0 until the
// first measurement.
//
// Threads: main thread only (it asks the window system for screens).
class CDPI {
public:
    // The main window, installed by the layer that owns it; none gives the primary
    // screen.
    class WindowSource {
    public:
        virtual ~WindowSource() = default;
        virtual QWindow* mainWindow() const = 0;
    };

    // Sizes that follow the scale factor (the note sliders' metrics): after each
    // measurement, with the new uiScaleFactor published, they update.
    class ScaledSizes {
    public:
        virtual ~ScaledSizes() = default;
        virtual void updateMetrics() = 0;
    };

    // Created, and measured, on first use.
    static CDPI& getInstance();

    // Neither is owned; pass nullptr before the object goes away.
    static void setWindowSource(WindowSource* source);
    static void setScaledSizes(ScaledSizes* sizes);

    // Measures unless already measured.
    void update();
    // Measures again when measured before (the window moved to another screen or the
    // screen changed); nothing before the first measurement.
    void remeasure();
    bool isMeasured() const { return m_measured; }

    static inline double devicePixelRatio = 1.0;
    static inline double uiScaleFactor = 1.0;

    CDPI(const CDPI&) = delete;
    CDPI& operator=(const CDPI&) = delete;

private:
    CDPI();
    static QScreen* measuredScreen();

    bool m_measured = false;
};
