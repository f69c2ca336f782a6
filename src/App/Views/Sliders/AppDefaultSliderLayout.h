#pragma once

#include <QString>

#include <memory>
#include <string>

class NoteSliderPart;

// The slider layout the sliders of new documents start from: "DefaultSliderLayout.tsy" of the
// data folder, else the one among the program's resource files, read at start-up into the
// engine's own sliders, which every new set of sliders copies. Without either file, or with one
// that holds no sliders, the engine's sliders keep what the settings gave them. Without an engine
// new sliders are fresh ones with the loaded layout.
// Threads: main thread only.
class AppDefaultSliderLayout {
public:
    static constexpr const char* kFileName = "DefaultSliderLayout.tsy";

    // dataFolder ends in "/". False when no file was found, it holds no sliders or it could not
    // be read (then error says why); the layout read before stays then.
    static bool load(const QString& dataFolder, QString* error = nullptr);
    // Forgets the loaded layout (the engine's sliders keep it).
    static void clear();
    // A copy of the engine's own sliders; without an engine, fresh sliders with the loaded layout.
    static std::unique_ptr<NoteSliderPart> makeSliderPart();

private:
    static std::string& layoutText();
};
