/*
 * Checks how an application instance gets its id, recognises rows left behind by processes that
 * are gone, and gives its own row up on closing. AppInstances works here on two in-memory doubles:
 * the store holds the rows and hands out ids, and the process table records locks and says which
 * ids are running. open() has to come before the other calls, since it settles which row is the
 * instance's own.
 */
#include "Engine/Instances/AppInstances.h"
#include "Engine/Instances/AppInstanceStore.h"
#include "Engine/Instances/InstanceProcessTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct StoreDouble : AppInstanceStore {
    bool hasOpenAppInstance(int64_t id, QString& createdAt) override
    {
        // createdAt stays untouched when there is no row.
        if (!rows.count(id))
            return false;
        createdAt = rows[id];
        return true;
    }
    int64_t openNewAppInstance(const std::function<bool(int64_t)>& lockInstance) override
    {
        // Ids count up from 10, above the rows 1, 2, 3 and 5 that the tests seed, so a new row
        // never replaces one of those.
        const int64_t id = nextId++;
        rows[id] = QStringLiteral("now");
        // The row is already present when the callback runs, and its answer is kept so that a test
        // can see whether the lock was granted.
        locked = lockInstance(id);
        return id;
    }
    void setAppInstanceId(int64_t id) override { current = id; }
    void closeAppInstance(int64_t id) override { rows.erase(id); }
    std::vector<int64_t> getOpenAppInstanceIDs() override
    {
        std::vector<int64_t> ids;
        // The map yields ids in ascending order, which lets the tests compare lists directly.
        for (const auto& row : rows)
            ids.push_back(row.first);
        return ids;
    }
    std::map<int64_t, QString> rows;
    int64_t nextId = 10;
    int64_t current = 0;
    bool locked = false;
};

struct TableDouble : InstanceProcessTable {
    bool lockInstance(int64_t id) override
    {
        lockedIds.insert(id);
        return true;
    }
    bool isInstanceRunning(int64_t id) override { return running.count(id) > 0; }
    std::set<int64_t> lockedIds;
    std::set<int64_t> running;
};

TEST(AppInstancesTest, PreviousIdIsReusedOnlyWhileItsRowExists)
{
    StoreDouble store;
    TableDouble table;
    AppInstances instances;
    instances.setStore(&store);
    instances.setProcessTable(&table);
    store.rows[3] = QStringLiteral("yesterday");

    struct Case {
        int64_t previous;
        bool reused;
    };
    // Only 3 has a row. 0 and -4 stand for no usable id, and 99 is a plausible id whose row is
    // gone. Rows pile up over the passes (the last three add 10, 11 and 12), which is why the row
    // count is read anew in each.
    for (const Case& c : { Case { 3, true }, Case { 0, false }, Case { -4, false }, Case { 99, false } }) {
        SCOPED_TRACE(c.previous);
        const size_t rowsBefore = store.rows.size();
        const int64_t id = instances.open(c.previous);
        EXPECT_EQ(id, instances.id());
        if (c.reused) {
            EXPECT_EQ(id, c.previous);
            EXPECT_EQ(store.current, c.previous);
            EXPECT_EQ(store.rows.size(), rowsBefore);
        } else {
            EXPECT_NE(id, c.previous);
            EXPECT_EQ(store.rows.size(), rowsBefore + 1);
            EXPECT_TRUE(table.lockedIds.count(id)) << "the new row is locked in the process table";
        }
    }
}

TEST(AppInstancesTest, WithoutProcessTableTheNewRowCountsAsLocked)
{
    StoreDouble store;
    AppInstances instances;
    instances.setStore(&store);
    instances.open(0);
    EXPECT_TRUE(store.locked);
    // Starts with a stale entry to show that the list is emptied even when nothing is found.
    std::vector<int64_t> abandoned { 1 };
    EXPECT_EQ(instances.listAbandoned(abandoned), 0);
    EXPECT_TRUE(abandoned.empty());
}

TEST(AppInstancesTest, AbandonedAreOtherRowsWhoseProcessIsGone)
{
    StoreDouble store;
    TableDouble table;
    AppInstances instances;
    instances.setStore(&store);
    instances.setProcessTable(&table);
    store.rows = { { 1, QString() }, { 2, QString() }, { 5, QString() } };
    table.running = { 2 };
    // Gets id 10, which is not in the running set either; it must still be left out of the
    // abandoned ids because it is the caller's own. Row 2 is left out because its process runs, so
    // 1 and 5 remain.
    const int64_t mine = instances.open(0);
    std::vector<int64_t> abandoned;
    EXPECT_EQ(instances.listAbandoned(abandoned), 2);
    EXPECT_EQ(abandoned, (std::vector<int64_t> { 1, 5 }));

    instances.close();
    EXPECT_EQ(store.rows.count(mine), 0u);
}

} // namespace
