// The piano keyboard beside the spectrogram follows a zoom of the frequency axis: after the range
// is narrowed or widened, on the logarithmic and on the linear scale, each black key stands at the
// rows of its note's frequency, as rulers placed on the spectrogram read them, and there are as
// many black keys as sharps in the range shown (about five in 200 to 400 Hz, not the forty of the
// whole keyboard). The keyboard beside the spectrum shown alone follows its axis alike.
#include "GuideProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct FrequencyZoom {
    const char* name;
    bool linear;
    // The range the axis shows first (none when both are 0), then the one it is zoomed to.
    double firstLow, firstHigh;
    double low, high;
    // The spectrum alone, with the keyboard beside its frequency axis, instead of the spectrogram.
    bool spectrum = false;
};

void PrintTo(const FrequencyZoom& zoom, std::ostream* out)
{
    *out << zoom.name;
}

// A run of dark rows in the keyboard's column of black keys, in rows of the main window.
struct BlackKey {
    int top;
    int bottom;
};

// The MIDI note nearest to a frequency, on A4 = 440 Hz.
int nearestNote(double hz)
{
    return int(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)));
}

double noteHz(int note)
{
    return 440.0 * std::exp2((note - 69) / 12.0);
}

bool pureWhite(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250;
}

bool sharp(int note)
{
    const int pitchClass = ((note % 12) + 12) % 12;
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

class PianoZoom : public GuideProgramTest, public testing::WithParamInterface<FrequencyZoom> {
protected:
    void zoomTo(double low, double high)
    {
        const QJsonObject applied
            = remote.result("view.setFrequencyRange", { { "minHz", low }, { "maxHz", high } });
        ASSERT_FALSE(applied.isEmpty()) << remote.lastReply();
        remote.result("app.waitIdle");
    }

    // The keyboard's left edge in a grab of the window: the first column of the strip left of the
    // spectrogram that is mostly the white keys' pure white (the staff's lines and clefs are
    // greyer); -1 when there is none.
    int keyboardLeft(const QImage& window) const
    {
        const QRect strip = guideStrip();
        const int top = spectrogramTop();
        const int bottom = spectrogramBottom();
        for (int x = strip.left(); x < strip.right() && x < window.width(); ++x) {
            int white = 0;
            for (int y = top; y < bottom; ++y)
                white += pureWhite(window.pixel(x, y)) ? 1 : 0;
            if (white * 10 > (bottom - top) * 4)
                return x;
        }
        return -1;
    }

    // The black keys down the column a few pixels right of the keyboard's edge, where black keys
    // are black and white keys white (the lines between white keys are thinner than a black key),
    // between the rows top and bottom; keys that those rows cut are left out.
    std::vector<BlackKey> blackKeys(const QImage& window, int top, int bottom) const
    {
        std::vector<BlackKey> keys;
        const int left = keyboardLeft(window);
        if (left < 0)
            return keys;
        const int x = left + 6;
        int runTop = -1;
        for (int y = top; y <= bottom; ++y) {
            const bool dark = y < bottom && qGray(window.pixel(x, y)) < 60;
            if (dark && runTop < 0)
                runTop = y;
            if (!dark && runTop >= 0) {
                if (y - runTop >= 4 && runTop > top && y < bottom)
                    keys.push_back({ runTop, y - 1 });
                runTop = -1;
            }
        }
        return keys;
    }
};

TEST_P(PianoZoom, TheBlackKeysStandAtTheirNotes)
{
    const FrequencyZoom zoom = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    if (zoom.spectrum) {
        remote.result("action.trigger", { { "name", "ID_DISPLAY_SHOWONLYSPECTRUM" } });
        ASSERT_NO_FATAL_FAILURE(setChecked("ID_VIEW_SPECTRUM_PIANO", true));
    }
    if (zoom.linear)
        remote.result("action.trigger", { { "name", "ID_TOOLBAR_SCALELINEAR" } });
    if (zoom.firstHigh > 0.0)
        ASSERT_NO_FATAL_FAILURE(zoomTo(zoom.firstLow, zoom.firstHigh));
    const QImage before = settledWindow("before");
    ASSERT_NO_FATAL_FAILURE(zoomTo(zoom.low, zoom.high));

    // The window once it has drawn the new range: the keyboard differs from before and stays.
    QImage window;
    const int left = keyboardLeft(before);
    ASSERT_GE(left, 0) << "no keyboard beside the spectrogram; see before.png";
    const QRect keyboard(left, guideStrip().top(), 40, spectrogramBottom() - guideStrip().top());
    const bool drawn = Pictures::waitForSettled([&] { return grabMainWindow("zoomed"); },
        [&](const QImage& image) { return image.copy(keyboard) != before.copy(keyboard); }, window);
    ASSERT_TRUE(drawn) << "the keyboard stays as it was; see before.png and zoomed.png";

    const FrequencyRows rows = measureFrequencyRows(zoom.linear);
    ASSERT_TRUE(rows.valid());
    const int top = guideStrip().top();
    const int bottom = spectrogramBottom();
    const std::vector<BlackKey> keys = blackKeys(window, top, bottom);
    // Each black key stands at the rows of a sharp, its note's frequency on it.
    for (const BlackKey& key : keys) {
        const double middle = rows.hzAt((key.top + key.bottom) / 2.0);
        const int note = nearestNote(middle);
        EXPECT_TRUE(sharp(note)) << "a black key at rows " << key.top << " to " << key.bottom << " stands at "
                                 << middle << " Hz, note " << note << "; see zoomed.png";
        const double row = rows.rowOf(noteHz(note));
        EXPECT_GE(row, key.top - 2.0) << "note " << note << " lies at row " << row << "; see zoomed.png";
        EXPECT_LE(row, key.bottom + 2.0) << "note " << note << " lies at row " << row << "; see zoomed.png";
    }
    // As many as the sharps whose keys lie between the rows: at least those well inside, at most
    // those whose notes lie inside.
    const auto sharpsBetween = [&](int from, int to) {
        int count = 0;
        for (int note = nearestNote(rows.hzAt(bottom)) - 1; note <= nearestNote(rows.hzAt(top)) + 1; ++note) {
            const double row = rows.rowOf(noteHz(note));
            count += sharp(note) && row > from && row < to ? 1 : 0;
        }
        return count;
    };
    // A semitone's rows where the keys are widest, at either end of the axis.
    const auto semitoneAt = [&](int row) {
        const int note = nearestNote(rows.hzAt(row));
        return std::abs(rows.rowOf(noteHz(note + 1)) - rows.rowOf(noteHz(note)));
    };
    const int semitone = int(std::ceil(std::max(semitoneAt(top), semitoneAt(bottom))));
    EXPECT_GE(int(keys.size()), sharpsBetween(top + semitone, bottom - semitone)) << "see zoomed.png";
    EXPECT_LE(int(keys.size()), sharpsBetween(top, bottom)) << "see zoomed.png";
}

INSTANTIATE_TEST_SUITE_P(Ranges, PianoZoom,
    testing::Values(FrequencyZoom { "InOnTheLogScale", false, 0, 0, 200, 400 },
        FrequencyZoom { "OutOnTheLogScale", false, 200, 400, 100, 1600 },
        FrequencyZoom { "InOnTheLinearScale", true, 0, 0, 200, 400 },
        FrequencyZoom { "OutOnTheLinearScale", true, 200, 400, 100, 1600 },
        FrequencyZoom { "InBesideTheSpectrum", false, 0, 0, 200, 400, true }),
    [](const testing::TestParamInfo<FrequencyZoom>& info) { return std::string(info.param.name); });

} // namespace
