/*
 * Derives tables of note frequencies, names and keyboard positions from a reference pitch and a
 * notation, and answers lookups from them. recalculateAllTables builds all the tables, so a change
 * to a1Freq or notation leaves them stale until it runs, while the choice between sharps and flats
 * is read at each name lookup. Lookups by frequency first find the nearest note's index, from
 * which names, cents and chooser rows follow. The pixel methods turn a grid position into a
 * frequency and leave the rest to the axis they are given.
 */
#include "Analysis/Display/FrequencyConverter.h"

#include "Analysis/Display/LinLogConverter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kSemitonesPerLn2 = 17.312340490667562; // 12 / ln 2
constexpr double kA4AboveC0 = 26.908685288118864; // 2^(57/12)
constexpr double kCentsPerLn2 = 1731.2340490667561; // 1200 / ln 2
constexpr double kC0PerA4 = 0.03716272234383494; // 2^(-57/12)
constexpr int kGridUnitsPerOctave = 28;

// Left edges of the twelve keys within an octave, in grid units. Naturals are 4 units apart (-1,
// 3, 7 up to 23), so seven of them fill the 28 units and the next C starts at 27. Each sharp
// starts one unit before the natural above it.
constexpr int kKeyOffsets[12] = { -1, 2, 3, 6, 7, 11, 14, 15, 18, 19, 22, 23 };
constexpr bool kNatural[12] = { true, false, true, false, true, true, false, true, false, true, false, true };

struct NotationNames {
    const char* sharps[12];
    const char* flats[12];
};

const NotationNames kGermanUpper = {
    { "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "H" },
    { "C", "Des", "D", "Es", "E", "F", "Ges", "G", "As", "A", "B", "H" },
};
const NotationNames kGermanLower = {
    { "c", "cis", "d", "dis", "e", "f", "fis", "g", "gis", "a", "ais", "h" },
    { "c", "des", "d", "es", "e", "f", "ges", "g", "as", "a", "b", "h" },
};
const NotationNames kLetters = {
    { "C", "C\u266F", "D", "D\u266F", "E", "F", "F\u266F", "G", "G\u266F", "A", "A\u266F", "B" },
    { "C", "D\u266D", "D", "E\u266D", "E", "F", "G\u266D", "G", "A\u266D", "A", "B\u266D", "B" },
};
const NotationNames kPianoKeys = {
    { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" },
    { "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B" },
};
const NotationNames kSolfege = {
    { "do", "do\u266F", "re", "re\u266F", "mi", "fa", "fa\u266F", "sol", "sol\u266F", "la", "la\u266F",
        "si" },
    { "do", "re\u266D", "re", "mi\u266D", "mi", "fa", "sol\u266D", "sol", "la\u266D", "la", "si\u266D",
        "si" },
};

// The pitch-class names of note i in a notation and the octave mark behind them.
const NotationNames& namesOf(int notation, int index)
{
    // Notation 0 also changes letter case with the register: indices below 36 use capitals, the
    // rest small letters.
    switch (notation) {
    case 0:
        return index < 36 ? kGermanUpper : kGermanLower;
    case 2:
        return kPianoKeys;
    case 3:
        return kSolfege;
    default:
        return kLetters;
    }
}

std::string octaveMark(int notation, int index)
{
    const int octave = index / 12;
    switch (notation) {
    case 0:
        // Marks count down to the capitals without a mark and up again after the small letters
        // without one: index 0 is C2, 12 is C1, 24 is C, 36 is c and 48 is c1.
        if (index < 24)
            return std::to_string(2 - octave);
        if (index < 48)
            return std::string();
        return std::to_string(octave - 3);
    case 2:
        // The mark is a key number rather than an octave: index 9 gets 1 and A4, index 57, gets
        // 49. The nine notes below have no number.
        return index < 9 ? std::string() : std::to_string(index - 8);
    case 3:
        return std::to_string(octave - 1);
    default:
        return std::to_string(octave);
    }
}

// Left edge of note i's key on the grid; the octave counts from C0, also below it.
int gridKeyPosition(int i)
{
    // Integer division truncates toward zero, so negative indices are shifted by 11 to round down.
    // Index -1 gives octave -1 and key 11, hence position -28 + 23 = -5; the key index stays
    // within 0 to 11.
    const int octave = i >= 0 ? i / 12 : (i - 11) / 12;
    return kGridUnitsPerOctave * octave + kKeyOffsets[i - 12 * octave];
}

int roundHalfAway(double value)
{
    return static_cast<int>(std::round(value));
}

} // namespace

FrequencyConverter::FrequencyConverter(double a1Freq)
    : a1Freq(a1Freq)
{
    recalculateAllTables();
}

FrequencyConverter& FrequencyConverter::getInstance()
{
    // Ties the installation to the converter's lifetime. The member is built before the
    // constructor body publishes its address, and the destructor withdraws it only if no other
    // scale has been installed since.
    struct Installed {
        FrequencyConverter converter { 440.0 };
        Installed() { NoteScale::install(&converter); }
        ~Installed()
        {
            if (NoteScale::installed() == &converter)
                NoteScale::install(nullptr);
        }
    };
    static Installed instance;
    return instance.converter;
}

FrequencyConverter& FrequencyConverter::get440HzInstance()
{
    static FrequencyConverter instance(440.0);
    return instance;
}

void FrequencyConverter::recalculateAllTables()
{
    // The grid starts from C0, not from A4; a reference of 440 Hz gives about 16.35 Hz.
    c0Freq = a1Freq * kC0PerA4;
    noteFrequencies.resize(kNoteCount);
    for (int i = 0; i < kNoteCount; ++i)
        noteFrequencies[i] = a1Freq * std::exp2((i - kA4Index) / 12.0);

    keyPositions.resize(kNoteCount);
    for (int i = 0; i < kNoteCount; ++i)
        keyPositions[i] = gridKeyPosition(i);
    // Entry k holds grid position k - 1, so that entry 0 is position -1, the left edge of the C0
    // key. gridPositionFrequency adds the 1 back.
    gridFrequencies.resize(kGridCount);
    for (int k = 0; k < kGridCount; ++k)
        gridFrequencies[k] = c0Freq * std::exp2((k - 1) / double(kGridUnitsPerOctave));

    sharpNames.resize(kNoteCount);
    flatNames.resize(kNoteCount);
    // Filled by the running number of the natural, not by note index: only the first 92 entries
    // are set and the rest stay 0. naturalIndex leads from a note to its entry; A4 has number 33
    // and its centre at 131 + 2 = 133.
    naturalKeyCentres.resize(kNoteCount, 0);
    naturalIndex.resize(kNoteCount, -1);
    int naturals = 0;
    for (int i = 0; i < kNoteCount; ++i) {
        const int pitchClass = i % 12;
        const NotationNames& names = namesOf(notation, i);
        const std::string mark = octaveMark(notation, i);
        sharpNames[i] = names.sharps[pitchClass] + mark;
        flatNames[i] = names.flats[pitchClass] + mark;
        if (kNatural[pitchClass]) {
            naturalIndex[i] = naturals;
            naturalKeyCentres[naturals] = keyPositions[i] + 2;
            ++naturals;
        } else {
            naturalIndex[i] = -1;
        }
    }

    sharpLabels.resize(kNoteCount);
    flatLabels.resize(kNoteCount);
    for (int i = 0; i < kNoteCount; ++i) {
        sharpLabels[i] = QString::fromStdString(sharpNames[i]);
        flatLabels[i] = QString::fromStdString(flatNames[i]);
    }

    // The lists are appended to, so a rebuild must empty them first. They run downwards from C10,
    // which makes row 0 of a chooser the highest note.
    scaleNotes.clear();
    allNotes.clear();
    for (int i = kHighestListedNote; i >= 0; --i) {
        allNotes.push_back(i);
        if (naturalIndex[i] >= 0)
            scaleNotes.push_back(i);
    }
}

void FrequencyConverter::setNotationSystem(int value)
{
    if (value >= 0 && value <= 3)
        notation = value;
}

double FrequencyConverter::noteFrequency(int index) const
{
    if (index >= 0 && index < kNoteCount)
        return noteFrequencies[index];
    // Outside the table the same formula is evaluated directly, so indices below C0 or above C13
    // still give a frequency.
    return a1Freq * std::exp2((index - kA4Index) / 12.0);
}

int FrequencyConverter::findNearestTemperedTone(double f, bool keepToNaturals) const
{
    if (!(f > 0.0))
        return 0;
    // Semitones above C0: f equal to the reference gives 57, and 450 Hz against 440 gives about
    // 57.39.
    const double x = kSemitonesPerLn2 * std::log(f * kA4AboveC0 / a1Freq);
    // Not-a-number (a reference of 0) counts as the lowest note; infinity as the highest.
    if (!(x >= 0.0))
        return 0;
    // The upper limit is applied before the cast, since converting infinity or a huge value to int
    // is undefined. As x is not negative here, adding 0.5 and truncating rounds to the nearest
    // note.
    int n = x >= kNoteCount - 1 ? kNoteCount - 1 : static_cast<int>(x + 0.5);
    // Both ends of the table are naturals, so an accidental has a neighbour on each side.
    // Distances are compared in Hz: an exact A#4 at 466.16 is 26.16 from A4 and 27.72 from B4 and
    // goes to A4. A tie goes up.
    if (keepToNaturals && naturalIndex[n] < 0) {
        const double below = std::fabs(f - noteFrequency(n - 1));
        const double above = std::fabs(f - noteFrequency(n + 1));
        n = above > below ? n - 1 : n + 1;
    }
    return n;
}

double FrequencyConverter::getNearestTemperedFrequency(double f) const
{
    return noteFrequencies[findNearestTemperedTone(f, false)];
}

const char* FrequencyConverter::getNoteName(int index) const
{
    if (index < 0 || index >= kNoteCount)
        return "";
    // The pointer refers to a string in the table, so a rebuild can invalidate it; a caller that
    // keeps the name longer must copy it.
    return useSharpAccidental ? sharpNames[index].c_str() : flatNames[index].c_str();
}

QString FrequencyConverter::getNoteNameQ(int index) const
{
    if (index < 0 || index >= kNoteCount)
        return QString();
    return useSharpAccidental ? sharpLabels[index] : flatLabels[index];
}

int FrequencyConverter::centsAgainstNote(double f, int index) const
{
    // A frequency of 0 or below sits on the lowest note without a deviation.
    if (!(f > 0.0))
        return 0;
    // For example, 450 Hz against A4 at 440 is 38.9 cents and rounds to 39. An infinite frequency
    // gives no finite value and is reported as 0.
    const float cents = static_cast<float>(kCentsPerLn2 * std::log(f / noteFrequency(index)));
    if (!std::isfinite(cents))
        return 0;
    return roundHalfAway(cents);
}

void FrequencyConverter::findLabelParams(double f, const char*& name, int& cents) const
{
    const int index = findNearestTemperedTone(f, false);
    name = getNoteName(index);
    cents = centsAgainstNote(f, index);
}

int FrequencyConverter::formatNoteName(double f, char* buffer, int size) const
{
    const char* name = nullptr;
    int cents = 0;
    findLabelParams(f, name, cents);
    // The sign is written apart from the padded amount: 450 Hz gives "A4+39ct " and 441 Hz "A4+
    // 4ct ". A size of 0 or less writes nothing, and the result is the full text length even when
    // the buffer was too small.
    return std::snprintf(
        buffer, size > 0 ? size_t(size) : 0, "%s%s%2ict ", name, cents >= 0 ? "+" : "-", std::abs(cents));
}

double FrequencyConverter::getFrequency(const char* name) const
{
    if (!name)
        return 0.0;
    // The match is exact, including case, and against the names of the notation used at the last
    // rebuild.
    for (int i = 0; i < kNoteCount; ++i) {
        if (std::strcmp(sharpNames[i].c_str(), name) == 0)
            return noteFrequency(i);
    }
    return 0.0;
}

int FrequencyConverter::getComboBoxIndex(double f) const
{
    // The nearest natural is looked up in the descending list, so A4 is row 37. Naturals above C10
    // are not listed and give -1.
    const int index = findNearestTemperedTone(f, true);
    for (size_t k = 0; k < scaleNotes.size(); ++k) {
        if (scaleNotes[k] == index)
            return int(k);
    }
    return -1;
}

int FrequencyConverter::getAllKeyComboBoxIndex(double f) const
{
    const int index = findNearestTemperedTone(f, false);
    // The full list has no gaps, so the row follows by subtraction: A4 is 120 - 57 = 63.
    return index > kHighestListedNote ? -1 : kHighestListedNote - index;
}

const char* FrequencyConverter::getRefNoteName() const
{
    return notation == 3 ? "mi0" : "C0";
}

double FrequencyConverter::getCentsFromFrequency(double f) const
{
    return 1200.0 * std::log2(f / c0Freq);
}

double FrequencyConverter::gridPositionFrequency(int p) const
{
    const int entry = p + 1;
    if (entry >= 0 && entry < kGridCount)
        return gridFrequencies[entry];
    return c0Freq * std::exp2(p / double(kGridUnitsPerOctave));
}

int FrequencyConverter::getPixel(int p, const LinLogConverter& axis) const
{
    return roundHalfAway(getPixel_f(p, axis));
}

double FrequencyConverter::getPixel_f(int p, const LinLogConverter& axis) const
{
    return axis.frequencyToPixel(gridPositionFrequency(p));
}

int FrequencyConverter::getPixelInv(int p, const LinLogConverter& axis) const
{
    // Mirrors the rounded pixel within the axis: with a first pixel of 0 and a length of 300,
    // pixel 10 becomes 289.
    return static_cast<int>(axis.firstPixel())
        + (static_cast<int>(axis.pixelLength()) - 1 - getPixel(p, axis));
}

double FrequencyConverter::getPixelInv_f(int p, const LinLogConverter& axis) const
{
    return axis.firstPixel() + (axis.pixelLength() - 1.0 - getPixel_f(p, axis));
}

double FrequencyConverter::getPixelFrac_f(double x, const LinLogConverter& axis) const
{
    return axis.frequencyToPixel(c0Freq * std::exp2(x / kGridUnitsPerOctave));
}

double FrequencyConverter::getPixelFracInv_f(double x, const LinLogConverter& axis) const
{
    return axis.firstPixel() + (axis.pixelLength() - 1.0 - getPixelFrac_f(x, axis));
}

double FrequencyConverter::getCentsFromPixelWidth(int pixels, const LinLogConverter& axis)
{
    // The width is measured from pixel 1, so on an axis that is not purely logarithmic the result
    // holds only near that end.
    return 1200.0 * std::log2(axis.pixelToFrequency(pixels + 1.0) / axis.pixelToFrequency(1.0));
}

int FrequencyConverter::noteIndex(double f) const
{
    return findNearestTemperedTone(f, false);
}

int FrequencyConverter::scaleNoteIndex(double f) const
{
    return getComboBoxIndex(f);
}

std::string FrequencyConverter::noteName(int index) const
{
    return getNoteName(index);
}

int FrequencyConverter::keyPosition(int index) const
{
    return index >= 0 && index < kNoteCount ? keyPositions[index] : gridKeyPosition(index);
}

double FrequencyConverter::gridFrequency(int entry) const
{
    return gridPositionFrequency(entry - 1);
}

void FrequencyConverter::readFromElement(const XmlElement& element)
{
    getAttributeDouble(a1Freq, element.attribute("a1Freq"));
    // A value outside 0 to 3 falls back to 1. A missing attribute also resets to 1, except while
    // merging, when the current notation is kept.
    if (const XmlAttribute attribute = element.attribute("notation")) {
        int value = 1;
        getAttributeInt(value, attribute);
        notation = value >= 0 && value <= 3 ? value : 1;
    } else if (!LoadableFromXML::s_mergeFlag) {
        notation = 1;
    }
    getAttributeBool(useSharpAccidental, element.attribute("useSharpAccidental"));
    // Runs after the attributes are read, because the frequencies depend on a1Freq and the names
    // on notation.
    recalculateAllTables();
}

void FrequencyConverter::writeToElement(XmlElement& element) const
{
    // Only the settings are stored; the tables are rebuilt from them on reading.
    setAttributeDouble(element.getOrCreateAttribute("a1Freq"), a1Freq);
    setAttributeInt(element.getOrCreateAttribute("notation"), notation);
    setAttributeBool(element.getOrCreateAttribute("useSharpAccidental"), useSharpAccidental);
}
