// A video's pictures and its sound stay in step, checked from outside on clips whose frames show
// their numbers and whose sound beeps over known frames (MarkedClips), with the sound starting
// half a second after the pictures' time 0 or before it: the document's beeps lie on their flash
// frames, the view shows each flash frame at its beep when paused there and the frame of the
// playing position during playback, and File > Export Video writes each beep on its flash frame.
// Export View as Video of a selected range shows in its picture k the frame at the range's start
// plus k of its frame times, picture 0 included, and a spectrogram zoomed in on another part of
// the clip follows the cursor through the range. Dragging the playback cursor scrubs: while the
// pointer moves the view shows at once the keyframe before the cursor's frame, and once the pointer
// rests the exact frame; the frames kept for browsing are let go when playback starts. With the
// hover cursor on, the pointer over the spectrogram's time scale shows the frame of the time under
// it, and the cursor's again once it leaves. An exported image of the video alone is the cursor's
// frame at the clip's own size. Two windows of the clip, one above the other, each show the frame
// at their own cursor, the one that is not active too, also after a shot of them is applied again.
#include "RemoteProgramTest.h"

#include "MarkedClips.h"
#include "Polling.h"
#include "XSession.h"

#include "TestSupport/TempDir.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct Clip {
    const char* name;
    const char* file;
    double soundStart; // seconds after the pictures' time 0
};

std::string qtext(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The frame of the clip shown at a time: the one whose time span holds it.
int frameAt(double seconds)
{
    return int(std::floor(seconds * MarkedClips::frameRate + 1e-6));
}

// Whether a time lies on a beep as a spectrogram of a second across shows it: a bright band
// across the spectrogram, over which the cursor's line does not stand out.
bool nearABeep(double seconds)
{
    return std::any_of(MarkedClips::flashFrames.begin(), MarkedClips::flashFrames.end(),
        [&](int flash) { return std::abs(seconds - (flash + 0.5) / MarkedClips::frameRate) < 0.12; });
}

// The columns of a grey picture of the views in which a thin bright line stands against the dark
// of the silent spectrogram, over at least half of the spectrogram's rows below the floating
// video: the playback cursor's line.
std::vector<int> cursorLines(const QImage& grey)
{
    const int top = grey.height() * 45 / 100;
    const int bottom = grey.height() * 72 / 100;
    std::vector<int> lines;
    for (int x = 4; x + 4 < grey.width(); ++x) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            const uchar* row = grey.constScanLine(y);
            rows += row[x] > 70 && row[x - 4] < 40 && row[x + 4] < 40 ? 1 : 0;
        }
        if (2 * rows >= bottom - top)
            lines.push_back(x);
    }
    return lines;
}

class VideoInStep : public RemoteProgramTest {
protected:
    fs::path exports() { return world().folder() / "exports"; }

    // Starts the program with the clip open, the exports going to exports() under fixed names
    // (Export Video: the edited file whole; Export View as Video: the window's picture of the
    // selected range at 30 frames per second; exported images from the image source given), and
    // waits until its view shows a frame of it.
    void openClip(const fs::path& clip, const std::string& moreSettings = {},
        const std::string& imageSource = "sourceMode=\"0\"", const std::string& videoExportAttributes = {})
    {
        fs::create_directories(world().dataFolder());
        fs::create_directories(exports());
        const std::string folder = exports().string() + "/";
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <VideoExport exportPath=\""
                + folder
                + "\" baseName=\"edited.mp4\" makeNamesUnique=\"false\" useRecordingFilename=\"false\" "
                  "useRecordingFolder=\"false\" contentMode=\"0\" range=\"2\" includeAudio=\"true\" "
                + videoExportAttributes + " />\n"
                  "  <ImageExport "
                + imageSource
                + " videoFrameRate=\"30\" videoRange=\"0\" "
                  "videoResolution=\"0\">\n"
                  "    <videoOutput exportPath=\""
                + folder
                + "\" baseName=\"view.mp4\" makeNamesUnique=\"false\" useRecordingFilename=\"false\" "
                  "useRecordingFolder=\"false\" />\n"
                  "  </ImageExport>\n"
                + moreSettings + "</TonalrixSurveyor>\n");
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ clip.string() }));
        ASSERT_TRUE(waitForTitle(clip.filename().string() + " - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the views are not laid out: " << remote.lastReply();
        ASSERT_TRUE(waitUntil([&] { return shownFrame("opened").has_value(); }, Deadlines::reaction))
            << "the view shows no frame of the clip (see opened.png)";
    }

    // The number of the frame that a grab of the views shows, the grab kept as "<name>.png".
    std::optional<int> shownFrame(const std::string& name)
    {
        const fs::path path = world().folder() / (name + ".png");
        if (remote
                .result("window.grab",
                    { { "target", "view" }, { "path", QString::fromStdString(path.string()) } })
                .isEmpty())
            return std::nullopt;
        return MarkedClips::frameNumber(QImage(QString::fromStdString(path.string())));
    }

    // The frame shown once two grabs a moment apart agree: the decoder has delivered it.
    std::optional<int> settledFrame(const std::string& name)
    {
        std::optional<int> last;
        std::optional<int> now;
        waitUntil(
            [&] {
                last = std::exchange(now, shownFrame(name));
                return now && last == now;
            },
            Deadlines::reaction, std::chrono::milliseconds(300));
        return now && last == now ? now : std::nullopt;
    }

    // The document's sound as its project holds it, and the times of its beeps.
    testing::AssertionResult documentBeeps(std::vector<double>& beeps)
    {
        const fs::path project = world().folder() / "saved.tqproj";
        const QJsonObject saved
            = remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } });
        if (saved.isEmpty())
            return testing::AssertionFailure() << "the project is not saved: " << remote.lastReply();
        std::string error;
        const std::vector<float> sound = MarkedClips::decodedSound(project / "media/audio.wav", error);
        if (sound.empty())
            return testing::AssertionFailure() << error;
        beeps = MarkedClips::beepTimes(sound, MarkedClips::sampleRate);
        if (beeps.size() != MarkedClips::flashFrames.size())
            return testing::AssertionFailure() << beeps.size() << " beeps in the document's sound";
        return testing::AssertionSuccess();
    }

    // The export dialog with the title: "Open folder on export" off (it would start the desktop's
    // file manager), then its button, and waits until the program has written the file.
    testing::AssertionResult exportThrough(
        const char* action, const std::string& title, const std::string& button, const fs::path& file)
    {
        if (remote.result("action.trigger", { { "name", action } }).isEmpty())
            return testing::AssertionFailure() << action << ": " << remote.lastReply();
        std::optional<Accessible> dialog;
        if (!waitUntil([&] { return (dialog = window(title)).has_value(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "no " << title << " dialog:\n" << describeWindows();
        if (const auto openFolder = dialog->find([](const Accessible& n) {
                return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Open folder on export";
            });
            openFolder && openFolder->has(ATSPI_STATE_CHECKED)) {
            openFolder->doAction();
            if (!waitUntil([&] { return !openFolder->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction))
                return testing::AssertionFailure() << "Open folder on export stays checked";
        }
        const auto press = dialog->find(
            [&](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == button; });
        if (!press || !press->doAction())
            return testing::AssertionFailure() << "no button " << button << ":\n" << dialog->describe(8);
        // The export runs in the command, behind its progress dialog; the program answers again
        // once it has returned.
        if (!waitUntil([&] { return fs::exists(file) && !remote.result("app.waitIdle").isEmpty(); },
                std::chrono::minutes(3)))
            return testing::AssertionFailure() << file << " is not written:\n"
                                               << describeWindows() << runLog();
        if (!waitForNoMessageBox())
            return testing::AssertionFailure() << "a message box shows:\n" << describeWindows();
        return testing::AssertionSuccess();
    }
};

class VideoInStepClips : public VideoInStep, public testing::WithParamInterface<Clip> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(VideoInStep::SetUp());
        const std::string clip
            = MarkedClips::writeClip(world().folder(), GetParam().file, GetParam().soundStart);
        ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
        ASSERT_NO_FATAL_FAILURE(openClip(clip));
    }

    // The document's beeps, each on its flash frame.
    void expectBeepsOnTheirFlashes(std::vector<double>& beeps)
    {
        ASSERT_TRUE(documentBeeps(beeps));
        for (size_t k = 0; k < beeps.size(); ++k)
            EXPECT_NEAR(beeps[k] * MarkedClips::frameRate, MarkedClips::flashFrames[k] + 0.5, 1.0)
                << "the beep of frame " << MarkedClips::flashFrames[k] << " lies at " << beeps[k] << " s";
    }
};

TEST_P(VideoInStepClips, APausedSeekToEachBeepShowsItsFlashFrame)
{
    std::vector<double> beeps;
    ASSERT_NO_FATAL_FAILURE(expectBeepsOnTheirFlashes(beeps));
    for (size_t k = 0; k < beeps.size(); ++k) {
        const int flash = MarkedClips::flashFrames[k];
        const std::string name = "seek-" + std::to_string(flash);
        ASSERT_FALSE(remote.result("transport.seek", { { "sec", beeps[k] } }).isEmpty())
            << remote.lastReply();
        const std::optional<int> shown = settledFrame(name);
        ASSERT_TRUE(shown.has_value()) << "no settled frame at " << beeps[k] << " s (see " << name << ".png)";
        EXPECT_LE(std::abs(*shown - flash), 1)
            << "at the beep of frame " << flash << " the view shows " << *shown;
    }
}

TEST_P(VideoInStepClips, PlaybackShowsTheFrameOfThePlayingPosition)
{
    std::vector<double> beeps;
    ASSERT_NO_FATAL_FAILURE(expectBeepsOnTheirFlashes(beeps));
    // A smaller window is drawn faster, which keeps the grabs short.
    ASSERT_FALSE(remote.result("window.setSize", { { "width", 960 }, { "height", 600 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return shownFrame("resized").has_value(); }, Deadlines::reaction))
        << "the view shows no frame of the clip (see resized.png)";

    // Each sample: the playing position before and after a grab, and the frame the grab shows,
    // which must be that of a position between them, within one frame. The position that the
    // program reports is the one at its last update of the cursor, which does not run during the
    // grab: the position after it is the first update that follows. Between two updates the
    // picture's clock runs on from the last one, for at most clockRunOn when the sound's position
    // stands still. The grab holds the program's main thread for a second or more in the
    // sanitized build; a sample over which the sound fell behind the wall clock (the sound server
    // starved on a busy machine, which the stalled main thread cannot notice) tells nothing and
    // is taken again. Playback starts again from the start until eight samples are taken. The
    // sink's monitor is recorded, so that the sound server plays at the pace of its clock.
    constexpr double clockRunOn = 0.1;
    constexpr double paceSlack = 0.15;
    // Each start plays from here. For a moment after it the picture may still be the one shown
    // before (the decoder finds the new frame after the seek, slowly on a loaded machine): grabs
    // then tell nothing.
    constexpr double restartSec = 0.2;
    constexpr double restartSettleSec = 0.3;
    const auto monitor = recordSink(MarkedClips::sampleRate);
    struct Sample {
        double before;
        double after;
        int shown;
    };
    std::vector<Sample> samples;
    int behind = 0;
    const auto deadline = std::chrono::steady_clock::now() + 4 * Deadlines::reaction;
    while (samples.size() < 8 && std::chrono::steady_clock::now() < deadline) {
        const auto asked = std::chrono::steady_clock::now();
        const QJsonObject status = remote.result("transport.status");
        if (!status.value("playing").toBool()) {
            ASSERT_FALSE(remote.result("transport.seek", { { "sec", restartSec } }).isEmpty()) << remote.lastReply();
            ASSERT_FALSE(remote.result("transport.play").isEmpty()) << remote.lastReply();
            continue;
        }
        const double before = status.value("playbackSec").toDouble();
        const std::string name = "playing-" + std::to_string(samples.size() + 1);
        const std::optional<int> shown = shownFrame(name);
        QJsonObject later;
        waitUntil(
            [&] {
                later = remote.result("transport.status");
                return !later.value("playing").toBool() || later.value("playbackSec").toDouble() != before;
            },
            Deadlines::reaction, std::chrono::milliseconds(10));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        const double after = later.value("playbackSec").toDouble();
        // A grab across the end or a new start, or just after a start, tells nothing.
        if (!shown || !later.value("playing").toBool() || after < before || before < restartSec + restartSettleSec)
            continue;
        if (after - before < wall - paceSlack) {
            ++behind;
            continue;
        }
        samples.push_back({ before, after, *shown });
    }
    remote.call("transport.stop");
    ASSERT_EQ(samples.size(), 8u) << "too few grabs during playback; over " << behind
                                  << " more the sound fell behind the wall clock";
    for (const Sample& sample : samples) {
        EXPECT_GE(sample.shown, frameAt(sample.before) - 1)
            << "playing from " << sample.before << " s to " << sample.after << " s";
        EXPECT_LE(sample.shown, frameAt(sample.after + clockRunOn) + 1)
            << "playing from " << sample.before << " s to " << sample.after << " s";
    }
}

TEST_P(VideoInStepClips, ExportVideoWritesEachBeepOnItsFlashFrame)
{
    const fs::path file = exports() / "edited.mp4";
    ASSERT_TRUE(exportThrough("ID_FILE_EXPORTVIDEO", "Export Video", "Export Now", file));
    std::string error;
    const std::vector<MarkedClips::Picture> pictures = MarkedClips::decodedPictures(file, error);
    ASSERT_FALSE(pictures.empty()) << error;
    const std::vector<float> sound = MarkedClips::decodedSound(file, error);
    ASSERT_FALSE(sound.empty()) << error;
    const std::optional<double> soundStart = MarkedClips::firstSoundTime(file, error);
    ASSERT_TRUE(soundStart.has_value()) << error;

    const std::vector<double> beeps = MarkedClips::beepTimes(sound, MarkedClips::sampleRate);
    ASSERT_EQ(beeps.size(), MarkedClips::flashFrames.size()) << "beeps in the exported sound";
    for (size_t k = 0; k < beeps.size(); ++k) {
        const double time = *soundStart + beeps[k];
        // The picture that shows at the beep: the last one that starts at or before it.
        std::optional<int> shown;
        for (const MarkedClips::Picture& picture : pictures)
            if (picture.time <= time + 1e-6)
                shown = MarkedClips::frameNumber(picture.image);
        ASSERT_TRUE(shown.has_value()) << "no readable picture at " << time << " s";
        EXPECT_LE(std::abs(*shown - MarkedClips::flashFrames[k]), 1)
            << "the beep of frame " << MarkedClips::flashFrames[k] << " at " << time
            << " s sounds over frame " << *shown;
    }
}

// The sound of File > Export Video in each of its audio codecs, decoded by ffmpeg, holds the
// document's sound sample for sample: exactly with ALAC, within AAC's error with AAC, each
// sample in its place (no shift matches better) and as long (AAC may pad its last frame).
struct ExportedSound {
    const char* name;
    int audioCodec;
    // Least signal-to-error ratio in dB; 0 for exact.
    double leastSignalToError;
};

class VideoExportSound : public VideoInStep, public testing::WithParamInterface<ExportedSound> {
};

double signalToError(const std::vector<float>& document, const std::vector<float>& exported, int lag)
{
    double signal = 0.0;
    double error = 0.0;
    const int frames = int(std::min(document.size(), exported.size()));
    for (int i = std::max(0, -lag); i < frames && i + lag < frames; ++i) {
        const double d = document[size_t(i)];
        const double e = exported[size_t(i + lag)];
        signal += d * d;
        error += (e - d) * (e - d);
    }
    return 10.0 * std::log10(signal / std::max(error, 1e-30));
}

TEST_P(VideoExportSound, TheExportedSoundIsTheDocumentsSound)
{
    const std::string clip = MarkedClips::writeLongClip(world().folder(), "clip.mp4", MarkedClips::seconds, 25);
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(
        openClip(clip, {}, "sourceMode=\"0\"", "audioCodec=\"" + std::to_string(GetParam().audioCodec) + "\""));
    const fs::path file = exports() / "edited.mp4";
    ASSERT_TRUE(exportThrough("ID_FILE_EXPORTVIDEO", "Export Video", "Export Now", file));

    const fs::path project = world().folder() / "saved.tqproj";
    ASSERT_FALSE(
        remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
        << remote.lastReply();
    std::string error;
    const std::vector<float> document = MarkedClips::decodedSound(project / "media/audio.wav", error);
    ASSERT_FALSE(document.empty()) << error;
    std::vector<float> exported = MarkedClips::decodedSound(file, error);
    ASSERT_FALSE(exported.empty()) << error;
    const std::optional<double> start = MarkedClips::firstSoundTime(file, error);
    ASSERT_TRUE(start.has_value()) << error;
    EXPECT_NEAR(*start, 0.0, 0.5 / MarkedClips::sampleRate) << "the exported sound starts late or early";
    ASSERT_GE(exported.size(), document.size()) << "the exported sound is shorter than the document's";
    EXPECT_LE(exported.size(), document.size() + 1024) << "the exported sound is longer than the document's";
    exported.resize(document.size());

    if (GetParam().leastSignalToError == 0.0) {
        size_t wrong = 0;
        size_t first = 0;
        for (size_t i = 0; i < document.size(); ++i)
            if (exported[i] != document[i] && wrong++ == 0)
                first = i;
        EXPECT_EQ(wrong, 0u) << "the first differing sample is " << first << ": " << exported[first] << " for "
                             << document[first];
    } else {
        const double aligned = signalToError(document, exported, 0);
        EXPECT_GE(aligned, GetParam().leastSignalToError);
        for (int lag : { -64, -8, -1, 1, 8, 64 })
            EXPECT_LT(signalToError(document, exported, lag), aligned) << "shifted by " << lag << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoExportSound,
    testing::Values(ExportedSound { "Aac", 0, 20.0 }, ExportedSound { "Alac", 1, 0.0 }),
    [](const testing::TestParamInfo<ExportedSound>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Clips, VideoInStepClips,
    testing::Values(Clip { "SoundStartsHalfASecondLater", "late.mp4", 0.5 },
        Clip { "SoundStartsHalfASecondEarlier", "early.mkv", -0.5 }),
    [](const testing::TestParamInfo<Clip>& info) { return std::string(info.param.name); });

TEST_F(VideoInStep, ExportViewAsVideoShowsInEachPictureTheFrameAtItsTimeAndTheSpectrogramFollowsTheCursor)
{
    const std::string clip = MarkedClips::writeClip(world().folder(), "clip.mp4", 0.0);
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(openClip(clip));
    // The spectrogram shows the first second only, which the exported range leaves at once.
    ASSERT_FALSE(
        remote.result("view.set", { { "spectrogramStartSec", 0.0 }, { "spectrogramEndSec", 1.0 } }).isEmpty())
        << remote.lastReply();
    const QJsonObject selected = remote.result("selection.set", { { "startSec", 1.3 }, { "endSec", 3.7 } });
    ASSERT_FALSE(selected.isEmpty()) << remote.lastReply();
    const double start = selected.value("selection").toObject().value("startSec").toDouble(-1);
    ASSERT_NEAR(start, 1.3, 0.001) << qtext(selected);
    // The cursor stands elsewhere, and its frame shows, before the export starts.
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 3.5 } }).isEmpty()) << remote.lastReply();
    ASSERT_EQ(settledFrame("before-export"), std::optional<int>(frameAt(3.5)));

    const fs::path file = exports() / "view.mp4";
    ASSERT_TRUE(exportThrough("ID_FILE_EXPORTANIMATION", "Export View as Video", "Export Video", file));
    std::string error;
    const std::vector<MarkedClips::Picture> pictures = MarkedClips::decodedPictures(file, error);
    ASSERT_EQ(pictures.size(), 72u) << error;
    std::ostringstream wrong;
    std::ostringstream lost;
    int mismatches = 0;
    int cursorLost = 0;
    for (size_t k = 0; k < pictures.size(); ++k) {
        const double time = start + double(k) / 30.0;
        const int expected = frameAt(time);
        const std::optional<int> shown = MarkedClips::frameNumber(pictures[k].image);
        const bool followed = nearABeep(time) || !cursorLines(pictures[k].image).empty();
        if (shown == std::optional<int>(expected) && followed)
            continue;
        if (shown != std::optional<int>(expected)) {
            ++mismatches;
            wrong << " picture " << k << " shows " << (shown ? std::to_string(*shown) : "no frame")
                  << ", not " << expected << ";";
        }
        if (!followed) {
            ++cursorLost;
            lost << " " << k;
        }
        pictures[k].image.save(
            QString::fromStdString((world().folder() / ("picture-" + std::to_string(k) + ".png")).string()));
    }
    EXPECT_EQ(mismatches, 0) << wrong.str();
    EXPECT_EQ(cursorLost, 0) << "the spectrogram does not show the cursor in the pictures" << lost.str();
}

TEST_F(VideoInStep, ThePointerOverTheTimeScaleShowsTheFrameUnderItAndTheCursorsOnceItLeaves)
{
    const std::string clip = MarkedClips::writeClip(world().folder(), "clip.mp4", 0.0);
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    // The hover cursor is on: the pointer over a time axis moves the analysis cursor.
    ASSERT_NO_FATAL_FAILURE(openClip(clip, "  <Options enableHoverCursor=\"true\" />\n"));
    // The grab of the views covers the whole of their area.
    const auto area = viewsExtents();
    ASSERT_TRUE(area);
    const fs::path opened = world().folder() / "opened.png";
    const QImage views(QString::fromStdString(opened.string()));
    ASSERT_EQ(views.size(), QSize(area->width, area->height)) << "see opened.png";

    // The time scale is the first row below the middle that is not the dark of the silent
    // spectrogram, in a column between the beeps.
    const int column = views.width() * 40 / 100;
    int scaleTop = -1;
    for (int y = views.height() / 2; y < views.height() && scaleTop < 0; ++y)
        if (qGray(views.pixel(column, y)) > 40)
            scaleTop = y;
    ASSERT_GT(scaleTop, 0) << "no time scale below the spectrogram (see opened.png)";

    // A click in the spectrogram above that place puts the cursor at its time.
    const int x = area->x + column;
    screen().click(x, area->y + scaleTop - 60);
    double clicked = -1;
    ASSERT_TRUE(waitUntil(
        [&] {
            clicked = remote.result("transport.status").value("playbackSec").toDouble(-1);
            return clicked > 0.2;
        },
        Deadlines::reaction))
        << "the click does not move the cursor";
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 3.5 } }).isEmpty()) << remote.lastReply();
    ASSERT_EQ(settledFrame("at-cursor"), std::optional<int>(frameAt(3.5)));

    screen().moveTo(x, area->y + scaleTop + 8);
    const std::optional<int> hovered = settledFrame("hovering");
    ASSERT_TRUE(hovered.has_value()) << "see hovering.png";
    EXPECT_LE(std::abs(*hovered - frameAt(clicked)), 1)
        << "over " << clicked << " s the view shows " << *hovered << " (see hovering.png)";
    EXPECT_NEAR(remote.result("transport.status").value("playbackSec").toDouble(-1), 3.5, 0.01)
        << "the cursor stays";

    // Over the keyboard beside the spectrogram the pointer is off the time line.
    screen().moveTo(area->x + 5, area->y + scaleTop / 2);
    EXPECT_EQ(settledFrame("left"), std::optional<int>(frameAt(3.5))) << "see left.png";
}

TEST_F(VideoInStep, AnExportedImageOfTheVideoAloneIsTheCursorsFrameAtTheClipsSize)
{
    constexpr unsigned videoOnly = 1u << 11;
    const std::string clip = MarkedClips::writeClip(world().folder(), "clip.mp4", 0.0);
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(
        openClip(clip, {}, "sourceMode=\"1\" sourceWindows=\"" + std::to_string(videoOnly) + "\""));
    for (const double seconds : { 1.5, 2.7 }) {
        ASSERT_FALSE(remote.result("transport.seek", { { "sec", seconds } }).isEmpty()) << remote.lastReply();
        ASSERT_EQ(settledFrame("view"), std::optional<int>(frameAt(seconds)));
        const fs::path picture = exports() / "video.png";
        const QJsonObject grabbed = remote.result(
            "window.grab", { { "target", "export" }, { "path", QString::fromStdString(picture.string()) } });
        ASSERT_FALSE(grabbed.isEmpty()) << remote.lastReply();
        const QImage image(QString::fromStdString(picture.string()));
        EXPECT_EQ(image.size(), QSize(320, 240)) << "at " << seconds << " s";
        EXPECT_EQ(MarkedClips::frameNumber(image), std::optional<int>(frameAt(seconds)))
            << "at " << seconds << " s";
    }
}

// Holds the left button down and keeps the pointer moving by one pixel to and fro around a point
// that the test may move, every few milliseconds, as a hand dragging does, until it ends.
class JigglingDrag {
public:
    JigglingDrag(XSession& screen, int x, int y)
        : m_screen(screen)
        , m_x(x)
        , m_y(y)
    {
        m_screen.press(x, y);
        m_thread = std::thread([this] {
            for (int step = 0; !m_stop; ++step) {
                m_screen.moveTo(m_x + (step % 2), m_y);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~JigglingDrag() { rest(); }

    void moveTo(int x) { m_x = x; }
    // The pointer stops, still pressed.
    void rest()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    XSession& m_screen;
    std::atomic<int> m_x;
    const int m_y;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

TEST_F(VideoInStep, DraggingTheCursorShowsTheKeyframesAtOnceAndTheExactFrameOnceItRests)
{
    // Keyframes 4 s apart: a fast seek shows the one before the cursor, another number.
    constexpr int keyframeInterval = 100;
    const std::string clip = MarkedClips::writeLongClip(world().folder(), "long.mp4", 80.0, keyframeInterval);
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(openClip(clip));
    // The spectrogram shows the whole clip (it opens at its first seconds).
    ASSERT_FALSE(remote
                     .result("view.set",
                         { { "spectrogramStartSec", 0.0 }, { "spectrogramEndSec", 80.0 },
                             { "timelineStartSec", 0.0 }, { "timelineEndSec", 80.0 } })
                     .isEmpty())
        << remote.lastReply();
    const auto area = viewsArea();
    ASSERT_TRUE(area);
    const auto cursorSeconds
        = [&] { return remote.result("transport.status").value("playbackSec").toDouble(-1); };

    // A drag in the spectrogram, below the floating video, moves the playback cursor.
    const int y = area->y + area->height * 45 / 100;
    const int left = area->x + area->width / 10;
    const int right = area->x + area->width * 9 / 10;
    // Where the cursor stands once it has followed the pointer beyond a time.
    const auto cursorBeyond = [&](double seconds) {
        double last = -1;
        double now = -1;
        waitUntil(
            [&] {
                last = std::exchange(now, cursorSeconds());
                return now > seconds && std::abs(now - last) < 0.2;
            },
            Deadlines::reaction, std::chrono::milliseconds(200));
        return now > seconds && std::abs(now - last) < 0.2 ? now : -1.0;
    };
    JigglingDrag drag(screen(), left, y);
    const double atLeft = cursorBeyond(0.5);
    ASSERT_GE(atLeft, 0.0) << "the drag does not move the cursor";
    drag.moveTo(right);
    const double atRight = cursorBeyond(atLeft + 20.0);
    ASSERT_GE(atRight, 0.0) << "the cursor does not follow the pointer to the right of " << atLeft << " s";
    const double secondsPerPixel = (atRight - atLeft) / (right - left);

    // The pointer goes to places far apart, so that the frames kept around one place (after a rest
    // that a busy machine may make of a slow drag) are not those of the next; at each the view
    // shows, while the pointer moves, the keyframe before the cursor instead of its frame.
    std::optional<int> fast;
    std::string seen;
    for (double target = atLeft + 8.0; !fast && target < atRight - 4.0; target += 16.0) {
        drag.moveTo(left + int(std::lround((target - atLeft) / secondsPerPixel)));
        ASSERT_TRUE(waitUntil([&] { return std::abs(cursorSeconds() - target) < 1.0; }, Deadlines::reaction))
            << "the cursor does not follow the pointer to " << target << " s: it is at " << cursorSeconds()
            << " s (from " << atLeft << " s to " << atRight << " s over " << right - left << " pixels)";
        for (int grab = 0; grab < 4 && !fast; ++grab) {
            const double before = cursorSeconds();
            const std::optional<int> shown = shownFrame("dragging");
            const double after = cursorSeconds();
            const int cursor = frameAt(std::min(before, after));
            seen += " " + (shown ? std::to_string(*shown) : std::string("none")) + " at "
                + std::to_string(cursor) + ";";
            if (shown && *shown % keyframeInterval == 0 && *shown <= cursor - 8
                && *shown > cursor - keyframeInterval)
                fast = shown;
        }
    }
    EXPECT_TRUE(fast.has_value())
        << "the dragged view never showed a keyframe before the cursor (frames shown at "
           "the cursor's frames:"
        << seen << ")";

    // At rest, still pressed and then released, the view shows the cursor's own frame.
    drag.rest();
    const auto exactAtRest = [&](const std::string& name) {
        const double cursor = cursorSeconds();
        const std::optional<int> shown = settledFrame(name);
        EXPECT_EQ(shown, std::optional<int>(frameAt(cursor)))
            << "at " << cursor << " s (see " << name << ".png)";
    };
    exactAtRest("resting");
    screen().release();
    exactAtRest("released");

    // Browsing kept frames around the cursor; playback lets them go.
    ASSERT_FALSE(remote.result("transport.play").isEmpty()) << remote.lastReply();
    EXPECT_TRUE(waitForLog("Frame cache: released")) << runLog();
    remote.call("transport.stop");
}

// The frames that the pictures of a grab of the views show, one above the other in two panes: the
// numbers read in bands half the grab high, from the top down (a code cut by a band reads none).
std::set<int> paneFrames(const QImage& views)
{
    std::set<int> frames;
    const int half = views.height() / 2;
    for (int top = 0; top + half <= views.height(); top += views.height() / 16)
        if (const std::optional<int> frame
            = MarkedClips::frameNumber(views.copy(0, top, views.width(), half)))
            frames.insert(*frame);
    return frames;
}

TEST_F(VideoInStep, TwoWindowsShowEachTheFrameAtItsOwnCursorAlsoWhenAShotOfThemIsAppliedAgain)
{
    const std::string clip = MarkedClips::writeClip(world().folder(), "clip.mp4", 0.0);
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    // Each grab is written with its screenshot profile beside it.
    ASSERT_NO_FATAL_FAILURE(openClip(clip, "  <Options saveExportProfile=\"true\" />\n"));
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 1.0 } }).isEmpty()) << remote.lastReply();
    ASSERT_EQ(settledFrame("first"), std::optional<int>(frameAt(1.0)));
    const int first = remote.result("session.get").value("session").toInt(-1);

    // A second window of the clip below the first, its cursor at 3 s, the first window active:
    // the second one, no longer active, shows the frame at its own cursor.
    ASSERT_FALSE(
        remote.result("action.trigger", { { "name", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" } }).isEmpty())
        << remote.lastReply();
    int second = -1;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QJsonValue& session : remote.call("session.list").value("result").toArray())
                if (session.toObject().value("session").toInt() != first)
                    second = session.toObject().value("session").toInt();
            return second >= 0;
        },
        Deadlines::reaction))
        << remote.lastReply();
    const auto show = [&](int window, double seconds) {
        return !remote.result("view.set", { { "session", window }, { "playbackSec", seconds } }).isEmpty()
            && !remote.result("session.activate", { { "session", first } }).isEmpty();
    };
    // Whether the panes show these frames in two grabs a moment apart; seen gets what the last one
    // showed.
    const auto panesShow = [&](const std::string& name, const std::set<int>& wanted, std::string& seen) {
        std::set<int> last;
        std::set<int> now;
        const fs::path path = world().folder() / (name + ".png");
        const bool shown = waitUntil(
            [&] {
                last = now;
                if (remote
                        .result("window.grab",
                            { { "target", "view" }, { "path", QString::fromStdString(path.string()) } })
                        .isEmpty())
                    return false;
                now = paneFrames(QImage(QString::fromStdString(path.string())));
                return now == last && now == wanted;
            },
            Deadlines::reaction, std::chrono::milliseconds(300));
        seen.clear();
        for (int frame : now)
            seen += " " + std::to_string(frame);
        return shown;
    };
    ASSERT_TRUE(show(second, 3.0)) << remote.lastReply();
    std::string seen;
    ASSERT_TRUE(panesShow("before-shot", { frameAt(1.0), frameAt(3.0) }, seen))
        << "the panes show the frames" << seen << " (see before-shot.png), not " << frameAt(1.0) << " and "
        << frameAt(3.0);
    const QJsonObject shot = remote.result("window.grab",
        { { "target", "view" },
            { "path", QString::fromStdString((world().folder() / "shot.png").string()) } });
    const QString profile = shot.value("profilePath").toString();
    ASSERT_FALSE(profile.isEmpty()) << remote.lastReply();

    // The second window moves elsewhere; the shot brings both views back, the first window active:
    // the second one's picture follows its cursor back to 3 s.
    ASSERT_TRUE(show(second, 0.5)) << remote.lastReply();
    ASSERT_FALSE(
        remote.result("profile.apply", { { "path", profile }, { "parts", QJsonArray { "session" } } })
            .isEmpty())
        << remote.lastReply();
    EXPECT_NEAR(
        remote.result("view.get", { { "session", second } }).value("playbackSec").toDouble(-1), 3.0, 0.01)
        << remote.lastReply();
    EXPECT_EQ(remote.result("session.get").value("session").toInt(-1), first) << remote.lastReply();
    EXPECT_TRUE(panesShow("applied", { frameAt(1.0), frameAt(3.0) }, seen))
        << "the panes show the frames" << seen << " (see applied.png), not " << frameAt(1.0) << " and "
        << frameAt(3.0);
}

} // namespace
