#pragma once

class QComboBox;
class QWidget;
class SettingsSchema;

// What the main window's toolbars and option commands need of higher subsystems and of parts of
// the engine it does not reach itself: the active document's note sliders, the settings-profile
// list of the profile selector, the input volume control, and the dialogs that live above the
// main window (settings window, toolbar customisation, welcome dialog, normalise dialog, set
// selection). The
// program implements it and installs it at start-up; tests install doubles. Without a host the
// commands that need it do nothing.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowCommandHost {
public:
    virtual ~MainWindowCommandHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowCommandHost* host);
    static MainWindowCommandHost* installed();

    // The note sliders of the active document, or the engine's default slider data without one.
    virtual int sliderCount() const = 0;
    virtual int maxSliderCount() const = 0;
    // The sliders follow notes (note-sequence mode).
    virtual bool slidersHoldNotes() const = 0;
    // Leaves note-slider mode, sets the count, updates the active document's views and tells the
    // engine's listeners that the sliders changed.
    virtual void setSliderCount(int count) = 0;

    // Refills the profile selector from the settings profiles, one entry per row.
    virtual void fillProfileSelector(QComboBox& combo) = 0;
    // The settings profile of an entry, or null (a heading, a rule); may move index to the entry
    // that was meant.
    virtual const SettingsSchema* profileAt(QComboBox& combo, int& index) = 0;

    // The input device's volume control, 0 to 100.
    virtual bool inputVolumeSettable() const = 0;
    virtual int inputVolume() const = 0;
    virtual void setInputVolume(int volume) = 0;

    // A new settings window at a page, parented to the window and deleted when closed.
    virtual QWidget* makeOptionsSheet(QWidget* window, int page) = 0;
    // A new set-selection tool window over the window, deleted when closed.
    virtual QWidget* makeSetSelectionDialog(QWidget* window) = 0;
    // Modal dialogs over the window.
    virtual void runCustomizeToolbars(QWidget* window) = 0;
    virtual void runWelcomeDialog(QWidget* window) = 0;
    // The normalise dialog for a range of the active document; false when cancelled. level (dB)
    // and channelOption come in as the document's options and go out as chosen.
    virtual bool askNormalize(QWidget* window, double& level, int& channelOption) = 0;
};
