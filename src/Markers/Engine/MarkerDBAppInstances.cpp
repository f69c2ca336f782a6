/*
 * Adapts the marker database's instance calls to the engine's store interface, keeping no state
 * besides the database reference.
 */
#include "Markers/Engine/MarkerDBAppInstances.h"

#include "Markers/Database/MarkerDB.h"

#include <string>

MarkerDBAppInstances::MarkerDBAppInstances(MarkerDB& database)
    : m_database(database)
{
}

bool MarkerDBAppInstances::hasOpenAppInstance(int64_t id, QString& createdAt)
{
    // One query answers both questions: an empty creation text means that the instance isn't open.
    const std::string created = m_database.hasOpenAppInstance(id);
    createdAt = QString::fromStdString(created);
    return !created.empty();
}

int64_t MarkerDBAppInstances::openNewAppInstance(const std::function<bool(int64_t)>& lockInstance)
{
    const int64_t id = m_database.openNewAppInstance(lockInstance);
    // Callers get 0 for failure, so a negative result such as -1 becomes 0.
    return id > 0 ? id : 0;
}

void MarkerDBAppInstances::setAppInstanceId(int64_t id)
{
    m_database.setProcessId(id);
}

void MarkerDBAppInstances::closeAppInstance(int64_t id)
{
    m_database.closeAppInstance(id);
}

std::vector<int64_t> MarkerDBAppInstances::getOpenAppInstanceIDs()
{
    std::vector<int64_t> ids;
    m_database.getOpenAppInstanceIDs(ids);
    return ids;
}
