#pragma once

// The process table of running instances: one lock file per running instance in
// the "Instances/" folder of the data folder. A lock file whose owner has ended is
// free for the next try, so any instance can tell which others are alive.
//
// Threads: main thread only. The heartbeat is atomic; the counter of unregistered
// names is shared by all tables of the process.

#include "Engine/Instances/InstanceProcessTable.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QLockFile;

class ProcessTable : public InstanceProcessTable {
public:
    // The data folder + "Instances/".
    static QString defaultDirectory();

    // Creates the folder with its parents; holds no lock yet.
    explicit ProcessTable(const QString& directory);
    // Releases the held lock and removes its file.
    ~ProcessTable() override;
    ProcessTable(const ProcessTable&) = delete;
    ProcessTable& operator=(const ProcessTable&) = delete;

    // Gives up the lock held so far, then takes "<id>.lock", or for an id below 1
    // "unregistered-<pid>-<n>.lock". False (and no lock held) when it cannot.
    bool lockInstance(int64_t id) override;
    bool isInstanceRunning(int64_t id) override;

    void ping();
    int64_t lastPing() const { return m_heartbeat.load(); }

    // Whether some running instance holds the lock file at path.
    bool isLockHeld(const QString& path) const;
    // The number of held lock files; ids receives the registered ones, ascending.
    int listInstances(std::vector<int64_t>* ids, bool includeSelf) const;
    int countInstances() const { return listInstances(nullptr, true); }
    bool isOnlyInstance() const { return listInstances(nullptr, false) == 0; }
    // Keeps the ids of instances that have ended; true when any are kept.
    bool filterEndedInstances(std::vector<int64_t>& ids);

    const QString& directory() const { return m_directory; }
    const QString& ownLockPath() const { return m_ownLockPath; }
    int64_t instanceId() const { return m_instanceId; }

private:
    void releaseLock();

    QString m_directory;
    QString m_ownLockPath;
    int64_t m_instanceId = 0;
    std::unique_ptr<QLockFile> m_lock;
    std::atomic<int64_t> m_heartbeat { 0 };
};
