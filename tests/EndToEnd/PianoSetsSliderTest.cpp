// Piano Sets Active Note Slider: with the option on (as it starts), a note held on the piano (a
// key of the on-screen keyboard held with the mouse, or piano.noteOn) sets the frequency of the
// current note slider, of the first one while none is current; with the option off the sliders
// stay. Two sliders pinned to the screen at 300 and 700 Hz, read back from the saved project.
// Set Single Slider When Playing Tones in Other View: the single slider of a document that is not
// the active one takes the note, with that option on only.
#include "NoteSliderProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <cmath>

namespace {

constexpr int monitorRate = 48000;
// C5 on the piano, as remote control numbers it (60 = C4).
constexpr int c5 = 72;
constexpr double c5Hz = 523.2511;

class PianoSetsSlider : public NoteSliderProgramTest {
protected:
    void startWithTwoSliders()
    {
        const std::string audio = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
        ASSERT_NO_FATAL_FAILURE(startScaledProgram({ audio }));
        ASSERT_TRUE(loadLayoutThroughTheDialog(
            writeLayout("two.tsy", { { 300.0, 0.0, 1.0 }, { 700.0, 1.0, 2.0 } }, false)));
        ASSERT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
    }

    bool optionChecked()
    {
        for (const QJsonValue& action : remote.call("action.list").value("result").toArray()) {
            if (action.toObject().value("name") == QLatin1String("ID_SLIDERS_PIANO_SETS_SLIDER"))
                return action.toObject().value("checked").toBool();
        }
        ADD_FAILURE() << "no action ID_SLIDERS_PIANO_SETS_SLIDER: " << remote.lastReply();
        return false;
    }

    // The saved sliders once the first one has left 300 Hz or the second 700 Hz.
    std::vector<Slider> slidersOnceMoved()
    {
        std::vector<Slider> sliders;
        waitUntil(
            [&] {
                sliders = savedSliders();
                return sliders.size() == 2
                    && (std::abs(sliders[0].frequency - 300.0) > 0.01
                        || std::abs(sliders[1].frequency - 700.0) > 0.01);
            },
            Deadlines::reaction);
        return sliders;
    }
};

TEST_F(PianoSetsSlider, ANoteOnThroughRemoteControlSetsTheFirstSliderWhileNoneIsCurrent)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    ASSERT_TRUE(optionChecked()) << "Piano Sets Active Note Slider is off in a fresh home";

    ASSERT_FALSE(remote.result("piano.noteOn", { { "note", c5 } }).isEmpty()) << remote.lastReply();
    const std::vector<Slider> sliders = slidersOnceMoved();
    remote.result("piano.noteOff", { { "note", c5 } });
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_NEAR(sliders[0].frequency, c5Hz, 0.01);
    EXPECT_NEAR(sliders[1].frequency, 700.0, 0.01);
}

TEST_F(PianoSetsSlider, AKeyHeldOnTheKeyboardSetsTheCurrentSlider)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    const QImage shown = screenWithLines("sliders", 2);
    ASSERT_FALSE(shown.isNull()) << "the two slider lines are not drawn; see sliders.png";
    const DrawnLine high = drawnLines(shown).front();
    ASSERT_GE(high.labelRight, 0) << "no label beside the 700 Hz line; see sliders.png";
    const std::optional<QPoint> key = Pictures::whitePianoKey(shown);
    ASSERT_TRUE(key) << "no white key of the keyboard on the screen; see sliders.png";
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());

    // A click on the 700 Hz slider's label makes it the current slider; its tone dies away
    // before the key is pressed.
    screen().click(high.labelRight - 4, high.row);
    ASSERT_FALSE(firstSecondOfSound(*recorder).empty()) << "the click on the label sounded nothing";
    const size_t quiet = quietNow(*recorder);
    ASSERT_GT(quiet, 0u) << "the label's tone does not die away";
    screen().press(key->x(), key->y());
    const std::vector<float> second = firstSecondOfSound(*recorder, quiet);
    const std::vector<Slider> sliders = slidersOnceMoved();
    screen().release();
    ASSERT_FALSE(second.empty()) << "nothing reached the sink while the key was held; log:\n" << runLog();
    const double heard = TestSupport::fundamentalOf(second, monitorRate, 25.0, 4200.0);
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_NEAR(sliders[1].frequency, heard, heard * 0.01) << "the key sounded " << heard << " Hz";
    EXPECT_NEAR(sliders[0].frequency, 300.0, 0.01);
}

TEST_F(PianoSetsSlider, WithTheOptionOffThePianoLeavesTheSliders)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_SLIDERS_PIANO_SETS_SLIDER" } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(optionChecked()) << "Piano Sets Active Note Slider stays on";

    // The note is held when the reply comes: the sliders have heard of it by then.
    ASSERT_FALSE(remote.result("piano.noteOn", { { "note", c5 } }).isEmpty()) << remote.lastReply();
    const std::vector<Slider> sliders = savedSliders();
    remote.result("piano.noteOff", { { "note", c5 } });
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_NEAR(sliders[0].frequency, 300.0, 0.01);
    EXPECT_NEAR(sliders[1].frequency, 700.0, 0.01);
}

TEST_F(PianoSetsSlider, WithSetSingleSliderTheSingleSliderOfTheOtherDocumentTakesTheNote)
{
    const std::string audio = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
    ASSERT_NO_FATAL_FAILURE(startScaledProgram({ audio }));
    ASSERT_TRUE(loadLayoutThroughTheDialog(writeLayout("one.tsy", { { 300.0, 0.0, 1.0 } }, false)));
    const int single = remote.result("session.get").value("session").toInt(-1);
    // Another document becomes the active one.
    const std::string other = writeRecording("other.wav", TestSupport::sine(330.0, 48000, 2 * 48000, 0.1));
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(other) } }).isEmpty())
        << remote.lastReply();
    const int active = remote.result("session.get").value("session").toInt(-1);
    ASSERT_NE(active, single);
    // The sliders of the document with the single slider, read while it is active.
    const auto singleSliders = [&] {
        EXPECT_FALSE(remote.result("session.activate", { { "session", single } }).isEmpty()) << remote.lastReply();
        std::vector<Slider> sliders = savedSliders();
        EXPECT_FALSE(remote.result("session.activate", { { "session", active } }).isEmpty()) << remote.lastReply();
        return sliders;
    };
    const auto noteOnAndOff = [&] {
        ASSERT_FALSE(remote.result("piano.noteOn", { { "note", c5 } }).isEmpty()) << remote.lastReply();
        remote.result("piano.noteOff", { { "note", c5 } });
    };

    ASSERT_NO_FATAL_FAILURE(noteOnAndOff());
    std::vector<Slider> sliders = singleSliders();
    ASSERT_EQ(sliders.size(), 1u);
    EXPECT_NEAR(sliders[0].frequency, 300.0, 0.01) << "with the option off";

    // Settings > Note Sliders > Set single slider when playing tones in other view.
    ASSERT_NO_FATAL_FAILURE(showSettingsPage("Note Sliders"));
    std::optional<Accessible> settings;
    ASSERT_TRUE(waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto box = settings->find(
        [](const Accessible& n) {
            return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Set single slider when playing tones in other view";
        },
        20);
    ASSERT_TRUE(box) << settings->describe(16);
    ASSERT_FALSE(box->has(ATSPI_STATE_CHECKED));
    ASSERT_TRUE(box->doAction());
    ASSERT_TRUE(waitUntil([&] { return box->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction));
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

    ASSERT_NO_FATAL_FAILURE(noteOnAndOff());
    sliders = singleSliders();
    ASSERT_EQ(sliders.size(), 1u);
    EXPECT_NEAR(sliders[0].frequency, c5Hz, 0.01) << "with the option on";
}

} // namespace
