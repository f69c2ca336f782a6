#pragma once

#include <QLockFile>
#include <QString>

#include <cstdint>

class MarkerDB;

// The claim of this process on an instance row of the marker database whose process
// has gone, so that exactly one of several instances started together restores its
// documents. Every running instance holds the lock file "<id>.lock" in the instances
// folder; a leftover's lock is stale. Whoever takes it first owns the leftover until
// finish() or destruction.
//
// Threads: main thread only.
class LeftoverInstanceClaim {
public:
    LeftoverInstanceClaim(const QString& instancesFolder, int64_t instanceId);
    ~LeftoverInstanceClaim();
    LeftoverInstanceClaim(const LeftoverInstanceClaim&) = delete;
    LeftoverInstanceClaim& operator=(const LeftoverInstanceClaim&) = delete;

    static QString lockFilePath(const QString& instancesFolder, int64_t instanceId);

    // Takes the instance's lock without waiting. True when this process now owns the
    // leftover: its owner is gone, no other instance holds the claim and the row is
    // still there (another may have restored and closed it meanwhile). This process's
    // own instance is never claimed.
    bool tryClaim(MarkerDB& db);
    bool isClaimed() const { return m_claimed; }
    // After the documents are restored: removes the instance row and the lock file.
    void finish(MarkerDB& db);
    int64_t instanceId() const { return m_instanceId; }

private:
    int64_t m_instanceId;
    QLockFile m_lock;
    bool m_claimed = false;
};
