#pragma once

#include <cstdint>
#include <vector>

class AppInstanceStore;
class InstanceProcessTable;

// This run's app instance in the marker database, and the earlier runs that ended without
// closing theirs. Threads: main thread only. The store and the table are not owned; either may
// be null (no database, no process table).
class AppInstances {
public:
    void setStore(AppInstanceStore* store) { m_store = store; }
    void setProcessTable(InstanceProcessTable* table) { m_table = table; }

    // Reuses previousId when its row still exists, else makes a new row; returns the id in use.
    int64_t open(int64_t previousId);
    void close();
    int64_t id() const { return m_id; }
    // Open rows but this run's whose process no longer runs; empty without a process table.
    int listAbandoned(std::vector<int64_t>& ids) const;

private:
    AppInstanceStore* m_store = nullptr;
    InstanceProcessTable* m_table = nullptr;
    int64_t m_id = 0;
};
