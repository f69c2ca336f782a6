/*
 * Checks the store through which AppInstances keeps a row for each running program in the marker
 * database. Opening with an earlier id takes over that row if it is still open, or else makes a
 * new one, and the database's process id follows the row in use. A second MarkerDB on the same
 * file plays a later run of the program.
 */
#include "Markers/Engine/MarkerDBAppInstances.h"
#include "Database/MarkerDbFixture.h"
#include "Engine/Instances/AppInstances.h"

#include <QString>

namespace {

class MarkerDBAppInstancesTest : public MarkerDbFixture {
protected:
    void SetUp() override { ASSERT_TRUE(open()); }

    MarkerDBAppInstances store { db };
};

TEST_F(MarkerDBAppInstancesTest, OpensReusesAndClosesRows)
{
    AppInstances first;
    first.setStore(&store);
    const int64_t id = first.open(0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(db.processId(), id);
    QString createdAt;
    EXPECT_TRUE(store.hasOpenAppInstance(id, createdAt));
    EXPECT_FALSE(createdAt.isEmpty());
    // A miss also clears the time left in the variable by the call before.
    EXPECT_FALSE(store.hasOpenAppInstance(id + 1, createdAt));
    EXPECT_TRUE(createdAt.isEmpty());

    // A later run that finds its earlier row takes it over, here on a second connection.
    MarkerDB later;
    ASSERT_TRUE(later.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    MarkerDBAppInstances laterStore(later);
    AppInstances second;
    second.setStore(&laterStore);
    EXPECT_EQ(second.open(id), id);
    EXPECT_EQ(later.processId(), id);
    EXPECT_EQ(laterStore.getOpenAppInstanceIDs(), std::vector<int64_t> { id });

    second.close();
    EXPECT_EQ(later.processId(), 0);
    EXPECT_TRUE(store.getOpenAppInstanceIDs().empty());
    EXPECT_GT(second.open(id), id) << "a closed row is not reused";
}

// The database answers -1 for a refused lock or a failure; the store answers 0.
TEST_F(MarkerDBAppInstancesTest, RefusedLockOrNoDatabaseGivesZero)
{
    // The callback stands for a lock that cannot be had; the row made for it must not stay behind.
    EXPECT_EQ(store.openNewAppInstance([](int64_t) { return false; }), 0);
    EXPECT_EQ(queryInt("SELECT count(*) FROM app_instances"), 0);

    MarkerDB closed;
    MarkerDBAppInstances closedStore(closed);
    EXPECT_EQ(closedStore.openNewAppInstance(nullptr), 0);
    QString createdAt = "x";
    EXPECT_FALSE(closedStore.hasOpenAppInstance(1, createdAt));
    EXPECT_TRUE(closedStore.getOpenAppInstanceIDs().empty());
}

} // namespace
