#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class MediaReference;
class ShotMediaHost;

// Finding the media an export profile names among the open documents, on disk (absolute path,
// or relative to the profile's folder when the profile moved with its media) or in the sample
// library, and opening the ones that are not open yet. Nothing here throws for a missing media:
// each becomes one text. Main thread only.
namespace ShotMediaLookup {

// UTF-8; possibly empty. folder: the profile file's folder, may be empty.
std::string resolveMediaPath(const MediaReference& media, const std::string& folder, const ShotMediaHost& host);
// documentPath: the view's file (UTF-8), empty for a document without one.
bool documentShowsMedia(const std::string& documentPath, const MediaReference& media, const std::string& resolved);
QString fileNameOfPath(const std::string& path);
// Ascending in the engine's order.
std::vector<int> viewsShowing(const MediaReference& media, const std::string& resolved, const ShotMediaHost& host);
bool isOpen(const MediaReference& media, const std::string& resolved, const ShotMediaHost& host);
// The name of a media in messages: its display name, else its path's file name, else its sample.
QString mediaName(const MediaReference& media);

bool isShotMediaOpen(const std::vector<MediaReference>& media, const QString& folder, const ShotMediaHost& host);
// Opens the media that are not open yet, in order; with samplesOnly only those with a sample.
void openShotMedia(const std::vector<MediaReference>& media, const QString& folder, bool samplesOnly,
    ShotMediaHost& host, QStringList& openFailures, QStringList& missing);

} // namespace ShotMediaLookup
