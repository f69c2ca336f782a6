#pragma once

#include "Session/Document/SessionDatabase.h"

#include <map>
#include <string>
#include <vector>

// The marker database's session, file and remembered-view rows, in memory.
struct SessionDatabaseDouble : SessionDatabase {
    bool isOpen() const override { return open; }
    int64_t openFileSession() override
    {
        sessions[++next] = {};
        return next;
    }
    void updateFileSession(int64_t id, const std::string& path, bool modified) override
    {
        Row& row = sessions.at(id);
        row.path = path;
        row.modified = modified;
    }
    void updateFileSessionData(int64_t id, const SessionData& data) override
    {
        Row& row = sessions.at(id);
        row.path = data.fullPath;
        row.modified = data.modified;
        row.data = data;
        ++row.dataWrites;
    }
    bool getFileSessionData(int64_t id, SessionData& data, std::vector<SessionFile>& list) override
    {
        const auto it = sessions.find(id);
        if (it == sessions.end())
            return false;
        data = it->second.data;
        list = it->second.files;
        return true;
    }
    void closeFileSession(int64_t id) override { sessions.erase(id); }
    int64_t openAppFile(
        int64_t session, int32_t number, bool writeable, bool temporary, const std::string& path) override
    {
        files[++next] = { session, number, writeable, temporary, path };
        return next;
    }
    void closeAppFile(int64_t id) override { files.erase(id); }
    int64_t fileIdForPath(const std::string& path) override
    {
        auto [it, added] = fileIds.try_emplace(path, next + 1);
        if (added)
            ++next;
        return it->second;
    }
    int64_t getFileId(const std::string& path) override
    {
        const auto it = fileIds.find(path);
        return it == fileIds.end() ? 0 : it->second;
    }
    std::string readFileView(int64_t id) override
    {
        const auto it = views.find(id);
        return it == views.end() ? std::string() : it->second;
    }
    void writeFileView(int64_t id, const std::string& xml) override { views[id] = xml; }
    // Registers nothing: a file stays unknown until something is stored for it.
    int64_t readFileMarkers(
        const std::string& path, int32_t, int64_t, std::vector<FileMarkerRecord>& list) override
    {
        const int64_t id = getFileId(path);
        const auto stored = markers.find(id);
        list = stored == markers.end() ? std::vector<FileMarkerRecord>() : stored->second;
        return id;
    }
    int64_t storeFileMarkers(int64_t previous, const std::string& path, int32_t, int64_t,
        std::vector<FileMarkerRecord>& list) override
    {
        const int64_t id = fileIdForPath(path);
        if (previous != id)
            markers.erase(previous);
        markers[id] = list;
        return id;
    }
    int64_t newTemporaryFileId() override { return --temporaryIds; }
    void storeTemporaryMarkers(int64_t id, std::vector<FileMarkerRecord>& list) override
    {
        markers[id] = list;
    }
    void releaseFileMarkers(int64_t id) override { released.push_back(id); }

    struct Row {
        std::string path;
        bool modified = false;
        SessionData data;
        int dataWrites = 0;
        // Files of a row left by an earlier run.
        std::vector<SessionFile> files;
    };
    struct FileRow {
        int64_t session;
        int32_t number;
        bool writeable;
        bool temporary;
        std::string path;
    };
    bool open = true;
    int64_t next = 0;
    std::map<int64_t, Row> sessions;
    std::map<int64_t, FileRow> files;
    std::map<std::string, int64_t> fileIds;
    std::map<int64_t, std::string> views;
    // The stored markers by file id; temporary ids run below 0.
    std::map<int64_t, std::vector<FileMarkerRecord>> markers;
    int64_t temporaryIds = 0;
    std::vector<int64_t> released;
};
