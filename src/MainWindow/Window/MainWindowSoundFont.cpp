// The download of the General MIDI sound font that piano playback and MIDI output need, when the
// start-up search found no valid copy.
#include "Audio/Midi/SoundFontFiles.h"
#include "Core/Files/FileDigests.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowSoundFontHost.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// The host the sound font is served from; the setting "soundFontDownloadHost" replaces it.
const char* const kSoundFontHost = "downloads.tonaspect-video.org";

} // namespace

// The host comes from the settings when the key is present and from the built-in constant
// otherwise; the scheme is fixed to https.
QString MainWindow::soundFontDownloadUrl()
{
    const QString host
        = QSettings()
              .value(QStringLiteral("soundFontDownloadHost"), QString::fromLatin1(kSoundFontHost))
              .toString();
    return QStringLiteral("https://%1/%2").arg(host, soundFontFileName());
}

void MainWindow::downloadSoundFont()
{
    downloadSoundFont(soundFontDownloadUrl(), expectedSoundFontSize(), expectedSoundFontDigest());
}

// Downloads until the file on disk verifies or the user declines a retry. It returns at once when
// the font is already verified, no host is installed, the engine is in safe mode or no target path
// is known. A null engine skips the safe mode test and the MIDI reopening.
void MainWindow::downloadSoundFont(const QString& url, int32_t expectedSize, const char* expectedDigest)
{
    AppEngine* e = engine();
    MainWindowSoundFontHost* host = MainWindowSoundFontHost::installed();
    if (soundFontVerified || !host || (e && e->getOptions().isSafeMode()) || soundFontPath.isEmpty())
        return;
    const QString path = soundFontPath;
    // A file that fails the check goes first, so that a download never starts beside stale
    // content.
    if (QFileInfo::exists(path) && !IO::verifyFile(path, expectedSize, expectedDigest)) {
        logMessageQString(QStringLiteral("Removing the invalid soundfont '%1'").arg(path));
        QFile::remove(path);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The file on disk decides, not the download's result: a success goes back to this test
    // through continue and ends the loop here.
    while (!verifySoundFontFile(path, expectedSize, expectedDigest)) {
        const bool arrived = host->download(this, url, path,
            tr("Downloading soundfont for piano playback\u2026"), QString::fromLatin1(expectedDigest));
        if (arrived && verifySoundFontFile(path, expectedSize, expectedDigest)) {
            // The read permissions are added to those the file has; none is taken away.
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadUser | QFile::ReadOther);
            if (e)
                e->reopenMidi();
            continue;
        }
        if (!host->askRetry(this, QStringLiteral("Tonaspect Video"),
                tr("The soundfont could not be downloaded, so piano playback is off.<br/>Check your internet "
                   "connection and try again.")))
            return;
    }
}
