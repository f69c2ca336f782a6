#pragma once

#include <QString>

namespace Options {
class KalventGraphOptions;
}

// What the advanced settings need of the program beyond the engine: the user-interface
// language, the compiled-in default options, the main window's toolbars, menus and
// orientation actions, the video decoders and the file manager. The program installs its
// implementation at start-up; without one the language list is empty, the defaults are the
// option set's own and the window, decoder and file-manager calls do nothing.
//
// Threads: main thread only. Not owned.
class AdvancedSettingsHost {
public:
    // The chosen language index (0 the system's language).
    virtual int language() const = 0;
    // The shown name of a language index; empty for an unknown one.
    virtual QString languageName(int index) const = 0;
    // Makes index the chosen language and puts it in force.
    virtual void setLanguage(int index) = 0;
    // Reads the vowel chart settings of the compiled-in default options into options.
    virtual void loadDefaultOptions(Options::KalventGraphOptions& options) = 0;
    virtual void rebuildToolbars() = 0;
    virtual void updateSpectrogramOrientationActions() = 0;
    // Builds the main window's menus and their titles again.
    virtual void recreateMenus() = 0;
    virtual void setHardwareVideoDecoding(bool enabled) = 0;
    // Shows the file or folder in the desktop's file manager.
    virtual void revealInFileManager(const QString& path) = 0;

    // Null uninstalls.
    static void install(AdvancedSettingsHost* host);
    static AdvancedSettingsHost* installed();

protected:
    ~AdvancedSettingsHost() = default;
};
