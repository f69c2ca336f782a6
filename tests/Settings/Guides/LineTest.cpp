/*
 * Checks how a guide line gets its note, cents, label text and colours. Two fake note lookups
 * stand in for the installed ones: the first supplies the names and cents in labels, the second
 * the note index and cents stored in a line. The fixture installs both and puts one named range
 * into the active ambitus data, and the label cases then go through a helper that calls the static
 * formatter on a prefilled buffer. Lookups, ambitus data and play state are shared statics, so the
 * fixture has to undo its changes after each test.
 */
#include "Settings/Guides/Line.h"

#include "Settings/Guides/AmbitusData.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/NoteLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Equal temperament around a reference A4, names with sharps.
class FakeNotes : public NoteLookup {
public:
    explicit FakeNotes(double a4)
        : m_a4(a4)
    {
    }
    int nearestNote(double frequency) const override
    {
        // The negated comparison also catches NaN, so zero, negative and NaN frequencies all give
        // note 0 and never reach the logarithm.
        if (!(frequency > 0.0))
            return 0;
        // A4 has index 57, that is 4 * 12 + 9. For 220 Hz with A4 at 440 the logarithm gives -12,
        // hence index 45, which noteName turns into "A3".
        const double n = std::round(12.0 * std::log2(frequency / m_a4)) + 57.0;
        return static_cast<int>(std::clamp(n, 0.0, 156.0));
    }
    double noteFrequency(int index) const override { return m_a4 * std::exp2((index - 57) / 12.0); }
    double referenceFrequency() const override { return m_a4; }
    std::string noteName(int index) const override
    {
        static const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        return names[index % 12] + std::to_string(index / 12);
    }

private:
    double m_a4;
};

// An octave has 1200 cents, so centsAbove(220, 30) is about 223.8 Hz, which a label rounds to
// 224Hz.
float centsAbove(double hz, double cents)
{
    return static_cast<float>(hz * std::exp2(cents / 1200.0));
}

class LineTest : public testing::Test {
protected:
    // The active ambitus data is copied in the initialiser list, before the body replaces its
    // ranges, so the destructor can put back what was there.
    LineTest()
        : savedActive(Options::AmbitusData::active())
    {
        NoteLookup::install(&user, &standard);
        Options::AmbitusData::Range bass("Bass", 0, -1, 0, 0, 0, 0);
        bass.displayName = "Basse";
        Options::AmbitusData::active().ranges = { bass };
    }
    // The lookups are uninstalled here because the fakes are members and die right after this
    // body. The play state is reset so that a test that changed it does not affect the next one.
    ~LineTest() override
    {
        NoteLookup::install(nullptr, nullptr);
        Options::AmbitusData::active() = savedActive;
        Line::s_playGeneration = 1;
        Line::s_selectedPlaying = false;
        Line::s_markedPlaying = false;
    }

    static std::string format(bool harmonic, bool note, bool hz, int harmonicIndex, float frequency,
        int rangeIndex = -1, float rangeCents = 0.0f, bool sample = false, int* length = nullptr)
    {
        char buffer[Line::kLabelBufferSize];
        // With the buffer full of 'x', a returned length greater than the text written shows up as
        // stray characters in the result. The zero in the last byte keeps the buffer terminated.
        std::memset(buffer, 'x', sizeof buffer);
        buffer[sizeof buffer - 1] = 0;
        const int n = Line::formatLabel(
            harmonic, note, hz, harmonicIndex, buffer, sample, rangeIndex, frequency, rangeCents);
        if (length)
            *length = n;
        return n == 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
    }

    FakeNotes user { 440.0 };
    FakeNotes standard { 440.0 };
    Options::AmbitusData savedActive;
};

// Cents are rounded and left out when they round to 0: 0.4 gives " A4 ", 1.5 gives "+2ct". A
// harmonic index n from 0 up prints as n + 1, and a negative one as a fraction with 1 - n below,
// so -3 becomes "1/4". The range part needs the harmonic flag and an index that exists in the
// active set.
TEST_F(LineTest, LabelForms)
{
    struct Case {
        bool harmonic;
        bool note;
        bool hz;
        int harmonicIndex;
        float frequency;
        int rangeIndex;
        float rangeCents;
        const char* expected;
    };
    const Case cases[] = {
        { false, true, false, 0, centsAbove(440, 0.4), -1, 0, " A4 " },
        { false, true, false, 0, centsAbove(440, 1.5), -1, 0, " A4+2ct " },
        { false, true, false, 0, centsAbove(440, -2.6), -1, 0, " A4-3ct " },
        { false, false, true, 0, 440.4f, -1, 0, " 440Hz " },
        { false, true, true, 0, centsAbove(220, 30), -1, 0, " A3+30ct (224Hz) " },
        { false, true, true, 0, 220.0f, 0, 4, " A3 (220Hz) " }, // no range part without the harmonic
        { true, true, false, 0, 440.0f, -1, 0, " 1: A4 " },
        { true, true, false, -1, centsAbove(220, -12), -1, 0, " 1/2: A3-12ct " },
        { true, false, true, 2, 1320.0f, -1, 0, " 3: 1320Hz " },
        { true, true, true, 1, 880.0f, -1, 0, " 2: A5 (880Hz) " },
        { true, true, true, 1, centsAbove(880, 7), -1, 0, " 2: A5+7ct (884Hz) " },
        { true, false, false, 2, 1320.0f, -1, 0, "3" },
        { true, false, false, -3, 110.0f, -1, 0, "1/4" },
        { true, true, false, 0, 110.0f, 0, -4.5f, " 1: A2 - Basse-5ct  " },
        { true, false, false, 0, 110.0f, 0, 12.4f, "1- Basse+12ct  " },
        { true, true, false, 0, 110.0f, 1, 3.0f, " 1: A2 " }, // the set has no range 1
        { true, true, false, 0, 110.0f, -2, 3.0f, " 1: A2 " },
    };
    for (const Case& c : cases) {
        int length = 0;
        const std::string text = format(c.harmonic, c.note, c.hz, c.harmonicIndex, c.frequency, c.rangeIndex,
            c.rangeCents, false, &length);
        EXPECT_EQ(text, c.expected) << c.expected;
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.expected))) << c.expected;
    }
}

// With all three parts off the formatter returns 0 and writes not even a terminator, although
// range 0 exists.
TEST_F(LineTest, NothingShownLeavesTheBufferAlone)
{
    char buffer[Line::kLabelBufferSize] = "untouched";
    EXPECT_EQ(Line::formatLabel(false, false, false, 0, buffer, false, 0, 440.0f, 0.0f), 0);
    EXPECT_STREQ(buffer, "untouched");
}

// The sample flag swaps the note and its cents for fixed text whatever the frequency is, while the
// Hz part still shows the real value.
TEST_F(LineTest, SampleTextIsTheWidestNote)
{
    EXPECT_EQ(format(true, true, true, 0, 1234.0f, -1, 0, true), " 1: G#3+99ct (1234Hz) ");
    EXPECT_EQ(format(false, true, false, 0, 50.0f, -1, 0, true), " G#3+99ct ");
}

// At 0 Hz the logarithm for the cents is infinite and at -5 Hz it is NaN, so only the note name
// appears. NaN range cents are printed as +0ct instead of being dropped, and a line built at 0 Hz
// stores 0 cents.
TEST_F(LineTest, NonFiniteCentsAreNotShown)
{
    EXPECT_EQ(format(false, true, false, 0, 0.0f), " C0 ");
    EXPECT_EQ(format(true, true, false, 0, -5.0f, 0, NAN), " 1: C0 - Basse+0ct  ");
    const Line line(0, true, true, false, 0, 0, -1, false, 0.0f, 0.0f);
    EXPECT_EQ(line.cents, 0.0f);
}

TEST_F(LineTest, LongLabelsStayInTheBuffer)
{
    Options::AmbitusData::active().ranges[0].displayName = std::string(300, 'r');
    int length = 0;
    const std::string text = format(true, true, true, 0, 440.0f, 0, 1.0f, false, &length);
    // The first 15 characters are " 1: A4 (440Hz) ". The "- " after them already belongs to the
    // range part and counts towards its 99 characters.
    EXPECT_EQ(text.substr(0, 17), " 1: A4 (440Hz) - ");
    // The range part is cut to 99 characters.
    EXPECT_EQ(length, 15 + 99);
    EXPECT_LE(length, Line::kLabelBufferSize - 1);
}

// 415 Hz lies about 1.01 semitones below 440, so the standard lookup gives 57 - 1 = 56 with
// roughly -1.3 cents. The user lookup has A4 at 415 Hz and labels the same line " A4 " without
// cents.
TEST_F(LineTest, NotesComeFromTheStandardAndLabelsFromTheUserLookup)
{
    FakeNotes baroque(415.0);
    NoteLookup::install(&baroque, &standard);
    const Line line(0, true, true, false, 0x112233, 0x445566, -1, false, 415.0f, 0.0f);
    EXPECT_EQ(line.noteIndex, 56); // G#4 at A4 = 440 Hz
    // The factor is 1200 / ln 2, which turns a natural logarithm of a frequency ratio into cents.
    EXPECT_NEAR(line.cents, std::log(415.0 / standard.noteFrequency(56)) * 1731.2340490667561, 1e-3);
    EXPECT_EQ(line.label, QString(" A4 "));
    EXPECT_TRUE(line.fullLabel);
    EXPECT_EQ(line.lineColor(), 0x112233u);
    EXPECT_EQ(line.labelColor(), 0x445566u);

    const Line unlabelled(0, false, true, false, 0, 0, -1, false, 415.0f, 0.0f);
    EXPECT_TRUE(unlabelled.label.isEmpty());
}

// Index 157 is one past the highest note the fake returns. Its frequency is computed from the
// reference as 157 - 57 = 100 semitones above A4, while index 60 still comes from the lookup
// itself.
TEST_F(LineTest, NotesAboveTheTableUseTheReference)
{
    EXPECT_DOUBLE_EQ(standard.frequencyOfNote(157), 440.0 * std::pow(1.0594630943592953, 100));
    EXPECT_DOUBLE_EQ(standard.frequencyOfNote(60), standard.noteFrequency(60));
}

// The harmonic index decides whether state is taken over; the frequency may differ, as 660 and 661
// Hz do here. A matching line then uses the table colour in place of its own.
TEST_F(LineTest, StateIsCopiedOnlyBetweenLinesOfOneHarmonic)
{
    Line old(2, false, false, false, 0, 0, -1, false, 660.0f, 0.0f);
    old.selected = true;
    old.matching = true;
    Line other(1, false, false, false, 0, 0, -1, false, 440.0f, 0.0f);
    other.copyStateFrom(old);
    EXPECT_FALSE(other.selected);
    EXPECT_FALSE(other.matching);
    Line same(2, false, false, false, 0, 0, -1, false, 661.0f, 0.0f);
    same.copyStateFrom(old);
    EXPECT_TRUE(same.selected);
    EXPECT_TRUE(same.matching);
    EXPECT_EQ(same.lineColor(), ColorTable::getColorRgb(ColorTable::MatchingLine));
}

// Each playing flag affects only its own kind of line: a marked line keeps its own colour while
// just the selection plays. A play mark equal to the current generation gives the playing colour
// without any selection.
TEST_F(LineTest, LabelColourFollowsPlayingAndSelection)
{
    const uint32_t playing = ColorTable::getColorRgb(ColorTable::Playing);
    const uint32_t selectedColour = ColorTable::getColorRgb(ColorTable::Selected);
    const uint32_t own = 0x010203;
    struct Case {
        bool selected;
        bool marked;
        bool selectedPlaying;
        bool markedPlaying;
        int playMark;
        uint32_t expected;
    };
    const Case cases[] = {
        { false, false, true, true, 0, own }, { true, false, false, false, 0, selectedColour },
        { true, false, true, false, 0, playing }, { false, true, false, true, 0, playing },
        { false, true, true, false, 0, own },
        { false, false, false, false, 5, playing }, // sounding, though not selected
    };
    // The generation is set to 5 so that the cases with play mark 0 do not count as sounding and
    // only the last one does.
    Line::s_playGeneration = 5;
    for (const Case& c : cases) {
        Line line(0, false, false, false, 0, own, -1, false, 440.0f, 0.0f);
        line.setSelected(c.selected);
        line.marked = c.marked;
        line.playMark = c.playMark;
        Line::s_selectedPlaying = c.selectedPlaying;
        Line::s_markedPlaying = c.markedPlaying;
        EXPECT_EQ(line.labelColor(), c.expected);
    }
}

} // namespace
