#pragma once

#include "FileDialogsProgramTest.h"

#include <string>
#include <vector>

// A recording with a take added to it as its first track (remote track.add, unaligned), which
// Adjust Track Offsets may move later; the document's audio read back from File > Export Audio.
class PlacedTakeProgramTest : public FileDialogsProgramTest {
public:
    // The rate of the files and the document.
    static constexpr int kRate = 48000;

protected:
    static int32_t frameAt(double seconds);
    // Where the export first differs from the model by more than a 16-bit step, or "" when they
    // agree; a longer export holds silence past the model, to the document's end.
    static std::string difference(const std::vector<float>& exported, const std::vector<float>& model);

    // Adjust Track Offsets: the first track, which the command checks, moved later (or earlier)
    // by the milliseconds typed into Move By.
    void moveFirstTrackLater(int milliseconds);
    void moveFirstTrackEarlier(int milliseconds);

private:
    // Moved later for a positive amount, earlier for a negative one.
    void moveFirstTrack(int milliseconds);
};
