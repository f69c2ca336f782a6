/*
 * Tells running instances apart by trying to lock their files: a file that can be locked has no
 * living owner. Taking the own lock, probing another's and listing the folder all go through the
 * same non-waiting attempt. The object keeps its own lock and path together, set and cleared as a
 * pair, so that its own file is recognised without a probe.
 */
#include "App/Instances/ProcessTable.h"

#include "Core/Files/StandardFolders.h"
#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>

#include <algorithm>

namespace {

std::atomic<int> s_unregisteredCounter { 0 };

constexpr int kSuffixLength = 5; // ".lock"

std::unique_ptr<QLockFile> tryLockFile(const QString& path)
{
    // A stale time of 0 turns off expiry by age, so an instance that runs for days keeps its lock;
    // QLockFile still takes over a file whose process has ended. The attempt does not wait, and
    // callers read the outcome from isLocked().
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    return lock;
}

} // namespace

QString ProcessTable::defaultDirectory()
{
    return appDataFolder() + QStringLiteral("Instances/");
}

ProcessTable::ProcessTable(const QString& directory)
    : m_directory(directory)
{
    if (!m_directory.endsWith(QLatin1Char('/')) && !m_directory.endsWith(QLatin1Char('\\')))
        m_directory += QLatin1Char('/');
    QDir().mkpath(m_directory);
}

ProcessTable::~ProcessTable()
{
    releaseLock();
}

void ProcessTable::releaseLock()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
    m_ownLockPath.clear();
}

bool ProcessTable::lockInstance(int64_t id)
{
    // The old lock goes first, since asking again for the same id would otherwise meet this
    // object's own file.
    releaseLock();
    m_instanceId = id;
    // Several unregistered tables in one process share the pid, so the counter keeps their names
    // apart.
    const QString name = id < 1
        ? QStringLiteral("unregistered-%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(s_unregisteredCounter.fetch_add(1))
        : QString::number(id);
    const QString path = m_directory + name + QStringLiteral(".lock");
    auto lock = tryLockFile(path);
    if (!lock->isLocked()) {
        logErrorQString(QStringLiteral("ProcessTable: could not take the instance lock '%1' (error %2)")
                            .arg(path)
                            .arg(static_cast<int>(lock->error())));
        return false;
    }
    m_lock = std::move(lock);
    m_ownLockPath = path;
    ping();
    return true;
}

void ProcessTable::ping()
{
    m_heartbeat.store(QDateTime::currentMSecsSinceEpoch());
}

bool ProcessTable::isLockHeld(const QString& path) const
{
    if (m_lock && path == m_ownLockPath)
        return true;
    // The probe takes the lock for a moment; unlocking removes the file, so leftovers of ended
    // instances vanish on the way. A failed attempt counts as held, whatever the error.
    auto lock = tryLockFile(path);
    if (lock->isLocked()) {
        lock->unlock();
        return false;
    }
    return true;
}

bool ProcessTable::isInstanceRunning(int64_t id)
{
    if (id < 1)
        return false;
    return isLockHeld(m_directory + QString::number(id) + QStringLiteral(".lock"));
}

int ProcessTable::listInstances(std::vector<int64_t>* ids, bool includeSelf) const
{
    if (ids)
        ids->clear();
    const QStringList names
        = QDir(m_directory).entryList({ QStringLiteral("*.lock") }, QDir::Files | QDir::Hidden, QDir::Unsorted);
    int count = 0;
    for (const QString& name : names) {
        const QString path = m_directory + name;
        if (!includeSelf && m_lock && path == m_ownLockPath)
            continue;
        if (!isLockHeld(path))
            continue;
        ++count;
        bool ok = false;
        // "12.lock" yields 12, while "unregistered-77-0.lock" does not parse: it is counted but
        // adds no id.
        const qint64 id = name.left(name.size() - kSuffixLength).toLongLong(&ok);
        if (ids && ok && id >= 1)
            ids->push_back(id);
    }
    if (ids)
        std::sort(ids->begin(), ids->end());
    return count;
}

bool ProcessTable::filterEndedInstances(std::vector<int64_t>& ids)
{
    std::vector<int64_t> kept;
    for (int64_t id : ids) {
        if (id == m_instanceId || isInstanceRunning(id))
            continue;
        kept.push_back(id);
    }
    ids = std::move(kept);
    return !ids.empty();
}
