#pragma once

#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaTreeLoaderBase.h"

#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Shows the schemas of one manager in a two-column tree, grouped under
// category rows, for selecting several and dragging them onto another
// category. Every schema has a row, hidden ones too.
//
// Threads: main thread only. The manager is not owned.
template <class Manager> class SchemaTreeLoader : public SchemaTreeLoaderBase {
    using Record = typename std::decay_t<decltype(std::declval<const Manager&>().schemas())>::mapped_type;
    using Kind = SchemaKind<Record>;

public:
    SchemaTreeLoader(QTreeView* view, const Manager* manager, SchemaTreeLoaderCallback* callback)
        : SchemaTreeLoaderBase(view, callback)
        , m_manager(manager)
    {
    }

    // Rebuilds every row: the categories of the manager's category order
    // first, then the others in byte order, the category at the end last.
    void reload()
    {
        const bool wasBlocked = model()->blockSignals(true);
        clearRows();
        std::map<std::string, std::vector<std::string>> groups;
        for (const auto& [name, record] : m_manager->schemas())
            groups[m_manager->categoryOf(record)].push_back(name);

        const std::string& atEnd = m_manager->categoryAtEnd();
        std::set<std::string> added;
        auto addGroup = [&](const std::string& category) {
            auto group = groups.find(category);
            if (group == groups.end() || category == atEnd || !added.insert(category).second)
                return;
            addCategoryRow(category, group->second);
        };
        for (const std::string& category : m_manager->categoryOrder())
            addGroup(category);
        for (const auto& group : groups)
            addGroup(group.first);
        if (!atEnd.empty() && groups.contains(atEnd))
            addCategoryRow(atEnd, groups[atEnd]);

        model()->blockSignals(wasBlocked);
        view()->expandAll();
    }

    // The owner's refresh after a change: reload, select the names again and,
    // on the next pass of the event loop, fit the name column.
    void refresh(const QList<QByteArray>& names)
    {
        reload();
        setSelectedSchemaNames(names);
        QTimer::singleShot(0, view(), [view = view()] { fitNameColumn(view); });
    }

private:
    // Built-in schemas first, in the manager's order of them; the others
    // by display name in byte order.
    void addCategoryRow(const std::string& category, const std::vector<std::string>& names)
    {
        QStandardItem* row = appendCategoryRow(QString::fromStdString(category));
        std::set<std::string> done;
        for (const std::string& builtIn : m_manager->builtInNames()) {
            if (std::find(names.begin(), names.end(), builtIn) != names.end() && done.insert(builtIn).second)
                addSchemaRow(row, builtIn);
        }
        std::vector<std::pair<std::string, std::string>> others;
        for (const std::string& name : names) {
            if (!done.contains(name))
                others.emplace_back(m_manager->displayName(name), name);
        }
        std::stable_sort(others.begin(), others.end(),
            [](const auto& left, const auto& right) { return left.first < right.first; });
        for (const auto& [displayName, name] : others)
            addSchemaRow(row, name);
    }

    void addSchemaRow(QStandardItem* row, const std::string& name)
    {
        auto it = m_manager->schemas().find(name);
        if (it == m_manager->schemas().end())
            return;
        appendSchemaRow(row, QString::fromStdString(name),
            QString::fromStdString(m_manager->displayName(name)),
            QString::fromStdString(it->second.description), Kind::isReadOnly(it->second));
    }

    const Manager* m_manager;
};
