// The tone generator presets of the compiled-in default settings: their names, categories and
// flags, and sounds that do what their names say.
#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/XmlElement.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "ToneAnalysis.h"
#include "ToneGenerator/Engine/GeneratedSoundRenderer.h"
#include "ToneGenerator/Modifiers/NoteSliderSink.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Options::ToneGeneratorOptions;

namespace {

struct Entry {
    const char* name;
    const char* category;
};

// In the order the profile lists show them: categories as the table orders them, names sorted.
const Entry kPresets[] = {
    { "Default Settings", "Presets" },
    { "01 Sine Wave", "Basic Waveforms" },
    { "02a Sawtooth Wave", "Basic Waveforms" },
    { "02b Smooth Sawtooth Wave", "Basic Waveforms" },
    { "03 Impulse Train", "Basic Waveforms" },
    { "04 Square Wave", "Basic Waveforms" },
    { "05 Stepped Intensity Scale", "Basic Waveforms" },
    { "Major triad", "Singing" },
    { "Minor triad (female)", "Singing" },
    { "Minor triad (male)", "Singing" },
    { "Slow ascending pitch", "Singing" },
    { "Steady tone", "Singing" },
    { "Vowel Sequence", "Singing" },
    { "You - Oui", "Singing" },
};

class BuiltInToneGeneratorPresets : public testing::Test {
protected:
    void SetUp() override
    {
        QString text;
        ASSERT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
        const std::string bytes = text.toStdString();
        const XmlDocument document = XmlDocument::parse(bytes.c_str(), bytes.size());
        const XmlElement element = document.root().firstChild("ToneGeneratorOptionsTable");
        ASSERT_FALSE(element.isNull());
        CLocaleGuard guard;
        table.readFromElement(element);
    }

    const ToneGeneratorOptions& preset(const char* name) const
    {
        static const ToneGeneratorOptions none;
        const auto found = table.schemas().find(name);
        EXPECT_NE(found, table.schemas().end()) << name;
        return found == table.schemas().end() ? none : found->second;
    }

    ToneGeneratorPresetTable table;
};

constexpr double kRate = 44100.0;
constexpr int kPoints = 8192;

// The level in dB of the strongest bin near frequency, of a Hann-windowed spectrum.
double levelAt(const std::vector<double>& power, double frequency)
{
    const int centre = int(std::lround(frequency * kPoints / kRate));
    double best = 0.0;
    for (int bin = std::max(centre - 3, 0); bin <= centre + 3 && bin < int(power.size()); ++bin)
        best = std::max(best, power[size_t(bin)]);
    return 10.0 * std::log10(std::max(best, 1e-30));
}

// The spectrum of a steady preset half a second in, at its fundamental.
std::vector<double> steadySpectrum(const ToneGeneratorOptions& preset)
{
    ToneGeneratorOptions options = preset;
    options.duration = 1.0;
    const std::vector<float> sound = ToneTest::renderPreset(options);
    EXPECT_GT(sound.size(), size_t(kRate / 2 + kPoints));
    return ToneTest::powerSpectrum(sound, size_t(kRate / 2), kPoints, 1, true);
}

// Root mean square in dB of the window of n frames at a time.
double rmsAt(const std::vector<float>& sound, double seconds, int n)
{
    const auto first = size_t(seconds * kRate);
    double sum = 0.0;
    for (size_t i = first; i < first + size_t(n) && i < sound.size(); ++i)
        sum += double(sound[i]) * sound[i];
    return 10.0 * std::log10(std::max(sum / n, 1e-30));
}

// The median of the pitches found from start to end (seconds); 0 when none was found. A sung tone
// with vibrato is not clear enough in every window.
double medianPitch(const std::vector<float>& sound, double start, double end)
{
    std::vector<double> found;
    for (double t = start; t < end; t += 0.02)
        if (const double pitch = ToneTest::pitchAt(sound, size_t(t * kRate), kRate); pitch > 0.0)
            found.push_back(pitch);
    if (found.empty())
        return 0.0;
    std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
    return found[found.size() / 2];
}

struct Note {
    float frequency;
    float start;
    float end;
};

// The notes of a stepped fundamental, as the generator makes one note slider for each.
std::vector<Note> notesOf(const ToneGeneratorOptions& preset)
{
    struct Sink : NoteSliderSink {
        void resetForNotes() override { notes.clear(); }
        void addSlider(float frequency, float start, float end) override { notes.push_back({ frequency, start, end }); }
        std::vector<Note> notes;
    } sink;
    ToneGeneratorOptions options = preset;
    options.addSliderPerNote = true;
    GeneratedSoundRenderer(options, kRate, 1, nullptr).fillNoteSliders(sink, 0.0);
    return sink.notes;
}

} // namespace

TEST_F(BuiltInToneGeneratorPresets, AreTheFourteenPresetsOfTheirCategories)
{
    ASSERT_EQ(table.schemas().size(), std::size(kPresets));
    for (const Entry& entry : kPresets) {
        const ToneGeneratorOptions& record = preset(entry.name);
        EXPECT_EQ(record.category, entry.category) << entry.name;
        EXPECT_TRUE(record.readOnly && record.isDefault) << entry.name;
        EXPECT_EQ(record.overwriteAll, std::string(entry.name) == "Default Settings") << entry.name;
    }
    ASSERT_NE(table.current(), nullptr);
    EXPECT_EQ(table.current(), &preset("Default Settings"));
}

TEST_F(BuiltInToneGeneratorPresets, DefaultSettingsIsAToneOfTwelvePartialsWithTwelveResonanceRows)
{
    const ToneGeneratorOptions& record = preset("Default Settings");
    EXPECT_EQ(record.waveformType, ToneGeneratorOptions::SineWave);
    EXPECT_EQ(record.fundamentalType, ToneGeneratorOptions::ConstantPitch);
    EXPECT_EQ(record.numHarmonics, 12);
    EXPECT_EQ(record.overtoneAmplitudeType, 0);
    EXPECT_DOUBLE_EQ(record.harmonicAmplitudeDelta, -6.0);
    const std::vector<Options::FilterParam>& rows = record.defaultNode.filters;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_DOUBLE_EQ(rows.front().frequency, 800.0);
    EXPECT_DOUBLE_EQ(rows.back().frequency, 10000.0);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].enabled, i < 9) << i;
    EXPECT_EQ(record.numVisibleFilterParams, 9);
}

TEST_F(BuiltInToneGeneratorPresets, OldFormsReadAsTodaysModifiersAndNodes)
{
    // Stored without a version: a semitone of pitch irregularity and the vibrato attributes.
    const ToneGeneratorOptions& male = preset("Minor triad (male)");
    ASSERT_TRUE(male.isModifierEnabled(1));
    EXPECT_DOUBLE_EQ(ToneGeneratorOptions::getModifierParam(male.noiseParams, 0).amplitude, 12.0);
    ASSERT_TRUE(male.isModifierEnabled(2));
    const Options::SineWaveParam& vibrato = ToneGeneratorOptions::getModifierParam(male.sineWaveParams, 0);
    EXPECT_DOUBLE_EQ(vibrato.frequency, 6.5);
    EXPECT_DOUBLE_EQ(vibrato.amplitude, 100.0);

    // Nodes stored from 0 to 1 become key frames at the start of each part of the sound.
    struct Case {
        const char* name;
        std::vector<double> times;
    };
    for (const Case& c : { Case { "You - Oui", { 0.0, 0.25, 0.5, 0.75 } },
             Case { "Vowel Sequence", { 0.0, 0.2, 0.4, 0.6, 0.8 } } }) {
        const ToneGeneratorOptions& record = preset(c.name);
        ASSERT_EQ(record.nodes.size(), c.times.size()) << c.name;
        for (size_t i = 0; i < c.times.size(); ++i)
            EXPECT_NEAR(record.nodes[i].timeFraction, c.times[i], 1e-5) << c.name << " " << i;
    }
    // "You - Oui" moves only its second resonance, upwards.
    const ToneGeneratorOptions& you = preset("You - Oui");
    for (size_t i = 1; i < you.nodes.size(); ++i) {
        EXPECT_GT(you.nodes[i].filters[1].frequency, you.nodes[i - 1].filters[1].frequency) << i;
        EXPECT_DOUBLE_EQ(you.nodes[i].filters[0].frequency, you.nodes[0].filters[0].frequency) << i;
    }
}

TEST_F(BuiltInToneGeneratorPresets, TheWaveformsHaveTheirPartials)
{
    struct Case {
        const char* name;
        // Level of partials 2, 3 and 10 in dB against the fundamental; NAN: absent (below -50 dB).
        double second;
        double third;
        double tenth;
    };
    const Case cases[] = {
        { "01 Sine Wave", NAN, NAN, NAN },
        { "02a Sawtooth Wave", -6.02, -9.54, -20.0 },
        { "02b Smooth Sawtooth Wave", -6.0, -12.0, -54.0 },
        { "03 Impulse Train", 0.0, 0.0, 0.0 },
        { "04 Square Wave", NAN, -9.54, NAN },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToneGeneratorOptions& record = preset(c.name);
        const std::vector<double> power = steadySpectrum(record);
        const double f0 = record.fundamentalFrom;
        const double fundamental = levelAt(power, f0);
        const std::pair<int, double> partials[] = { { 2, c.second }, { 3, c.third }, { 10, c.tenth } };
        for (const auto& [k, expected] : partials) {
            const double relative = levelAt(power, k * f0) - fundamental;
            if (std::isnan(expected))
                EXPECT_LT(relative, -50.0) << "partial " << k;
            else
                EXPECT_NEAR(relative, expected, 1.0) << "partial " << k;
        }
    }
}

TEST_F(BuiltInToneGeneratorPresets, TheSungPresetsMoveAsTheirNamesSay)
{
    // The triads go up by their thirds and fifth to the octave and back; the first note is sung
    // at the start's pitch.
    struct Triad {
        const char* name;
        double third;
    };
    for (const Triad t : { Triad { "Major triad", 400.0 }, Triad { "Minor triad (male)", 300.0 },
             Triad { "Minor triad (female)", 300.0 } }) {
        SCOPED_TRACE(t.name);
        const ToneGeneratorOptions& record = preset(t.name);
        EXPECT_TRUE(record.applyFormantFilter);
        const std::vector<Note> notes = notesOf(record);
        ASSERT_EQ(notes.size(), 7u);
        const double steps[] = { 0.0, t.third, 700.0, 1200.0, 700.0, t.third, 0.0 };
        for (size_t i = 0; i < notes.size(); ++i)
            EXPECT_NEAR(ToneTest::cents(notes[i].frequency, record.fundamentalFrom), steps[i], 1.0) << i;
        const std::vector<float> sound = ToneTest::renderPreset(record);
        const double sung = medianPitch(sound, notes[0].start, notes[0].end);
        EXPECT_NEAR(ToneTest::cents(sung, record.fundamentalFrom), 0.0, 120.0);
    }
    EXPECT_LT(preset("Minor triad (male)").fundamentalFrom, preset("Minor triad (female)").fundamentalFrom);

    // The slow ascent ends an octave above its start.
    const ToneGeneratorOptions& ascent = preset("Slow ascending pitch");
    const std::vector<float> rising = ToneTest::renderPreset(ascent);
    const double seconds = double(rising.size()) / kRate;
    const double start = medianPitch(rising, 0.0, 1.0);
    const double end = medianPitch(rising, seconds - 1.1, seconds - 0.1);
    ASSERT_GT(start, 0.0);
    ASSERT_GT(end, 0.0);
    EXPECT_GT(ToneTest::cents(end, start), 900.0);
}

TEST_F(BuiltInToneGeneratorPresets, TheSteppedScaleGetsLouderWithEveryNote)
{
    const ToneGeneratorOptions& record = preset("05 Stepped Intensity Scale");
    const std::vector<Note> notes = notesOf(record);
    ASSERT_EQ(notes.size(), 8u) << "a major scale up an octave";
    const std::vector<float> sound = ToneTest::renderPreset(record);
    ASSERT_NEAR(double(sound.size()) / kRate, 10.0, 0.1);
    // The level holds on plateaus: runs of short windows within half a decibel of each other.
    std::vector<double> plateaus;
    std::vector<double> run;
    const auto endRun = [&] {
        if (run.size() >= 5)
            plateaus.push_back(run[run.size() / 2]);
        run.clear();
    };
    for (double t = 0.0; t + 0.05 < 10.0; t += 0.05) {
        const double level = rmsAt(sound, t, 2048);
        if (!run.empty() && std::abs(level - run.back()) > 0.5)
            endRun();
        run.push_back(level);
    }
    endRun();
    // From -42 dB to 0 dB in step with the notes: 42 dB over the octave, 6 dB a note on average,
    // a whole tone twice a semitone.
    ASSERT_EQ(plateaus.size(), notes.size());
    EXPECT_NEAR(plateaus.back() - plateaus.front(), 42.0, 0.5);
    for (size_t i = 1; i < notes.size(); ++i) {
        const double interval = ToneTest::cents(notes[i].frequency, notes[i - 1].frequency);
        EXPECT_NEAR(plateaus[i] - plateaus[i - 1], 42.0 * interval / 1200.0, 0.75) << "note " << i;
    }
}
