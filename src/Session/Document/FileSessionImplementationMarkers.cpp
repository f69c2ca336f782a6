// The document's own marker list.
#include "Session/Document/FileSessionImplementation.h"

#include "Engine/Facade/AppEngine.h"

#include <utility>

void FileSessionImplementation::setMarkers(std::vector<FileMarkerRecord> markers)
{
    m_markers = std::move(markers);
    m_engine.notifyDocumentMarkersChanged();
}
