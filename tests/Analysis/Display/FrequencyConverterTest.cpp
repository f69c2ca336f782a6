/*
 * Checks how frequencies turn into equal-tempered note indexes, note names, chooser entries and
 * keyboard positions, and back. The reference pitch belongs to index 57 and fixes the rest of the
 * note table; names and the keyboard grid of 28 units an octave are held in tables as well, and a
 * linear axis turns grid positions into pixels. A new notation reaches the names only when the
 * tables are rebuilt, which reading the XML element also brings about. The tests build their own
 * converters, except the last, which looks at the two shared instances and the globally installed
 * NoteScale.
 */
#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Display/NoteScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string formatted(const FrequencyConverter& converter, double f)
{
    // Far longer than the labels tested here, so nothing is cut off. The conversion to a string
    // relies on formatNoteName ending the text with a null character.
    char buffer[64];
    converter.formatNoteName(f, buffer, sizeof buffer);
    return buffer;
}

// An axis of one pixel per hertz from 0 Hz.
LinLogConverter hertzAxis()
{
    LinLogConverter axis(1.0);
    // Linear mode has to come before the range: a new axis is logarithmic and would raise the
    // minimum of 0 Hz to its lowest frequency, 1 Hz.
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setRange(false, 0.0, 1000.0);
    axis.setPixelSize(1000);
    return axis;
}

} // namespace

// The index is 57 + 12 × log2(f / 440), rounded and held within 0..156: 100000 Hz gives 150.9 and
// so 151, while 200000 Hz gives 162.9 and stops at 156. Zero, negative and NaN input gives 0,
// infinity the last index. With naturals set, sharps are passed over and the nearer natural wins.
TEST(FrequencyConverter, NoteIndexOfFrequencies)
{
    const FrequencyConverter converter(440.0);
    struct Case {
        double frequency;
        bool naturals;
        int index;
    };
    const Case cases[] = {
        { 440.0, false, 57 },
        { 16.35, false, 0 },
        { 0.0, false, 0 },
        { -5.0, false, 0 },
        { 100000.0, false, 151 },
        { 200000.0, false, 156 },
        { 466.0, false, 58 },
        { 466.0, true, 57 }, // A4 is 26 Hz away, B4 27.9 Hz
        { 480.0, true, 59 }, // nearer to B4
        { 261.6256, true, 48 },
        { std::numeric_limits<double>::quiet_NaN(), false, 0 },
        { std::numeric_limits<double>::infinity(), false, 156 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        EXPECT_EQ(converter.findNearestTemperedTone(c.frequency, c.naturals), c.index);
    }
    // 450 Hz lies 0.39 semitones above A4, less than half a step, so it falls back to A4.
    EXPECT_DOUBLE_EQ(converter.getNearestTemperedFrequency(450.0), 440.0);
}

TEST(FrequencyConverter, NoteFrequenciesFollowTheReference)
{
    const FrequencyConverter converter(415.0);
    EXPECT_EQ(converter.noteFrequencies.size(), 157u);
    // Compared exactly, unlike its neighbours: the reference entry must carry no rounding error
    // from the power of two.
    EXPECT_EQ(converter.noteFrequencies[57], 415.0);
    EXPECT_NEAR(converter.noteFrequency(69), 830.0, 1e-9);
    EXPECT_NEAR(converter.noteFrequency(0), 415.0 * std::exp2(-57.0 / 12.0), 1e-12);
    EXPECT_NEAR(converter.c0Freq, converter.noteFrequency(0), 1e-12);
    // Outside the table the same rule goes on.
    EXPECT_NEAR(converter.noteFrequency(168), 415.0 * std::exp2(111.0 / 12.0), 1e-6);
    EXPECT_NEAR(converter.noteFrequency(-12), converter.c0Freq / 2.0, 1e-12);
    // Cents count from C0 of the same reference, so four times that frequency is two octaves, or
    // 2400 cents.
    EXPECT_NEAR(converter.getCentsFromFrequency(converter.c0Freq * 4.0), 2400.0, 1e-9);
}

// A label is the nearest note, a sign, the cents padded to two places and "ct" with a space. Cents
// are rounded: 443 Hz is 11.76 cents above A4 and shows 12. With a reference of 415 Hz, 440 Hz
// lies 101.3 cents above A4, so the label moves on to the next semitone with 1 cent left over.
TEST(FrequencyConverter, LabelsWithCents)
{
    struct Case {
        double reference;
        double frequency;
        const char* text;
        int cents;
    };
    const Case cases[] = {
        { 440.0, 440.0, "A4+ 0ct ", 0 },
        { 440.0, 443.0, "A4+12ct ", 12 },
        { 440.0, 440.0 * std::exp2(-3.0 / 1200.0), "A4- 3ct ", -3 },
        { 440.0, 261.6256 * std::exp2(-49.6 / 1200.0), "C4-50ct ", -50 },
        { 440.0, 0.0, "C0+ 0ct ", 0 },
        { 415.0, 440.0, "A\u266F4+ 1ct ", 1 },
        { 442.0, 440.0, "A4- 8ct ", -8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FrequencyConverter converter(c.reference);
        EXPECT_EQ(formatted(converter, c.frequency), c.text);
        const char* name = nullptr;
        // No case expects 99, so a call that leaves the value unset is noticed.
        int cents = 99;
        converter.findLabelParams(c.frequency, name, cents);
        EXPECT_EQ(cents, c.cents);
        ASSERT_NE(name, nullptr);
    }
}

TEST(FrequencyConverter, FormatNoteNameTruncatesToTheBuffer)
{
    const FrequencyConverter converter(440.0);
    // Filled without a terminator, so the string comparison below also proves that one is written.
    char buffer[4] = { 'x', 'x', 'x', 'x' };
    // The result is the length of the whole label, "A4+12ct ", not of the part that fits. Four
    // bytes hold three characters and the terminator.
    EXPECT_EQ(converter.formatNoteName(443.0, buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "A4+");
}

// The notations number octaves differently. Notation 1 uses index / 12, so 57 is A4; notation 3
// uses one less, so 57 is la3. Notation 2 counts keys from index 9 as index - 8, which makes 57
// A49, and leaves lower notes without a number. Notation 0 goes from capitals to small letters at
// index 36 and counts up again from c1 at 48.
TEST(FrequencyConverter, NamesInEveryNotation)
{
    struct Case {
        int notation;
        int index;
        const char* sharp;
        const char* flat;
    };
    const Case cases[] = {
        { 0, 0, "C2", "C2" },
        { 0, 10, "Ais2", "B2" },
        { 0, 11, "H2", "H2" },
        { 0, 13, "Cis1", "Des1" },
        { 0, 24, "C", "C" },
        { 0, 27, "Dis", "Es" },
        { 0, 36, "c", "c" },
        { 0, 44, "gis", "as" },
        { 0, 48, "c1", "c1" },
        { 0, 156, "c10", "c10" },
        { 1, 0, "C0", "C0" },
        { 1, 57, "A4", "A4" },
        { 1, 58, "A\u266F4", "B\u266D4" },
        { 1, 61, "C\u266F5", "D\u266D5" },
        { 1, 156, "C13", "C13" },
        { 2, 8, "G#", "Ab" },
        { 2, 9, "A1", "A1" },
        { 2, 48, "C40", "C40" },
        { 2, 57, "A49", "A49" },
        { 2, 63, "D#55", "Eb55" },
        { 2, 96, "C88", "C88" },
        { 2, 156, "C148", "C148" },
        { 3, 0, "do-1", "do-1" },
        { 3, 1, "do\u266F-1", "re\u266D-1" },
        { 3, 48, "do3", "do3" },
        { 3, 57, "la3", "la3" },
        { 3, 58, "la\u266F3", "si\u266D3" },
        { 3, 59, "si3", "si3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notation) + "/" + std::to_string(c.index));
        FrequencyConverter converter(440.0);
        converter.setNotationSystem(c.notation);
        converter.recalculateAllTables();
        EXPECT_EQ(converter.getNoteName(c.index), std::string(c.sharp));
        EXPECT_EQ(converter.getNoteNameQ(c.index), QString::fromUtf8(c.sharp));
        // The flag picks between two sets of names that are both built already, so it works at
        // once without another rebuild.
        converter.useSharpAccidental = false;
        EXPECT_EQ(converter.getNoteName(c.index), std::string(c.flat));
        EXPECT_EQ(converter.getNoteNameQ(c.index), QString::fromUtf8(c.flat));
        EXPECT_EQ(converter.noteName(c.index), c.flat);
    }
}

TEST(FrequencyConverter, NotationChoiceAndReferenceName)
{
    FrequencyConverter converter(440.0);
    EXPECT_EQ(converter.notation, 1);
    EXPECT_STREQ(converter.getRefNoteName(), "C0");
    // Numbers outside the known notations are ignored and leave the current choice in place.
    converter.setNotationSystem(7);
    converter.setNotationSystem(-1);
    EXPECT_EQ(converter.notation, 1);
    converter.setNotationSystem(3);
    EXPECT_EQ(converter.notation, 3);
    // Names change only with the rebuild.
    EXPECT_STREQ(converter.getNoteName(57), "A4");
    converter.recalculateAllTables();
    EXPECT_STREQ(converter.getNoteName(57), "la3");
    EXPECT_STREQ(converter.getRefNoteName(), "mi0");
}

TEST(FrequencyConverter, NamesOutsideTheTableAreEmpty)
{
    const FrequencyConverter converter(440.0);
    EXPECT_STREQ(converter.getNoteName(-1), "");
    // 157 is one past the last index, 156, so this checks the upper bound itself.
    EXPECT_STREQ(converter.getNoteName(157), "");
    EXPECT_TRUE(converter.getNoteNameQ(157).isEmpty());
}

TEST(FrequencyConverter, FrequencyOfANameSearchesSharpsOnly)
{
    FrequencyConverter converter(442.0);
    // The flag changes which names are shown, not which are searched: the flat spelling of index
    // 58 gives 0 although flats are chosen. Unknown names and a null pointer give 0 too.
    converter.useSharpAccidental = false;
    EXPECT_EQ(converter.getFrequency("A4"), 442.0);
    EXPECT_NEAR(converter.getFrequency("A\u266F4"), 442.0 * std::exp2(1.0 / 12.0), 1e-9);
    EXPECT_EQ(converter.getFrequency("B\u266D4"), 0.0);
    EXPECT_EQ(converter.getFrequency("H4"), 0.0);
    EXPECT_EQ(converter.getFrequency(nullptr), 0.0);
}

// Both lists run downwards from C10, index 120, to C0. That makes 121 notes, or 10 × 7 + 1 = 71
// naturals, so a low entry number means a high note. Frequencies whose nearest note lies above C10
// have no entry and give -1.
TEST(FrequencyConverter, NoteChooserLists)
{
    const FrequencyConverter converter(440.0);
    ASSERT_EQ(converter.scaleNotes.size(), 71u);
    ASSERT_EQ(converter.allNotes.size(), 121u);
    EXPECT_EQ(converter.scaleNotes.front(), 120);
    EXPECT_EQ(converter.scaleNotes.back(), 0);
    EXPECT_EQ(converter.allNotes.front(), 120);

    const double c10 = converter.noteFrequency(120);
    EXPECT_EQ(converter.getComboBoxIndex(20000.0), -1);
    EXPECT_EQ(converter.getComboBoxIndex(c10), 0);
    EXPECT_EQ(converter.getComboBoxIndex(converter.noteFrequency(0)), 70);
    // A sharp snaps to its nearer natural: 466 Hz to A4, the 40th natural below C10.
    EXPECT_EQ(converter.getComboBoxIndex(466.0), 70 - converter.naturalIndex[57]);
    EXPECT_EQ(converter.scaleNoteIndex(466.0), converter.getComboBoxIndex(466.0));
    EXPECT_EQ(converter.getAllKeyComboBoxIndex(c10), 0);
    EXPECT_EQ(converter.getAllKeyComboBoxIndex(converter.noteFrequency(0)), 120);
    EXPECT_EQ(converter.getAllKeyComboBoxIndex(converter.noteFrequency(121)), -1);
}

// An octave is 28 units wide and each natural key takes 4 of them. A key position is the key's
// left edge: C0 starts at -1 and has its centre at 1, and A4 starts at 4 × 28 + 19 = 131.
TEST(FrequencyConverter, KeyboardGrid)
{
    const FrequencyConverter converter(440.0);
    EXPECT_EQ(converter.keyPositions[0], -1);
    EXPECT_EQ(converter.keyPositions[1], 2);
    EXPECT_EQ(converter.keyPositions[11], 23);
    EXPECT_EQ(converter.keyPositions[57], 131);
    EXPECT_EQ(converter.naturalIndex[0], 0);
    EXPECT_EQ(converter.naturalIndex[1], -1);
    EXPECT_EQ(converter.naturalIndex[2], 1);
    EXPECT_EQ(converter.naturalIndex[12], 7);
    EXPECT_EQ(converter.naturalIndex[156], 91);
    EXPECT_EQ(converter.naturalKeyCentres[0], 1);
    EXPECT_EQ(converter.naturalKeyCentres[7], 29);
    EXPECT_EQ(converter.naturalKeyCentres[91], 28 * 13 + 1);
    // 91 is the last natural in the table; the slot after it stays 0.
    EXPECT_EQ(converter.naturalKeyCentres[92], 0);
    ASSERT_EQ(converter.gridFrequencies.size(), 393u);
    // The A key (4 units wide) is centred on its A.
    EXPECT_NEAR(converter.gridFrequencies[converter.keyPositions[57] + 2 + 1], 440.0, 1e-9);
    EXPECT_NEAR(converter.gridFrequency(1), converter.c0Freq, 1e-12);
    EXPECT_EQ(converter.gridSize(), 393);

    // Key positions do not move with the reference.
    const FrequencyConverter other(415.0);
    EXPECT_EQ(other.keyPositions, converter.keyPositions);
}

TEST(FrequencyConverter, GridPixelsAlongAnAxis)
{
    const FrequencyConverter converter(440.0);
    const LinLogConverter axis = hertzAxis();
    const int aCentre = converter.keyPositions[57] + 2;
    EXPECT_NEAR(converter.getPixel_f(aCentre, axis), 440.0, 1e-9);
    EXPECT_EQ(converter.getPixel(aCentre, axis), 440);
    // The inverted forms count from the other end of the axis, from the last pixel, 999, rather
    // than from the length of 1000.
    EXPECT_NEAR(converter.getPixelInv_f(aCentre, axis), 999.0 - 440.0, 1e-9);
    EXPECT_EQ(converter.getPixelInv(aCentre, axis), 559);
    EXPECT_NEAR(converter.getPixelFrac_f(aCentre, axis), 440.0, 1e-9);
    // 14 units are half an octave, a factor of the square root of 2; the 28 units in the next
    // check double the frequency.
    EXPECT_NEAR(converter.getPixelFrac_f(aCentre + 14.0, axis), 440.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(converter.getPixelFracInv_f(aCentre + 28.0, axis), 999.0 - 880.0, 1e-9);
    // Positions beyond the table follow the same rule instead of reading past it.
    EXPECT_NEAR(converter.getPixel_f(392, axis), converter.c0Freq * std::exp2(392.0 / 28.0), 1e-6);
    EXPECT_NEAR(converter.getPixel_f(-2, axis), converter.c0Freq * std::exp2(-2.0 / 28.0), 1e-9);
    // Pixel 1 is 1 Hz and pixel 3 is 3 Hz.
    EXPECT_NEAR(FrequencyConverter::getCentsFromPixelWidth(2, axis), 1200.0 * std::log2(3.0), 1e-9);
}

// A notation that is missing, empty or out of range becomes 1, but while merging a missing one
// keeps its old value. A missing or empty a1Freq keeps the old reference. Only the lower-case
// "true" turns sharps on.
TEST(FrequencyConverter, ReadsTheFreqElement)
{
    struct Case {
        const char* what;
        const char* text;
        bool merge;
        double a1Freq;
        int notation;
        bool sharps;
    };
    // Every case starts from 415 Hz, notation 2, flats.
    const Case cases[] = {
        { "defaults file", "<Freq a1Freq=\"440.0\" notation=\"1\" drawAmbitus=\"true\"/>", false, 440.0, 1,
            false },
        { "out-of-range notation", "<Freq notation=\"7\"/>", false, 415.0, 1, false },
        { "empty notation", "<Freq notation=\"\"/>", false, 415.0, 1, false },
        { "missing notation", "<Freq a1Freq=\"432.5\"/>", false, 432.5, 1, false },
        { "missing notation while merging", "<Freq/>", true, 415.0, 2, false },
        { "notation 0", "<Freq notation=\"0\" useSharpAccidental=\"true\"/>", false, 415.0, 0, true },
        { "capitalised true", "<Freq notation=\"2\" useSharpAccidental=\"True\"/>", false, 415.0, 2, false },
        { "empty values", "<Freq a1Freq=\"\" notation=\"3\" useSharpAccidental=\"\"/>", false, 415.0, 3,
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrequencyConverter converter(415.0);
        // Differs from the fallback notation 1, so a kept value can be told from a reset one.
        converter.notation = 2;
        converter.useSharpAccidental = false;
        converter.recalculateAllTables();
        LoadableFromXML::s_mergeFlag = c.merge;
        const bool loaded = converter.loadFromText(c.text);
        // The flag is static and shared by all loading, so it is reset before the assertion, which
        // would leave the test on failure and let merging leak into later tests.
        LoadableFromXML::s_mergeFlag = false;
        ASSERT_TRUE(loaded);
        EXPECT_EQ(converter.a1Freq, c.a1Freq);
        EXPECT_EQ(converter.notation, c.notation);
        EXPECT_EQ(converter.useSharpAccidental, c.sharps);
        // The tables are rebuilt after reading.
        EXPECT_EQ(converter.noteFrequencies[57], c.a1Freq);
        const FrequencyConverter expected = [&] {
            FrequencyConverter built(c.a1Freq);
            built.notation = c.notation;
            built.recalculateAllTables();
            return built;
        }();
        // Sharp names do not depend on the accidental flag, so the expected converter need not
        // copy it.
        EXPECT_EQ(converter.sharpNames, expected.sharpNames);
    }
}

TEST(FrequencyConverter, FreqElementRoundTrip)
{
    // 442.125 is exact in binary and short in decimal, so it can be compared without a tolerance
    // after the trip through text.
    FrequencyConverter written(442.125);
    written.notation = 3;
    written.useSharpAccidental = false;
    written.recalculateAllTables();
    std::string text;
    written.saveToText(text);
    EXPECT_NE(
        text.find("<Freq a1Freq=\"442.125\" notation=\"3\" useSharpAccidental=\"false\""), std::string::npos)
        << text;

    // Starts with another reference, notation and accidental, so all three must come from the
    // text.
    FrequencyConverter read(440.0);
    ASSERT_TRUE(read.loadFromText(text.c_str()));
    EXPECT_EQ(read.a1Freq, 442.125);
    EXPECT_EQ(read.notation, 3);
    EXPECT_FALSE(read.useSharpAccidental);
    EXPECT_STREQ(read.getNoteName(58), "si\u266D3");
    EXPECT_EQ(read.noteFrequencies, written.noteFrequencies);
}

TEST(FrequencyConverter, SharedInstances)
{
    FrequencyConverter& user = FrequencyConverter::getInstance();
    FrequencyConverter& standard = FrequencyConverter::get440HzInstance();
    EXPECT_NE(&user, &standard);
    EXPECT_EQ(&user, &FrequencyConverter::getInstance());
    EXPECT_EQ(user.a1Freq, 440.0);
    EXPECT_EQ(standard.a1Freq, 440.0);
    EXPECT_EQ(user.notation, 1);
    EXPECT_TRUE(user.drawAmbitus);
    // The user's converter serves the frequency axes.
    EXPECT_EQ(NoteScale::installed(), &user);
    EXPECT_EQ(NoteScale::installed()->noteIndex(440.0), 57);
}
