/*
 * Keeps the list only in QSettings: each change reads the stored list, edits it and writes it back
 * whole.
 */
#include "MainWindow/Documents/RecentFileList.h"

#include <QSettings>

#include <utility>

RecentFileList::RecentFileList(QString key, int capacity)
    : m_key(std::move(key))
    , m_capacity(capacity)
{
}

QStringList RecentFileList::files() const
{
    return QSettings().value(m_key).toStringList();
}

void RecentFileList::add(const QString& text)
{
    QStringList list = files();
    // With capacity 3, adding B to A, B, C gives B, A, C; adding D then drops C.
    list.removeAll(text);
    list.prepend(text);
    while (list.size() > m_capacity)
        list.removeLast();
    store(list);
}

void RecentFileList::remove(const QString& text)
{
    QStringList list = files();
    list.removeAll(text);
    store(list);
}

void RecentFileList::store(const QStringList& list) const
{
    QSettings().setValue(m_key, list);
}
