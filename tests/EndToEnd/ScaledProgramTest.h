#pragma once

#include "RemoteProgramTest.h"

#include <QImage>

#include <ostream>
#include <string>
#include <vector>

// A display scale of a high-density screen, as a laptop shows the program: QT_SCALE_FACTOR and
// the language of the user interface.
struct DisplayScale {
    const char* name;
    double factor;
    const char* language; // a code of language.set
};

inline void PrintTo(const DisplayScale& scale, std::ostream* out)
{
    *out << scale.name;
}

// A world whose screen of 2880 x 1800 pixels holds the program at every scale, for the fixtures
// that start it at several scales in one test, each start with its own QT_SCALE_FACTOR.
inline TestWorld::Options screenForScales()
{
    TestWorld::Options options;
    options.screenWidth = 2880;
    options.screenHeight = 1800;
    return options;
}

// The program under remote control on a screen of 1440 x 900 logical pixels at the fixture's
// display scale (so its main window takes its default three quarters of that, 1080 x 675 logical
// pixels, at every factor), in the scale's language.
class ScaledProgramTest : public RemoteProgramTest {
protected:
    static constexpr int logicalScreenWidth = 1440;
    static constexpr int logicalScreenHeight = 900;

    virtual DisplayScale displayScale() const = 0;
    TestWorld::Options worldOptions() const override;

    // Starts the program with the files, switches it to the scale's language and waits until the
    // spectrogram is laid out.
    void startScaledProgram(const std::vector<std::string>& files);
    // The analyzer views as drawn, in device pixels (saved as "<name>.png" in the test's folder).
    QImage grabScaledViews(const std::string& name);
};
