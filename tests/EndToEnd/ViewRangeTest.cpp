// What remote control reports of the spectrogram's time range is what the spectrogram shows: after
// opening, after a zoom and after the file is closed and opened again at its remembered view.
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonDocument>

#include <cmath>

namespace {

constexpr double rate = 48000.0;
constexpr double length = 6.0;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

double start(const QJsonObject& view, const char* which)
{
    return view.value(QString::fromLatin1(which) + "StartSec").toDouble();
}

double span(const QJsonObject& view, const char* which)
{
    return view.value(QString::fromLatin1(which) + "EndSec").toDouble() - start(view, which);
}

// Seconds of one pixel column of the spectrogram.
double column(const QJsonObject& view)
{
    return view.value("framesPerPixel").toInt() / rate;
}

// Seconds that the columns may leave over of a span: whole frames per column, fewer than one frame
// per column.
double leftOver(const QJsonObject& view)
{
    return view.value("timePixels").toInt() / rate;
}

// The range covers the spectrogram's columns, and the time line shows the same time.
void expectConsistent(const QJsonObject& view)
{
    EXPECT_GT(view.value("timePixels").toInt(), 0) << text(view);
    EXPECT_GE(start(view, "spectrogram"), 0.0) << text(view);
    EXPECT_GT(span(view, "spectrogram"), 0.0) << text(view);
    EXPECT_LE(view.value("spectrogramEndSec").toDouble(), length + 1e-9) << text(view);
    EXPECT_NEAR(span(view, "spectrogram"), column(view) * view.value("timePixels").toInt(), 1e-6) << text(view);
    EXPECT_NEAR(start(view, "spectrogram"), start(view, "timeline"), column(view) + 1e-6) << text(view);
    EXPECT_LE(span(view, "spectrogram"), span(view, "timeline") + 1e-6) << text(view);
    EXPECT_GT(span(view, "spectrogram"), span(view, "timeline") - leftOver(view)) << text(view);
}

using ViewRange = RemoteProgramTest;

TEST_F(ViewRange, TheSpectrogramsRangeFollowsOpeningZoomAndTheRememberedView)
{
    const std::string path = writeRecording(
        "voice.wav", TestSupport::harmonics(220.0, rate, int(length * rate), { 0.4, 0.25, 0.15, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";

    const QJsonObject opened = laidOutView();
    ASSERT_FALSE(opened.isEmpty()) << "view.get reports no laid-out spectrogram: " << remote.lastReply();
    expectConsistent(opened);
    // The whole recording, up to what the whole columns leave over.
    EXPECT_NEAR(start(opened, "spectrogram"), 0.0, 1e-9) << text(opened);
    EXPECT_GT(span(opened, "spectrogram"), length - leftOver(opened)) << text(opened);
    EXPECT_EQ(remote.result("session.get").value("view").toObject(), opened) << "session.get's view differs";

    // Zoom In (key 1) zooms at the pointer as a wheel notch does: one step of 1.1 in the frames
    // of a pixel.
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("1"));
    QJsonObject zoomed;
    EXPECT_TRUE(waitUntil([&] {
        zoomed = remote.result("view.get");
        return span(zoomed, "spectrogram") < 0.95 * span(opened, "spectrogram");
    }, Deadlines::reaction)) << "the range did not narrow: " << text(zoomed);
    expectConsistent(zoomed);
    EXPECT_EQ(zoomed.value("framesPerPixel").toInt(),
        std::lround(opened.value("framesPerPixel").toInt() * 0.9090909090909091))
        << text(zoomed);
    // Six more steps show about half of the recording.
    for (int step = 0; step < 6; ++step) {
        const int before = zoomed.value("framesPerPixel").toInt();
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("1"));
        EXPECT_TRUE(waitUntil([&] {
            zoomed = remote.result("view.get");
            return zoomed.value("framesPerPixel").toInt() < before;
        }, Deadlines::reaction)) << "step " << step << " did not narrow: " << text(zoomed);
    }
    expectConsistent(zoomed);
    EXPECT_NEAR(span(zoomed, "spectrogram"), span(opened, "spectrogram") / std::pow(1.1, 7), 2 * leftOver(zoomed))
        << text(zoomed);

    // A scroll by view.set moves the spectrogram, fitted to its columns.
    const QJsonObject moved = remote.result("view.set",
        { { "spectrogramStartSec", 2.0 }, { "spectrogramEndSec", 2.0 + span(zoomed, "spectrogram") } });
    ASSERT_FALSE(moved.isEmpty()) << remote.lastReply();
    expectConsistent(moved);
    EXPECT_NEAR(start(moved, "spectrogram"), 2.0, column(moved) + 1e-6) << text(moved);
    EXPECT_EQ(moved.value("framesPerPixel"), zoomed.value("framesPerPixel")) << text(moved);

    // A time line range alone moves the spectrogram with it.
    const QJsonObject followed = remote.result("view.set",
        { { "timelineStartSec", 1.0 }, { "timelineEndSec", 1.0 + span(moved, "timeline") } });
    ASSERT_FALSE(followed.isEmpty()) << remote.lastReply();
    expectConsistent(followed);
    EXPECT_NEAR(start(followed, "timeline"), 1.0, 1e-6) << text(followed);
    EXPECT_NEAR(start(followed, "spectrogram"), 1.0, column(followed) + 1e-6) << text(followed);

    // Closed and opened again, the file comes back at the range it showed.
    const int session = remote.result("session.get").value("session").toInt();
    ASSERT_FALSE(remote.result("session.close", { { "session", session } }).isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(path) } }).isEmpty())
        << remote.lastReply();
    QJsonObject reopened;
    EXPECT_TRUE(waitUntil([&] {
        reopened = laidOutView();
        return !reopened.isEmpty()
            && std::abs(start(reopened, "spectrogram") - start(followed, "spectrogram")) < 1e-6;
    }, Deadlines::reaction)) << "reopened at " << text(reopened) << ", closed at " << text(followed);
    EXPECT_NEAR(span(reopened, "spectrogram"), span(followed, "spectrogram"), 1e-6) << text(reopened);
    EXPECT_EQ(reopened.value("framesPerPixel"), followed.value("framesPerPixel")) << text(reopened);
    EXPECT_NEAR(start(reopened, "timeline"), start(followed, "timeline"), 1e-6) << text(reopened);
    EXPECT_NEAR(span(reopened, "timeline"), span(followed, "timeline"), 1e-6) << text(reopened);
    // And the spectrogram draws there.
    EXPECT_TRUE(waitUntilViews("reopened", [](const QImage& views) {
        return Pictures::colourfulFraction(Pictures::spectrogram(views)) >= Pictures::drawnSpectrogram;
    })) << "the reopened spectrogram is blank; see reopened.png";
}

} // namespace

namespace {

// A view change is no change of the document: the video's framing and orientation set by view.set
// leave it unmodified, the close asks nothing, and the file opens again with that view.
TEST_F(ViewRange, AViewChangeLeavesTheDocumentUnmodifiedAndIsRememberedAtClose)
{
    const std::string path = writeRecording(
        "voice.wav", TestSupport::harmonics(220.0, rate, int(length * rate), { 0.4, 0.25, 0.15, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    const QJsonObject changed = remote.result("view.set",
        { { "videoZoom", 2.0 }, { "videoCenterX", 0.25 }, { "videoRotation", 90.0 }, { "videoMirror", true },
            { "playbackSec", 1.5 } });
    ASSERT_FALSE(changed.isEmpty()) << remote.lastReply();
    const QJsonObject video = changed.value("video").toObject();
    EXPECT_EQ(video.value("zoom").toDouble(), 2.0) << text(changed);
    EXPECT_EQ(video.value("rotation").toDouble(), 90.0) << text(changed);
    EXPECT_TRUE(video.value("mirrored").toBool()) << text(changed);
    EXPECT_FALSE(remote.result("session.get").value("isModified").toBool()) << remote.lastReply();
    // The title gains no " *".
    EXPECT_EQ(mainWindowTitle(), "voice.wav - Tonaspect Video");

    const int session = remote.result("session.get").value("session").toInt();
    ASSERT_FALSE(remote.result("session.close", { { "session", session } }).isEmpty()) << remote.lastReply();
    const QJsonObject reopened = remote.result("file.open", { { "path", QString::fromStdString(path) } });
    ASSERT_FALSE(reopened.isEmpty()) << remote.lastReply();
    const QJsonObject again = reopened.value("view").toObject().value("video").toObject();
    EXPECT_EQ(again.value("zoom").toDouble(), 2.0) << text(reopened);
    EXPECT_EQ(again.value("centerX").toDouble(), 0.25) << text(reopened);
    EXPECT_FALSE(reopened.value("isModified").toBool()) << text(reopened);
}

} // namespace
