// The filmstrips of a document window in the program's main window: an MP4 clip with sound whose
// frames show their own numbers opens through the main window, the View menu's filmstrip commands
// show the strips beside the wave view and along the time ruler, and a grab of the graph window
// shows in each thumbnail the frame of its time, and the current frame's amber cell at the cursor.
// Run on OpenGL and (as App.Vulkan.*) on Vulkan.
#include "App/Views/Filmstrip/DocumentFilmstrips.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Filmstrip/VideoFilmstripView.h"
#include "Views/Video/DocumentVideoRender.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cmath>

using namespace DocumentVideo;

namespace {

// Tests that a clip with numbered frames appears correctly in the filmstrips of a document window.
// The fixture opens the clip with both strips off, so a strip exists only once a test triggers its
// command. Layout and drawing are polled through waitFor: each poll grabs the graph window, crops
// the thumbnails at positions worked out from the strip's time mapping, and compares the number
// read from each picture with the one its time calls for. Strips are looked up again by item after
// commands, as these create and delete the views. kSpf is the count of audio samples per video
// frame.
constexpr double kSpf = double(kRate) / kFps;

class DocumentVideoRenderFilmstrip : public DocumentVideoRender {
protected:
    // The options are set in the constructor, before start() makes the window, so its first layout
    // already has the ruler and the wave view but neither strip.
    DocumentVideoRenderFilmstrip()
    {
        Options::KalventGraphOptions& options = engine.getOptions();
        // The time ruler and the wave view.
        options.windowLayout.windowVisibility = (1u << 3) | (1u << 7);
        options.windowLayout.showWaveViewFilmstrip = false;
        options.windowLayout.showTimeRulerFilmstrip = false;
    }

    // Starts the window and opens the clip into it.
    void startWithClip()
    {
        // The ASSERTs here only leave this helper, not the test that calls it, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE; otherwise they would go on with container or handle unset.
        start();
        ASSERT_TRUE(window->openFile(q(s_dir->file("numbered.mp4")), 0, 0));
        auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
        ASSERT_NE(document, nullptr);
        container = &document->container();
        handle = dynamic_cast<SessionHandle*>(engine.getActiveSession());
        ASSERT_NE(handle, nullptr);
        // Polled until the session has both a length and a video, which the strips' times and
        // pictures rest on.
        ASSERT_TRUE(waitFor([&] { return handle->endFrame() > 0 && handle->hasVideo(); }));
    }

    // Null both when the item has no view and when its view is of another type, so tests can use
    // it to wait for a strip to appear or to go.
    VideoFilmstripView* strip(int item) const
    {
        return dynamic_cast<VideoFilmstripView*>(container->view(item));
    }
    QImage grab() { return window->documentPanes()->graphWindow()->grabOpaqueImage(); }

    // The frames the strip's visible thumbnails show in a grab, against the frames of their times:
    // column k of a strip starts at X(0) + k * stride; its thumbnail sits 1 pixel in, 2 down.
    struct Shown {
        int expected = -1;
        int read = -1;
    };
    std::vector<Shown> shownFrames(VideoFilmstripView& view, const QImage& image)
    {
        std::vector<Shown> shown;
        TimeAxisMapping mapping;
        double low = 0.0;
        double high = 0.0;
        // Without a time axis the list stays empty, which allShown() counts as not yet shown, so
        // the caller polls again.
        if (!view.timeAxis(mapping, low, high))
            return shown;
        const FilmstripModel& model = view.model();
        const QSize thumb = model.thumbSize();
        // One pixel of margin on each side of the thumbnail: a thumbnail 40 wide gives columns 42
        // apart.
        const int stride = thumb.width() + 2;
        const QRect g = view.geometry();
        const double x0 = mapping.pixelOf(0.0);
        for (int k = 0; k < model.visibleItemCount(); ++k) {
            const FilmstripItem& item = model.items()[size_t(k)];
            // The column comes from item.index, not from k, since the visible items need not begin
            // at column 0. With x0 = 0, index 3 and a stride of 42, x is 126 and the thumbnail
            // starts at 127.
            const double x = x0 + double(stride) * item.index;
            const int left = int(std::round(x + 1.0));
            // A thumbnail cut off by either end of the strip is skipped, as its number could not
            // be read whole.
            if (left < 0 || left + thumb.width() > g.width())
                continue;
            const QImage picture = image.copy(g.x() + left, g.y() + 2, thumb.width(), thumb.height());
            Shown s;
            // The time is that of the column's left edge, not of the thumbnail one pixel further
            // in. The small addition keeps a quotient such as 2.9999999, a rounding error below 3,
            // from being floored to 2.
            s.expected = int(std::floor(mapping.frameAt(x) / kSpf + 0.000001));
            s.read = readImageNumber(
                picture.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            shown.push_back(s);
        }
        return shown;
    }
    bool allShown(VideoFilmstripView& view, const QImage& image, size_t atLeast)
    {
        const std::vector<Shown> shown = shownFrames(view, image);
        // Without a minimum count, an empty strip would pass, since the loop below would find
        // nothing to object to.
        if (shown.size() < atLeast)
            return false;
        for (const Shown& s : shown)
            if (s.read != s.expected)
                return false;
        return true;
    }
};

TEST_F(DocumentVideoRenderFilmstrip, TheCommandsShowStripsWhoseThumbnailsAreTheFramesOfTheirTimes)
{
    ASSERT_NO_FATAL_FAILURE(startWithClip());
    EXPECT_EQ(strip(TrevalonGraphView::WaveFilmstripItem), nullptr) << "off by default";
    window->getAction(ActionID::ID_VIEW_WAVEFORM_FILMSTRIP)->trigger();
    window->getAction(ActionID::ID_VIEW_TIMELINE_FILMSTRIP)->trigger();
    // A strip's view can exist before it has its size, so the heights are awaited as well as the
    // pointers.
    ASSERT_TRUE(waitFor([&] {
        VideoFilmstripView* wave = strip(TrevalonGraphView::WaveFilmstripItem);
        VideoFilmstripView* ruler = strip(TrevalonGraphView::TimeRulerFilmstripItem);
        return wave && ruler && wave->geometry().height() >= 20 && ruler->geometry().height() >= 20;
    })) << "both strips are laid out";
    VideoFilmstripView* wave = strip(TrevalonGraphView::WaveFilmstripItem);
    VideoFilmstripView* ruler = strip(TrevalonGraphView::TimeRulerFilmstripItem);
    EXPECT_EQ(wave->windowKind(), 25);
    EXPECT_EQ(ruler->windowKind(), 26);

    QImage image;
    // Both strips are judged on the same grab, and image lives outside the lambda so that the
    // report below describes the last grab that failed.
    const bool filled = waitFor([&] {
        image = grab();
        return allShown(*wave, image, 8) && allShown(*ruler, image, 8);
    });
    if (!filled) {
        image.save(QStringLiteral("/tmp/filmstrip_grab.png"));
        for (VideoFilmstripView* view : { wave, ruler }) {
            std::string pairs;
            for (const Shown& s : shownFrames(*view, image))
                pairs += " " + std::to_string(s.expected) + ":" + std::to_string(s.read);
            TimeAxisMapping m;
            double low = 0.0;
            double high = 0.0;
            view->timeAxis(m, low, high);
            ADD_FAILURE() << "mapping " << m.scale << " " << m.startFrame << " " << m.pixelsPerFrame << " "
                          << m.framesPerPixel << " " << m.pixelOffset << " range " << low << " " << high
                          << " visible " << view->model().firstVisibleFrame() << "-"
                          << view->model().lastVisibleFrame() << " items " << view->model().visibleItemCount();
            ADD_FAILURE() << "strip " << view->windowKind() << " at " << view->geometry().x() << ","
                          << view->geometry().y() << " " << view->geometry().width() << "x"
                          << view->geometry().height() << " expected:read" << pairs;
        }
    }
    ASSERT_TRUE(filled) << "the strips fill with the frames of their times";
    EXPECT_EQ(wave->model().tileSize(), wave->model().thumbSize());

    // The cursor's frame gets the amber cell (zoomed in as far as this window shows, cells are
    // drawn from 6 pixels per frame; else the amber cursor line).
    engine.setCursorPosition(int32_t(60 * kSpf), true, false, true);
    for (VideoFilmstripView* view : { wave, ruler }) {
        TimeAxisMapping mapping;
        double low = 0.0;
        double high = 0.0;
        ASSERT_TRUE(view->timeAxis(mapping, low, high));
        const QRect g = view->geometry();
        // One pixel right of the frame's start, to land inside the cell rather than on its
        // boundary; when only a line is drawn, the probe still has to hit it.
        const int x = g.x() + int(std::floor(mapping.pixelOf(60 * kSpf))) + 1;
        const int y = g.y() + g.height() / 2;
        EXPECT_TRUE(waitFor([&] {
            const QColor c = grab().pixelColor(x, y);
            // The tolerances accept red from 232, green from 170 to 216 and blue below 40.
            return std::abs(c.red() - 255) < 24 && std::abs(c.green() - 193) < 24 && c.blue() < 40;
        }, 5000)) << "amber at the cursor in strip " << view->windowKind();
    }

    // The pointer wave must not be used from here on, because hiding deletes its view; the check
    // asks strip() again.
    window->getAction(ActionID::ID_VIEW_HIDE_WAVEFORM_FILMSTRIP)->trigger();
    EXPECT_TRUE(waitFor([&] { return strip(TrevalonGraphView::WaveFilmstripItem) == nullptr; }, 5000))
        << "the hide command deletes the strip";
    EXPECT_NE(strip(TrevalonGraphView::TimeRulerFilmstripItem), nullptr);
}

TEST_F(DocumentVideoRenderFilmstrip, CachedFramesAreThoseOfTheSharedDecoderWithoutAVideoViewHere)
{
    // Declared before the guard, so it is destroyed after the guard has dropped the window and
    // uninstalled it, even when an ASSERT ends the test early.
    VideoDecoderManager shared;
    WindowVideoViews::installDecoderManager(&shared);
    // The window's players hold the manager: the window goes first.
    const auto cleanup = qScopeGuard([&] {
        window.reset();
        WindowVideoViews::installDecoderManager(nullptr);
    });
    ASSERT_NO_FATAL_FAILURE(startWithClip());
    window->getAction(ActionID::ID_VIEW_WAVEFORM_FILMSTRIP)->trigger();
    window->getAction(ActionID::ID_VIEW_HIDE_VIDEOVIEW)->trigger();
    ASSERT_TRUE(waitFor([&] {
        return strip(TrevalonGraphView::WaveFilmstripItem) && !container->view(TrevalonGraphView::VideoItem);
    })) << "a strip and no video view in this window";
    auto* wave = dynamic_cast<DocumentWaveFilmstrip*>(strip(TrevalonGraphView::WaveFilmstripItem));
    ASSERT_NE(wave, nullptr);

    // Another window's player has the same clip open in the shared decoder.
    const QString clip = q(s_dir->file("numbered.mp4"));
    // The clip is opened directly in the shared manager, not through this window, so the path the
    // strip reports below has to come from the shared decoder.
    shared.openFile(clip);
    ASSERT_NE(shared.currentDecoder(), nullptr);
    EXPECT_EQ(wave->filmstripDocument().playbackDecoderPath(), clip);
}

TEST_F(DocumentVideoRenderFilmstrip, EachStripsContextMenuHidesThatStrip)
{
    ASSERT_NO_FATAL_FAILURE(startWithClip());
    window->getAction(ActionID::ID_VIEW_WAVEFORM_FILMSTRIP)->trigger();
    window->getAction(ActionID::ID_VIEW_TIMELINE_FILMSTRIP)->trigger();
    ASSERT_TRUE(waitFor([&] {
        return strip(TrevalonGraphView::WaveFilmstripItem) && strip(TrevalonGraphView::TimeRulerFilmstripItem);
    }));
    // The order of the rows matters: the first case hides the wave strip while the ruler strip
    // must stay. By the second case the wave strip is already gone, so other is -1 and that check
    // is skipped. The menu numbers equal the strips' windowKind() values.
    const struct {
        int item;
        int menu;
        int hide;
        int other;
    } cases[] = {
        { TrevalonGraphView::WaveFilmstripItem, 25, ActionID::ID_VIEW_HIDE_WAVEFORM_FILMSTRIP,
            TrevalonGraphView::TimeRulerFilmstripItem },
        { TrevalonGraphView::TimeRulerFilmstripItem, 26, ActionID::ID_VIEW_HIDE_TIMELINE_FILMSTRIP, -1 },
    };
    for (const auto& c : cases) {
        VideoFilmstripView* view = strip(c.item);
        ASSERT_NE(view, nullptr) << c.menu;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), QPoint(10, 5));
        // The handler is called directly, and app records which menu was asked for and by which
        // view. The source is compared before the hide command runs, while view still exists.
        view->contextMenuEvent(&event);
        EXPECT_EQ(app.lastMenu, c.menu);
        EXPECT_EQ(app.lastMenuSource, view);
        QMenu* menu = window->getMenu(c.menu);
        ASSERT_NE(menu, nullptr);
        QAction* hide = window->getAction(c.hide);
        // Requiring the action to be in this menu ties the trigger below to what the strip's own
        // menu offers, not just to a command that exists somewhere in the window.
        ASSERT_TRUE(menu->actions().contains(hide)) << "menu " << c.menu;
        EXPECT_FALSE(hide->text().isEmpty());
        hide->trigger();
        EXPECT_TRUE(waitFor([&] { return strip(c.item) == nullptr; }, 5000)) << "menu " << c.menu;
        if (c.other >= 0) {
            EXPECT_NE(strip(c.other), nullptr) << "the other strip stays";
        }
    }
}

} // namespace
