/*
 * Drives SliderPlayback with cursor times and compares the tone calls that reach a recording
 * target. Each tick looks up the slider under the cursor in SliderData, and a change of slider
 * turns into remove and set calls. Lines that are sounding carry the current value of the static
 * Line::s_playGeneration, which every SliderData shares. The last test skips the player and asks
 * SliderData for its focused and selected tones.
 */
#include "Guides/Sliders/Playback/SliderPlayback.h"
#include "Guides/Sliders/Playback/SliderToneTarget.h"
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using SliderTests::placeNotes;

namespace {

// Turns each call into text such as "set 1 1002 n", where the trailing n means notify was true.
// The order of calls and the notify flag can then be checked in one comparison.
class RecordingTones : public SliderToneTarget {
public:
    void setTone(int channel, const ToneSelection& tone, bool notify) override
    {
        calls.push_back("set " + std::to_string(channel) + " " + std::to_string(tone.id) + (notify ? " n" : ""));
        kinds.push_back(tone.kind);
    }
    void removeTone(int channel, const ToneSelection& tone, bool notify) override
    {
        calls.push_back("remove " + std::to_string(channel) + " " + std::to_string(tone.id) + (notify ? " n" : ""));
    }
    void clearChannel(int channel, bool notify) override
    {
        calls.push_back("clear " + std::to_string(channel) + (notify ? " n" : ""));
    }
    std::vector<std::string> calls;
    std::vector<int> kinds;
};

} // namespace

TEST(SliderPlayback, SoundsTheFirstSliderSpanningTheCursor)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 2.0f, 100.0f }, { 1.0f, 3.0f, 200.0f } });
    data.sliders[0].setNumOvertones(2);
    data.options.playTopLabels = true;
    RecordingTones tones;
    SliderPlayback playback(tones, data);

    playback.tick(1.5);
    // Both sliders span 1.5, and the lower index wins. The first slider's fundamental has id 1000
    // and its second harmonic 1002.
    EXPECT_EQ(tones.calls, (std::vector<std::string> { "set 1 1000 n", "set 1 1002 n" }));
    EXPECT_EQ(tones.kinds, (std::vector<int> { 1, 0 }));
    EXPECT_EQ(data.sliders[0].lineForHarmonic(2)->playMark, Line::s_playGeneration);

    tones.calls.clear();
    // The end time is inclusive: at exactly 2.0 the first slider still holds, so no call is
    // repeated.
    playback.tick(2.0);
    EXPECT_TRUE(tones.calls.empty());

    playback.tick(2.5);
    // The removals are silent and the set that follows notifies, so the owner hears of the switch
    // once.
    EXPECT_EQ(tones.calls, (std::vector<std::string> { "remove 1 1000", "remove 1 1002", "set 1 2000 n" }));
    tones.calls.clear();
    playback.tick(3.5);
    // With no slider at 3.5 there is no set to carry the notification, so the closing clear does
    // it.
    EXPECT_EQ(tones.calls, (std::vector<std::string> { "remove 1 2000", "clear 1 n" }));
}

TEST(SliderPlayback, NothingReachesTheOwnerWithBothLabelKindsOff)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 2.0f, 100.0f } });
    data.options.playBottomLabels = false;
    data.options.playTopLabels = false;
    RecordingTones tones;
    {
        // The inner scope destroys the player while tones and data are still alive, so the last
        // check also covers calls made by its destructor.
        SliderPlayback playback(tones, data);
        playback.tick(1.0);
        EXPECT_TRUE(tones.calls.empty());
        EXPECT_NE(data.sliders[0].overtoneLines[0].playMark, Line::s_playGeneration);
    }
    EXPECT_TRUE(tones.calls.empty());
}

TEST(SliderPlayback, StopTakesTheTonesOutWithNotification)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 2.0f, 100.0f } });
    RecordingTones tones;
    SliderPlayback playback(tones, data);
    playback.tick(1.0);
    tones.calls.clear();
    playback.stop();
    EXPECT_EQ(tones.calls, std::vector<std::string> { "remove 1 1000 n" });
    EXPECT_EQ(Line::s_playGeneration, 1);
    // A mark of 0 differs from generation 1, so the line no longer counts as sounding.
    EXPECT_EQ(data.sliders[0].overtoneLines[0].playMark, 0);
}

TEST(SliderPlayback, PinnedSlidersDoNotPlay)
{
    SliderData data;
    data.setNumSliders(2, false);
    RecordingTones tones;
    SliderPlayback playback(tones, data);
    playback.tick(0.5);
    EXPECT_TRUE(tones.calls.empty());
}

TEST(SliderTones, FocusedAndSelectedToneIdentifiersAndSides)
{
    SliderData data;
    data.setNumSliders(3, false);
    for (SliderLine& s : data.sliders) {
        s.setNumUndertones(2);
        data.rebuildLines(s);
    }
    data.sliders[2].setHarmonicSelected(data.sliders[2].overtoneLines[0], true);
    data.setFocus(SliderHarmonicRef(1, &data.sliders[1], -2));
    data.setPlaySelected(true);
    data.setPlayFocused(true);

    // The dummy entry shows both outcomes: channel 0 leaves the list alone, channel 1 replaces its
    // contents.
    std::vector<ToneSelection> list { ToneSelection {} };
    EXPECT_FALSE(data.collectTones(0, list));
    EXPECT_EQ(list.size(), 1u);
    ASSERT_TRUE(data.collectTones(1, list));
    ASSERT_EQ(list.size(), 2u);
    // Slider index 2 gives (2 + 1) * 1000 for its fundamental.
    EXPECT_EQ(list[0].id, 3000);
    EXPECT_EQ(list[0].side, 2);
    EXPECT_EQ(list[1].id, 3998);
    // Slider 1 spans 1/3 .. 2/3: its centre is exactly 0.5, the right side.
    EXPECT_EQ(list[1].side, 2);
    EXPECT_EQ(list[0].side, 2);
    // The play flags reach static state in Line, which outlives this SliderData, so they are
    // switched off for the tests that follow.
    data.setPlaySelected(false);
    data.setPlayFocused(false);
    EXPECT_FALSE(Line::s_selectedPlaying);
}
