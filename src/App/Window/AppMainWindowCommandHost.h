#pragma once

#include "Dialogs/Customize/Toolbars/ToolbarEditorHost.h"
#include "MainWindow/Toolbars/MainWindowCommandHost.h"

#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class MainWindow;
class ProfileList;
class SliderData;

// The main window's toolbars and option commands over the program: the active document's note
// sliders, the settings-profile selector, the settings window, the toolbar editor, the welcome
// dialog, the normalise dialog and the set-selection window; and the toolbar editor's view of the
// main window.
//
// The input volume is the engine's mixer control's; installing also installs the toolbar sliders'
// host over the current engine, until the window goes.
// Threads: main thread only. One object for the run, installed once the main window exists.
class AppMainWindowCommandHost : public MainWindowCommandHost, public ToolbarEditorHost {
public:
    ~AppMainWindowCommandHost() override;

    static void installFor(MainWindow& window);

    int sliderCount() const override;
    int maxSliderCount() const override;
    bool slidersHoldNotes() const override;
    void setSliderCount(int count) override;
    void fillProfileSelector(QComboBox& combo) override;
    const SettingsSchema* profileAt(QComboBox& combo, int& index) override;
    bool inputVolumeSettable() const override;
    int inputVolume() const override;
    void setInputVolume(int volume) override;
    QWidget* makeOptionsSheet(QWidget* window, int page) override;
    QWidget* makeSetSelectionDialog(QWidget* window) override;
    void runCustomizeToolbars(QWidget* window) override;
    void runWelcomeDialog(QWidget* window) override;
    bool askNormalize(QWidget* window, double& level, int& channelOption) override;

    QAction* getAction(int id) override;
    bool getToolbarControlInfo(int id, QString& name, QIcon& icon) override;
    void rebuildToolbars() override;

private:
    // The note sliders of the active document; null without one.
    SliderData* activeSliders() const;

    QPointer<MainWindow> m_window;
    // The row names of each filled profile selector.
    std::map<const QComboBox*, std::vector<std::string>> m_profileRows;
};
