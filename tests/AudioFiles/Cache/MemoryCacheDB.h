/*
 * Keeps the cache bookkeeping in a map, with no database file. getCacheFiles turns a path into a
 * row and its id, and the later calls find that row again by the id through a linear search. The
 * stored size and change time decide whether a source still counts as unchanged, and a counter
 * rather than wall time puts accesses in order.
 */
#pragma once

#include "AudioFiles/Cache/CacheFileDB.h"
#include "AudioFiles/Cache/CacheFileKind.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

// The cache records in memory, keyed by absolute source path, as the marker database keeps them.
class MemoryCacheDB : public CacheFileDB {
public:
    // Size and change time describe the source when it was last stamped. Both arrays are indexed
    // by cache kind, so a kind must lie below CacheKindCount.
    struct Row {
        int64_t id = 0;
        int64_t size = -1;
        qint64 changed = 0;
        std::array<QString, CacheKindCount> names;
        std::array<int64_t, CacheKindCount> sizes {};
        int64_t accessed = 0;
        bool active = false;
    };

    bool isOpen() const override { return true; }
    bool getCacheFiles(CacheFileRecord& record) override
    {
        const QString path = QFileInfo(QString::fromStdString(record.path)).absoluteFilePath();
        record.path = path.toStdString();
        const QFileInfo source(path);
        ++lookups;
        auto found = rows.find(path);
        if (found == rows.end()) {
            // A first lookup stamps the source as it is now and returns false, yet the record
            // still gets a usable id.
            Row row;
            row.id = nextId++;
            row.size = source.size();
            row.changed = source.lastModified().toMSecsSinceEpoch();
            rows.emplace(path, row);
            record.setFile(row.id, true);
            return false;
        }
        const Row& row = found->second;
        // One difference in size or change time clears the flag. The names and sizes below are
        // copied even then.
        record.setFile(
            row.id, row.size == source.size() && row.changed == source.lastModified().toMSecsSinceEpoch());
        for (int kind = 0; kind < CacheKindCount; ++kind)
            record.entries[kind] = { row.names[kind].toStdString(), row.sizes[kind] };
        return true;
    }
    bool setCacheFileName(int64_t id, const std::string& name, int kind) override
    {
        row(id).names[kind] = QString::fromStdString(name);
        return true;
    }
    bool updateCacheFileSize(int64_t id, int kind, int64_t size) override
    {
        row(id).sizes[kind] = size;
        return true;
    }
    bool updateFile(int64_t id) override
    {
        for (auto& [path, r] : rows) {
            if (r.id == id && QFileInfo::exists(path)) {
                r.size = QFileInfo(path).size();
                r.changed = QFileInfo(path).lastModified().toMSecsSinceEpoch();
                return true;
            }
        }
        return false;
    }
    bool markFileAccessed(int64_t id) override
    {
        row(id).accessed = ++clock;
        return id >= 0;
    }
    bool restampRewrittenFile(const std::string& path) override
    {
        const auto found = rows.find(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
        if (found != rows.end())
            updateFile(found->second.id);
        // True means that the file exists, not that a row was restamped.
        return QFileInfo::exists(QString::fromStdString(path));
    }
    bool clearCacheFilesTable() override
    {
        // nextId runs on, so ids handed out earlier are not given to new rows.
        rows.clear();
        return true;
    }
    bool getMostRecentFiles(uint32_t count, std::set<int64_t>& ids) override
    {
        ids.clear();
        if (failQuery)
            return false;
        std::vector<const Row*> sorted;
        for (const auto& [path, r] : rows)
            sorted.push_back(&r);
        std::sort(sorted.begin(), sorted.end(),
            [](const Row* a, const Row* b) { return a->accessed > b->accessed; });
        // Active rows beyond count are kept too, unless count is 0. With access stamps 9, 7 and 4,
        // count 1 and only the last row active, ids gets the first and third rows.
        for (size_t i = 0; i < sorted.size(); ++i)
            if (i < count || (count != 0 && sorted[i]->active))
                ids.insert(sorted[i]->id);
        return !ids.empty();
    }

    Row& row(int64_t id)
    {
        for (auto& [path, r] : rows)
            if (r.id == id)
                return r;
        // An unknown id yields this one shared row, which lies outside the map and so stays out of
        // lookups and ranking.
        static Row none;
        return none;
    }

    std::map<QString, Row> rows;
    int64_t nextId = 1;
    int64_t clock = 0;
    int lookups = 0;
    bool failQuery = false;
};
