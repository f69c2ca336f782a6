/*
 * Settles which database row stands for this run, closes it at the end and finds rows left by dead
 * runs. open() sets the id that close() and listAbandoned() rely on.
 */
#include "Engine/Instances/AppInstances.h"

#include "Core/Log/Logger.h"
#include "Engine/Instances/AppInstanceStore.h"
#include "Engine/Instances/InstanceProcessTable.h"

#include <QString>

int64_t AppInstances::open(int64_t previousId)
{
    if (!m_store)
        return m_id;
    QString createdAt;
    // Ids start at 1, so 0 means no earlier row and skips the lookup.
    if (previousId >= 1 && m_store->hasOpenAppInstance(previousId, createdAt)) {
        m_id = previousId;
        m_store->setAppInstanceId(m_id);
        Logger::logf(Logger::Message, "Open app instance %lli created at %s.", static_cast<long long>(m_id),
            createdAt.toUtf8().constData());
        return m_id;
    }
    InstanceProcessTable* table = m_table;
    // Without a process table the lock counts as held.
    m_id = m_store->openNewAppInstance([table](int64_t id) { return !table || table->lockInstance(id); });
    Logger::logf(Logger::Message, "Opened new app instance %lli", static_cast<long long>(m_id));
    return m_id;
}

void AppInstances::close()
{
    // The id is 0 when no row was opened.
    if (m_store && m_id > 0)
        m_store->closeAppInstance(m_id);
}

int AppInstances::listAbandoned(std::vector<int64_t>& ids) const
{
    ids.clear();
    if (!m_table || !m_store)
        return 0;
    for (int64_t id : m_store->getOpenAppInstanceIDs()) {
        // This run's own row is left out before the table is asked.
        if (id != m_id && !m_table->isInstanceRunning(id))
            ids.push_back(id);
    }
    return static_cast<int>(ids.size());
}
