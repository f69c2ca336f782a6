/*
 * Works out the label text, cents deviation and drawing colours of one frequency line. The
 * constructor measures the frequency against the standard lookup, while formatLabel measures it
 * against the user's, so the stored cents and the cents in the label can differ. updateLabel has
 * formatLabel fill a fixed stack buffer and keeps the result as a QString. The colours are chosen
 * afresh on each call from the line's flags and the process-wide playing values.
 */
#include "Settings/Guides/Line.h"

#include "Settings/Guides/AmbitusData.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/NoteLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// 1200 / ln 2: a natural logarithm of a frequency ratio times this gives cents, so an octave (ln 2
// = 0.6931) gives 1200.
constexpr double kCentsPerLn = 1731.2340490667561;

// Cents of frequency from its nearest note; 0 where they are not finite
// (frequencies of 0 or below, or no lookup installed).
double centsFromNote(const NoteLookup* lookup, float frequency, int& note)
{
    // note keeps the caller's value on this path, so callers must initialise it; both start it at
    // 0.
    if (!lookup)
        return 0.0;
    note = lookup->nearestNote(frequency);
    // Sharp of the note is positive: 445 Hz against a note at 440 Hz gives about +19.6.
    const double cents = std::log(frequency / lookup->frequencyOfNote(note)) * kCentsPerLn;
    return std::isfinite(cents) ? cents : 0.0;
}

long roundedCents(double cents)
{
    // lround has no specified result for infinity or NaN, hence the test first.
    return std::isfinite(cents) ? std::lround(cents) : 0;
}

// snprintf's length, cut to what fits into size bytes.
int written(int result, int size)
{
    // snprintf returns the length it wanted, or a negative value on error: with size 150, 160
    // becomes 149 and -1 becomes 0. size must be at least 1 for the clamp bounds to be in order.
    return std::clamp(result, 0, size - 1);
}

} // namespace

Line::Line(int harmonic, bool makeLabel, bool showNoteName, bool showFrequency, uint32_t lineColor,
    uint32_t labelColor, int range, bool withHarmonicNumber, float hz, float distance)
    : harmonicIndex(harmonic)
    , frequency(hz)
    , rangeIndex(range)
    , rangeCents(distance)
    , m_lineColor(lineColor)
    , m_labelColor(labelColor)
{
    // Fills noteIndex through the reference as well as cents.
    cents = static_cast<float>(centsFromNote(NoteLookup::standard(), frequency, noteIndex));
    if (makeLabel)
        updateLabel(showNoteName, showFrequency, withHarmonicNumber);
}

void Line::updateLabel(bool showNoteName, bool showFrequency, bool withHarmonicNumber)
{
    // The zero fill matters: formatLabel can return without writing, and the label must then come
    // out empty.
    char buffer[kLabelBufferSize] = {};
    formatLabel(withHarmonicNumber, showNoteName, showFrequency, harmonicIndex, buffer, false, rangeIndex,
        frequency, rangeCents);
    label = QString::fromUtf8(buffer);
}

void Line::copyStateFrom(const Line& other)
{
    if (other.harmonicIndex != harmonicIndex)
        return;
    selected = other.selected;
    matching = other.matching;
}

uint32_t Line::labelColor() const
{
    // A line plays while its playMark equals the current generation, so raising the counter ends
    // the highlight of earlier lines without visiting them. New lines have mark 0 and the counter
    // starts at 1, so they don't match. Playing outranks selected.
    if ((selected && s_selectedPlaying) || (marked && s_markedPlaying) || playMark == s_playGeneration)
        return ColorTable::getColorRgb(ColorTable::Playing);
    if (selected)
        return ColorTable::getColorRgb(ColorTable::Selected);
    return m_labelColor;
}

uint32_t Line::lineColor() const
{
    return matching ? ColorTable::getColorRgb(ColorTable::MatchingLine) : m_lineColor;
}

int Line::formatLabel(bool withHarmonicNumber, bool showNoteName, bool showFrequency, int harmonicIndex,
    char* buffer, bool sampleText, int rangeIndex, float frequency, float rangeCents)
{
    std::string note;
    // Kept only for the sample text; the Hz digits still come from the frequency argument.
    double cents = 99.0;
    if (sampleText) {
        note = "G#3";
    } else {
        const NoteLookup* lookup = NoteLookup::user();
        int index = 0;
        cents = centsFromNote(lookup, frequency, index);
        if (lookup)
            note = lookup->noteName(index);
    }
    // Tested before rounding: 0.7 cents is hidden, although it would round to 1, and 1.2 is shown
    // as +1.
    const bool showCents = std::fabs(cents) >= 1.0;
    const long shownCents = roundedCents(cents);
    const double hz = frequency;
    const char* name = note.c_str();
    constexpr int size = kLabelBufferSize;

    // Each path in this block returns, so the voice range is appended only to labels with a
    // harmonic number.
    if (!withHarmonicNumber) {
        if (showNoteName && showFrequency) {
            return written(showCents
                    ? std::snprintf(buffer, size, " %s%+ldct (%.*lfHz) ", name, shownCents, 0, hz)
                    : std::snprintf(buffer, size, " %s (%.*lfHz) ", name, 0, hz),
                size);
        }
        if (showNoteName) {
            return written(showCents ? std::snprintf(buffer, size, " %s%+ldct ", name, shownCents)
                                     : std::snprintf(buffer, size, " %s ", name),
                size);
        }
        if (showFrequency)
            return written(std::snprintf(buffer, size, " %.*lfHz ", 0, hz), size);
        return 0;
    }

    char harmonic[10];
    // Index 0 gives "1", 2 gives "3" and -1 gives "1/2".
    if (harmonicIndex >= 0)
        std::snprintf(harmonic, sizeof harmonic, "%i", harmonicIndex + 1);
    else
        std::snprintf(harmonic, sizeof harmonic, "1/%i", 1 - harmonicIndex);

    int length = 0;
    if (showNoteName && showFrequency) {
        length = showCents
            ? std::snprintf(buffer, size, " %s: %s%+ldct (%.*lfHz) ", harmonic, name, shownCents, 0, hz)
            : std::snprintf(buffer, size, " %s: %s (%.*lfHz) ", harmonic, name, 0, hz);
    } else if (showNoteName) {
        length = showCents ? std::snprintf(buffer, size, " %s: %s%+ldct ", harmonic, name, shownCents)
                           : std::snprintf(buffer, size, " %s: %s ", harmonic, name);
    } else if (showFrequency) {
        length = std::snprintf(buffer, size, " %s: %.*lfHz ", harmonic, 0, hz);
    } else {
        length = std::snprintf(buffer, size, "%s", harmonic);
    }
    length = written(length, size);

    // An index outside the active set names no range.
    const auto& ranges = Options::AmbitusData::active().ranges;
    if (rangeIndex < 0 || rangeIndex >= static_cast<int>(ranges.size()))
        return length;
    char range[100];
    const int rangeLength = written(std::snprintf(range, sizeof range, "- %s%+ldct  ",
                                        ranges[rangeIndex].displayName.c_str(), roundedCents(rangeCents)),
        sizeof range);
    // Continues at the terminator of the first part. length is at most size - 1, so at least one
    // byte remains for the new terminator.
    const int appended = written(std::snprintf(buffer + length, size - length, "%s", range), size - length);
    return length + std::min(rangeLength, appended);
}
