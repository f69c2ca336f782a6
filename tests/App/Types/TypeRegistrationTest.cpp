/*
 * Checks that the program's value types work through Qt's meta type system once they are
 * registered: lookup by name, comparison, default construction and queued delivery between
 * threads, and that the QML elements can be created from their module. Registration runs once,
 * before the tests that rely on it. For the delivery test one object emits signals from a worker
 * thread and another, living in the test's thread, stores what its slots receive while the test
 * pumps the event loop.
 */
#include "App/Types/TypeRegistration.h"

#include "Analysis/Updates/TimeRange.h"
#include "Core/Frames/FrameRange.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Rhi/Slider/StyledSliderItem.h"
#include "Rhi/Viewport/RhiViewport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Courier : public QObject {
    Q_OBJECT

signals:
    void frameRangeSent(FrameRange range);
    void fileMarkerSent(FileMarker marker);
    void timeRangeSent(TimeRange range);
};

// Lives in the test's thread. Two of its slots also note the thread they run in, which tells a
// queued delivery from a direct call.
class Receiver : public QObject {
    Q_OBJECT

public slots:
    void takeFrameRange(FrameRange range)
    {
        frameRange = range;
        frameRangeThread = QThread::currentThread();
    }
    void takeFileMarker(FileMarker marker)
    {
        fileMarker = marker;
        fileMarkerThread = QThread::currentThread();
    }
    void takeTimeRange(TimeRange range) { timeRange = range; }
    void takeInt64(qint64 value) { int64 = value; }

public:
    FrameRange frameRange;
    FileMarker fileMarker;
    TimeRange timeRange;
    // Zero means that nothing has arrived yet.
    qint64 int64 = 0;
    QThread* frameRangeThread = nullptr;
    QThread* fileMarkerThread = nullptr;
};

class TypeRegistrationTest : public testing::Test {
protected:
    static void SetUpTestSuite() { TypeRegistration::registerTypes(); }

    // Pumps the event loop for up to five seconds, in passes of at most 20 ms. The condition is
    // asked once more at the end, so a change made in the last pass still counts.
    template <typename Done>
    static bool waitFor(Done done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(TypeRegistrationTest, NamesResolveToTheirTypes)
{
    struct Case {
        const char* name;
        QMetaType type;
    };
    const Case cases[] = {
        { "ToneSelectionOwner*", QMetaType::fromType<ToneSelectionOwner*>() },
        { "FrameRange", QMetaType::fromType<FrameRange>() },
        { "FileMarker", QMetaType::fromType<FileMarker>() },
        { "TimeRange", QMetaType::fromType<TimeRange>() },
        { "int64", QMetaType::fromType<qint64>() },
    };
    for (const Case& c : cases) {
        const QMetaType byName = QMetaType::fromName(c.name);
        ASSERT_TRUE(byName.isValid()) << c.name;
        EXPECT_EQ(byName.id(), c.type.id()) << c.name;
    }
    // The name int64 must lead to Qt's built-in long long type and not to a separate one.
    EXPECT_EQ(QMetaType::fromName("int64").id(), int(QMetaType::LongLong));
}

TEST_F(TypeRegistrationTest, FrameRangeComparesThroughTheTypeSystem)
{
    const QMetaType type = QMetaType::fromName("FrameRange");
    ASSERT_TRUE(type.isEqualityComparable());
    ASSERT_TRUE(type.isOrdered());
    const FrameRange a(-5, 10);
    const FrameRange b(-5, 12);
    const FrameRange c(3, 4);
    EXPECT_TRUE(type.equals(&a, &a));
    EXPECT_FALSE(type.equals(&a, &b));
    // a and b start together, so the ends 10 and 12 decide; c starts at 3, after -5, and is
    // greater although it ends at 4.
    EXPECT_EQ(type.compare(&a, &b), QPartialOrdering::Less);
    EXPECT_EQ(type.compare(&c, &b), QPartialOrdering::Greater);

    // create() makes a default value on the heap, and destroy() of the same meta type must release
    // it.
    void* made = type.create();
    EXPECT_EQ(*static_cast<FrameRange*>(made), FrameRange(0, 0));
    type.destroy(made);
}

TEST_F(TypeRegistrationTest, FileMarkerComparesByMarkerOrder)
{
    const QMetaType type = QMetaType::fromName("FileMarker");
    ASSERT_TRUE(type.isEqualityComparable());
    ASSERT_TRUE(type.isOrdered());
    // Both start at frame 100; the marker that reaches to 300 is expected before the one that ends
    // at 200.
    const FileMarker longer(1, 1, FrameRange(100, 300), "a", 0x123456u, 0, false);
    const FileMarker shorter(1, 2, FrameRange(100, 200), "a", 0x123456u, 0, false);
    EXPECT_EQ(type.compare(&longer, &shorter), QPartialOrdering::Less);
    const FileMarker copy(longer);
    EXPECT_TRUE(type.equals(&longer, &copy));
}

TEST_F(TypeRegistrationTest, QueuedSignalsFromAWorkerThreadCarryEqualValues)
{
    Courier courier;
    Receiver receiver;
    // Connections by name: they need the registered names.
    ASSERT_TRUE(QObject::connect(&courier, SIGNAL(frameRangeSent(FrameRange)), &receiver,
        SLOT(takeFrameRange(FrameRange)), Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&courier, SIGNAL(fileMarkerSent(FileMarker)), &receiver,
        SLOT(takeFileMarker(FileMarker)), Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&courier, SIGNAL(timeRangeSent(TimeRange)), &receiver,
        SLOT(takeTimeRange(TimeRange)), Qt::QueuedConnection));

    const FrameRange range(-7, 4096);
    FileMarker marker(3, 42, FrameRange(480, 960), "Take 2\tchorus", 0x00ff8000u, 1, true);
    marker.peakPosition = 600;
    marker.peakFrequency = 440.0f;
    const TimeRange span { 1.25, 2.5 };

    // Emitting from the worker queues copies of the arguments for the receiver. The lambda refers
    // to locals, so the thread has to finish before they go out of scope.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        emit courier.frameRangeSent(range);
        emit courier.fileMarkerSent(marker);
        emit courier.timeRangeSent(span);
        // Sent last: events for one receiver arrive in order, so once this value is there the
        // three signals have been delivered too. The value does not fit in 32 bits, so a narrowed
        // transfer would show.
        QMetaObject::invokeMethod(&receiver, "takeInt64", Qt::QueuedConnection, Q_ARG(qint64, -(qint64(1) << 40)));
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));

    ASSERT_TRUE(waitFor([&] { return receiver.int64 != 0; }));
    EXPECT_EQ(receiver.frameRange, range);
    EXPECT_EQ(receiver.frameRangeThread, QThread::currentThread());
    EXPECT_TRUE(receiver.fileMarker == marker);
    EXPECT_EQ(receiver.fileMarker.id, 42);
    EXPECT_EQ(receiver.fileMarkerThread, QThread::currentThread());
    EXPECT_EQ(receiver.timeRange.start, 1.25);
    EXPECT_EQ(receiver.timeRange.end, 2.5);
    EXPECT_EQ(receiver.int64, -(qint64(1) << 40));
}

TEST_F(TypeRegistrationTest, QmlSceneCreatesBothElements)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import RhiViewport 1.0
Item {
    RhiViewport { objectName: "viewport" }
    StyledSlider { objectName: "slider"; from: 0; to: 255; value: 128 }
}
)",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    EXPECT_NE(root->findChild<RhiViewport*>(QStringLiteral("viewport")), nullptr);
    auto* slider = root->findChild<StyledSliderItem*>(QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 128);
}

TEST_F(TypeRegistrationTest, UnknownModuleVersionFailsToLoad)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The scene above loads with version 1.0; asking for 2.0 must make the import fail and leave
    // no root object.
    component.setData("import QtQuick\nimport RhiViewport 2.0\nItem { StyledSlider {} }\n", QUrl());
    std::unique_ptr<QObject> root(component.create());
    EXPECT_EQ(root, nullptr);
    EXPECT_TRUE(component.isError());
}

} // namespace

#include "TypeRegistrationTest.moc"
