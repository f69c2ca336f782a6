/*
 * Runs the resonances page against a fake host and a fake timeline. The host's preset is the
 * shared state: a test fills it, make() builds and refreshes the page from it, and edits in the
 * page are read back from it. The table shows the current path node, or the default node when
 * there is none. The host also records the calls it receives, which shows whether an edit was
 * passed on as sound. The last test renders the preset to compare real spectra.
 */
#include "ToneGenerator/Window/Resonances/ToneGeneratorResonances.h"

#include "../../ToneAnalysis.h"
#include "../FakeToneGeneratorWindowHost.h"
#include "Guides/PathTimeline/SelectedPathNodeImage.h"
#include "ToneGenerator/Table/FilterParamEditor.h"
#include "ToneGenerator/Window/Resonances/ResonancePathTimeline.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

Options::FilterParam filter(double frequency, bool enabled = true)
{
    Options::FilterParam f;
    f.frequency = frequency;
    f.bandwidth = 60.0;
    f.enabled = enabled;
    return f;
}

Options::ToneGeneratorNode node(double time, std::vector<Options::FilterParam> filters)
{
    Options::ToneGeneratorNode n;
    n.timeFraction = time;
    n.filters = std::move(filters);
    n.color = 0xff0000;
    return n;
}

class ToneGeneratorResonancesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The page gets its timeline through this hook, which lets the test keep a pointer to it.
        // The pointer is null until make() has run.
        host.makeTimeline = [this](QWidget* parent) {
            timeline = new FakePathTimeline(parent);
            return timeline;
        };
        host.preset.defaultNode.filters = { filter(500), filter(1500) };
        // Node times are fractions of this duration, so a fraction of 0.5 is shown as 2 seconds.
        host.preset.duration = 4.0;
    }
    // Kept apart from SetUp so that a test can change the preset before the page reads it. A
    // second call replaces the page and also the timeline pointer.
    void make()
    {
        page = std::make_unique<ToneGeneratorResonances>(host, &host.preset);
        page->resize(800, 500);
        page->refresh();
    }
    // Finds a widget by type and object name. A wrong name is reported by the expectation, which
    // prints it.
    template <class T> T* child(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Puts nodes at the start, middle and end, with a different first frequency in each so that a
    // test can tell which one is shown. An index of -1 leaves no node current.
    void withPath(int current)
    {
        host.preset.nodes = { node(0.0, { filter(700), filter(1100) }),
            node(0.5, { filter(300), filter(2300) }), node(1.0, { filter(400), filter(2000) }) };
        host.preset.currentNodeIndex = current;
    }

    FakeToneGeneratorWindowHost host;
    FakePathTimeline* timeline = nullptr;
    // Declared last so that it is destroyed first, while the host and preset it refers to still
    // exist.
    std::unique_ptr<ToneGeneratorResonances> page;
};

TEST_F(ToneGeneratorResonancesTest, WithoutACurrentNodeTheTableEditsTheDefaultNode)
{
    make();
    ASSERT_EQ(page->editorData().filterParams.size(), 2u);
    EXPECT_DOUBLE_EQ(page->editorData().filterParams[1].frequency, 1500.0);
    EXPECT_TRUE(child<SelectedPathNodeImage>("m_selectedNodeImage")->isHidden());
    EXPECT_TRUE(child<QLabel>("m_selectedNodeTime")->isHidden());
    // The hidden image keeps its space, so the layout does not shift when a node is selected.
    EXPECT_TRUE(child<SelectedPathNodeImage>("m_selectedNodeImage")->sizePolicy().retainSizeWhenHidden());
    EXPECT_FALSE(child<NumericEditWidget>("m_editSpinTransitionSmoothness")->isEnabled());
    EXPECT_GE(timeline->layouts, 2);

    // Toggling the box writes straight to the preset and applies the tone once.
    page->filterEditor()->enabledBox(0)->setChecked(false);
    EXPECT_FALSE(host.preset.defaultNode.filters[0].enabled);
    EXPECT_EQ(host.calls.count("applyToneFrom"), 1);
    // The cast is needed because the listener base can lie at another address than the page
    // object.
    EXPECT_EQ(host.lastOriginator, static_cast<const AppEngineListener*>(page.get()));
}

TEST_F(ToneGeneratorResonancesTest, SelectedNodeShowsItsTimeAndSmoothness)
{
    struct Case {
        int current;
        const char* time;
        bool smoothnessEnabled;
    };
    // With a duration of 4 s, fraction 0.5 gives "2.00s" and 1.0 gives "4.00s". The last node has
    // no transition after it, so its smoothness cannot be edited.
    for (const Case& c : { Case { 1, "2.00s", true }, Case { 2, "4.00s", false } }) {
        withPath(c.current);
        make();
        EXPECT_EQ(child<QLabel>("m_selectedNodeTime")->text(), c.time);
        EXPECT_FALSE(child<SelectedPathNodeImage>("m_selectedNodeImage")->isHidden());
        EXPECT_EQ(
            child<NumericEditWidget>("m_editSpinTransitionSmoothness")->isEnabled(), c.smoothnessEnabled);
        EXPECT_DOUBLE_EQ(page->editorData().filterParams[0].frequency,
            host.preset.nodes[size_t(c.current)].filters[0].frequency);
        // The middle pixel of the drawn image must have the node's colour.
        const QImage swatch = child<SelectedPathNodeImage>("m_selectedNodeImage")->grab().toImage();
        EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0xff0000)) << c.current;
    }
}

TEST_F(ToneGeneratorResonancesTest, EditingANodeCopiesItsFiltersToTheDefaultAndAlignsTheOthers)
{
    withPath(1);
    // Node 1 now has three filters, while the default node and the other nodes have two. The edit
    // below has to bring them all to three.
    host.preset.nodes[1].filters.push_back(filter(3500));
    make();
    page->filterEditor()->enabledBox(1)->setChecked(false);

    // The default node takes over the edited node's filters, 300 Hz first. The others take only
    // the row count and the enabled states, so the second filter is off everywhere while node 0
    // keeps its 700 Hz.
    ASSERT_EQ(host.preset.defaultNode.filters.size(), 3u);
    EXPECT_DOUBLE_EQ(host.preset.defaultNode.filters[0].frequency, 300.0);
    for (const Options::ToneGeneratorNode& n : host.preset.nodes) {
        ASSERT_EQ(n.filters.size(), 3u);
        EXPECT_TRUE(n.filters[0].enabled);
        EXPECT_FALSE(n.filters[1].enabled);
    }
    EXPECT_DOUBLE_EQ(host.preset.nodes[0].filters[0].frequency, 700.0)
        << "other nodes keep their frequencies";
}

TEST_F(ToneGeneratorResonancesTest, SelectingANodeOnThePathShowsAndAppliesIt)
{
    withPath(-1);
    make();
    // Drops calls made while the page was built, because the list is compared as a whole below.
    host.calls.clear();
    // The index has to be set before the callback, since the page reads the current node from the
    // preset.
    host.preset.currentNodeIndex = 1;
    ASSERT_TRUE(timeline->selected);
    timeline->selected();
    EXPECT_DOUBLE_EQ(page->editorData().filterParams[0].frequency, 300.0);
    EXPECT_FALSE(child<QLabel>("m_selectedNodeTime")->isHidden());
    EXPECT_EQ(host.calls, QStringList({ "applyToneFrom" }));
}

TEST_F(ToneGeneratorResonancesTest, SmoothnessOfTheCurrentNode)
{
    withPath(0);
    make();
    QSignalSpy changed(page.get(), &ToneGeneratorResonances::hasChanged);
    // A duration set on the node must go back to 0 when its smoothness is changed.
    host.preset.nodes[0].duration = 0.3;
    // Emitting the signal reaches the page's handler without changing the value shown in the
    // widget.
    emit child<NumericEditWidget>("m_editSpinTransitionSmoothness")->valueChanged(70.0);
    EXPECT_DOUBLE_EQ(host.preset.nodes[0].smoothness, 70.0);
    EXPECT_DOUBLE_EQ(host.preset.nodes[0].duration, 0.0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ToneGeneratorResonancesTest, LoadPitchStepsNeedsAStepwiseFundamental)
{
    // A sweep glides and has no steps to make nodes from, so the page shows a message and leaves
    // the path empty.
    host.preset.fundamentalType = Options::ToneGeneratorOptions::SweepLog;
    make();
    bool informed = false;
    // Set up before the click, because the message box blocks until it is closed. If no box
    // appears, the assertion leaves only this function and the flag stays false.
    QTimer::singleShot(0, [&informed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        informed = box->text().contains("stepwise");
        box->accept();
    });
    emit child<QPushButton>("m_applyPitchTimeStepsMac")->clicked();
    EXPECT_TRUE(informed);
    EXPECT_TRUE(host.preset.nodes.empty());
    EXPECT_FALSE(host.calls.contains("toneChanged"));
}

TEST_F(ToneGeneratorResonancesTest, LoadPitchStepsMakesOneNodePerStep)
{
    host.preset.fundamentalType = Options::ToneGeneratorOptions::MajorTriad;
    make();
    emit child<QPushButton>("m_applyPitchTimeStepsMac")->clicked();
    // A triad has at least three steps. The first node must lie at 0 and each later one strictly
    // after the node before it.
    ASSERT_GE(host.preset.nodes.size(), 3u);
    EXPECT_DOUBLE_EQ(host.preset.nodes[0].timeFraction, 0.0);
    for (size_t i = 1; i < host.preset.nodes.size(); ++i)
        EXPECT_GT(host.preset.nodes[i].timeFraction, host.preset.nodes[i - 1].timeFraction);
    EXPECT_TRUE(host.calls.contains("toneChanged"));
}

TEST_F(ToneGeneratorResonancesTest, PitchStepsWithoutSmoothnessGiveNodesWithoutTransition)
{
    host.preset.fundamentalType = Options::ToneGeneratorOptions::MajorScale;
    // With no transition time the node durations may be zero but must not fall below it.
    host.preset.transitionFraction = 0.0;
    make();
    emit child<QPushButton>("m_applyPitchTimeStepsMac")->clicked();
    ASSERT_FALSE(host.preset.nodes.empty());
    for (const Options::ToneGeneratorNode& n : host.preset.nodes)
        EXPECT_GE(n.duration, 0.0);
}

TEST_F(ToneGeneratorResonancesTest, MatchingNeedsADocument)
{
    make();
    // The case without a document comes first, because recorded calls pile up and the second
    // trigger adds the one looked for.
    host.document = 0;
    page->matchSpectrumAction()->trigger();
    EXPECT_FALSE(host.calls.contains("applyToneFrom"));
    host.document = 1;
    page->matchSpectrumAction()->trigger();
    EXPECT_TRUE(host.calls.contains("applyToneFrom"));
}

TEST_F(ToneGeneratorResonancesTest, ModelRowSetsTheFormantModel)
{
    // Starts from another model, as choosing the entry that is already current would send no
    // signal.
    host.preset.formantModelType = Options::ToneGeneratorOptions::BiQuadModel;
    make();
    QSignalSpy changed(page.get(), &ToneGeneratorResonances::hasChanged);
    QComboBox* model = page->filterEditor()->modelCombo();
    ASSERT_NE(model, nullptr);
    // Looked up by its stored value, so the order of the entries does not matter.
    model->setCurrentIndex(model->findData(int(Options::ToneGeneratorOptions::LorentzModel)));
    EXPECT_EQ(host.preset.formantModelType, Options::ToneGeneratorOptions::LorentzModel);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ToneGeneratorResonancesTest, EngineChangesRefreshThePage)
{
    make();
    // The preset is changed behind the page's back; the table and check box show it only after the
    // notification.
    host.preset.defaultNode.filters[0].frequency = 650.0;
    host.preset.applyFormantFilter = true;
    page->onToneGeneratorChanged(0);
    EXPECT_DOUBLE_EQ(page->editorData().filterParams[0].frequency, 650.0);
    EXPECT_TRUE(page->applyResonancesBox()->isChecked());
}

// A resonance enabled in the table shapes what the generator renders.
TEST_F(ToneGeneratorResonancesTest, AnEnabledResonanceRaisesItsHarmonic)
{
    host.preset.defaultNode.filters = { filter(1000.0, false) };
    host.preset.duration = 0.5;
    // This is ten bins of a 4096-point spectrum at 44100 Hz, about 107.7 Hz. Harmonic n therefore
    // falls exactly on bin 10 * n: harmonic 9 on bin 90 and harmonic 30 on bin 300.
    host.preset.fundamentalFrom = 44100.0 / 4096.0 * 10.0; // bin-aligned partials
    host.preset.overtoneAmplitudeType = 3; // flat
    host.preset.numHarmonics = 40;
    host.preset.magnitudeType = 2;
    make();
    page->applyResonancesBox()->setChecked(true);
    page->storeFilters();
    const auto level = [](const std::vector<float>& sound, int bin) {
        return ToneTest::powerSpectrum(sound, 8192, 4096, 2)[size_t(bin)];
    };
    // Rendered while the resonance is still disabled but the filter is switched on, so the enabled
    // box is the one setting that differs between the two sounds.
    const std::vector<float> flat = ToneTest::renderPreset(host.preset);
    page->filterEditor()->enabledBox(0)->setChecked(true);
    ASSERT_TRUE(host.preset.defaultNode.filters[0].enabled);
    const std::vector<float> shaped = ToneTest::renderPreset(host.preset);
    // Harmonic 9 (969 Hz) lies in the resonance, harmonic 30 (3230 Hz) far from it.
    const double near = ToneTest::decibels(level(shaped, 90), level(shaped, 300));
    // Each sound is measured against its own harmonic 30, so a change in overall loudness drops
    // out and only the shape of the spectrum counts.
    const double before = ToneTest::decibels(level(flat, 90), level(flat, 300));
    EXPECT_GT(near - before, 10.0);
}

} // namespace
