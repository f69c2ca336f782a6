#pragma once

// The installation of the media downloader and of its JavaScript runtime
// from their latest published releases, with the download progress window:
// what the main window runs when the web-link dialog finds either missing.
// A release is installed only after its published SHA-256 checksum matches
// (ToolInstaller::installInPlace); the downloaded file never runs before.
//
// Threads: main thread only. The download runs in a modal loop.

#include <QString>

#include "Online/Tools/ToolInstaller.h"

class QWidget;

namespace WebLinkToolInstall {

enum class Outcome { Installed, DownloadFailed, InstallFailed };

// Downloads the release beside the target and installs it there; error
// receives why not. The downloaded file is removed in every case.
Outcome installRelease(QWidget* parent, const ToolInstaller::ToolDescription& tool,
    const ToolInstaller::ToolRelease& release, const QString& targetPath, const QString& label,
    QString* error);

// True when the downloader is installed and verified afterwards; a box tells the user when the
// component could not be had.
bool installYtDlp(QWidget* parent);
// True at once when no check is due; else true when the runtime is ready afterwards.
bool installJsRuntime(QWidget* parent);

} // namespace WebLinkToolInstall
