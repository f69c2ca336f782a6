// What the program answers the tone generator window: the note it plays for the note views, the
// active document's note sliders as a pitch sequence and their labels, the harmonic levels of the
// spectrum at the cursor, and the vowel chart's resonance commands on the generator's settings.
#include "Analysis/Display/FrequencyConverter.h"
#include "App/Tone/AppToneGeneratorWindowHost.h"
#include "App/Tone/ToneGeneratorSetup.h"
#include "App/Views/Notes/FrequencyConverterNotes.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Guides/NoteLookup.h"
#include "TestSupport/PointerLock.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kRate = 16000;

using ProgramWindowTest::waitFor;

// The tests call start() first. Those that ask the host about a document then hand it the main
// window through setMainWindow, since it is constructed with the engine alone.
class ToneGeneratorHostServices : public ProgramWindowFixture {
protected:
    ToneGeneratorHostServices()
        : ProgramWindowFixture(Sliders::Program)
    {
        // The members are complete when the constructor body runs, so the pointers given out here
        // refer to a finished m_notes. The same object fills both roles of the lookup.
        NoteLookup::install(&m_notes, &m_notes);
    }

    // This body runs before the members are destroyed, which lets the dialog go while m_setup and
    // m_host still exist and takes m_notes out of the lookup before its pointers would dangle.
    ~ToneGeneratorHostServices() override
    {
        // A failed ASSERT can end a test with the generator window still open; openInstance is
        // null when there is none.
        if (ToneGeneratorDialogBase* open = ToneGeneratorDialogBase::openInstance())
            delete open;
        NoteLookup::install(nullptr, nullptr);
    }

    // Writes one second of mono 16-bit sound and opens it. The first amplitude belongs to f0, the
    // second to twice f0 and so on. The handle can be null, so callers check it before use.
    SessionHandle* openHarmonics(const char* name, double f0, const std::vector<double>& amplitudes)
    {
        const auto wav = temp.file(name);
        TestSupport::writeWav(wav, TestSupport::harmonics(f0, kRate, kRate, amplitudes), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        return openDocument(wav);
    }

    // Returns the document's own slider data by reference, so what a test sets through it changes
    // the open document itself.
    SliderData& slidersOf(SessionHandle& session)
    {
        auto* sliders = dynamic_cast<SliderData*>(session.document().sliders());
        EXPECT_NE(sliders, nullptr);
        return *sliders;
    }

    // What the window's spectrum holds, for failure messages.
    std::string spectrumState(SessionHandle& session)
    {
        WindowViewSession* window = factory.existingSession(session);
        if (!window)
            return "no window session";
        const SpectrumRecord& record = window->analysis().spectrum().currentRecord();
        return "bins " + std::to_string(record.spectrum().size()) + ", frames "
            + std::to_string(record.buffer.firstRange.start) + ".." + std::to_string(record.buffer.firstRange.end)
            + (record.buffer.isPresent() ? ", present" : ", not present");
    }

    // A reference to the engine's live settings: values written here are seen by the commands, and
    // their results can be read back through the same reference.
    Options::ToneGeneratorOptions& generatorSettings()
    {
        return engine.implementation()->toneGenerator().settings();
    }

    // The ASSERT leaves this helper alone, so after a missing action the test itself carries on.
    // Events are processed once afterwards so that work the command has queued can run.
    void trigger(int id)
    {
        QAction* action = window->getAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
        QCoreApplication::processEvents();
    }

    FrequencyConverterNotes m_notes { FrequencyConverter::getInstance() };
    ToneGeneratorSetup m_setup { engine };
    AppToneGeneratorWindowHost m_host { engine };
};

TEST_F(ToneGeneratorHostServices, TheShownGeneratorMarksItsStartNoteUntilItCloses)
{
    start();
    // Set before the window opens, so that A3 is the note it starts with.
    generatorSettings().fundamentalFrom = 220.0;
    trigger(ActionID::ID_EDIT_GENERATESOUND);
    ToneGeneratorDialogBase* generator = ToneGeneratorDialogBase::openInstance();
    ASSERT_NE(generator, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(generator));
    const int a3 = FrequencyConverter::getInstance().noteIndex(220.0);
    // Index 0 stands for no marked note in the last check, so the start note must have a different
    // index.
    ASSERT_GT(a3, 0);
    EXPECT_TRUE(waitFor([&] { return m_setup.dispatcher().markedNote() == a3; }))
        << "marked " << m_setup.dispatcher().markedNote();

    generator->close();
    EXPECT_TRUE(waitFor([&] { return m_setup.dispatcher().markedNote() == 0; }));
}

TEST_F(ToneGeneratorHostServices, TheDocumentsSlidersBecomeThePresetsNotesAndSurviveTheSettingsFile)
{
    start();
    m_host.setMainWindow(window.get());
    Options::ToneGeneratorOptions preset;
    // Closing the documents first leaves no active view, the case where the host returns false.
    ASSERT_TRUE(window->closeSessions(true));
    ASSERT_TRUE(waitFor([this] { return window->activeView() == nullptr; }));
    EXPECT_FALSE(m_host.loadCustomStepsFromActiveDocument(preset)) << "no document";

    SessionHandle* session = openHarmonics("steps.wav", 220.0, { 1.0 });
    ASSERT_NE(session, nullptr);
    slidersOf(*session).setPinnedFrequencies({ 220.0f, 330.0f, 440.0f });
    ASSERT_TRUE(m_host.loadCustomStepsFromActiveDocument(preset));
    EXPECT_EQ(preset.customSteps, (std::vector<float> { 220.0f, 330.0f, 440.0f }));

    // A preset that plays the note sliders reads its notes back from the settings file.
    preset.setFundamentalType(Options::ToneGeneratorOptions::NoteSliders);
    std::string text;
    preset.saveToText(text);
    Options::ToneGeneratorOptions back;
    ASSERT_TRUE(back.loadFromText(text.c_str()));
    EXPECT_EQ(back.customSteps, preset.customSteps);
    // Validation has to leave the note slider type alone, since its steps came back with it.
    back.validateCustomSteps();
    EXPECT_EQ(back.fundamentalType, Options::ToneGeneratorOptions::NoteSliders);
}

TEST_F(ToneGeneratorHostServices, SliderLabelsFollowTheLabelChoiceOfTheEnginesSliders)
{
    start();
    m_host.setMainWindow(window.get());
    SessionHandle* session = openHarmonics("labels.wav", 220.0, { 1.0 });
    ASSERT_NE(session, nullptr);
    // The document's own choice does not count.
    SliderData& document = slidersOf(*session);
    document.options.showNoteName = false;
    document.options.showFrequency = true;
    SliderData& sliders = EngineDefaultSliders::of(engine);
    struct Case {
        bool noteName;
        bool frequency;
        const char* label;
    };
    // 220 Hz is A3. With both choices off the label still falls back to the note name.
    for (const Case& c : { Case { true, false, "A3" }, Case { false, false, "A3" }, Case { false, true, "220Hz" },
             Case { true, true, "A3 (220Hz)" } }) {
        sliders.options.showNoteName = c.noteName;
        sliders.options.showFrequency = c.frequency;
        EXPECT_EQ(m_host.sliderLabel(220.0f).toStdString(), c.label) << c.noteName << c.frequency;
    }
}

TEST_F(ToneGeneratorHostServices, HarmonicLevelsAreReadFromTheSpectrumAtTheCursor)
{
    start();
    m_host.setMainWindow(window.get());
    // Harmonic 2 is 6 dB and harmonic 3 12 dB below the fundamental.
    SessionHandle* session = openHarmonics("voice.wav", 220.0, { 0.4, 0.2, 0.1 });
    ASSERT_NE(session, nullptr);
    // The pointer over a view would move the analysis cursor.
    TestSupport::PointerLock pointer;
    QCursor::setPos(window->frameGeometry().bottomRight() + QPoint(50, 50));
    WindowViewSession* view = factory.existingSession(*session);
    ASSERT_NE(view, nullptr);
    std::vector<double> levels;
    // Each poll that finds fewer than three levels sets the cursor again at frame 8000, half a
    // second in, and waits 50 ms for the analysis.
    ASSERT_TRUE(waitFor([&] {
        levels = m_host.harmonicLevelsAtCursor();
        if (levels.size() >= 3)
            return true;
        view->setAnalysisCursorFrame(kRate / 2);
        QTest::qWait(50);
        return false;
    })) << "the spectrum at the cursor was not sampled: " << spectrumState(*session);
    // 20 * log10(0.4 / 0.2) is about 6.02 dB and 20 * log10(0.4 / 0.1) about 12.04 dB; 2 dB either
    // way is accepted.
    EXPECT_NEAR(levels[0] - levels[1], 6.0, 2.0);
    EXPECT_NEAR(levels[0] - levels[2], 12.0, 2.0);
}

TEST_F(ToneGeneratorHostServices, WithoutPitchThereAreNoHarmonicLevels)
{
    start();
    m_host.setMainWindow(window.get());
    const auto wav = temp.file("silence.wav");
    TestSupport::writeWav(wav, std::vector<float>(kRate, 0.0f), 1, kRate, TestSupport::SampleFormat::Pcm16);
    SessionHandle* session = openDocument(wav);
    ASSERT_NE(session, nullptr);
    // The wait gives the analysis time to take in the silence before the host is asked.
    engine.updateViews();
    QTest::qWait(300);
    EXPECT_TRUE(m_host.harmonicLevelsAtCursor().empty());
}

TEST_F(ToneGeneratorHostServices, TheVowelChartsResonanceCommandsResetAndEmptyThePath)
{
    start();
    Options::ToneGeneratorOptions& settings = generatorSettings();
    settings.defaultNode.setFiltersFromFrequencies({ 700.0, 1200.0, 2600.0 }, 80.0);
    // Both nodes start as copies of the default one; the second then gets its own resonances and
    // becomes the current node, so the reset has two different settings to replace.
    settings.nodes.assign(2, settings.defaultNode);
    settings.nodes[1].setTimeFraction(1.0);
    settings.nodes[1].setFiltersFromFrequencies({ 300.0, 2300.0, 3000.0 }, 80.0);
    settings.currentNodeIndex = 1;

    trigger(ActionID::ID_VOWELCHARTCONTEXT_RESETVOICE);
    // Freshly constructed options supply the expected filter count, so no number is repeated here.
    const Options::ToneGeneratorOptions builtIn;
    EXPECT_EQ(settings.defaultNode.filters.size(), builtIn.defaultNode.filters.size());
    EXPECT_EQ(settings.nodes[1].filters.size(), builtIn.defaultNode.filters.size()) << "the current node";
    EXPECT_EQ(settings.nodes.size(), 2u) << "the path stays";

    trigger(ActionID::ID_VOWELCHARTCONTEXT_DELETE_ALL_PATHNODES);
    EXPECT_TRUE(settings.nodes.empty());
    // With no nodes left the index must be -1, as 1 would point past the end.
    EXPECT_EQ(settings.currentNodeIndex, -1);
}

} // namespace
