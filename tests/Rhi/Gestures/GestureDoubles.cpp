/*
 * Builds the Qt input events for the gesture tests and reads back what came of them. The trackpad
 * events share one static device, while the mouse wheel event names none. The sums reduce the
 * deltas recorded by a FakeWindow to net totals, and LogCapture points the process-wide logger at
 * a file of its own for as long as it lives.
 */
#include "GestureDoubles.h"

#include "Core/Log/Logger.h"

#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>

namespace GestureTest {

int FakeWindow::directionalH() const
{
    int sum = 0;
    for (const auto& d : directional)
        sum += d.first;
    return sum;
}

int FakeWindow::directionalV() const
{
    int sum = 0;
    for (const auto& d : directional)
        sum += d.second;
    return sum;
}

int FakeWindow::simpleTotal() const
{
    int sum = 0;
    for (int u : simpleUnits)
        sum += u;
    return sum;
}

const QPointingDevice* trackpad()
{
    // Static, because the events keep a bare pointer to the device and must not outlive it.
    static const QPointingDevice device(QStringLiteral("test trackpad"), 4711,
        QInputDevice::DeviceType::TouchPad, QPointingDevice::PointerType::Finger,
        QInputDevice::Capability::Position, 5, 0);
    return &device;
}

QTouchEvent touchEvent(QEvent::Type type, const std::vector<Finger>& fingers)
{
    QList<QEventPoint> points;
    for (const Finger& f : fingers) {
        QEventPoint point(f.id, f.state, QPointF(f.x, f.y), QPointF(f.x, f.y));
        // The constructor takes only scene and global positions, so position() would stay at the
        // origin without this call.
        QMutableEventPoint::setPosition(point, QPointF(f.x, f.y));
        points.append(point);
    }
    return QTouchEvent(type, trackpad(), Qt::NoModifier, points);
}

QNativeGestureEvent nativeEvent(Qt::NativeGestureType type, double value)
{
    return QNativeGestureEvent(
        type, trackpad(), 2, QPointF(300, 200), QPointF(300, 200), QPointF(300, 200), value, QPointF());
}

QWheelEvent scrollEvent(Qt::ScrollPhase phase, int dx, int dy, QPointF position)
{
    return QWheelEvent(position, position, QPoint(dx, dy), QPoint(dx, dy), Qt::NoButton, Qt::NoModifier,
        phase, false, Qt::MouseEventNotSynthesized, trackpad());
}

QWheelEvent mouseWheel(int angle)
{
    return QWheelEvent(QPointF(50, 20), QPointF(50, 20), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
}

std::vector<Finger> pair(double spacing, double centreX, double centreY)
{
    // Spacing 100 around 300 puts the fingers at 250 and 350.
    return { { 1, centreX - spacing / 2.0, centreY }, { 2, centreX + spacing / 2.0, centreY } };
}

LogCapture::LogCapture()
{
    Logger::getInstance()->open(
        QString::fromStdString(m_dir.file("gesture.log").string()), Logger::Gesture, true);
}

LogCapture::~LogCapture()
{
    // This body runs before m_dir is destroyed, so the logger lets go of the file first.
    Logger::getInstance()->open(QString(), Logger::NoLogging, true);
}

std::string LogCapture::text() const
{
    return TestSupport::readFile(m_dir.file("gesture.log"));
}

size_t LogCapture::count(const std::string& part) const
{
    const std::string all = text();
    size_t n = 0;
    // Matches do not overlap: "aa" counts twice in "aaaa". The part must not be empty, as its
    // length is the step.
    for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size()))
        ++n;
    return n;
}

} // namespace GestureTest
