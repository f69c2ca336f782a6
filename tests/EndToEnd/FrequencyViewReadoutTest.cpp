// The status bar's readout over the frequency views: the frequency and the note under the pointer
// and the level the readout finds there. Over the spectrum beside the spectrogram the level is
// that of the spectral peak in the pointer's row, so every row across the 220 Hz partial's peak
// reads the same level; over the spectrogram, with the hover cursor on, the frequency and its
// note show too. The time under the pointer reads as the time scales label the document: a
// recording of more than a minute in minutes and seconds, over the spectrogram and the wave view
// alike.
#include "RemoteProgramTest.h"
#include "WaveLanes.h"

#include "TestSupport/SignalGenerators.h"

#include "Polling.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace {

class FrequencyViewReadout : public RemoteProgramTest {
protected:
    // The pointer at a screen point (a move of one pixel and back, so that the view hears a move);
    // the readout once the program has handled it.
    std::map<std::string, std::string> readoutAt(int x, int y)
    {
        screen().moveTo(x + 1, y);
        screen().moveTo(x, y);
        remote.call("app.waitIdle");
        return statusBarFields();
    }

    static double hertz(const std::string& text)
    {
        return std::atof(text.c_str());
    }
};

TEST_F(FrequencyViewReadout, TheFrequencyViewsReadOutFrequencyNoteAndThePeakLevel)
{
    writeUserSettings("  <Options enableHoverCursor=\"true\" />\n");
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM" } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 2.0 } }).isEmpty()) << remote.lastReply();
    // An octave around the partial, so that its peak spans many rows.
    ASSERT_FALSE(remote.result("view.setFrequencyRange", { { "minHz", 150 }, { "maxHz", 320 } }).isEmpty())
        << remote.lastReply();
    remote.call("app.waitIdle");
    const auto views = viewsArea();
    ASSERT_TRUE(views);

    // Down the spectrum, which stands at the right of the views: the rows whose frequency lies on
    // the partial's peak (within a bin of 220 Hz) and their levels.
    const int x = views->x + views->width - views->width / 7;
    std::set<std::string> frequencies;
    std::set<std::string> levels;
    std::string described;
    for (int y = views->y + 4; y < views->y + views->height - 4; y += 3) {
        const std::map<std::string, std::string> fields = readoutAt(x, y);
        const auto frequency = fields.find("Frequency:");
        if (frequency == fields.end() || std::abs(hertz(frequency->second) - 220.0) > 10.0)
            continue;
        EXPECT_EQ(fields.count("Note:"), 1U) << "no note at " << frequency->second;
        const auto level = fields.find("Intensity:");
        ASSERT_NE(level, fields.end()) << "no level at " << frequency->second;
        frequencies.insert(frequency->second);
        levels.insert(level->second);
        described += frequency->second + ": " + level->second + "; ";
    }
    EXPECT_GE(frequencies.size(), 3U) << "the rows of the partial: " << described;
    EXPECT_EQ(levels.size(), 1U) << "the rows of the partial's peak read other levels: " << described;

    // Over the spectrogram: the frequency under the pointer and its note.
    std::map<std::string, std::string> fields;
    EXPECT_TRUE(waitUntil(
        [&] {
            fields = readoutAt(views->x + views->width / 3, views->y + views->height / 2);
            return fields.count("Frequency:") == 1 && fields.count("Note:") == 1 && fields.count("Time:") == 1;
        },
        Deadlines::reaction))
        << "over the spectrogram the status bar shows " << fields.size() << " fields";
    if (fields.count("Frequency:") == 1) {
        const double hz = hertz(fields["Frequency:"]);
        EXPECT_GT(hz, 150.0);
        EXPECT_LT(hz, 320.0);
    }
}

TEST_F(FrequencyViewReadout, TheHoveredTimeReadsAsTheTimeScalesWriteIt)
{
    writeUserSettings("  <Options enableHoverCursor=\"true\" />\n");
    const std::string recording
        = writeRecording("long.wav", TestSupport::sine(220.0, 48000, 70 * 48000, 0.1));
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ recording }));
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } }).isEmpty())
        << remote.lastReply();
    remote.call("app.waitIdle");
    const auto window = mainWindow();
    ASSERT_TRUE(window);
    const Accessible::Rect frame = *window->extents();
    WaveLanes::Views lanes;
    QImage last;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("views"); },
        [&](const QImage& image) {
            lanes = WaveLanes::find(image);
            return lanes.wave.size() == 1 && lanes.ruler.size() == 1;
        },
        last))
        << "no lane of the wave view and the time ruler; see views.png";
    const WaveLanes::Lane& wave = lanes.wave[0];
    const WaveLanes::Lane& ruler = lanes.ruler[0];
    const int x = frame.x + (wave.left + wave.right) / 2;
    // The spectrogram lies between the wave view and the time ruler.
    const struct {
        const char* what;
        int y;
    } places[] = {
        { "the spectrogram", frame.y + (wave.middle + ruler.middle) / 2 },
        { "the wave view", frame.y + wave.middle },
    };
    // Minutes, then seconds with two decimals: "0:05.26m".
    const std::regex minutesAndSeconds(R"(\s*\d+:\d\d\.\d\dm)");
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        std::map<std::string, std::string> fields;
        EXPECT_TRUE(waitUntil(
            [&] {
                fields = readoutAt(x, place.y);
                return fields.count("Time:") == 1;
            },
            Deadlines::reaction))
            << "no time in the status bar";
        EXPECT_TRUE(std::regex_match(fields["Time:"], minutesAndSeconds)) << "the time reads \""
                                                                          << fields["Time:"] << "\"";
    }
}

} // namespace
