#include "Markers/Engine/MarkerSessionDatabase.h"

#include "Markers/Database/MarkerDB.h"

#include <algorithm>
#include <limits>

MarkerSessionDatabase::MarkerSessionDatabase(MarkerDB& database)
    : m_database(database)
{
}

bool MarkerSessionDatabase::isOpen() const
{
    return m_database.isOpen();
}

int64_t MarkerSessionDatabase::openFileSession()
{
    return m_database.openFileSession(m_database.processId());
}

void MarkerSessionDatabase::updateFileSession(int64_t id, const std::string& fullPath, bool modified)
{
    m_database.updateFileSession(id, modified, &fullPath, nullptr, -1, -1, 0);
}

void MarkerSessionDatabase::closeFileSession(int64_t id)
{
    m_database.closeFileSession(id);
}

int64_t MarkerSessionDatabase::openAppFile(
    int64_t sessionId, int32_t fileNumber, bool writeable, bool temporary, const std::string& path)
{
    return m_database.openAppFile(sessionId, fileNumber, writeable, temporary, path);
}

void MarkerSessionDatabase::closeAppFile(int64_t id)
{
    m_database.closeAppFile(id);
}

void MarkerSessionDatabase::updateFileSessionData(int64_t id, const SessionData& data)
{
    // The row's size column is 32 bits wide: a larger recording is stored as the largest size, which
    // still tells the rescue that the file holds data.
    const auto size = static_cast<int32_t>(
        std::clamp<int64_t>(data.recordedFileSize, 0, std::numeric_limits<int32_t>::max()));
    m_database.updateFileSession(
        id, data.modified, &data.fullPath, &data.xml, data.loadedFileNumber, data.recordedFileNumber, size);
}

bool MarkerSessionDatabase::getFileSessionData(int64_t id, SessionData& data, std::vector<SessionFile>& files)
{
    std::vector<SessionFileEntry> entries;
    int32_t size = 0;
    data = SessionData {};
    files.clear();
    if (!m_database.getFileSessionData(id, data.modified, data.fullPath, data.xml, entries, data.loadedFileNumber,
            data.recordedFileNumber, size))
        return false;
    data.recordedFileSize = size;
    files.reserve(entries.size());
    for (const SessionFileEntry& entry : entries)
        files.push_back({ entry.filenumber, entry.fullpath, entry.isTemp });
    return true;
}

int64_t MarkerSessionDatabase::fileIdForPath(const std::string& path)
{
    // Registers a new file without its rate and length; opening it as a document fills them in.
    return m_database.openFile(path.c_str(), 0, 0, nullptr, false);
}

int64_t MarkerSessionDatabase::getFileId(const std::string& path)
{
    return m_database.getFileID(path.c_str());
}

std::string MarkerSessionDatabase::readFileView(int64_t fileId)
{
    return m_database.readFileView(fileId);
}

void MarkerSessionDatabase::writeFileView(int64_t fileId, const std::string& xml)
{
    m_database.writeFileView(fileId, xml);
}
