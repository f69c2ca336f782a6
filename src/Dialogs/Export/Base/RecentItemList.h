#pragma once

#include <QString>
#include <QStringList>

// A most-recent-first list of texts under one key of the platform settings store, without
// duplicates and at most maxEntries long. Main thread only.
class RecentItemList {
public:
    RecentItemList(const QString& key, int maxEntries);

    QStringList load() const;
    // Moves or inserts the text at the front; empty texts are ignored.
    void add(const QString& text);
    const QString& key() const { return m_key; }

private:
    QString m_key;
    int m_maxEntries;
};
