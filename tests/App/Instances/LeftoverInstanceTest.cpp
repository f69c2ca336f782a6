// The process table and the claim on a leftover instance share the lock files
// of the instances folder: a live instance cannot be claimed, a leftover once.
#include "App/Instances/ProcessTable.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Instances/LeftoverInstanceClaim.h"
#include "Program/ProgramHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(LeftoverInstance, KilledProgramsRowIsClaimedOnceAndALiveOneNever)
{
    ProgramHome home;
    auto killed = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    // A killed program cannot tidy up after itself, so its row stays in the database as the
    // leftover this test needs.
    killed->kill();
    killed->waitForFinished();
    // The second program is awaited through the same log name. With the old log still there, its
    // line would be found at once, before the new program is ready.
    QFile::remove(home.log(1));
    auto live = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));

    MarkerDB db;
    ASSERT_TRUE(db.openOrCreateFileMarkerDB(QFile::encodeName(home.file("tsyMetaData.db")).constData(), false));
    std::vector<int64_t> ids;
    ASSERT_TRUE(db.getOpenAppInstanceIDs(ids));
    ASSERT_EQ(ids.size(), 2u);
    const QString folder = home.dataFolder() + QStringLiteral("Instances/");

    ProcessTable table(folder);
    // The filter works in place and keeps only the ended instances, so it gets a copy; the full
    // list is still needed to find the running one.
    std::vector<int64_t> ended = ids;
    ASSERT_TRUE(table.filterEndedInstances(ended));
    ASSERT_EQ(ended.size(), 1u);
    const int64_t leftover = ended.front();
    // The order of the two ids is not assumed: whichever is not the leftover belongs to the live
    // program.
    const int64_t running = ids.front() == leftover ? ids.back() : ids.front();

    LeftoverInstanceClaim liveClaim(folder, running);
    EXPECT_FALSE(liveClaim.tryClaim(db));
    LeftoverInstanceClaim first(folder, leftover);
    LeftoverInstanceClaim second(folder, leftover);
    EXPECT_TRUE(first.tryClaim(db));
    EXPECT_FALSE(second.tryClaim(db)) << "two instances never claim the same leftover";
    EXPECT_TRUE(table.isInstanceRunning(leftover)) << "a claimed leftover counts as taken";
    first.finish(db);
    // Finishing the claim has removed the leftover's row, so later starts no longer find it.
    EXPECT_TRUE(db.hasOpenAppInstance(leftover).empty());

    ASSERT_TRUE(terminateAndWait(*live));
}

} // namespace
