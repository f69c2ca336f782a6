/*
 * Reads and writes the list through QSettings on every call, so no copy is held between calls.
 */
#include "Dialogs/Export/Base/RecentItemList.h"

#include <QSettings>

RecentItemList::RecentItemList(const QString& key, int maxEntries)
    : m_key(key)
    , m_maxEntries(maxEntries)
{
}

QStringList RecentItemList::load() const
{
    QStringList items = QSettings().value(m_key).toStringList();
    items.removeAll(QString());
    items.removeDuplicates();
    return items.mid(0, m_maxEntries);
}

void RecentItemList::add(const QString& text)
{
    if (text.isEmpty())
        return;
    QStringList items = load();
    // Removing before prepending moves a known text: adding b to a, b, c stores b, a, c.
    items.removeAll(text);
    items.prepend(text);
    QSettings().setValue(m_key, items.mid(0, m_maxEntries));
}
