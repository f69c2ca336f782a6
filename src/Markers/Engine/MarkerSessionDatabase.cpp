#include "Markers/Engine/MarkerSessionDatabase.h"

#include "Markers/Database/MarkerDB.h"
#include "Markers/Lists/FileMarkerData.h"

#include <algorithm>
#include <limits>

namespace {

bool isDescription(const FileMarker& marker)
{
    return marker.color == FileMarker::DescriptionColor;
}

} // namespace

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
    if (!m_database.getFileSessionData(id, data.modified, data.fullPath, data.xml, entries,
            data.loadedFileNumber, data.recordedFileNumber, size))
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

int64_t MarkerSessionDatabase::readFileMarkers(
    const std::string& path, int32_t samplingRate, int64_t frames, std::vector<FileMarkerRecord>& markers)
{
    markers.clear();
    const int64_t id = m_database.openFile(path.c_str(), samplingRate, frames, nullptr, false);
    if (id < 1)
        return id;
    FileMarkerData list(&m_database);
    m_database.getMarkersOfFile(id, list);
    // A row registered without its length has a description that ends at frame 0, after the
    // markers that start there.
    std::stable_partition(list.markers.begin(), list.markers.end(), isDescription);
    list.toRecords(markers);
    return id;
}

int64_t MarkerSessionDatabase::storeFileMarkers(int64_t previousId, const std::string& path,
    int32_t samplingRate, int64_t frames, std::vector<FileMarkerRecord>& markers)
{
    // Registering first gives a new file its description, which the list then keeps.
    const int64_t id = m_database.openFile(path.c_str(), samplingRate, frames, nullptr, false);
    if (id < 1)
        return id;
    std::vector<FileMarkerRecord> records;
    if (markers.empty() || markers.front().color != FileMarker::DescriptionColor) {
        FileMarkerData stored(&m_database);
        m_database.getMarkersOfFile(id, stored);
        const auto description = std::find_if(stored.markers.begin(), stored.markers.end(), isDescription);
        if (description != stored.markers.end())
            records.push_back(FileMarkerRecord::fromMarker(*description));
    }
    records.insert(records.end(), markers.begin(), markers.end());
    FileMarkerData list(&m_database);
    list.assignRecords(records, id);
    // The file's XML record is written with its markers: it stays as it is.
    std::string xml;
    m_database.getFileXml(id, xml);
    int64_t storedId = previousId;
    m_database.updateFileInfo(storedId, path.c_str(), samplingRate, frames, xml, list);
    // Only a stored list is marked unchanged.
    if (!list.unchanged)
        return 0;
    list.toRecords(markers);
    return storedId;
}

int64_t MarkerSessionDatabase::newTemporaryFileId()
{
    return m_database.nextTempId();
}

void MarkerSessionDatabase::storeTemporaryMarkers(
    int64_t temporaryFileId, std::vector<FileMarkerRecord>& markers)
{
    // The temporary rows of every document share one id space, while a document's edits hand out
    // ids unique in its own list only: each marker takes a new id of the database.
    FileMarkerData list(&m_database);
    list.assignRecords(markers, temporaryFileId);
    for (FileMarker& marker : list.markers)
        marker.id = m_database.nextTempId();
    m_database.saveTempMarkers(temporaryFileId, list);
    list.toRecords(markers);
}

void MarkerSessionDatabase::releaseFileMarkers(int64_t fileId)
{
    m_database.deactivateFile(fileId);
}
