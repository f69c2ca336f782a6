// The main window as the next start restores it at another display scale: the program run in a
// home at one QT_SCALE_FACTOR on a screen of 2880 by 1800 pixels, its window sized, quit through
// File > Exit and started again in the same home at another factor. The window comes back as
// large in logical pixels as it was left where that fits the screen, fitted to the screen where
// it does not, and its views have the room they had.
#include "RemoteProgramTest.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int screenWidth = 2880;
constexpr int screenHeight = 1800;

struct ScaleChange {
    const char* name;
    double first; // the display scale of the run that sizes the window
    double second; // the display scale of the run that restores it
    QSize size; // the window's size in the first run, in logical pixels
};

void PrintTo(const ScaleChange& change, std::ostream* out)
{
    *out << change.name;
}

// What a run shows, in logical pixels.
struct Shown {
    QSize window; // as the program reports its main window
    QSize frame; // the main window's extents through AT-SPI
    QSize views; // the extents of the document's views
};

std::string text(const QSize& size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << "window " << text(shown.window) << " (extents " << text(shown.frame) << "), views "
               << text(shown.views);
}

class RestoredWindowSize : public RemoteProgramTest, public testing::WithParamInterface<ScaleChange> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        return options;
    }

    // Starts the program in the test's home at the display scale with the recording open.
    void startAt(double factor)
    {
        if (m_recording.empty())
            m_recording = writeRecording(
                "voice.wav", TestSupport::harmonics(220.0, 48000.0, 2 * 48000, { 0.4, 0.2 }));
        world().setProgramEnvironment({ "QT_SCALE_FACTOR=" + QString::number(factor).toStdString() });
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ m_recording }));
        ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
        remote.result("app.waitIdle");
    }

    void quitThroughTheMenu()
    {
        ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
        ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    }

    // The main window and its views once the views have taken the room the window gives them.
    std::optional<Shown> shown()
    {
        std::optional<Shown> last;
        const bool settled = waitUntil(
            [&] {
                std::optional<Shown> now = readShown();
                const bool same = now && last && now->window == last->window && now->frame == last->frame
                    && now->views == last->views;
                last = now;
                return same;
            },
            Deadlines::reaction, std::chrono::milliseconds(300));
        return settled ? last : std::nullopt;
    }

private:
    std::optional<Shown> readShown()
    {
        Shown shown;
        for (const QJsonValue& entry : remote.call("window.list").value("result").toArray()) {
            const QJsonObject window = entry.toObject();
            if (window.value("kind").toString() == "main")
                shown.window = QSize(window.value("width").toInt(), window.value("height").toInt());
        }
        const auto window = mainWindow();
        const auto frame = window ? window->extents() : std::nullopt;
        const auto views = viewsExtents();
        if (shown.window.isEmpty() || !frame || !views)
            return std::nullopt;
        shown.frame = QSize(frame->width, frame->height);
        shown.views = QSize(views->width, views->height);
        return shown;
    }

    std::string m_recording;
};

TEST_P(RestoredWindowSize, KeepsItsLogicalSizeWhereItFitsAndIsFittedElsewhere)
{
    const ScaleChange change = GetParam();
    ASSERT_NO_FATAL_FAILURE(startAt(change.first));
    ASSERT_FALSE(remote
                     .result("window.setSize",
                         { { "width", change.size.width() }, { "height", change.size.height() } })
                     .isEmpty())
        << remote.lastReply();
    const std::optional<Shown> before = shown();
    ASSERT_TRUE(before) << "the window does not settle at " << text(change.size);
    ASSERT_EQ(before->window, change.size) << *before;
    ASSERT_NO_FATAL_FAILURE(quitThroughTheMenu());

    ASSERT_NO_FATAL_FAILURE(startAt(change.second));
    const std::optional<Shown> after = shown();
    ASSERT_TRUE(after) << "the window does not settle";
    // The screen in logical pixels at the second scale; it has no window manager, so all of it
    // is available.
    const QSize screen(
        int(std::lround(screenWidth / change.second)), int(std::lround(screenHeight / change.second)));
    const QSize expected = change.size.boundedTo(screen);
    EXPECT_EQ(after->window, expected)
        << "restored " << *after << ", left " << *before << " on " << text(screen);
    EXPECT_LE(std::abs(after->frame.width() - expected.width()), 1) << *after;
    EXPECT_LE(std::abs(after->frame.height() - expected.height()), 1) << *after;
    // The menus, toolbars, tabs and status bar take what they took before; the views the rest.
    const QSize chromeBefore = before->window - before->views;
    const QSize chromeAfter = after->window - after->views;
    EXPECT_LE(std::abs(chromeAfter.width() - chromeBefore.width()), 2)
        << "restored " << *after << ", left " << *before;
    EXPECT_LE(std::abs(chromeAfter.height() - chromeBefore.height()), 2)
        << "restored " << *after << ", left " << *before;
}

INSTANTIATE_TEST_SUITE_P(Scales, RestoredWindowSize,
    // Not the first run's size at any of these scales, so that the window is sized for real.
    testing::Values(ScaleChange { "OneToOneAndAHalf", 1.0, 1.5, QSize(1200, 750) },
        ScaleChange { "OneAndAHalfToOne", 1.5, 1.0, QSize(1200, 750) },
        ScaleChange { "TwoToOne", 2.0, 1.0, QSize(1200, 750) },
        ScaleChange { "OneToTwo", 1.0, 2.0, QSize(1200, 750) },
        // Larger than the screen at 2 (1440 x 900 logical pixels).
        ScaleChange { "OneToTwoOnTooSmallAScreen", 1.0, 2.0, QSize(2200, 1400) }),
    [](const testing::TestParamInfo<ScaleChange>& info) { return std::string(info.param.name); });

} // namespace
