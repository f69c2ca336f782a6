#pragma once

#include <QString>

#include <memory>
#include <string>

class NoteSliderPart;

// The slider layout the sliders of new documents start from: "DefaultSliderLayout.tsy" of the
// data folder, else the one among the program's resource files, read at start-up. Without
// either, or with a file that holds no sliders, new sliders keep the built-in defaults.
// Threads: main thread only.
class AppDefaultSliderLayout {
public:
    static constexpr const char* kFileName = "DefaultSliderLayout.tsy";

    // dataFolder ends in "/". False when no file was found, it holds no sliders or it could not
    // be read (then error says why); the layout read before stays then.
    static bool load(const QString& dataFolder, QString* error = nullptr);
    // Forgets the loaded layout.
    static void clear();
    // Fresh sliders of the program's kind with the loaded layout applied.
    static std::unique_ptr<NoteSliderPart> makeSliderPart();

private:
    static std::string& layoutText();
};
