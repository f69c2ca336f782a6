// The QML overlay scene over the graph window, on the backend the test runs
// on: text overlays with their hole, lane headers, the floating video frame,
// the gesture help and the error cover, bound to the window's models.
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Overlay/GestureHelpModel.h"
#include "Rhi/Overlay/LaneHeaderModel.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Support/RhiTestWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RhiTest;

namespace {

// Model rectangles and grabbed pixels are compared in the same coordinates, so the pixel checks
// below rely on a grab having this size.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Builds one entry with the keys of a text item. The position is derived from the clip: 4 right of
// its left edge and 30 below its top, so a clip at (20, 20) puts the text at (24, 50). An empty
// hole leaves the clip whole.
QVariantMap textEntry(
    const QRectF& clip, const QRectF& hole, int layout, const QString& text, QColor background)
{
    return QVariantMap {
        { QStringLiteral("clipRect"), clip },
        { QStringLiteral("holeRect"), hole },
        { QStringLiteral("layout"), layout },
        { QStringLiteral("position"), QPointF(clip.x() + 4, clip.y() + 30) },
        { QStringLiteral("text"), text },
        { QStringLiteral("color"), QColor(Qt::white) },
        { QStringLiteral("background"), background },
        { QStringLiteral("fontSize"), 20.0 },
        { QStringLiteral("fontFace"), QString() },
        { QStringLiteral("bold"), true },
    };
}

// Builds one lane with an active label, an optional badge and an offset text. The offset rectangle
// starts 90 to the right of the label and is 10 wide: the label (10, 30, 120, 24) gives (220, 30,
// 10, 24), too narrow for "0:01.000" on purpose.
QVariantMap laneEntry(const QRectF& label, const QRectF& badge, bool hasBadge, const QString& text)
{
    return QVariantMap {
        { QStringLiteral("labelRect"), label },
        { QStringLiteral("badgeRect"), badge },
        { QStringLiteral("offsetRect"),
            QRectF(label.x() + label.width() + 90, label.y(), 10, label.height()) },
        { QStringLiteral("hasLabel"), true },
        { QStringLiteral("hasBadge"), hasBadge },
        { QStringLiteral("labelText"), text },
        { QStringLiteral("isActive"), true },
        { QStringLiteral("hasOffset"), true },
        { QStringLiteral("offsetText"), QStringLiteral("0:01.000") },
    };
}

// Repeater delegates have no QObject parent: found through the item tree.
QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            found << child;
        // The search goes on below a match as well. A parent comes before its children, so two
        // searches of an unchanged tree give equal lists.
        found << itemsNamed(child, name);
    }
    return found;
}

int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int n = 0;
    // The cut keeps pixelColor() inside the image; an area wholly outside counts 0. QRect's
    // right() and bottom() are the last pixels inside, hence the <= in both loops.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// The models are written directly: without an active document the window's
// frame step stops before it would replace them.
class OverlayScene : public ::testing::Test {
protected:
    // Qt Quick reads this variable when it sets up its render loop, so it has to be set before the
    // first window is created.
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        // Lock and engine are installed before the window is built and are taken away after it is
        // gone.
        RhiRenderLock::install(&lock);
        RhiGraphEngine::install(&engine);
        window = std::make_unique<RhiMdiParentWindow>(&manager);
        window->resize(kWidth, kHeight);
        window->setRenderingEnabled(true);
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
        // Ready means that the QML was loaded without errors; without it rootObject() would have
        // no scene to search.
        ASSERT_EQ(window->status(), QQuickView::Ready);
    }

    void TearDown() override
    {
        // The window goes first, while the engine and the lock are still installed.
        window.reset();
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    QImage grab(const char* name)
    {
        // Pending events are handled before the grab, so that changes queued by a model are in the
        // scene when the image is made.
        QCoreApplication::processEvents();
        const QImage image = window->grabOpaqueImage();
        saveGrab(image, name);
        return image;
    }

    // Grabs until the image satisfies done or 5 s have passed: fades run on frames, which come
    // late on a loaded machine.
    template <typename Done>
    QImage grabWhen(const char* name, Done done)
    {
        QElapsedTimer timer;
        timer.start();
        QImage image = grab(name);
        // On a timeout the last image is returned without a failure, so the caller has to check
        // the condition again itself.
        while (!done(image) && timer.elapsed() < 5000) {
            waitMs(50);
            image = grab(name);
        }
        return image;
    }

    void waitMs(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        // Events are handled instead of sleeping, so timers and animations go on. processEvents()
        // may return early when nothing is pending; the loop then asks again until the time is up.
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // The window holds a pointer to the manager, so these members are declared before it and
    // outlive it.
    RhiLocalRenderLock lock;
    RhiLocalGraphEngine engine;
    FakePaneManager manager;
    std::unique_ptr<RhiMdiParentWindow> window;
};

// White text and its blended edges fail on green and blue, so this counts the box and not the
// glyphs.
const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };

} // namespace

TEST_F(OverlayScene, TextOverlayKeepsClearOfTheFloatingVideo)
{
    TextOverlayModel* texts = window->textOverlayModel();
    ASSERT_NE(texts, nullptr);
    const QRectF clip(20, 20, 240, 60);
    texts->setItems({ textEntry(clip, QRectF(), 0, QStringLiteral("WWWWWWWW"), Qt::red) });
    const QImage whole = grab("overlay-text");
    // The clip spans x 20 to 259. Counting the halves 20 to 139 and 140 to 259 apart gives the
    // right one a reference for the hole below.
    const int leftRed = countPixels(whole, QRect(20, 20, 120, 60), isRed);
    const int rightRed = countPixels(whole, QRect(140, 20, 120, 60), isRed);
    EXPECT_GT(leftRed, 50) << "the background box behind the text";
    EXPECT_GT(rightRed, 50);
    EXPECT_EQ(countPixels(whole, QRect(0, 100, kWidth, 100), isRed), 0) << "nothing outside the clip";
    const int white
        = countPixels(whole, QRect(20, 20, 240, 60), [](QColor c) { return c.lightness() > 230; });
    EXPECT_GT(white, 20) << "the text itself";

    // The video's rectangle covers the left half: the strips leave it out,
    // the same delegate is kept for a list of the same length.
    const auto delegates = [this] { return itemsNamed(window->rootObject(), QStringLiteral("textOverlay")); };
    const QList<QQuickItem*> before = delegates();
    ASSERT_EQ(before.size(), 1);
    // The hole ends at x 139 and reaches below the clip, so just the strip from x 140 on remains.
    // Length and text stay the same, so the list changes in its hole alone.
    texts->setItems({ textEntry(clip, QRectF(0, 0, 140, 120), 0, QStringLiteral("WWWWWWWW"), Qt::red) });
    const QImage holed = grab("overlay-text-hole");
    // The lists hold pointers: equal lists mean that the delegate was updated in place and not
    // built anew.
    EXPECT_EQ(delegates(), before);
    EXPECT_EQ(countPixels(holed, QRect(20, 20, 120, 60), isRed), 0) << "no text over the video";
    // An exact match also shows that the text did not move or get laid out again in the narrower
    // strip.
    EXPECT_EQ(countPixels(holed, QRect(140, 20, 120, 60), isRed), rightRed) << "the rest as before";

    // A hole over the whole clip rectangle draws nothing; more entries, more delegates.
    texts->setItems({ textEntry(clip, QRectF(0, 0, kWidth, kHeight), 0, QStringLiteral("WWWW"), Qt::red),
        textEntry(QRectF(10, 120, 200, 60), QRectF(), 1, QStringLiteral("Baseline"), Qt::transparent) });
    const QImage two = grab("overlay-text-two");
    EXPECT_EQ(delegates().size(), 2);
    // The first entry still has its delegate, as the count of 2 shows, but leaves no red pixel.
    EXPECT_EQ(countPixels(two, QRect(0, 0, kWidth, 100), isRed), 0);
    EXPECT_GT(countPixels(two, QRect(10, 120, 200, 60), [](QColor c) { return c.lightness() > 230; }), 10)
        << "a layout 1 text without a box";
    texts->setItems({});
    grab("overlay-text-none");
    EXPECT_TRUE(delegates().isEmpty());
}

TEST_F(OverlayScene, LaneHeaderShowsLabelAndChipUnlessTheVideoCoversIt)
{
    LaneHeaderModel* lanes = window->laneHeaderModel(0);
    ASSERT_NE(lanes, nullptr);
    // The colours are read from the model, so the test does not depend on a fixed palette. The
    // tolerance of 40 below lets blended edge pixels count.
    const QColor accent = lanes->accentColor();
    const QColor label = lanes->labelColor();
    lanes->setLanes(
        { laneEntry(QRectF(10, 30, 120, 24), QRectF(10, 70, 90, 24), true, QStringLiteral("Microphone")) });
    const QImage shown = grab("overlay-lane-header");
    const auto nearAccent = [accent](QColor c) { return near(c, accent, 40); };
    const auto nearLabel = [label](QColor c) { return near(c, label, 40); };
    EXPECT_GT(countPixels(shown, QRect(10, 30, 120, 24), nearLabel), 10) << "the label in the label colour";
    // The strip covers x 8 to 11 around the badge's left edge at x 10, clear of the chip's text.
    EXPECT_GT(countPixels(shown, QRect(8, 68, 4, 28), nearAccent), 10) << "the chip's border, left edge";
    // This area lies 10 inside the left edge and 2 inside the top, so the border does not count
    // and the accent must come from the text.
    EXPECT_GT(countPixels(shown, QRect(20, 72, 70, 20), nearAccent), 10)
        << "\"Edit target\" in the accent colour";
    EXPECT_EQ(countPixels(shown, QRect(200, 0, 120, kHeight), nearAccent), 0)
        << "a placement chip wider than its room is dropped";

    // The pane's floating video over any part of the header hides it whole.
    PipOverlayModel* pip = window->pipOverlayModel(0);
    // A frame 100 wide sits at the right of the container less the margin of 16: 200 - 16 - 100 =
    // 84. It spans x 84 to 183 and y 16 to 115, and so overlaps the label and the badge in part.
    pip->setContainerRect(QRectF(0, 0, 200, 200));
    pip->setSize(100, 100);
    pip->setVisible(true);
    const QImage covered = grab("overlay-lane-header-covered");
    // The checked pixels end at x 69, left of the frame. A header that was merely overdrawn would
    // still show its label here.
    EXPECT_EQ(countPixels(covered, QRect(10, 30, 60, 24), nearLabel), 0);
    EXPECT_EQ(countPixels(covered, QRect(8, 68, 4, 28), nearAccent), 0);
}

TEST_F(OverlayScene, FloatingVideoFrameAndPlaceholder)
{
    PipOverlayModel* pip = window->pipOverlayModel(1);
    ASSERT_NE(pip, nullptr);
    pip->setContainerRect(QRectF(100, 0, 220, 200));
    pip->setSize(120, 90);
    pip->setPlaceholder(true, Qt::green);
    pip->setVisible(true);
    const QImage image = grab("overlay-pip-placeholder");
    // The frame is placed from the container's right edge, so x is 184 and y is 16. The container
    // starts at x 100 to show that its own offset is counted.
    const QRectF frame = pip->clipRect();
    EXPECT_EQ(frame, QRectF(100 + 220 - 16 - 120, 16, 120, 90));
    EXPECT_TRUE(near(image.pixelColor(int(frame.center().x()), int(frame.center().y())), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(int(frame.x()) + 1, int(frame.center().y())), pip->borderColor(), 40))
        << "the frame's border";
    // Six pixels left of the frame, at x 178, the container is untouched.
    EXPECT_TRUE(near(image.pixelColor(int(frame.x()) - 6, int(frame.center().y())), background()));

    pip->setPlaceholder(false, Qt::green);
    const QImage clear = grab("overlay-pip-clear");
    EXPECT_TRUE(near(clear.pixelColor(int(frame.center().x()), int(frame.center().y())), background()))
        << "the video shows through";
}

TEST_F(OverlayScene, GestureHelpBadgeOverItsTarget)
{
    GestureHelpModel* help = window->gestureHelpModel();
    ASSERT_NE(help, nullptr);
    const QImage before = grab("overlay-gesture-none");
    // The target's centre is (160, 100), the pixel that dark() samples; lightMarks() counts in a
    // box of 120 by 80 around the same point.
    help->show(false, QRectF(40, 40, 240, 120), GestureHelpModel::kHorizontal, 1, 1, 2, false, QString());
    const auto dark = [&](const QImage& image) {
        return image.pixelColor(160, 100).lightness() < background().lightness() - 40;
    };
    const auto lightMarks = [](const QImage& image) {
        return countPixels(image, QRect(100, 60, 120, 80), [](QColor c) { return c.lightness() > 200; });
    };
    // Both conditions are awaited together, since the badge may be dark enough before its marks
    // are light enough.
    const QImage shown
        = grabWhen("overlay-gesture-badge", [&](const QImage& image) { return dark(image) && lightMarks(image) > 20; });
    EXPECT_TRUE(dark(shown)) << "the dark badge";
    EXPECT_GT(lightMarks(shown), 20) << "its arrow and texts";
    help->hide();
    // The badge is gone once the centre pixel matches the grab made before it was shown.
    const QImage hidden = grabWhen("overlay-gesture-hidden",
        [&](const QImage& image) { return near(image.pixelColor(160, 100), before.pixelColor(160, 100)); });
    EXPECT_TRUE(near(hidden.pixelColor(160, 100), before.pixelColor(160, 100)));
}

TEST_F(OverlayScene, ErrorCoverLiesAboveEverything)
{
    // The red box in the top 60 rows serves as something to cover: if the error cover lay below
    // the text overlays, red would remain.
    window->textOverlayModel()->setItems(
        { textEntry(QRectF(0, 0, kWidth, 60), QRectF(), 0, QStringLiteral("WWWW"), Qt::red) });
    // The flag is set on the root context, where the scene's bindings see the change without a
    // reload.
    window->rootContext()->setContextProperty(QStringLiteral("initErrorVisible"), true);
    waitMs(300);
    const QImage image = grab("overlay-init-error");
    const QColor bg = background();
    // Black at 75 % leaves a quarter of each channel: a value of 40 becomes 10.
    const QColor dimmed(bg.red() / 4, bg.green() / 4, bg.blue() / 4);
    EXPECT_TRUE(near(image.pixelColor(3, kHeight - 3), dimmed, 6)) << "black at 75 % over the views";
    EXPECT_EQ(countPixels(image, QRect(0, 0, kWidth, 60), isRed), 0) << "covers the text overlays";
    auto* cover = window->rootObject()->findChild<QQuickItem*>(QStringLiteral("initError"));
    ASSERT_NE(cover, nullptr);
    auto* help = window->rootObject()->findChild<QQuickItem*>(QStringLiteral("gestureHelp"));
    ASSERT_NE(help, nullptr);
    // The badge is not shown in this test, so the grab could not tell the order; the z values are
    // compared instead.
    EXPECT_GT(cover->z(), help->z()) << "above the gesture badge too";
    // The rows 60 to 139 lie below the text overlay, so its white letters cannot be taken for the
    // message.
    EXPECT_GT(countPixels(image, QRect(0, 60, kWidth, 80), [](QColor c) { return c.lightness() > 230; }), 30)
        << "the message";
}
