#pragma once

// The formats of a web link's media information as the web-link dialog
// lists and chooses them: their kind, the columns of their rows, the
// preferred video and audio formats and the format selector handed to the
// downloader. Format objects are members of the downloader's "formats"
// array; a member with the JSON value null counts as absent.
//
// Threads: stateless; any thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace WebLinkFormats {

enum FormatKind { NoVideo = 0, VideoOnly = 1, VideoWithAudio = 2 };

bool hasAudio(const QJsonObject& format);
bool hasVideo(const QJsonObject& format);
FormatKind kindOf(const QJsonObject& format);
// The first format with that id (letter case counts); empty when none.
QJsonObject findFormat(const QJsonArray& formats, const QString& id);
// 0 for an empty or unknown id.
FormatKind kindOf(const QJsonArray& formats, const QString& id);

// "filesize", else "filesize_approx" (approximate set), else -1.
qint64 fileSize(const QJsonObject& format, bool* approximate = nullptr);
// "500.0 B", "3.3 MB"; "Unknown" for a negative count.
QString byteText(qint64 bytes);
// Empty for an unknown size; "~" before an approximate one.
QString sizeText(const QJsonObject& format);
QString qualityText(const QJsonObject& format);

QStringList audioHeader();
QStringList videoHeader();
QStringList audioColumns(const QJsonObject& format);
QStringList videoColumns(const QJsonObject& format);

// The video-only format of the highest height x 100000 + tbr at most
// maxHeight lines high, else the smallest above it, else the video part of
// the default format id.
QString preferredVideoFormat(const QJsonArray& formats, int maxHeight, const QString& defaultFormatId);
// Empty when no video-only format exists.
QString bestVideoOnlyFormat(const QJsonArray& formats);
// The audio part of the default format id, else the audio-only format of
// the highest bit rate (or size).
QString preferredAudioFormat(const QJsonArray& formats, const QString& defaultFormatId);

// The downloader's format selector for the chosen video and audio ids;
// expectedSize is left alone when nothing is chosen.
QString formatSelector(const QJsonArray& formats, const QMap<QString, qint64>& sizes, const QString& videoId,
    const QString& audioId, qint64* expectedSize);

} // namespace WebLinkFormats
