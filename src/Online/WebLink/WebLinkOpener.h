#pragma once

// The open-web-link command: the web-link dialog, the target file made
// ready, then the download of the chosen streams into the cache folder under
// the progress window, and the downloaded file (with its separate audio
// stream) placed at the dialog's output path and opened as a document through
// the host. Nothing happens while web links are switched off.
//
// Threads: main thread only. The download processes events while it runs.

#include <QString>

class QWidget;
class WebLinkHost;
class WebLinkRunner;

namespace WebLinkOpener {

// True when a downloaded file was opened.
bool openWebLink(QWidget* parent, WebLinkRunner& runner, WebLinkHost& host);
// Makes the output path's folder (with its parents) and checks that nothing but a file stands at
// the path, which the finished download then replaces; false after telling the user why the
// file cannot be written there.
bool prepareTargetFile(QWidget* parent, const QString& path);
// Moves the file over the target, also across file systems; false when it could not.
bool placeFile(const QString& from, const QString& to);
// The target of a downloaded stream: the output path's folder and base name
// with the stream's own suffix.
QString placedPath(const QString& outputPath, const QString& downloaded);
// The target of the separate audio stream beside the placed video: as
// placedPath, with ".audio" before the suffix when the two suffixes are equal
// (compared without regard to case).
QString placedAudioPath(const QString& outputPath, const QString& audio, const QString& placedVideo);

} // namespace WebLinkOpener
