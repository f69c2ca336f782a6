#pragma once

#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Guides/Sliders/Data/SliderData.h"

#include <functional>

class MainWindow;

// The display pages' host in the program: the note sliders of the main window's active document
// (sliders of the host's own while no document is active), the main window's commands and
// controls, the program's colour maps and the colour-table swatches.
//
// Threads: main thread only. The main window is looked up at each call, never owned.
class AppDisplayPagesHost : public DisplayPagesHost {
public:
    // window gives the main window, null while there is none.
    explicit AppDisplayPagesHost(std::function<MainWindow*()> window);

    SliderData* activeSliderData() override;
    // Documents keep no change flag of their own for slider display settings: nothing to clear.
    void clearActiveModifiedFlags() override { }
    bool sliderLabelsShowNoteName() const override;
    bool sliderLabelsShowFrequency() const override;
    void triggerCommand(int command) override;
    void updateMainWindowControls() override;
    std::unique_ptr<ColourMapChoice> makeColourMapChoice(QWidget* parent) override;
    QWidget* makeColourSwatch(QWidget* parent, int entry) override;

    // Installs one over the program's main window.
    static void install();

private:
    SliderData* documentSliders() const;
    // The active document's sliders, else the engine's own, else (without an engine) the host's.
    const SliderData& labelSliders() const;

    std::function<MainWindow*()> m_window;
    SliderData m_ownSliders;
};
