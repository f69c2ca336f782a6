#pragma once

// What the vowel chart needs of the engine and the main window: the options it reads and writes,
// the engine's tone generator options and shown chart, the active document's note sliders and
// rulers, the tone generator (vowel mode), the vowel chart volume, the main window's context
// menu, actions and tool-bar state, the built-in default ranges and the news of a language
// change. The application implements it and installs it at start-up; tests use doubles.
//
// Threads: main thread only.

#include <QPoint>

#include <array>
#include <functional>

class IPAChartData;
class QAction;
class QComboBox;
class QMenu;
class QObject;
class QWidget;
class RulerData;
class SliderData;
namespace Options {
class KalventGraphOptions;
class ToneGeneratorOptions;
}

class VowelChartHost {
public:
    virtual ~VowelChartHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(VowelChartHost* host);
    static VowelChartHost* installed();

    virtual Options::KalventGraphOptions& options() = 0;
    // "vowelChartF1Min", "vowelChartF1Max", "vowelChartF2Min", "vowelChartF2Max" of the built-in
    // default settings.
    virtual std::array<double, 4> defaultRanges() const = 0;
    virtual Options::ToneGeneratorOptions& toneGeneratorOptions() = 0;
    // The chart the view shows.
    virtual IPAChartData& chartData() = 0;

    virtual bool hasActiveSession() const = 0;
    // The active document's note sliders and rulers; null without an active document.
    virtual SliderData* sliderData() = 0;
    virtual const RulerData* rulerData() = 0;

    // The first two resonances of the tone generator's current node; every engine listener but
    // the originator is told.
    virtual void setVowelResonances(const void* originator, double f1, double f2) = 0;
    virtual bool startToneGenerator(int mode) = 0;
    virtual void stopToneGenerator() = 0;
    // The fundamental of the tone sounding in vowel mode, 0 when none sounds.
    virtual double toneFundamental() const = 0;

    // "vowelChartVolume" of the device options, 0 to 1.
    virtual float vowelChartVolume() const = 0;
    // Stores it, applies the output volume again and tells every option listener.
    virtual void setVowelChartVolume(float volume) = 0;

    // The profile combo box: rows that may carry a secondary description text.
    virtual QComboBox* makeProfileCombo(QWidget* parent) = 0;
    // A percent editor (0 to 100, whole numbers, with a slider) that reports each change.
    virtual QWidget* makePercentEditor(QWidget* parent, std::function<void(double)> onChanged) = 0;
    // Sets the editor's value without reporting it.
    virtual void setPercentEditorValue(QWidget* editor, double percent) = 0;

    // The main window's context menu of that number, or null.
    virtual QMenu* contextMenu(int menuId) = 0;
    // Shows it at a global position for source with the ruler entries hidden.
    virtual void popupContextMenu(int menuId, QPoint globalPosition, QObject* source) = 0;
    // The main window's action of a command identifier ("ID_EDIT_GENERATESOUND"), or null.
    virtual QAction* action(const char* commandId) = 0;
    virtual int toolbarIconSize() const = 0;
    // The main window refreshes the checked and enabled states of its actions.
    virtual void updateToolbarActionStates() = 0;
    // True when the user-interface language is English.
    virtual bool isEnglishInterface() const = 0;
    // Runs handler, while receiver lives, each time the program has translated the names of its
    // lists again after a change of the user-interface language.
    virtual void connectListsRetranslated(QObject* receiver, std::function<void()> handler) = 0;
};
