/*
 * Checks the modifiers of a ToneGeneratorOptions record: noise, sine wave and gradient parameters,
 * kept in containers looked up by target number. The tests read and write them as XML, look them
 * up by entry index, convert their units and derive step sizes and rendering values from them. An
 * entry index such as 12 names one modifier of one target, here the gradient of target 1, while
 * the containers themselves are addressed with the target. Gradient numbers mean percent, decibels
 * or cents depending on the entry and on isLog, so a bare number has to be read together with its
 * unit.
 */
#include "Settings/Options/ToneGeneratorOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Options::GradientParam;
using Options::ToneGeneratorOptions;

// Wraps the given child elements in a version 3 root, so a test spells out just the part it is
// about.
ToneGeneratorOptions readRecord(const std::string& body)
{
    const std::string text = "<ToneGeneratorOptions version=\"3\">" + body + "</ToneGeneratorOptions>";
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    ToneGeneratorOptions record;
    record.readFromElement(doc.root());
    return record;
}

XmlDocument written(const ToneGeneratorOptions& record)
{
    XmlDocument doc("ToneGeneratorOptions");
    XmlElement root = doc.root();
    record.writeToElement(root);
    return doc;
}

TEST(ToneGeneratorModifiersTest, ElementsWithoutAValidTargetAreSkipped)
{
    // Target 6 is outside the accepted range, and a missing or empty target is treated the same
    // way, which leaves the element for target 3. Its absent frequency stays at 5.0, whereas a
    // lookup of a missing record for that target would report 1.0.
    const ToneGeneratorOptions record = readRecord(R"(<NoiseParams>
        <NoiseParam target="6" enabled="true"/><NoiseParam enabled="true"/><NoiseParam target="" enabled="true"/>
        <NoiseParam target="3" amplitude="4"/></NoiseParams>)");
    ASSERT_EQ(record.noiseParams.size(), 1u);
    const Options::NoiseParam& noise = record.noiseParams.at(3);
    EXPECT_DOUBLE_EQ(noise.frequency, 5.0); // the creation default, not the lookup default
    EXPECT_DOUBLE_EQ(noise.amplitude, 4.0);
    EXPECT_FALSE(noise.enabled);
}

TEST(ToneGeneratorModifiersTest, TwoElementsOfOneTargetMergeIntoOneRecord)
{
    // The second element updates the record that the first one created. Were it to start a new
    // record, the frequency of 7 would be lost.
    const ToneGeneratorOptions record = readRecord(R"(<SineWaveParams>
        <SineWaveParam target="0" frequency="7"/><SineWaveParam target="0" amplitude="80"/></SineWaveParams>)");
    ASSERT_EQ(record.sineWaveParams.size(), 1u);
    EXPECT_DOUBLE_EQ(record.sineWaveParams.at(0).frequency, 7.0);
    EXPECT_DOUBLE_EQ(record.sineWaveParams.at(0).amplitude, 80.0);
}

TEST(ToneGeneratorModifiersTest, OnlyEnabledRecordsAreWritten)
{
    ToneGeneratorOptions record;
    XmlDocument none = written(record);
    EXPECT_TRUE(none.root().firstChild("GradientParams").isNull());
    EXPECT_TRUE(none.root().firstChild("NoiseParams").isNull());

    record.noiseParams[5].enabled = true;
    // Indexing creates the record, so target 2 exists but is disabled. It therefore produces no
    // element, and the list holds target 5 alone.
    record.noiseParams[2].enabled = false;
    XmlDocument one = written(record);
    const std::vector<XmlElement> elements = one.root().firstChild("NoiseParams").children("NoiseParam");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].attribute("target").value(), "5");
}

TEST(ToneGeneratorModifiersTest, AVolumeGradientWithoutUnitWasStoredInPercent)
{
    // The %s is a marker for the lambda below, which replaces it through find and replace; no
    // printf formatting takes place.
    const char* gradient = R"(<GradientParams><GradientParam target="1" isLog="true" from="50" to="100"%s/></GradientParams>)";
    auto body = [&](const std::string& unit) {
        std::string text = gradient;
        text.replace(text.find("%s"), 2, unit);
        return text;
    };
    // Without a unit attribute the numbers are taken as percent and converted to decibels: 50
    // percent is 20 * log10(0.5) = -6.0206 dB, and 100 percent is 0 dB. With unit="1" the 50 is
    // already in the stored unit and stays 50.
    const ToneGeneratorOptions old = readRecord(body(""));
    EXPECT_NEAR(old.gradientParams.at(1).from, -6.0206, 1e-4);
    EXPECT_NEAR(old.gradientParams.at(1).to, 0.0, 1e-12);
    EXPECT_EQ(old.gradientParams.at(1).modifierIndex, 12);
    const ToneGeneratorOptions current = readRecord(body(R"( unit="1")"));
    EXPECT_DOUBLE_EQ(current.gradientParams.at(1).from, 50.0);

    // Written with its unit, it reads back unchanged.
    const XmlDocument doc = written([&] {
        // The work is done on a copy that is then enabled, because a disabled gradient would not
        // be written at all.
        ToneGeneratorOptions record = old;
        record.gradientParams.at(1).enabled = true;
        return record;
    }());
    const XmlElement element = doc.root().firstChild("GradientParams").firstChild("GradientParam");
    EXPECT_EQ(element.attribute("unit").value(), "1");
}

TEST(ToneGeneratorModifiersTest, LookupsOfMissingRecordsGiveTheStaticDefaults)
{
    const ToneGeneratorOptions record;
    // The fallback depends on the target as well as on the kind of modifier: noise gives 1.0 for
    // target 3 but 5.0 for target 0. The lookup does not insert anything, as the last check
    // confirms.
    EXPECT_DOUBLE_EQ(ToneGeneratorOptions::getModifierParam(record.noiseParams, 3).frequency, 1.0);
    EXPECT_DOUBLE_EQ(ToneGeneratorOptions::getModifierParam(record.noiseParams, 0).frequency, 5.0);
    EXPECT_DOUBLE_EQ(ToneGeneratorOptions::getModifierParam(record.sineWaveParams, 1).amplitude, 3.0);
    EXPECT_DOUBLE_EQ(ToneGeneratorOptions::getModifierParam(record.sineWaveParams, 4).frequency, 1.0);
    EXPECT_FALSE(record.getModifierParam(11).enabled);
    EXPECT_TRUE(record.noiseParams.empty());
}

TEST(ToneGeneratorModifiersTest, ModifierParamCreatesRecordsOnlyForModifierEntries)
{
    ToneGeneratorOptions record;
    // Unlike getModifierParam, this accessor creates the missing record and hands out a pointer
    // into it. Entries 11 and 3 are not modifiers, so they yield null and callers must check for
    // that.
    auto* sine = dynamic_cast<Options::SineWaveParam*>(record.modifierParam(14));
    ASSERT_NE(sine, nullptr);
    EXPECT_DOUBLE_EQ(sine->frequency, 5.0);
    EXPECT_DOUBLE_EQ(sine->amplitude, 3.0);
    EXPECT_EQ(record.modifierParam(11), nullptr);
    EXPECT_EQ(record.modifierParam(3), nullptr);

    record.setModifierEnabled(9, true);
    EXPECT_TRUE(record.isModifierEnabled(9));
    EXPECT_TRUE(record.hasEnabledAmplitudeModifiers(2));
    EXPECT_FALSE(record.hasEnabledFrequencyModifiers(2));
    EXPECT_TRUE(record.hasEnabledSineModifiers(2));
    // Disabling clears the flag but keeps the record with its values, which is why the noise
    // container still has one element.
    record.disableAllModifiers();
    EXPECT_FALSE(record.isModifierEnabled(9));
    EXPECT_EQ(record.noiseParams.size(), 1u);
}

struct RecordingClient : Options::ModifierParam::Client {
    void onNoiseParam(int target) override { calls.push_back("noise " + std::to_string(target)); }
    void onSineWaveParam(int target) override { calls.push_back("sine " + std::to_string(target)); }
    void onGradientParam(int target) override { calls.push_back("gradient " + std::to_string(target)); }
    std::vector<std::string> calls;
};

TEST(ToneGeneratorModifiersTest, ShowModifierCallsTheClientOfTheRecordClass)
{
    const ToneGeneratorOptions record;
    RecordingClient client;
    // Indices 0 and 7 have no modifier behind them and cause no callback, so six calls leave four
    // entries.
    for (int index : { 1, 2, 16, 22, 0, 7 })
        record.showModifier(index, client);
    EXPECT_EQ(client.calls, (std::vector<std::string> { "noise 0", "sine 0", "gradient 4", "sine 5" }));
}

TEST(ToneGeneratorModifiersTest, GradientStepsUnitsAndRanges)
{
    GradientParam steps;
    steps.from = 0.0;
    steps.to = 100.0;
    // The range of 100 divided by 30 is 3.33, which is cut to 3 steps. The sign of the step size
    // does not matter, and a size of zero gives one step instead of a division by zero.
    for (auto [size, expected] : { std::pair { 30.0, 3 }, { -30.0, 3 }, { 0.0, 1 } }) {
        steps.stepSize = size;
        EXPECT_EQ(steps.numSteps(), expected) << size;
    }

    GradientParam volume(false, true, 12, true, 50.0, 200.0, 0.0);
    EXPECT_EQ(volume.unit(), Options::DecibelUnit);
    // The argument names the unit the stored numbers are currently in; they are converted to the
    // gradient's own unit, decibels. 50 becomes -6.0206, while 200 percent would be about +6.02 dB
    // and is held at the upper limit of 0.
    volume.changeUnit(Options::PercentUnit);
    EXPECT_NEAR(volume.from, -6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(volume.to, 0.0);

    GradientParam frequency(false, true, 4, true, 0.0, 0.0, 0.0);
    EXPECT_EQ(frequency.unit(), Options::CentsUnit);
    // Range limits follow the unit: cents are held within -2400 to 2400, and the percent gradient
    // below stops at 1000.
    frequency.setRange(-5000.0, 5000.0);
    EXPECT_DOUBLE_EQ(frequency.from, -2400.0);
    EXPECT_DOUBLE_EQ(frequency.to, 2400.0);
    GradientParam linear(false, false, 8, true, 0.0, 0.0, 0.0);
    EXPECT_EQ(linear.unit(), Options::PercentUnit);
    EXPECT_DOUBLE_EQ(linear.clampFrom(5000.0), 1000.0);
}

TEST(ToneGeneratorModifiersTest, UnitConversions)
{
    EXPECT_NEAR(Options::convertUnit(Options::PercentUnit, Options::DecibelUnit, 50.0), -6.0206, 1e-4);
    // Zero percent has no logarithm, so the result is the lower cents limit. In the same way -150
    // dB counts as silence and gives exactly 0 percent.
    EXPECT_DOUBLE_EQ(Options::convertUnit(Options::PercentUnit, Options::CentsUnit, 0.0), -2400.0);
    EXPECT_DOUBLE_EQ(Options::convertUnit(Options::DecibelUnit, Options::PercentUnit, -150.0), 0.0);
    EXPECT_NEAR(Options::convertUnit(Options::CentsUnit, Options::PercentUnit, 1200.0), 200.0, 1e-9);
    // 7 is not a known unit, so the value comes back unchanged.
    EXPECT_DOUBLE_EQ(Options::convertUnit(Options::CentsUnit, 7, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(Options::toFactor(Options::DecibelUnit, -150.0), 0.0);
    // One decibel is 1200 * log2(10^(1/20)) = 199.3157 cents.
    EXPECT_NEAR(Options::toCents(Options::DecibelUnit, 1.0), 199.3157, 1e-4);
    EXPECT_NEAR(Options::fromCents(Options::PercentUnit, Options::toCents(Options::PercentUnit, 25.0)), 25.0, 1e-9);
}

TEST(ToneGeneratorModifiersTest, ConvertModifierAmplitudes)
{
    ToneGeneratorOptions record;
    record.noiseParams[0].amplitude = 1.0;
    record.noiseParams[1].amplitude = 1.0;
    record.sineWaveParams[1].amplitude = 100.0;
    record.sineWaveParams[3].amplitude = 1200.0;
    // The sine amplitudes show the conversion: 100 cents for target 1 become 100 / 199.3157 =
    // 0.5017 dB. For target 3, 1200 cents are a doubling, which is a deviation of 100 percent.
    record.convertModifierAmplitudes();
    EXPECT_DOUBLE_EQ(record.noiseParams[0].amplitude, 12.0);
    EXPECT_NEAR(record.noiseParams[1].amplitude, 0.6956, 1e-4);
    EXPECT_NEAR(record.sineWaveParams[1].amplitude, 0.5017, 1e-4);
    EXPECT_NEAR(record.sineWaveParams[3].amplitude, 100.0, 1e-9);
}

struct FixedSteps : Options::PitchStepCounter {
    int stepCount(const ToneGeneratorOptions&, int) const override { return count; }
    int count = 5;
};

TEST(ToneGeneratorModifiersTest, StepGradientFollowsThePitchSteps)
{
    FixedSteps counter;
    // The counter is installed globally by pointer, so it has to be taken out again before this
    // local object goes away; the install(nullptr) below does that.
    Options::PitchStepCounter::install(&counter);
    ToneGeneratorOptions record;
    record.selectedModifier = 12;
    record.fundamentalType = ToneGeneratorOptions::MajorScale;
    // A new record already holds a gradient for target 1; at() would throw if it did not.
    record.gradientParams.at(1).isLog = true;
    // Five pitches have four intervals between them.
    EXPECT_EQ(record.numberOfSteps(100), 4);

    record.setStepsGradient(0, 99, -40.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(record.gradientParams.at(1).stepSize, 10.0); // 40 dB over 4 steps
    // Here the step size is given and the end follows from it: -40 + 4 * 6 = -16. The passed end
    // of 0 is not used.
    record.setStepsGradient(3, 99, -40.0, 0.0, 6.0);
    EXPECT_DOUBLE_EQ(record.gradientParams.at(1).to, -16.0);
    EXPECT_DOUBLE_EQ(record.gradientParams.at(1).stepSize, 6.0);

    record.fundamentalType = ToneGeneratorOptions::ConstantPitch;
    // With a constant pitch the passed count of 8 is used instead of the counter: 40 dB / 8 = 5.
    record.setStepsGradient(1, 8, -40.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(record.gradientParams.at(1).stepSize, 5.0);
    Options::PitchStepCounter::install(nullptr);
    EXPECT_EQ(record.numberOfSteps(100), 0);

    record.selectedModifier = 2; // not a gradient
    // Entry 2 is a sine wave, so the call has no gradient to work on and the earlier step size of
    // 5 remains.
    record.setStepsGradient(2, 3, 0.0, 30.0, 0.0);
    EXPECT_DOUBLE_EQ(record.gradientParams.at(1).stepSize, 5.0);
}

TEST(ToneGeneratorModifiersTest, GradientRenderParams)
{
    ToneGeneratorOptions record;
    record.sineWaveParam(0).frequency = 5.0;
    GradientParam& frequency = record.gradientParams.at(2); // entry 4, the pitch sine's frequency
    frequency.enabled = true;
    frequency.setRange(100.0, 200.0);
    GradientParam out;
    // The percent range scales the sine's 5 Hz to 5 and 10 Hz, and each is then multiplied by 2 *
    // pi and divided by the 1000 passed in.
    record.gradientRenderParams(out, Options::ModifierTreeEntry::at(4), 1000.0);
    EXPECT_NEAR(out.from, 5.0 * 2.0 * 3.141592653589793 / 1000.0, 1e-12);
    EXPECT_NEAR(out.to, 10.0 * 2.0 * 3.141592653589793 / 1000.0, 1e-12);

    GradientParam& volume = record.gradientParams.at(1);
    // The unit depends on isLog, and setRange clamps to the limits of that unit, so isLog is set
    // before the range.
    volume.isLog = true;
    volume.enabled = true;
    volume.setRange(-6.0, 0.0);
    record.gradientRenderParams(out, Options::ModifierTreeEntry::at(12), 1000.0);
    // Decibels are handed on as cents: -6 * 199.3157 is about -1195.9.
    EXPECT_NEAR(out.from, -6.0 * 199.31568569324173, 1e-6);
    EXPECT_NEAR(out.to, 0.0, 1e-9);

    record.gradientParams.at(5).enabled = false;
    record.gradientRenderParams(out, Options::ModifierTreeEntry::at(20), 1000.0);
    // A disabled gradient still fills the output, with a start of 0.1, so the caller has to look
    // at enabled before using the range.
    EXPECT_FALSE(out.enabled);
    EXPECT_DOUBLE_EQ(out.from, 0.1);
}

} // namespace
