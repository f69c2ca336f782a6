// Switching the language keeps what the views show: the spectrogram of an open recording, or of an
// open video clip, looks as it did before, only its texts change. The note names follow the
// language: German names in German, letters in English, while the user has chosen neither the
// piano keys nor solfege. The device lists' own entries ("no MIDI output", the software
// synthesizer) are named in the new language, and the one chosen stays chosen.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

class LanguageSwitch : public RemoteProgramTest {
protected:
    // The spectrogram once its drawing has settled: two grabs a moment apart show the same.
    QImage settledSpectrogram(const std::string& name)
    {
        QImage last;
        QImage now;
        const bool settled = waitUntil([&] {
            last = std::exchange(now, Pictures::spectrogram(grabViews(name)));
            return Pictures::colourfulFraction(now) >= Pictures::drawnSpectrogram
                && Pictures::differingFraction(last, now, 48) < 0.001;
        }, Deadlines::reaction, std::chrono::milliseconds(500));
        EXPECT_TRUE(settled) << "the spectrogram does not settle; see " << name << ".png";
        return now;
    }

    // Whether the spectrogram comes to look as before does (only the texts of the scales may
    // differ); the last grab is saved as "<name>.png".
    testing::AssertionResult showsAgain(const QImage& before, const std::string& name)
    {
        QImage after;
        if (waitUntil([&] {
                after = Pictures::spectrogram(grabViews(name));
                return Pictures::differingFraction(before, after, 48) < 0.02;
            }, Deadlines::reaction))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << Pictures::differingFraction(before, after, 48) << " of the pixels differ, "
                                           << Pictures::colourfulFraction(after) << " coloured against "
                                           << Pictures::colourfulFraction(before) << " before; see " << name
                                           << ".png";
    }

    // Returns the picture from before the switches.
    QImage expectTheSamePictureAcrossSwitches(const std::string& file)
    {
        EXPECT_TRUE(remote.call("app.waitIdle", { { "timeoutMs", 60000 } }).contains("result"))
            << remote.lastReply();
        const QImage before = settledSpectrogram("before");
        EXPECT_GE(Pictures::colourfulFraction(before), Pictures::drawnSpectrogram)
            << file << ": the spectrogram is not drawn; see before.png";
        for (const char* code : { "de", "en", "de", "en" }) {
            EXPECT_FALSE(remote.result("language.set", { { "code", code } }).isEmpty()) << remote.lastReply();
            EXPECT_TRUE(showsAgain(before, std::string("after-") + code))
                << file << " after switching to \"" << code << "\"";
        }
        return before;
    }

    // The row that Settings > Frequency Scale shows chosen in its note-name box (0 German names,
    // 1 letters, 2 piano keys, 3 solfege); -1 when the page does not show the box.
    int shownNotation()
    {
        if (remote.result("options.show", { { "helpPageId", "ref-settings-scale" } }).isEmpty()) {
            ADD_FAILURE() << remote.lastReply();
            return -1;
        }
        int shown = -1;
        waitUntil(
            [&] {
                for (const QJsonValue& selector :
                    remote.call("window.listSelectors", { { "target", "options" } })
                        .value("result")
                        .toArray()) {
                    const QJsonObject box = selector.toObject();
                    if (box.value("control").toString() == QLatin1String("m_pitchNotationList")
                        && box.value("visible").toBool() && box.value("items").toArray().size() == 4)
                        shown = box.value("current").toInt(-1);
                }
                return shown >= 0;
            },
            Deadlines::reaction);
        EXPECT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();
        return shown;
    }

    // The MIDI output list of Settings > Playback, as it shows: its rows, and the chosen one.
    struct Rows {
        std::vector<std::string> names;
        int current = -1;
    };
    Rows shownMidiOutputs()
    {
        Rows rows;
        if (remote.result("options.show", { { "helpPageId", "ref-settings-playback" } }).isEmpty()) {
            ADD_FAILURE() << remote.lastReply();
            return rows;
        }
        waitUntil(
            [&] {
                for (const QJsonValue& selector :
                    remote.call("window.listSelectors", { { "target", "options" } })
                        .value("result")
                        .toArray()) {
                    const QJsonObject box = selector.toObject();
                    if (box.value("control").toString() != QLatin1String("m_midiOutputDevice"))
                        continue;
                    rows.current = box.value("current").toInt(-1);
                    rows.names.clear();
                    for (const QJsonValue& item : box.value("items").toArray())
                        rows.names.push_back(item.toObject().value("text").toString().toStdString());
                }
                return rows.current >= 0;
            },
            Deadlines::reaction);
        return rows;
    }
};

TEST_F(LanguageSwitch, TheSpectrogramOfARecordingStaysDrawn)
{
    const std::string path
        = writeRecording("tone.wav", TestSupport::harmonics(220.0, 48000.0, 6 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    expectTheSamePictureAcrossSwitches("tone.wav");
}

TEST_F(LanguageSwitch, TheSpectrogramOfAVideoClipStaysDrawn)
{
    // A grey picture, so that only the spectrogram is coloured, over a 220 Hz tone.
    const std::string path = (world().folder() / "clip.mp4").string();
    ChildProcess ffmpeg({ { "ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                              "color=c=gray:size=320x240:rate=25:duration=6", "-f", "lavfi", "-i",
                              "sine=frequency=220:sample_rate=48000:duration=6", "-c:v", "libx264", "-pix_fmt",
                              "yuv420p", "-c:a", "aac", "-shortest", path },
        { "PATH=/usr/bin:/bin" }, world().folder() / "ffmpeg.txt", {}, {} });
    ASSERT_TRUE(ffmpeg.waitForExit(Deadlines::reaction) && ffmpeg.exitedNormally() && ffmpeg.exitCode() == 0)
        << "ffmpeg: " << ffmpeg.describeEnd();
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("clip.mp4 - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    const QImage before = expectTheSamePictureAcrossSwitches("clip.mp4");

    // Hidden and shown again (Toggle Spectrogram twice), it is drawn again too.
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+2"));
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+2"));
    EXPECT_TRUE(showsAgain(before, "toggled")) << "after Ctrl+2 twice";
}

TEST_F(LanguageSwitch, TheNoteNamesFollowTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    EXPECT_EQ(shownNotation(), 1);
    for (const auto& [code, notation] :
        { std::pair { "de", 0 }, std::pair { "en", 1 }, std::pair { "de", 0 } }) {
        ASSERT_FALSE(remote.result("language.set", { { "code", code } }).isEmpty()) << remote.lastReply();
        EXPECT_EQ(shownNotation(), notation) << "after switching to \"" << code << "\"";
    }
}

TEST_F(LanguageSwitch, TheMidiOutputListFollowsTheLanguageAndKeepsItsChoice)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    const std::vector<std::string> english { "no MIDI output", "Internal software synthesizer" };
    const std::vector<std::string> german { "kein MIDI-Ausgang", "Eingebauter Software-Synthesizer" };
    Rows rows = shownMidiOutputs();
    ASSERT_EQ(rows.names, english);
    EXPECT_EQ(rows.current, 1);
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    rows = shownMidiOutputs();
    EXPECT_EQ(rows.names, german);
    EXPECT_EQ(rows.current, 1) << "the synthesizer stays chosen";
    // "No MIDI output" chosen, in German, stays chosen in English.
    ASSERT_FALSE(remote.result("window.select", { { "target", "options" }, { "control", "m_midiOutputDevice" },
                                                    { "item", 0 } })
                     .isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("language.set", { { "code", "en" } }).isEmpty()) << remote.lastReply();
    rows = shownMidiOutputs();
    EXPECT_EQ(rows.names, english);
    EXPECT_EQ(rows.current, 0) << "no MIDI output stays chosen";
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();
}

TEST_F(LanguageSwitch, AChosenPianoKeyNotationStays)
{
    writeUserSettings("  <Freq a1Freq=\"440.0\" notation=\"2\" />\n");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    EXPECT_EQ(shownNotation(), 2);
    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    EXPECT_EQ(shownNotation(), 2);
}

} // namespace
