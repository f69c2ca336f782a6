/*
 * Turns the media recorded in an export profile into paths on this machine, tells which open views
 * already show them, and opens the rest. A recorded path is resolved first, and the result feeds
 * both the comparison with open documents and the opening step. The functions keep no state:
 * documents, the sample library and file opening are reached through the host on each call.
 * Session media have no file to look for, so the matching and opening code passes over them.
 */
#include "Dialogs/Export/ProfileApply/ShotMediaLookup.h"

#include "Dialogs/Export/ProfileApply/ShotMediaHost.h"
#include "Session/Projects/MediaReference.h"

#include <QDir>
#include <QFileInfo>

namespace ShotMediaLookup {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

bool existingFile(const std::string& path) { return !path.empty() && QFileInfo(q(path)).isFile(); }

bool existingEntry(const std::string& path) { return !path.empty() && QFileInfo::exists(q(path)); }

} // namespace

// Starts from the recorded path and replaces it only for a reason, so the result may name
// something that does not exist; callers check that themselves. With folder "/b/shots" and
// relative path "../m/x.wav" the candidate is "/b/m/x.wav".
std::string resolveMediaPath(const MediaReference& media, const std::string& folder, const ShotMediaHost& host)
{
    std::string result = media.path;
    if (!media.relativePath.empty() && !folder.empty()) {
        const QString candidate = QDir::cleanPath(q(folder) + QLatin1Char('/') + q(media.relativePath));
        const QFileInfo info(candidate);
        if (info.exists()) {
            const QString own = media.path.empty() ? QString() : QFileInfo(q(media.path)).canonicalFilePath();
            // An existing candidate wins over the recorded path, even when that path exists too.
            // If both lead to the same entry, the recorded spelling is kept.
            if (own.isEmpty() || own != info.canonicalFilePath())
                result = candidate.toStdString();
        }
    }
    // The library is a last resort, so an existing copy beside the profile or at the recorded path
    // is preferred.
    if (!media.sample.isEmpty() && !existingEntry(result)) {
        if (const auto local = host.sampleLocalPath(media.sample))
            result = local->toStdString();
    }
    return result;
}

QString fileNameOfPath(const std::string& path)
{
    // Paths may come from another platform, so both separators count: "C:\a\b.wav" gives "b.wav".
    // Without a separator lastIndexOf is -1 and the whole text is returned; a trailing separator
    // gives an empty name.
    QString text = q(path);
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
}

bool documentShowsMedia(const std::string& documentPath, const MediaReference& media, const std::string& resolved)
{
    if (documentPath.empty() || media.kind == MediaReference::Session)
        return false;
    if (!resolved.empty()) {
        const QString document = QFileInfo(q(documentPath)).canonicalFilePath();
        const QString wanted = QFileInfo(q(resolved)).canonicalFilePath();
        // The canonical path of a missing file is empty, so without the empty check two missing
        // files would compare equal.
        if (!document.isEmpty() && document == wanted)
            return true;
    }
    // A moved or copied media is still recognised by its file name, ignoring case. For a project
    // the name is enough; a file must also have the recorded size in bytes.
    if (fileNameOfPath(documentPath).compare(fileNameOfPath(media.path), Qt::CaseInsensitive) != 0)
        return false;
    if (media.kind == MediaReference::Project)
        return true;
    const QFileInfo document(q(documentPath));
    return document.exists() && document.size() == media.size;
}

std::vector<int> viewsShowing(const MediaReference& media, const std::string& resolved, const ShotMediaHost& host)
{
    std::vector<int> numbers;
    for (const ShotMediaHost::OpenView& view : host.openViews())
        if (documentShowsMedia(view.filePath, media, resolved))
            numbers.push_back(view.number);
    return numbers;
}

bool isOpen(const MediaReference& media, const std::string& resolved, const ShotMediaHost& host)
{
    for (const ShotMediaHost::OpenView& view : host.openViews())
        if (documentShowsMedia(view.filePath, media, resolved))
            return true;
    return false;
}

QString mediaName(const MediaReference& media)
{
    if (!media.displayName.isEmpty())
        return media.displayName;
    const QString name = fileNameOfPath(media.path);
    return name.isEmpty() ? media.sample : name;
}

bool isShotMediaOpen(const std::vector<MediaReference>& media, const QString& folder, const ShotMediaHost& host)
{
    for (const MediaReference& item : media) {
        if (item.kind == MediaReference::Session)
            continue;
        if (isOpen(item, resolveMediaPath(item, folder.toStdString(), host), host))
            return true;
    }
    return false;
}

void openShotMedia(const std::vector<MediaReference>& media, const QString& folder, bool samplesOnly,
    ShotMediaHost& host, QStringList& openFailures, QStringList& missing)
{
    for (const MediaReference& item : media) {
        if (item.kind == MediaReference::Session || (samplesOnly && item.sample.isEmpty()))
            continue;
        // The path is resolved and the open views are asked anew for each item, so a media listed
        // twice is skipped the second time once its document is open.
        std::string path = resolveMediaPath(item, folder.toStdString(), host);
        if (isOpen(item, path, host))
            continue;
        if (!item.sample.isEmpty() && !existingEntry(path)) {
            // Asked before the download, so that an uncatalogued sample gets its own message.
            if (!host.sampleLocalPath(item.sample)) {
                missing << QStringLiteral("the sample %1 is not in the library's catalog").arg(item.sample);
                continue;
            }
            QString fileName;
            const QString downloaded = host.ensureSampleDownloaded(item.sample, fileName);
            if (downloaded.isEmpty()) {
                missing << QStringLiteral("the sample %1 was not downloaded").arg(fileName);
                continue;
            }
            path = downloaded.toStdString();
        }
        // A project is a folder; any other media a file.
        const bool found = item.kind == MediaReference::Project ? existingEntry(path) : existingFile(path);
        if (!found) {
            missing << QStringLiteral("the media was not found: ") + mediaName(item);
            continue;
        }
        // A failure is noted and the loop goes on with the next media.
        if (!host.openFile(q(path)))
            openFailures << QStringLiteral("the media could not be opened: ") + q(path);
    }
}

} // namespace ShotMediaLookup
