// The video control bar in the program's own graph window: with the scene's types registered as at
// start-up, the pointer over a document's video raises the bar over it, drawn in the window's grab,
// its play button starts the document's playback, and a button the pointer rests on tells its
// command and shortcut. In the DocumentVideoRender suite, so that it runs on OpenGL and on Vulkan.
#include "../Video/DocumentVideoRender.h"
#include "App/Types/TypeRegistration.h"
#include "Rhi/Overlay/VideoControlsModel.h"

#include "OverlayGrab.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace DocumentVideo;

// Repeater delegates have no QObject parent: found through the item tree.
QQuickItem* findItem(QQuickItem* item, QLatin1String name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

QQuickItem* sceneItem(RhiMdiParentWindow& window, const char* name)
{
    return findItem(window.rootObject(), QLatin1String(name));
}

using OverlayGrab::changedShare;
using OverlayGrab::sceneRect;

TEST_F(DocumentVideoRender, PointerOverTheVideoRaisesTheControlBarWhosePlayButtonPlays)
{
    TypeRegistration::registerTypes();
    ASSERT_TRUE(selectPulseOutput(engine.getDeviceOptions(), kRate));
    ASSERT_NO_FATAL_FAILURE(start());
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return shownNumber(*view) == 0; }));
    RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();
    ASSERT_NE(graph, nullptr);
    ASSERT_DOUBLE_EQ(graph->devicePixelRatio(), 1.0) << "the checks below take device pixels as logical";

    QQuickItem* bar = sceneItem(*graph, "videoControls0");
    ASSERT_NE(bar, nullptr) << "the scene places the bar of pane 0";
    ASSERT_NE(sceneItem(*graph, "videoControls1"), nullptr) << "and that of pane 1";
    EXPECT_EQ(bar->parentItem()->z(), 500.0);
    EXPECT_FALSE(bar->isVisible()) << "hidden until the pointer comes";
    const QImage before = graph->grabOpaqueImage();

    const QRect video = view->geometry();
    // The pointer comes in and moves on over the video.
    QTest::mouseMove(graph, video.center());
    QTest::mouseMove(graph, video.center() + QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return bar->isVisible() && bar->opacity() == 1.0; }, 5000))
        << "the pointer over the video raises the bar";
    // The bar lies over the video it drives.
    EXPECT_EQ(sceneRect(bar), video);

    QQuickItem* play = sceneItem(*graph, "playButton");
    QQuickItem* time = sceneItem(*graph, "timeText");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(play->isVisible());
    EXPECT_TRUE(video.contains(sceneRect(play)));
    EXPECT_EQ(time->property("text").toString(), QStringLiteral("0:00 / 0:04"));

    QImage after;
    ASSERT_TRUE(waitFor([&] {
        after = graph->grabOpaqueImage();
        return changedShare(before, after, sceneRect(play)) > 0.1;
    }, 5000)) << "the play button is drawn over the video";
    // Above the controls the picture stays as it was.
    const QRect top(video.left() + 20, video.top() + 10, video.width() - 40, 20);
    EXPECT_LT(changedShare(before, after, top), 0.02);

    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, sceneRect(play).center());
    WindowVideoSession* session = factory.videoViews().existingSession(*handle);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(waitFor([&] { return session->player().isPlaying(false) && !engine.isIdle(); }, 5000))
        << "the play button starts playback";
    EXPECT_TRUE(bar->isVisible()) << "the click kept the bar up";

    engine.stopRecordingAndPlayback(true);
    ASSERT_TRUE(waitFor([&] { return engine.isIdle() && !session->player().isPlaying(false); }, 5000));
}

TEST_F(DocumentVideoRender, RestingOnAButtonShowsItsCommandWithTheShortcut)
{
    TypeRegistration::registerTypes();
    ASSERT_NO_FATAL_FAILURE(start());
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return shownNumber(*view) == 0; }));
    RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();
    ASSERT_NE(graph, nullptr);
    QQuickItem* bar = sceneItem(*graph, "videoControls0");
    QQuickItem* tooltip = sceneItem(*graph, "tooltip");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(tooltip, nullptr);
    const QRect video = view->geometry();
    QTest::mouseMove(graph, video.center());
    QTest::mouseMove(graph, video.center() + QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return bar->isVisible() && bar->opacity() == 1.0; }, 5000));

    const struct {
        const char* button;
        int command;
    } cases[] = {
        { "playButton", ActionID::ID_TOOLS_PLAY },
        { "maximizeButton", ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED },
        { "previewButton", ActionID::ID_TOOLS_LIVE_PREVIEW },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QQuickItem* button = sceneItem(*graph, c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "a compact bar shows it";
        const QString expected = window->actionTextWithShortcut(c.command);
        ASSERT_FALSE(expected.isEmpty());
        QTest::mouseMove(graph, sceneRect(button).center());
        EXPECT_TRUE(waitFor([&] { return tooltip->isVisible(); }, 5000)) << "the tip comes after a rest";
        EXPECT_EQ(bar->property("tooltipText").toString(), expected);
        QTest::mouseMove(graph, video.center());
        ASSERT_TRUE(waitFor([&] { return !tooltip->isVisible(); }, 5000));
    }
}

} // namespace
