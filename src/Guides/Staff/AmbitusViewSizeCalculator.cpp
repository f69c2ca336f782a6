/*
 * Derives everything the staff painter needs to know about the music font from one number, the
 * distance between two staff lines. On a horizontal axis that distance follows from the stave
 * option; on a vertical one it is read off the axis, so the font grows with the zoom. measure()
 * fills the public fields and sets valid last, so the fields count only while valid is true.
 */
#include "Guides/Staff/AmbitusViewSizeCalculator.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Core/Ui/CDPI.h"
#include "Guides/Staff/StaffGlyphs.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFontMetrics>

#include <cmath>
#include <exception>

namespace {
// The two lowest lines of the treble staff; their distance on a vertical axis is the line
// distance.
constexpr int kE4 = 52;
constexpr int kG4 = 55;

int roundHalfAway(double v)
{
    return int(std::round(v));
}
}

AmbitusViewSizeCalculator::AmbitusViewSizeCalculator(const LinLogConverter* axis)
    : m_axis(axis)
{
}

bool AmbitusViewSizeCalculator::isVertical() const
{
    // A missing axis counts as horizontal, so measure() dereferences the axis only when there is
    // one.
    return m_axis && m_axis->isInverted();
}

int AmbitusViewSizeCalculator::optionStaveDistance()
{
    return int(Options::KalventGraphOptions::global().windowLayout.staveDistance * CDPI::devicePixelRatio);
}

int AmbitusViewSizeCalculator::optionMaxStaffWidth()
{
    return int(Options::KalventGraphOptions::global().windowLayout.maxStaffWidth * CDPI::devicePixelRatio);
}

int AmbitusViewSizeCalculator::requiredSize()
{
    // The vertical case answers with the maximum width and leaves the fields alone; the horizontal
    // case measures and so refills them.
    if (isVertical())
        return optionMaxStaffWidth();
    int size = 0;
    measure(optionStaveDistance(), optionMaxStaffWidth(), &size);
    return size;
}

bool AmbitusViewSizeCalculator::measure(int stave, int maxWidth, int* size)
{
    const bool vertical = isVertical();
    // Set before any return, so the caller has a size even when the font cannot be measured.
    if (size)
        *size = vertical ? maxWidth : 50 * stave;
    // Neighbouring lines are two steps apart, and a step is one stave distance.
    double lineDistance = 2.0 * stave;
    if (vertical) {
        // A copy, so that the view's axis is only read.
        const LinLogConverter axis(*m_axis);
        const FrequencyConverter& notes = FrequencyConverter::getInstance();
        lineDistance = std::abs(notes.getPixelFracInv_f(notes.keyPositions[kE4] + 2, axis)
            - notes.getPixelFracInv_f(notes.keyPositions[kG4] + 2, axis));
    }
    // A stave distance of 6 gives a line distance of 12, t = 101 and a pixel size of 45.
    const int t = int(lineDistance * 8.428571428571429 + 0.5);
    const int pixelSize = int(t / 2.22);

    musicFont = StaffGlyphs::musicFont();
    valid = false;
    if (pixelSize <= 0)
        return false;
    try {
        musicFont.setPixelSize(pixelSize);
        smallMusicFont = musicFont;
        // At least 1, because a font cannot have a pixel size of 0: 45 gives 30, but 1 would give
        // 0.
        smallMusicFont.setPixelSize(std::max(1, int(pixelSize / 1.5)));

        const QFontMetrics metrics(musicFont);
        int glyphWidth = metrics.boundingRect(StaffGlyphs::clefSharpNote()).width() + 3;
        horizontalScale = 1.0;
        if (vertical && glyphWidth > maxWidth) {
            // A glyph 60 wide in a maximum of 45 gives a scale of 0.75. Only the width shrinks;
            // the pixel size stays.
            horizontalScale = double(maxWidth) / glyphWidth;
            glyphWidth = maxWidth;
        }
        musicAscent = metrics.ascent();
        // In the order of StringIndex, which the painter uses to index the arrays.
        const QString* strings[3]
            = { &StaffGlyphs::noteHead(), &StaffGlyphs::sharpNote(), &StaffGlyphs::flatNote() };
        for (size_t i = 0; i < 3; ++i) {
            rawAdvances[i] = metrics.horizontalAdvance(*strings[i]);
            scaledAdvances[i] = roundHalfAway(rawAdvances[i] * horizontalScale);
            tightRects[i] = metrics.tightBoundingRect(*strings[i]);
        }
        halfNoteWidth = scaledAdvances[NoteString] / 2;
        const QString& clef = StaffGlyphs::clefSharpNote();
        clefAdvance = metrics.horizontalAdvance(clef.size() < 3 ? clef : clef.left(2));
        scaledClefAdvance = roundHalfAway(clefAdvance * horizontalScale);
        valid = true;
        if (size)
            *size = vertical ? glyphWidth : 50 * stave;
    } catch (const std::exception&) {
        // The result is still true after an exception; only valid tells that the fields are
        // incomplete.
        valid = false;
    }
    return true;
}

int AmbitusViewSizeCalculator::staffHeightForStaveDistance(int distance)
{
    return int(50.0 * distance);
}

int AmbitusViewSizeCalculator::staveDistanceForStaffHeight(int height)
{
    // Rounds to the nearest distance: a height of 320 gives 6, 330 gives 7.
    return int(height / 50.0 + 0.5);
}
