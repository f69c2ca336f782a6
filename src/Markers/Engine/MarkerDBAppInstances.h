#pragma once

#include "Engine/Instances/AppInstanceStore.h"

class MarkerDB;

// The engine's app-instance store over the marker database's instance rows.
// Threads: main thread only. The database is not owned and outlives this object.
class MarkerDBAppInstances : public AppInstanceStore {
public:
    explicit MarkerDBAppInstances(MarkerDB& database);

    bool hasOpenAppInstance(int64_t id, QString& createdAt) override;
    int64_t openNewAppInstance(const std::function<bool(int64_t)>& lockInstance) override;
    void setAppInstanceId(int64_t id) override;
    void closeAppInstance(int64_t id) override;
    std::vector<int64_t> getOpenAppInstanceIDs() override;

private:
    MarkerDB& m_database;
};
