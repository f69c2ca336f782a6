/*
 * Checks how program instances that share a folder see one another through lock files named after
 * their ids. Several tables in one process play the separate instances, each holding at most its
 * own lock. Each test works in a temporary folder, declared before the tables so that it is
 * destroyed after them. Locks left by ended processes are written by hand, because a table that
 * goes away removes its own.
 */
#include "App/Instances/ProcessTable.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

QString folderOf(const TestSupport::TempDir& temp)
{
    return QString::fromStdString(temp.path().string()) + QStringLiteral("/Instances");
}

// A lock file as a process that has ended leaves it: a pid that does not run.
void writeLeftoverLock(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines follow QLockFile's format: process id, application name, host name. The host has
    // to be this machine's, as a process id can only be looked up on the machine it belongs to.
    file.write("999999999\nApp_tests\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

TEST(ProcessTable, LocksNamedAfterTheIdAndReleasesOnDestruction)
{
    TestSupport::TempDir temp;
    const QString lockPath = folderOf(temp) + QStringLiteral("/42.lock");
    {
        ProcessTable table(folderOf(temp));
        EXPECT_EQ(table.directory(), folderOf(temp) + QStringLiteral("/"));
        ASSERT_TRUE(table.lockInstance(42));
        EXPECT_EQ(table.ownLockPath(), lockPath);
        EXPECT_TRUE(QFile::exists(lockPath));
        EXPECT_GT(table.lastPing(), 0);
        EXPECT_TRUE(table.isOnlyInstance());
        EXPECT_EQ(table.countInstances(), 1);
    }
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST(ProcessTable, ListsHeldLocksInNumericOrderAndSkipsLeftovers)
{
    TestSupport::TempDir temp;
    ProcessTable held12(folderOf(temp));
    ProcessTable held3(folderOf(temp));
    ASSERT_TRUE(held12.lockInstance(12));
    ASSERT_TRUE(held3.lockInstance(3));
    // The two locks taken above have already created the folder, which opening a file for writing
    // would not do.
    writeLeftoverLock(folderOf(temp) + QStringLiteral("/7.lock"));
    ProcessTable unregistered(folderOf(temp));
    // Id 0 still takes a lock, under a name without a number. It therefore adds to the count but
    // not to the ids: 12, 3 and this one make 3, while the list holds two.
    ASSERT_TRUE(unregistered.lockInstance(0));
    EXPECT_TRUE(unregistered.ownLockPath().contains(QStringLiteral("unregistered-")));

    ProcessTable observer(folderOf(temp));
    std::vector<int64_t> ids;
    EXPECT_EQ(observer.listInstances(&ids, true), 3);
    // By file name "12.lock" would sort before "3.lock"; the order expected here is that of the
    // numbers.
    EXPECT_EQ(ids, (std::vector<int64_t> { 3, 12 }));
    EXPECT_FALSE(held3.isOnlyInstance());
    EXPECT_TRUE(observer.isInstanceRunning(12));
    EXPECT_FALSE(observer.isInstanceRunning(7));
    EXPECT_FALSE(observer.isInstanceRunning(0));
    EXPECT_FALSE(observer.isInstanceRunning(-4));
}

TEST(ProcessTable, TakesOverTheLockOfAnEndedInstance)
{
    TestSupport::TempDir temp;
    QDir().mkpath(folderOf(temp));
    writeLeftoverLock(folderOf(temp) + QStringLiteral("/5.lock"));
    ProcessTable table(folderOf(temp));
    EXPECT_TRUE(table.lockInstance(5));
}

TEST(ProcessTable, RefusedLockLeavesNoLockHeld)
{
    TestSupport::TempDir temp;
    ProcessTable other(folderOf(temp));
    ASSERT_TRUE(other.lockInstance(8));
    ProcessTable table(folderOf(temp));
    ASSERT_TRUE(table.lockInstance(9));
    // Asking for 8 gives up 9 although 8 is refused, so after a failed call the table owns nothing
    // and its old file is gone.
    EXPECT_FALSE(table.lockInstance(8));
    EXPECT_TRUE(table.ownLockPath().isEmpty());
    EXPECT_FALSE(QFile::exists(folderOf(temp) + QStringLiteral("/9.lock")));
}

TEST(ProcessTable, FilterEndedInstancesKeepsOnlyEndedOnes)
{
    TestSupport::TempDir temp;
    ProcessTable running5(folderOf(temp));
    ASSERT_TRUE(running5.lockInstance(5));
    ProcessTable self(folderOf(temp));
    ASSERT_TRUE(self.lockInstance(9));

    std::vector<int64_t> ids { 5, 9, 11 };
    // The list is filtered in place and the result says whether an id is left. The table's own id
    // 9 counts as running, just as 5 does.
    EXPECT_TRUE(self.filterEndedInstances(ids));
    EXPECT_EQ(ids, (std::vector<int64_t> { 11 }));

    std::vector<int64_t> allRunning { 5, 9 };
    EXPECT_FALSE(self.filterEndedInstances(allRunning));
    EXPECT_TRUE(allRunning.empty());
}

} // namespace
