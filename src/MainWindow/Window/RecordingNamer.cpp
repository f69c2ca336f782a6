/*
 * Finds the next recording number of a day from the stored settings and a counter in memory, and
 * formats it into a name. Reading, adding one and storing happen under one lock, so that two
 * instances do not take the same number. The counter keeps the numbers rising within this process
 * when the lock cannot be had.
 */
#include "MainWindow/Window/RecordingNamer.h"

#include "Core/Log/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <algorithm>
#include <memory>

#include <utility>

RecordingNamer::RecordingNamer(QString lockPath, int lockWaitMs)
    : m_lockPath(std::move(lockPath))
    , m_lockWaitMs(lockWaitMs)
{
}

QString RecordingNamer::nextName()
{
    return nextName(QDate::currentDate());
}

QString RecordingNamer::nextName(const QDate& today)
{
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    // Declared before the settings object and so destroyed after it: the lock is held until the
    // last write is done.
    std::unique_ptr<QLockFile> lock;
    bool locked = m_lockPath.isEmpty();
    if (!locked) {
        // The lock file cannot be created in a folder that does not exist.
        QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
        lock = std::make_unique<QLockFile>(m_lockPath);
        // A lock left by a process that died is taken over after this age.
        lock->setStaleLockTime(10000);
        locked = lock->tryLock(m_lockWaitMs);
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("Settings"));
    const int stored = settings.value(QStringLiteral("LastDate")).toString() == day
        ? settings.value(QStringLiteral("FileNum"), m_counter).toInt()
        : 0;
    // The larger number wins: 4 stored and 6 in memory for today give 7. On a new day both count
    // as 0 and the name gets 1.
    const int number = std::max(stored, m_counterDay == day ? m_counter : 0) + 1;
    // Kept before the return without a lock, so that the next call still moves on.
    m_counter = number;
    m_counterDay = day;
    if (!locked) {
        logWarningQString(QStringLiteral("could not take the recording-number lock '%1'; the number is not stored")
                              .arg(m_lockPath));
        return format(today, number);
    }
    settings.setValue(QStringLiteral("FileNum"), number);
    settings.setValue(QStringLiteral("LastDate"), day);
    settings.endGroup();
    // The other instances read the values as soon as the lock is released.
    settings.sync();
    return format(today, number);
}

QString RecordingNamer::format(const QDate& day, int number)
{
    return QStringLiteral("tqx%1_%2").arg(day.toString(QStringLiteral("yyyy-MM-dd"))).arg(number, 2, 10, QLatin1Char('0'));
}
