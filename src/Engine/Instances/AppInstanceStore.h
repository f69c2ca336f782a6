#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The app-instance rows of the marker database: one row per run of the program that has not
// closed. The marker database implements it. Threads: main thread only.
class AppInstanceStore {
public:
    virtual ~AppInstanceStore() = default;

    // Whether the row of that id still exists; createdAt gets its creation time.
    virtual bool hasOpenAppInstance(int64_t id, QString& createdAt) = 0;
    // Makes a new row; lockInstance is called with its id and answers whether this run holds it.
    // Returns the new id, 0 when no row could be made.
    virtual int64_t openNewAppInstance(const std::function<bool(int64_t)>& lockInstance) = 0;
    // The id this run uses from now on.
    virtual void setAppInstanceId(int64_t id) = 0;
    virtual void closeAppInstance(int64_t id) = 0;
    virtual std::vector<int64_t> getOpenAppInstanceIDs() = 0;
};
