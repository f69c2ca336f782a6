#pragma once

#include <QDate>
#include <QString>

// The default names of new recordings, "tqx" + the date + "_" + the day's number of at least two
// digits (tqx2025-03-05_03). The day's number lives in the settings group "Settings" ("LastDate",
// "FileNum"), shared by every running instance: a lock file serialises the instances. When the
// lock cannot be had within the wait, the name is still the next number this process knows of,
// but it is not stored, so that a hung instance never hangs another.
// Threads: main thread only.
class RecordingNamer {
public:
    // lockPath: the lock file, in a folder of this user; empty: no lock is taken.
    explicit RecordingNamer(QString lockPath, int lockWaitMs = 2000);

    QString nextName();
    // The same for a given day (tests).
    QString nextName(const QDate& today);

    static QString format(const QDate& day, int number);

private:
    QString m_lockPath;
    int m_lockWaitMs;
    // The last number this namer gave and its day.
    int m_counter = 0;
    QString m_counterDay;
};
