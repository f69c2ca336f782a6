// Scale windows in a real graph window, on the backend the test runs on: the
// frequency and amplitude axes reach the screen as they were painted, with
// their ticks and labels.
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "ScaleDoubles.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/RhiTestWindow.h"
#include "Views/Time/Scales/AmplitudeScale.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace RhiTest;
using namespace ScaleTest;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

class ScaleWindowRender : public ::testing::Test {
protected:
    // Qt Quick reads this variable when it chooses its render loop, so it is set before the first
    // fixture object exists.
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        // The lock and the engine are installed before the window and the pane are built, so that
        // both find them. TearDown() removes them in reverse order, before the fixture members
        // they point to are destroyed.
        RhiRenderLock::install(&lock);
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);
        window = std::make_unique<RhiMdiParentWindow>(&manager);
        pane = std::make_unique<MultiRhiWindow>(window.get(), &parentView, &paneSession);
        // Two pane slots, the second one empty. Manager and parent view hold plain pointers and
        // rectangles that have to match the pane built above.
        manager.panes = { pane.get(), nullptr };
        manager.sessions = { &paneSession, nullptr };
        parentView.container = QRect(0, 0, kWidth, kHeight);
        parentView.panes = { parentView.container, parentView.container };
    }

    void TearDown() override
    {
        // The window goes first, while its pane still exists. The pane is then destroyed with the
        // update mutex held, and the inner block releases the mutex before the lock is
        // uninstalled.
        window.reset();
        {
            QMutexLocker locker(&lock.updateMutex());
            lock.bumpGeneration();
            pane.reset();
        }
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    void show()
    {
        window->resize(kWidth, kHeight);
        window->setRenderingEnabled(true);
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
    }

    Options::KalventGraphOptions options { true };
    FakeScaleSession scaleSession;
    RhiLocalRenderLock lock;
    RhiLocalGraphEngine engine;
    FakePaneManager manager;
    FakeSession paneSession;
    FakeParentView parentView;
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> pane;
};

TEST_F(ScaleWindowRender, AmplitudeScalesOfTwoLanesReachTheScreenAsPainted)
{
    options.windowLayout.waveformUseDB = false;
    options.windowLayout.symmetricWaveform = true;
    scaleSession.lanes = 2;
    // Both scales exist before show(), each with half of the 200 rows: the upper one covers rows 0
    // to 99, the lower one rows 100 to 199.
    auto* upper = new AmplitudeScale(&scaleSession, pane.get(), 48);
    auto* lower = new AmplitudeScale(&scaleSession, pane.get(), 49);
    const int width = upper->requiredThickness(false);
    upper->setGeometry(QRect(0, 0, width, kHeight / 2));
    upper->axisLength = kHeight / 2;
    lower->setGeometry(QRect(0, kHeight / 2, width, kHeight / 2));
    lower->axisLength = kHeight / 2;
    show();
    const QImage image = window->grabOpaqueImage();
    saveGrab(image, "scales-amplitude-lanes");
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));

    for (AmplitudeScale* scale : { upper, lower }) {
        ASSERT_TRUE(scale->isPainted());
        // After the grab the picture on screen is the one at uploadIndex(), not at nextIndex(). It
        // is compared pixel by pixel, shifted by the scale's position in the window, with a
        // tolerance of 8 for the colour conversion on the way.
        const QImage painted = scale->image(scale->uploadIndex());
        const QRect r = scale->geometry();
        int differing = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x)
                differing
                    += near(image.pixelColor(r.x() + x, r.y() + y), painted.pixelColor(x, y), 8) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << scale->id();
        // Two blank pictures would also agree, so the grab must contain ticks and labels.
        EXPECT_GT(inkCount(image, r, ColorTable::getQColor(ColorTable::ScaleBackground).rgb()), 50);
    }
    // The separator row between the lanes.
    const QRgb separator = image.pixel(1, kHeight / 2 - 1);
    // Row 99 is the bottom of the upper scale and row 100 the top of the lower one; together they
    // form the line between the lanes. Row 90 serves as plain background.
    EXPECT_EQ(image.pixel(1, kHeight / 2), separator);
    EXPECT_NE(separator, image.pixel(1, kHeight / 2 - 10));
}

} // namespace
