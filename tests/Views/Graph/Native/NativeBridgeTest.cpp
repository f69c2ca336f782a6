/*
 * Checks what NativeBridge reports about a window: its drawing surface, the fingers on a touchpad,
 * magnify gestures, and focus and pointer. The tests send simulated touch and gesture events to a
 * real QWindow and read the results from return values, from the callback given to
 * installTouchMonitor and from the log file. GestureLog redirects the one shared Logger, so log
 * text can be read only while such an object lives. A touch monitor works as long as the handle
 * that installTouchMonitor returned is kept.
 */
#include "Views/Graph/Native/NativeBridge.h"

#include "Core/Log/Logger.h"
#include "TestSupport/PointerLock.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QColorSpace>
#include <QCursor>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The log at the gesture level in a file of its own while it lives.
class GestureLog {
public:
    GestureLog() { Logger::getInstance()->open(path(), Logger::Gesture, true); }
    // This body runs before m_dir is destroyed, so the logger has left the file by the time its
    // directory object goes.
    ~GestureLog() { Logger::getInstance()->open(QString(), Logger::NoLogging, true); }
    std::string text() const { return TestSupport::readFile(m_dir.file("gesture.log")); }

private:
    QString path() const { return QString::fromStdString(m_dir.file("gesture.log").string()); }
    TestSupport::TempDir m_dir;
};

// Simulated touch devices stay registered until deleted.
std::unique_ptr<QPointingDevice> touchDevice(QInputDevice::DeviceType type)
{
    return std::unique_ptr<QPointingDevice>(QTest::createTouchDevice(type));
}

// Sends one two-finger gesture event. sendEvent delivers it before returning, so the event can
// live on the stack and the caller can check the result at once.
void sendMagnify(QWindow& window, const QPointingDevice* device, Qt::NativeGestureType type, double value)
{
    QNativeGestureEvent event(type, device, 2, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), value,
        QPointF());
    QCoreApplication::sendEvent(&window, &event);
}

// One window setup and the report it must give. The red size is used for green and blue as well,
// and expected holds the lines that follow the common heading, joined by line breaks for the
// comparison.
struct Surface {
    const char* name;
    QSurface::SurfaceType type;
    bool create;
    int red;
    int alpha;
    QColorSpace space;
    QStringList expected;
};

} // namespace

TEST(NativeBridge, TheSurfaceReportNamesWhatTheWindowDrawsInto)
{
    const QString head = QStringLiteral("\n=== METAL LAYER PROPERTIES ===\n");
    // A null window gives the same line as a window that has not been created yet, the first case
    // below.
    EXPECT_EQ(NativeBridge::metalLayerReport(nullptr), head + QStringLiteral("No NSView"));

    const Surface cases[] = {
        { "not created", QSurface::OpenGLSurface, false, 8, 8, QColorSpace(), { QStringLiteral("No NSView") } },
        { "raster", QSurface::RasterSurface, true, 8, 8, QColorSpace(),
            { QStringLiteral("No CAMetalLayer found in layer tree") } },
        { "sRGB, opaque", QSurface::OpenGLSurface, true, 8, 0, QColorSpace(QColorSpace::SRgb),
            { QStringLiteral("opaque:            YES"), QStringLiteral("pixelFormat:       80"),
                QStringLiteral("framebufferOnly:   YES"), QStringLiteral("wantsEDR:          NO"),
                QStringLiteral("contentsScale:     1"), QStringLiteral("colorspace:        sRGB"),
                QStringLiteral("==============================") } },
        // The lines describe the surface the window got, here 8 bits per channel with alpha.
        { "no colour space", QSurface::OpenGLSurface, true, 8, 8, QColorSpace(),
            { QStringLiteral("opaque:            NO"), QStringLiteral("pixelFormat:       80"),
                QStringLiteral("framebufferOnly:   YES"), QStringLiteral("wantsEDR:          NO"),
                QStringLiteral("contentsScale:     1"), QStringLiteral("colorspace:        nil"),
                QStringLiteral("==============================") } },
    };
    for (const Surface& c : cases) {
        SCOPED_TRACE(c.name);
        QWindow window;
        window.setSurfaceType(c.type);
        QSurfaceFormat format;
        format.setRedBufferSize(c.red);
        format.setGreenBufferSize(c.red);
        format.setBlueBufferSize(c.red);
        format.setAlphaBufferSize(c.alpha);
        format.setColorSpace(c.space);
        window.setFormat(format);
        // Without create() the QWindow has no platform window, which is what the first case needs.
        // The format is set before this call because it is read at creation.
        if (c.create)
            window.create();
        EXPECT_EQ(NativeBridge::metalLayerReport(&window).toStdString(),
            (head + c.expected.join(QLatin1Char('\n'))).toStdString());
    }
}

TEST(NativeBridge, TheMonitorCountsTouchpadFingersAndLogsOnlyWhenOneLandsOrLifts)
{
    NativeBridge bridge;
    QWindow window;
    window.resize(200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // An empty callback yields no monitor at all, not one that stays silent.
    EXPECT_EQ(bridge.installTouchMonitor(&window, {}), nullptr);

    const auto pad = touchDevice(QInputDevice::DeviceType::TouchPad);
    const auto touchpad = [&] { return pad.get(); };
    GestureLog log;
    std::vector<int> counts;
    auto monitor = bridge.installTouchMonitor(&window, [&](int n) { counts.push_back(n); });
    ASSERT_NE(monitor, nullptr);

    // The temporary sequence sends its collected points when it is destroyed at the end of the
    // statement, so each of these lines is one touch event and should give one callback.
    QTest::touchEvent(&window, touchpad()).press(0, QPoint(20, 20));
    QTest::touchEvent(&window, touchpad()).move(0, QPoint(25, 20)).press(1, QPoint(60, 20));
    QTest::touchEvent(&window, touchpad()).move(0, QPoint(30, 20)).move(1, QPoint(65, 20));
    QTest::touchEvent(&window, touchpad()).stationary(0).stationary(1).press(2, QPoint(90, 40));
    QTest::touchEvent(&window, touchpad()).release(0, QPoint(30, 20)).stationary(1).stationary(2);
    // One count per event: one finger lands (1), a second lands (2), both move (2), a third lands
    // (3), one lifts (2). The lifted finger is already left out of the event that reports its
    // release.
    EXPECT_EQ(counts, (std::vector<int> { 1, 2, 2, 3, 2 }));

    // A touchscreen is no trackpad.
    const auto screen = touchDevice(QInputDevice::DeviceType::TouchScreen);
    QTest::touchEvent(&window, screen.get()).press(5, QPoint(50, 50));
    QTest::touchEvent(&window, screen.get()).release(5, QPoint(50, 50));
    // Still the five touchpad calls; the press and release on the screen added none.
    EXPECT_EQ(counts.size(), 5u);

    const std::string text = log.text();
    size_t lines = 0;
    // Searching on from at + 1 finds the next occurrence and not the same one again.
    for (size_t at = text.find("[touches] touching="); at != std::string::npos;
         at = text.find("[touches] touching=", at + 1))
        ++lines;
    // The three lines come from the second finger landing, the third landing and the first
    // lifting.
    EXPECT_EQ(lines, 3u) << text; // one finger alone and plain moves log nothing
    EXPECT_NE(text.find("[touches] touching=3 "), std::string::npos) << text;
    EXPECT_NE(text.find(":began@("), std::string::npos) << text;
    EXPECT_NE(text.find(":still@("), std::string::npos) << text;
    EXPECT_NE(text.find(":ENDED@("), std::string::npos) << text;

    // Destroying the handle removes the monitor. The two fingers still down are lifted afterwards,
    // so a monitor left behind would add a sixth count.
    monitor.reset();
    QTest::touchEvent(&window, touchpad()).release(1, QPoint(65, 20)).release(2, QPoint(90, 40));
    EXPECT_EQ(counts.size(), 5u) << "a removed monitor hears nothing";
}

TEST(NativeBridge, AMagnifySequenceIsSummedWhileGestureLoggingIsOn)
{
    NativeBridge bridge;
    QWindow window;
    window.resize(120, 90);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto pad = touchDevice(QInputDevice::DeviceType::TouchPad);
    int calls = 0;
    auto monitor = bridge.installTouchMonitor(&window, [&](int) { ++calls; });
    // All six values enter the sum: 0.01 + 0.02 - 0.005 + 0.1 + 0.25 + 0.003 = 0.378. Only the
    // four zoom events in the middle count as changes, not the begin and end events.
    const double deltas[] = { 0.01, 0.02, -0.005, 0.1, 0.25, 0.003 };
    const auto sequence = [&] {
        sendMagnify(window, pad.get(), Qt::BeginNativeGesture, deltas[0]);
        for (int i = 1; i < 5; ++i)
            sendMagnify(window, pad.get(), Qt::ZoomNativeGesture, deltas[i]);
        sendMagnify(window, pad.get(), Qt::EndNativeGesture, deltas[5]);
    };
    {
        GestureLog log;
        sequence();
        EXPECT_NE(log.text().find("[touches] magnify began"), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("[touches] magnify ended after 4 changes, magnification sum 0.378"),
            std::string::npos)
            << log.text();
    }
    sequence(); // logging off: nothing counted, nothing written
    {
        GestureLog log;
        // An end without a begin reports only its own value. A sum above 0.500 or a count above 0
        // would mean that one of the two earlier sequences had leaked into this one.
        sendMagnify(window, pad.get(), Qt::EndNativeGesture, 0.5);
        EXPECT_NE(log.text().find("after 0 changes, magnification sum 0.500"), std::string::npos) << log.text();
    }
    // Magnify events reach the log only; the finger callback is for touches.
    EXPECT_EQ(calls, 0);
}

TEST(NativeBridge, TheRespondersAreTheWindowItselfWhenItHasFocusAndThePointer)
{
    NativeBridge bridge;
    EXPECT_EQ(bridge.describeResponders(nullptr), QStringLiteral(" rhiView=none"));
    QWindow window;
    // The window has not been shown yet, and the answer is the same as for no window.
    EXPECT_EQ(bridge.describeResponders(&window), QStringLiteral(" rhiView=none"));

    TestSupport::PointerLock pointer;
    window.setGeometry(100, 100, 200, 150);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Needed for the indirect=true part of the text expected below.
    bridge.enableIndirectTouches(&window);
    QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
    // The pointer may arrive some time after setPos, so the position is polled before the
    // responders are described.
    QTRY_COMPARE(QCursor::pos(), window.mapToGlobal(QPoint(50, 50)));
    EXPECT_EQ(bridge.describeResponders(&window),
        QStringLiteral(" responder=rhi underPointer=rhi indirect=true keyWindow=true"));
}
