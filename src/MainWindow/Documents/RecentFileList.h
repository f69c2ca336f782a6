#pragma once

#include <QString>
#include <QStringList>

// A most-recent-first list of texts kept under one key of the platform settings store.
// Threads: main thread only.
class RecentFileList {
public:
    RecentFileList(QString key, int capacity);

    // The stored list; empty when the key is missing.
    QStringList files() const;
    // Puts text first, drops its other copies and cuts the list to the capacity.
    void add(const QString& text);
    void remove(const QString& text);

    const QString& key() const { return m_key; }
    int capacity() const { return m_capacity; }

private:
    void store(const QStringList& list) const;

    QString m_key;
    int m_capacity;
};
