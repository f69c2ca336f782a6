// The mouse wheel over the video zooms the picture; the zoom is how the clip is looked at, not an
// edit of it: the document stays unmodified, the program quits without asking to save, and the
// clip opens again at the zoom it was left at ("Video zoom and pan are always remembered"). A
// remote client's view.set zooms, moves and turns the picture as well.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A four-second 320 x 240 H.264 clip, its left half red and its right half blue, with a silent
// sound track; empty when ffmpeg fails.
std::string writeClip(const fs::path& folder)
{
    const fs::path file = folder / "clip.mp4";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
        { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
            "color=c=red:s=160x240:r=25:d=4[l];color=c=blue:s=160x240:r=25:d=4[r];[l][r]hstack", "-f",
            "lavfi", "-i", "anullsrc=r=48000:cl=mono", "-t", "4", "-c:v", "libx264", "-pix_fmt", "yuv420p",
            "-c:a", "aac", "-shortest", QString::fromStdString(file.string()) });
    if (!ffmpeg.waitForFinished(int(std::chrono::milliseconds(Deadlines::reaction).count()))
        || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return {};
    return file.string();
}

bool red(QRgb p)
{
    return qRed(p) > 235 && qGreen(p) < 24 && qBlue(p) < 24;
}

bool blue(QRgb p)
{
    return qBlue(p) > 235 && qRed(p) < 24 && qGreen(p) < 24;
}

// The bounds of the pixels of a colour.
QRect areaOf(const QImage& image, bool (*colour)(QRgb))
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colour(image.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

class VideoZoom : public RemoteProgramTest {
protected:
    void openClip(const std::string& clip)
    {
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ clip }));
        ASSERT_TRUE(waitForTitle("clip.mp4 - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the views are not laid out: " << remote.lastReply();
    }

    // The settled grab of the main window in which the picture shows both halves.
    QImage picture(const std::string& name)
    {
        QImage last;
        Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [](const QImage& window) {
                return !areaOf(window, red).isEmpty() && !areaOf(window, blue).isEmpty();
            },
            last);
        return last;
    }

    double videoZoom()
    {
        return remote.result("view.get").value("video").toObject().value("zoom").toDouble();
    }

    bool modified() { return remote.result("session.get").value("isModified").toBool(); }

    // Turns the wheel over the middle of the picture until the video's zoom has changed from
    // `from`; its zoom then.
    double wheelOverPicture(const QRect& shown, int notches, double from)
    {
        const auto frame = mainWindow() ? mainWindow()->extents() : std::nullopt;
        if (!frame) {
            ADD_FAILURE() << "no main window";
            return from;
        }
        screen().wheel(frame->x + shown.center().x(), frame->y + shown.center().y(), notches);
        double zoom = from;
        EXPECT_TRUE(waitUntil(
            [&] {
                zoom = videoZoom();
                return std::abs(zoom - from) > 1e-6;
            },
            Deadlines::reaction))
            << "the wheel does not zoom the video: " << remote.lastReply();
        return zoom;
    }
};

TEST_F(VideoZoom, TheWheelZoomsWithoutAnEditAndTheZoomIsRemembered)
{
    const std::string clip = writeClip(world().folder());
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(openClip(clip));
    const QImage fitted = picture("fitted");
    const QRect shown = areaOf(fitted, red) | areaOf(fitted, blue);
    ASSERT_FALSE(shown.isEmpty()) << "the video does not show; see fitted.png";
    ASSERT_FALSE(modified()) << remote.lastReply();

    // In by three notches, which the picture shows larger, then out to the fit again.
    const double zoomed = wheelOverPicture(shown, 3, 1.0);
    EXPECT_NEAR(zoomed, std::pow(1.1, 3), 1e-6);
    const QImage larger = picture("zoomed");
    EXPECT_GT(areaOf(larger, red).height(), areaOf(fitted, red).height()) << "see fitted.png and zoomed.png";
    EXPECT_FALSE(modified()) << "the zoom marked the document modified: " << remote.lastReply();
    EXPECT_EQ(mainWindowTitle(), "clip.mp4 - Tonaspect Video");
    EXPECT_NEAR(wheelOverPicture(shown, -3, zoomed), 1.0, 1e-6);
    EXPECT_FALSE(modified()) << remote.lastReply();

    // Left zoomed in by two notches, the program quits without a question, and the clip comes back
    // at that zoom.
    const double left = wheelOverPicture(shown, 2, 1.0);
    ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
    EXPECT_TRUE(waitForExit()) << "the program did not quit; its windows:\n" << describeWindows();
    ASSERT_NO_FATAL_FAILURE(openClip(clip));
    EXPECT_TRUE(waitUntil([&] { return std::abs(videoZoom() - left) < 1e-6; }, Deadlines::reaction))
        << "the clip opens at the zoom " << videoZoom() << ", not " << left;
    EXPECT_FALSE(modified()) << remote.lastReply();
}

TEST_F(VideoZoom, ViewSetZoomsMovesAndTurnsThePicture)
{
    const std::string clip = writeClip(world().folder());
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(openClip(clip));
    const QImage fitted = picture("fitted");
    const QRect fittedRed = areaOf(fitted, red);
    const QRect fittedBlue = areaOf(fitted, blue);
    ASSERT_FALSE(fittedRed.isEmpty() || fittedBlue.isEmpty()) << "the video does not show; see fitted.png";
    ASSERT_LT(fittedRed.center().x(), fittedBlue.center().x()) << "see fitted.png";

    struct Case {
        const char* name;
        QJsonObject view;
        const char* expected;
        std::function<bool(const QRect& red, const QRect& blue)> shows;
    };
    const Case cases[] = {
        // The frame keeps its size: a zoomed picture shows its middle wider.
        { "zoomed", { { "videoZoom", 2.0 } }, "both halves, wider",
            [&](const QRect& r, const QRect& b) {
                return r.width() > fittedRed.width() * 5 / 4 && b.width() > fittedBlue.width() * 5 / 4;
            } },
        { "left", { { "videoZoom", 2.0 }, { "videoCenterX", 0.25 } }, "mostly the red half",
            [&](const QRect& r, const QRect& b) {
                return r.width() > fittedRed.width() * 3 / 2 && b.width() < r.width() / 2;
            } },
        { "turned", { { "videoZoom", 1.0 }, { "videoCenterX", 0.5 }, { "videoRotation", 90.0 } },
            "the halves one above the other",
            [&](const QRect& r, const QRect& b) {
                return !r.isEmpty() && !b.isEmpty()
                    && std::abs(r.center().y() - b.center().y()) > std::abs(r.center().x() - b.center().x());
            } },
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(remote.result("view.set", c.view).isEmpty()) << c.name << ": " << remote.lastReply();
        QImage shown;
        EXPECT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow(c.name); },
            [&](const QImage& window) { return c.shows(areaOf(window, red), areaOf(window, blue)); }, shown))
            << c.name << ": the picture does not show " << c.expected << "; see fitted.png and " << c.name
            << ".png";
    }
    EXPECT_FALSE(modified()) << "a view change marked the document modified: " << remote.lastReply();
}

} // namespace
