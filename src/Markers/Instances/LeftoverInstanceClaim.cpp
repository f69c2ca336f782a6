/*
 * Takes over a leftover instance in two steps: tryClaim() takes the lock file and then checks the
 * row, and finish() deletes the row and then releases the lock.
 */
#include "Markers/Instances/LeftoverInstanceClaim.h"

#include "Markers/Database/MarkerDB.h"

#include <QDir>
#include <QFileInfo>

LeftoverInstanceClaim::LeftoverInstanceClaim(const QString& instancesFolder, int64_t instanceId)
    : m_instanceId(instanceId)
    , m_lock(lockFilePath(instancesFolder, instanceId))
{
    // Age never makes a lock stale: only a lock whose owner process is gone.
    m_lock.setStaleLockTime(0);
}

LeftoverInstanceClaim::~LeftoverInstanceClaim() = default;

QString LeftoverInstanceClaim::lockFilePath(const QString& instancesFolder, int64_t instanceId)
{
    return QDir(instancesFolder).filePath(QString::number(instanceId) + QStringLiteral(".lock"));
}

bool LeftoverInstanceClaim::tryClaim(MarkerDB& db)
{
    if (m_claimed)
        return true;
    if (!db.isOpen() || m_instanceId <= 0 || m_instanceId == db.processId())
        return false;
    // QLockFile creates its file but not the folder.
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    if (!m_lock.tryLock(0))
        return false;
    // Checked under the lock, since before it another process could still close the row.
    if (db.hasOpenAppInstance(m_instanceId).empty()) {
        m_lock.unlock();
        return false;
    }
    m_claimed = true;
    return true;
}

void LeftoverInstanceClaim::finish(MarkerDB& db)
{
    if (!m_claimed)
        return;
    // The row goes first, so whoever takes the lock next finds no row.
    db.closeAppInstance(m_instanceId);
    m_lock.unlock();
    m_claimed = false;
}
