/*
 * Checks the modulation page, where a tree of numbered modifier nodes selects which block of the
 * settings the shared editors show and change. Tests select or check a node, edit a field by its
 * object name and read the result from the settings, which the fixture shares with the page. Most
 * edits are written at once, but normalization waits for its own store call. The step counter has
 * to be installed before the page is built, since step counts of stepwise pitches are taken from
 * it.
 */
#include "ToneGenerator/Window/Modulation/ToneGeneratorModulation.h"

#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Window/Modulation/StepCurvePitchStepCounter.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Tone = Options::ToneGeneratorOptions;

class ToneGeneratorModulationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter is a global hook, so TearDown removes it again to keep it from reaching
        // other tests. The page is destroyed first, while the hook is still in place.
        Options::PitchStepCounter::install(&StepCurvePitchStepCounter::instance());
        make();
    }
    void TearDown() override
    {
        page.reset();
        Options::PitchStepCounter::install(nullptr);
    }
    void make()
    {
        page = std::make_unique<ToneGeneratorModulation>(&options);
        page->readFromOptions();
    }
    template <class T> T* child(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void select(int node) { page->tree()->setCurrentItem(page->itemOfNode(node)); }
    void check(int node, bool on)
    {
        page->itemOfNode(node)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    double field(const char* name) const { return child<NumericEditWidget>(name)->spinBox()->value(); }
    void edit(const char* name, double value)
    {
        auto* widget = child<NumericEditWidget>(name);
        widget->spinBox()->setValue(value);
        emit widget->valueChanged(value);
    }
    // The node must be one that has a gradient, such as 4, 8 or 12; for other kinds the cast gives
    // null and there is nothing to refer to.
    Options::GradientParam& gradientOf(int node)
    {
        return *dynamic_cast<Options::GradientParam*>(options.modifierParam(node));
    }

    Tone options;
    std::unique_ptr<ToneGeneratorModulation> page;
};

// Switching on goes upward: node 5 has no effect without its parent 2, so both are enabled.
// Switching off doesn't go downward, so the child keeps its check mark for when the parent
// returns.
TEST_F(ToneGeneratorModulationTest, CheckingAModifierSwitchesOnItsCheckableAncestors)
{
    QSignalSpy changed(page.get(), &ToneGeneratorModulation::hasChanged);
    check(5, true);
    EXPECT_TRUE(options.isModifierEnabled(5));
    EXPECT_TRUE(options.isModifierEnabled(2)) << "the vibrato follows its irregularity";
    EXPECT_EQ(page->itemOfNode(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(page->tree()->currentItem(), page->itemOfNode(5));
    EXPECT_EQ(options.selectedModifier, 5);
    // At least one signal is asked for, not exactly one, because the parent is switched on as
    // well.
    EXPECT_GE(changed.count(), 1);

    check(2, false);
    EXPECT_FALSE(options.isModifierEnabled(2));
    EXPECT_TRUE(options.isModifierEnabled(5)) << "children stay checked";
    EXPECT_EQ(page->itemOfNode(5)->checkState(0), Qt::Checked);
}

TEST_F(ToneGeneratorModulationTest, UncheckAllSwitchesEveryBlockOff)
{
    check(13, true);
    check(16, true);
    // The label is looked up as a plain QLabel, which has no clicked signal, so it is called by
    // name through the meta-object.
    QMetaObject::invokeMethod(child<QLabel>("m_uncheckAll"), "clicked");
    for (int node = 0; node < Tone::modifierNodeCount; ++node)
        EXPECT_FALSE(options.isModifierEnabled(node)) << node;
    EXPECT_EQ(page->itemOfNode(16)->checkState(0), Qt::Unchecked);
}

// Noise and click tracks have no pitch to modulate, so nodes 0, 1, 4 and 10 are disabled for them.
// Node 14 lies outside that subtree and stays usable in all three cases.
TEST_F(ToneGeneratorModulationTest, PitchSubtreeFollowsTheFundamental)
{
    struct Case {
        int waveform;
        int fundamental;
        bool enabled;
    };
    for (const Case& c : { Case { Tone::SineWave, Tone::ConstantPitch, true },
             Case { Tone::WhiteNoise, Tone::ConstantPitch, false },
             Case { Tone::SineWave, Tone::ClickTrack, false } }) {
        options.waveformType = c.waveform;
        options.fundamentalType = c.fundamental;
        page->updatePitchModifiersEnabled();
        for (int node : { 0, 1, 4, 10 })
            EXPECT_EQ(bool(page->itemOfNode(node)->flags() & Qt::ItemIsEnabled), c.enabled)
                << c.waveform << node;
        EXPECT_TRUE(page->itemOfNode(14)->flags() & Qt::ItemIsEnabled);
    }
}

TEST_F(ToneGeneratorModulationTest, NormalizationModesReadAndStore)
{
    struct Case {
        int stored;
        const char* button;
        int written;
    };
    // A stored value outside the known modes, here 5, is shown as normalizing before the filter
    // and written back as 1. The target level can't be edited in mode 2, which doesn't normalize.
    for (const Case& c : { Case { 0, "m_normalizeAfterFilterButton", 0 },
             Case { 2, "m_dontNormalizeButton", 2 }, Case { 5, "m_normalizeBeforeFilterButton", 1 } }) {
        options.magnitudeType = c.stored;
        page->readFromOptions();
        EXPECT_TRUE(child<QRadioButton>(c.button)->isChecked()) << c.stored;
        EXPECT_EQ(child<NumericEditWidget>("m_targetMagnitude")->isEnabled(), c.written != 2);
        page->storeNormalization();
        EXPECT_EQ(options.magnitudeType, c.written);
    }
}

// Unlike the modulation fields, an edited target level stays in the page and raises no signal
// until the normalization is stored.
TEST_F(ToneGeneratorModulationTest, LevelReachesTheSettingsOnlyWhenStored)
{
    QSignalSpy changed(page.get(), &ToneGeneratorModulation::hasChanged);
    options.fromMagnitude = 0.0;
    edit("m_targetMagnitude", -40.0);
    EXPECT_DOUBLE_EQ(options.fromMagnitude, 0.0);
    EXPECT_EQ(changed.count(), 0);
    page->storeNormalization();
    EXPECT_DOUBLE_EQ(options.fromMagnitude, -40.0);
}

// One amplitude box serves all sine blocks, so its limit has to follow the selected node: 1200 for
// pitch, 40 for volume and 1000 for node 10.
TEST_F(ToneGeneratorModulationTest, SineAmplitudeUnitFollowsTheTarget)
{
    struct Case {
        int node;
        NumericUnit unit;
        double maximum;
    };
    for (const Case& c : { Case { 2, NumericUnit::Cent, 1200 }, Case { 14, NumericUnit::Decibel, 40 },
             Case { 10, NumericUnit::Percent, 1000 } }) {
        select(c.node);
        EXPECT_DOUBLE_EQ(child<NumericEditWidget>("m_editSpinSineAmplitude")->spinBox()->maximum(), c.maximum)
            << c.node;
    }
    select(2);
    edit("m_editSpinSineFrequency", 6.5);
    EXPECT_DOUBLE_EQ(options.sineWaveParam(Options::PitchTarget).frequency, 6.5);
}

TEST_F(ToneGeneratorModulationTest, IrregularityEditsTheSelectedBlock)
{
    select(13);
    edit("m_editSpinNumHarmonics", 3);
    edit("m_editSpinNoiseFrequency", 7.0);
    const auto& noise = Tone::getModifierParam(options.noiseParams, Options::VolumeTarget);
    EXPECT_EQ(noise.numOvertones, 3);
    EXPECT_DOUBLE_EQ(noise.frequency, 7.0);
    EXPECT_TRUE(child<NumericEditWidget>("m_editSpinLacunarity")->isEnabled());
    // A single overtone has no spacing to a next one, so lacunarity is disabled.
    edit("m_editSpinNumHarmonics", 1);
    EXPECT_FALSE(child<NumericEditWidget>("m_editSpinLacunarity")->isEnabled());
}

// Percent become dB by 20 log10(p / 100): 50 gives -6.02, and 200 would give +6.02 but is held at
// 0, the loudest level allowed.
TEST_F(ToneGeneratorModulationTest, VolumeGradientToLogarithmicConvertsAndClamps)
{
    Options::GradientParam& volume = gradientOf(12);
    volume.isLog = false;
    volume.from = 50.0;
    volume.to = 200.0;
    volume.stepSize = 10.0;
    select(12);
    child<QRadioButton>("m_logButton")->setChecked(true);
    EXPECT_NEAR(volume.from, -6.02, 0.01);
    EXPECT_DOUBLE_EQ(volume.to, 0.0);
    // The number of steps is kept, not their size: 50 to 200 by 10 makes 15 steps, which now
    // divide the 6.02 dB that remain.
    EXPECT_NEAR(volume.stepSize, 6.0206 / 15.0, 0.001);
    EXPECT_NEAR(field("m_editSpinScaleMin"), -6.0, 0.05);
    EXPECT_EQ(child<QLabel>("m_effectiveRangeLabel")->text(), "-6.0 dB to 0.0 dB");
}

// The range scales the vibrato's own 5 Hz: 50% is 2.5 Hz and 200% is 10 Hz. In cents, 1200 log2 of
// the factor, these are -1200 and 1200, so the Hertz line must stay the same after the switch.
TEST_F(ToneGeneratorModulationTest, VibratoFrequencyGradientShowsHertz)
{
    options.sineWaveParam(Options::PitchTarget).frequency = 5.0;
    Options::GradientParam& gradient = gradientOf(4);
    gradient.isLog = false;
    gradient.from = 50.0;
    gradient.to = 200.0;
    select(4);
    EXPECT_EQ(child<QLabel>("m_effectiveRangeLabel")->text(), "50.0% to 200.0%\n(2.50 Hz to 10.00 Hz)");
    child<QRadioButton>("m_logButton")->setChecked(true);
    EXPECT_EQ(
        child<QLabel>("m_effectiveRangeLabel")->text(), "-1200 cent to 1200 cent\n(2.50 Hz to 10.00 Hz)");
    EXPECT_EQ(child<QRadioButton>("m_logButton")->text(), "log (cent)");
}

// A stepwise pitch dictates the number of steps, so the field shows the count but can't be edited.
// The 100 passed below gives way to the 7 steps of the scale.
TEST_F(ToneGeneratorModulationTest, StepsOfAStepwiseFundamentalComeFromThePitch)
{
    options.fundamentalType = Tone::MajorScale;
    Options::GradientParam& volume = gradientOf(12);
    volume.type = Options::GradientParam::Steps;
    select(12);
    EXPECT_FALSE(child<QWidget>("m_editSpinNumSteps")->isHidden());
    EXPECT_FALSE(child<NumericEditWidget>("m_editSpinNumSteps")->isEnabled());
    EXPECT_EQ(child<QLabel>("m_numStepsLabel")->text(), "Steps (from pitch):");
    EXPECT_EQ(options.numberOfSteps(100), 7) << "a major scale climbs seven steps";
    EXPECT_EQ(field("m_editSpinNumSteps"), 7);

    options.fundamentalType = Tone::SweepLog;
    // The settings were changed directly, so the page has to be told before it frees the field
    // again.
    page->onFundamentalTypeChanged();
    EXPECT_TRUE(child<NumericEditWidget>("m_editSpinNumSteps")->isEnabled());
    EXPECT_EQ(child<QLabel>("m_numStepsLabel")->text(), "Steps:");
}

TEST_F(ToneGeneratorModulationTest, StepCountSetsTheStepSize)
{
    options.fundamentalType = Tone::ConstantPitch;
    Options::GradientParam& gradient = gradientOf(8);
    gradient.isLog = false;
    gradient.type = Options::GradientParam::Steps;
    gradient.from = 100.0;
    gradient.to = 500.0;
    select(8);
    // The size follows from the range and the count: (500 - 100) / 4 = 100.
    edit("m_editSpinNumSteps", 4);
    EXPECT_DOUBLE_EQ(gradient.stepSize, 100.0);
    EXPECT_DOUBLE_EQ(field("m_editSpinStepSize"), 100.0);
}

TEST_F(ToneGeneratorModulationTest, HelpAnchorAndDescriptionFollowTheSelection)
{
    struct Case {
        int node;
        const char* anchor;
    };
    for (const Case& c : { Case { 0, "sg-modulation-tree" }, Case { 11, "sg-modulation-normalization" },
             Case { 1, "sg-modulation-irregularity" }, Case { 14, "sg-modulation-sine" },
             Case { 16, "sg-modulation-gradient" } }) {
        select(c.node);
        EXPECT_EQ(page->helpAnchor(), c.anchor) << c.node;
        EXPECT_EQ(
            child<QLabel>("m_breadCrumbLabel")->text(), ToneGeneratorModulation::nodeDescription(c.node));
    }
    // A node number without a description gives an empty text, not a failure.
    EXPECT_TRUE(ToneGeneratorModulation::nodeDescription(23).isEmpty());
}

} // namespace
