/*
 * Checks the names given to recordings, made of a date and a number that starts again each day.
 * The last date and number lie in the settings store, and a lock file guards them between
 * instances.
 */
#include "MainWindow/Window/RecordingNamer.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QSettings>

namespace {

class RecordingNamerTest : public ::testing::Test {
protected:
    // The store outlives a test, so the stored number is removed before and after each one;
    // otherwise the first name might not end in 01.
    RecordingNamerTest() { QSettings().remove(QStringLiteral("Settings")); }
    ~RecordingNamerTest() override { QSettings().remove(QStringLiteral("Settings")); }

    QString lockPath() const { return QString::fromStdString(temp.file("data/recording-number.lock").string()); }

    TestSupport::TempDir temp;
};

TEST_F(RecordingNamerTest, NumbersTheRecordingsOfEachDay)
{
    RecordingNamer namer(lockPath());
    const QDate day(2025, 3, 5);
    EXPECT_EQ(namer.nextName(day), QStringLiteral("tqx2025-03-05_01"));
    EXPECT_EQ(namer.nextName(day), QStringLiteral("tqx2025-03-05_02"));
    // Another instance shares the numbers through the settings store.
    RecordingNamer other(lockPath());
    EXPECT_EQ(other.nextName(day), QStringLiteral("tqx2025-03-05_03"));
    // The first recording after midnight starts again.
    EXPECT_EQ(namer.nextName(day.addDays(1)), QStringLiteral("tqx2025-03-06_01"));
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Settings/LastDate")).toString(), QStringLiteral("2025-03-06"));
    EXPECT_EQ(settings.value(QStringLiteral("Settings/FileNum")).toInt(), 1);
}

TEST_F(RecordingNamerTest, FormatsAtLeastTwoDigits)
{
    struct Case {
        int number;
        const char* name;
    };
    // Two digits are the least and not the limit: 9 is padded to 09, while 100 keeps all three.
    const Case cases[] = { { 1, "tqx2025-03-05_01" }, { 9, "tqx2025-03-05_09" }, { 10, "tqx2025-03-05_10" },
        { 100, "tqx2025-03-05_100" } };
    for (const Case& c : cases)
        EXPECT_EQ(RecordingNamer::format(QDate(2025, 3, 5), c.number), QString::fromLatin1(c.name));
}

TEST_F(RecordingNamerTest, AHeldLockDoesNotHangTheNextName)
{
    RecordingNamer namer(lockPath(), 50);
    const QDate day(2025, 3, 5);
    ASSERT_EQ(namer.nextName(day), QStringLiteral("tqx2025-03-05_01"));
    QLockFile held(lockPath());
    ASSERT_TRUE(held.tryLock(0));
    // Another instance holds the lock: the name is still a new one, and the stored values stay
    // for the holder.
    EXPECT_EQ(namer.nextName(day), QStringLiteral("tqx2025-03-05_02"));
    // The name above ended in 02, but the store still says 1, so the namer must remember its own
    // last number.
    EXPECT_EQ(QSettings().value(QStringLiteral("Settings/FileNum")).toInt(), 1);
    held.unlock();
    // Going by the store alone would give 1 + 1 = 2, a name already used. The remembered number
    // makes it 03.
    EXPECT_EQ(namer.nextName(day), QStringLiteral("tqx2025-03-05_03"));
}

} // namespace
