/*
 * Checks the parsers for the kernel's memory texts, then runs the monitor on a file that the test
 * rewrites to imitate rising and falling pressure. One signal is expected per episode, carrying
 * the level, and a new episode begins only after pressure has dropped.
 */
#include "Platform/MemoryPressure/MemoryPressureMonitor.h"
#include "Platform/MemoryPressure/MemoryStatus.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Follows the two-line layout of /proc/pressure/memory, with the given numbers as the 10-second
// averages.
std::string pressureText(double some, double full)
{
    return "some avg10=" + std::to_string(some) + " avg60=0.00 avg300=0.00 total=100\nfull avg10="
        + std::to_string(full) + " avg60=0.00 avg300=0.00 total=50\n";
}
} // namespace

TEST(MemoryStatus, ParsesKernelTexts)
{
    // The kB figure is returned in bytes, 2048 * 1024 = 2097152, and must come from the
    // MemAvailable line, not its neighbours. Without that line the result is 0.
    EXPECT_EQ(MemoryStatus::parseMemAvailable("MemTotal:       16000000 kB\nMemFree:  1 kB\nMemAvailable:   "
                                              "2048 kB\nBuffers: 3 kB\n"),
        2048u * 1024u);
    EXPECT_EQ(MemoryStatus::parseMemAvailable("MemTotal: 5 kB\n"), 0u);
    EXPECT_EQ(MemoryStatus::parseMemAvailable(""), 0u);

    const auto averages = MemoryStatus::parsePressure(QString::fromStdString(pressureText(12.5, 3.25)));
    EXPECT_TRUE(averages.valid);
    EXPECT_DOUBLE_EQ(averages.someAvg10, 12.5);
    EXPECT_DOUBLE_EQ(averages.fullAvg10, 3.25);
    EXPECT_FALSE(MemoryStatus::parsePressure("garbage").valid);
    // This machine's own numbers read back when the kernel offers them.
    EXPECT_GT(MemoryStatus::availableMemoryBytes(), 0u);
}

TEST(MemoryPressureMonitor, SignalsOncePerEpisodeWithItsLevel)
{
    TestSupport::TempDir dir;
    const auto file = dir.file("memory");
    // The file starts calm, so the wait below must pass without a signal.
    TestSupport::writeFile(file, pressureText(0.5, 0.0));
    MemoryPressureMonitor monitor(q(file), 10);
    QSignalSpy spy(&monitor, &MemoryPressureMonitor::pressure);
    ASSERT_TRUE(monitor.start());
    EXPECT_FALSE(monitor.isTriggerBased());
    QTest::qWait(60);
    EXPECT_EQ(spy.count(), 0);

    TestSupport::writeFile(file, pressureText(15.0, 1.0));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
    EXPECT_EQ(spy.at(0).at(0).toInt(), MemoryPressureMonitor::Warning);
    QTest::qWait(60);
    EXPECT_EQ(spy.count(), 1); // still the same episode

    TestSupport::writeFile(file, pressureText(0.0, 0.0));
    // Gives the monitor time to see the zeros. If the next write came at once, it could see 15 go
    // straight to 40 and treat it as the same episode.
    QTest::qWait(60);
    TestSupport::writeFile(file, pressureText(40.0, 20.0));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 2000);
    EXPECT_EQ(spy.at(1).at(0).toInt(), MemoryPressureMonitor::Critical);
}

TEST(MemoryPressureMonitor, MissingFileGivesNoEvents)
{
    MemoryPressureMonitor monitor(QStringLiteral("/nonexistent/pressure/memory"), 10);
    QSignalSpy spy(&monitor, &MemoryPressureMonitor::pressure);
    // A file that cannot be opened makes start return false, and the monitor then stays silent.
    EXPECT_FALSE(monitor.start());
    QTest::qWait(50);
    EXPECT_EQ(spy.count(), 0);
}
