// The document's own marker list and its rows in the marker database.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionDatabase.h"

#include <algorithm>
#include <utility>

// The list is stored before the engine is notified, so whoever reacts to the notification finds
// the new markers in place.
void FileSessionImplementation::setMarkers(std::vector<FileMarkerRecord> markers)
{
    m_markers = std::move(markers);
    storeMarkers();
    m_engine.notifyDocumentMarkersChanged();
}

void FileSessionImplementation::loadFileMarkers(const std::string& path)
{
    // Must run while m_markerFileId still names the previous rows. It also leaves the list empty
    // when the database is closed or the path is no existing file.
    releaseMarkers();
    SessionDatabase* database = m_environment.database;
    if (database && database->isOpen() && isExistingFile(path)) {
        const int64_t id = database->readFileMarkers(
            path, static_cast<int32_t>(m_primary->getSampleRate()), m_primary->getEndFrame(), m_markers);
        // A result of -1 becomes 0, meaning no rows: storeMarkers would take a negative id for a
        // temporary one it already holds.
        m_markerFileId = std::max<int64_t>(id, 0);
    }
    m_engine.notifyDocumentMarkersChanged();
}

void FileSessionImplementation::storeMarkers()
{
    SessionDatabase* database = m_environment.database;
    if (!database || !database->isOpen())
        return;
    const std::string path = documentPath();
    const auto rate = static_cast<int32_t>(m_primary->getSampleRate());
    if (isExistingFile(path)) {
        const int64_t id
            = database->storeFileMarkers(m_markerFileId, path, rate, m_primary->getEndFrame(), m_markers);
        if (id >= 1)
            m_markerFileId = id;
        return;
    }
    // A negative id is already temporary and is used again. With id 7 the rows of 7 are released
    // first, then a temporary id replaces it.
    if (m_markerFileId >= 0) {
        if (m_markerFileId > 0)
            database->releaseFileMarkers(m_markerFileId);
        m_markerFileId = database->newTemporaryFileId();
    }
    database->storeTemporaryMarkers(m_markerFileId, m_markers);
}

void FileSessionImplementation::releaseMarkers()
{
    SessionDatabase* database = m_environment.database;
    // Needs the old id, so it precedes the reset; the memory state is cleared even without a
    // database.
    if (m_markerFileId != 0 && database && database->isOpen())
        database->releaseFileMarkers(m_markerFileId);
    m_markerFileId = 0;
    m_markers.clear();
}
