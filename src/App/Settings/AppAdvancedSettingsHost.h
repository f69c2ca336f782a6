#pragma once

#include "Dialogs/Customize/Advanced/AdvancedSettingsHost.h"

#include <functional>

// The program's side of the advanced settings: the language manager and the application
// object's translations, the compiled-in default settings, the main window's toolbars, menus
// and orientation actions, the application's video decoders and the desktop's file manager.
//
// Threads: main thread only. One object for the run.
class AppAdvancedSettingsHost : public AdvancedSettingsHost {
public:
    // applyLanguage is the language step that a new choice of language runs; empty: the
    // application object's.
    explicit AppAdvancedSettingsHost(std::function<void()> applyLanguage = {});

    static void install();

    int language() const override;
    QString languageName(int index) const override;
    void setLanguage(int index) override;
    void loadDefaultOptions(Options::KalventGraphOptions& options) override;
    void rebuildToolbars() override;
    void updateSpectrogramOrientationActions() override;
    void recreateMenus() override;
    void setHardwareVideoDecoding(bool enabled) override;
    void revealInFileManager(const QString& path) override;

private:
    std::function<void()> m_applyLanguage;
};
