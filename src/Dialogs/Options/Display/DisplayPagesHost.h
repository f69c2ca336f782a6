#pragma once

#include "Dialogs/Options/Display/ColourMapChoice.h"

#include <memory>

class QWidget;
class SliderData;

// What the display pages need of the main window, the documents and the customisation layer: the
// note sliders being edited, the label state of the engine's own note sliders, the main window's
// commands, the colour-map chooser and the colour swatch. The application installs one; without it the pages
// use a plain stand-in.
//
// Threads: main thread only.
class DisplayPagesHost {
public:
    // Commands of the main window that the pages run.
    static constexpr int kShowNoteNameCommand = 163;
    static constexpr int kShowFrequencyCommand = 164;

    virtual ~DisplayPagesHost() = default;

    // The note sliders of the active document, else the engine's own; null when there are none.
    virtual SliderData* activeSliderData() = 0;
    // Marks the active document's slider changes as taken (it has no document: nothing).
    virtual void clearActiveModifiedFlags() = 0;
    // Whether the engine's own slider labels show the note name, and the frequency.
    virtual bool sliderLabelsShowNoteName() const = 0;
    virtual bool sliderLabelsShowFrequency() const = 0;
    // Runs a command of the main window as its action would.
    virtual void triggerCommand(int command) = 0;
    // The main window shows its controls as the options now stand; without one: nothing.
    virtual void updateMainWindowControls() = 0;
    virtual std::unique_ptr<ColourMapChoice> makeColourMapChoice(QWidget* parent) = 0;
    // The swatch that edits colour-table entry; null when there is none.
    virtual QWidget* makeColourSwatch(QWidget* parent, int entry) = 0;

    // Not owned; nullptr uninstalls.
    static void install(DisplayPagesHost* host);
    // The installed host, else the stand-in.
    static DisplayPagesHost& current();
};
