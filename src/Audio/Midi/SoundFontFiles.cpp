/*
 * Looks for a sound font file of the expected size and digest and records the outcome in two
 * globals. findSoundFont and checkSoundFontFile only report, so a search can run on another thread
 * and its result be handed to applySoundFontLocation afterwards. A passed check is remembered in
 * the settings by path, size and modification time, which spares reading the whole large file
 * again at the next start.
 */
#include "Audio/Midi/SoundFontFiles.h"

#include "Core/Files/FileDigests.h"
#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"
#include "Platform/LazyLoading/LazyLibraries.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fluidsynth.h>

QString soundFontPath;
bool soundFontVerified = false;

namespace {

// The published file: FluidR3 General MIDI, as the distribution's fluid-soundfont-gm package
// installs it and the download host serves it.
constexpr int32_t soundFontSize = 148398306;
constexpr const char* soundFontDigest = "74594e8f4250680adf590507a306655a299935343583256f3b722c48a1bc1cb0";
// The same file where the distribution's package puts it, under a system data folder.
constexpr const char* packagedSoundFont = "sounds/sf2/FluidR3_GM.sf2";

QString soundFontDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/SoundFont/");
}

qint64 modificationMs(const QFileInfo& info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

QString soundFontFileName()
{
    return QStringLiteral("FluidR3_GM2-2.SF2");
}

int32_t expectedSoundFontSize()
{
    return soundFontSize;
}

const char* expectedSoundFontDigest()
{
    return soundFontDigest;
}

QString machineSoundFontFolder()
{
    const QString folder = soundFontDataFolder();
    // Cutting at the first "/Library" turns "/Users/me/Library/Application Support/App/SoundFont/"
    // into "/Library/Application Support/App/SoundFont/". A path without that part is returned
    // whole, and the machine and user folders are then the same.
    const qsizetype at = folder.indexOf(QStringLiteral("/Library"), 0, Qt::CaseSensitive);
    return at >= 0 ? folder.mid(at) : folder;
}

QString userSoundFontFolder()
{
    const QString folder = soundFontDataFolder();
    // On macOS /var/root is the home of the root user; a process running as root uses the
    // machine-wide folder instead of that private one.
    return folder.startsWith(QStringLiteral("/var/root/")) ? machineSoundFontFolder() : folder;
}

bool verifySoundFont(const QString& path)
{
    return verifySoundFontFile(path, expectedSoundFontSize(), expectedSoundFontDigest());
}

bool verifySoundFontFile(const QString& path, int32_t expectedSize, const char* expectedDigest)
{
    // A failed check leaves both globals untouched, so a file accepted earlier stays in use.
    if (!checkSoundFontFile(path, expectedSize, expectedDigest))
        return false;
    soundFontPath = path;
    soundFontVerified = true;
    return true;
}

bool checkSoundFontFile(const QString& path, int32_t expectedSize, const char* expectedDigest)
{
    logMessageQString(QStringLiteral("Verifying soundfont '%1'").arg(path));
    QSettings settings;
    settings.beginGroup(QStringLiteral("SoundFont"));
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // The default of -1 matches no real file size, so with nothing remembered the full check runs.
    const qint64 lastSize = settings.value(QStringLiteral("LastFileSize"), qint64(-1)).toLongLong();
    const qint64 lastModified = settings.value(QStringLiteral("LastModifiedTime"), qint64(-1)).toLongLong();
    const QString lastPath = settings.value(QStringLiteral("LastPath")).toString();
    QString result;
    // One file is remembered at a time. A changed size or modification time, or another path,
    // leads to the full check.
    if (path == lastPath && info.size() == lastSize && modificationMs(info) == lastModified) {
        result = QStringLiteral("Soundfont ok (cached)");
    } else {
        if (!IO::verifyFile(path, expectedSize, expectedDigest))
            return false;
        // Reached only after a pass, so a failing file neither enters the cache nor displaces the
        // entry there.
        settings.setValue(QStringLiteral("LastPath"), path);
        settings.setValue(QStringLiteral("LastFileSize"), qint64(info.size()));
        settings.setValue(QStringLiteral("LastModifiedTime"), modificationMs(info));
        result = QStringLiteral("Soundfont ok");
    }
    logMessageQString(result);
    return true;
}

QString packagedSoundFontPath()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(packagedSoundFont));
}

SoundFontLocation findSoundFont()
{
    const QString machinePath = machineSoundFontFolder() + soundFontFileName();
    const QString userPath = userSoundFontFolder() + soundFontFileName();
    // The order sets the preference, as the first file that passes ends the search. The packaged
    // path is empty when no such file is installed and is then skipped.
    for (const QString& path : { packagedSoundFontPath(), machinePath, userPath }) {
        if (!path.isEmpty() && checkSoundFontFile(path, expectedSoundFontSize(), expectedSoundFontDigest()))
            return { path, true };
    }
    // The result is not looked at here, because the folder tests below decide whether the
    // machine-wide place is usable.
    IO::makePath(machineSoundFontFolder());
    const QFileInfo folder(machineSoundFontFolder());
    return { folder.exists() && folder.isDir() && folder.isWritable() ? machinePath : userPath, false };
}

void applySoundFontLocation(const SoundFontLocation& location)
{
    soundFontPath = location.path;
    soundFontVerified = location.verified;
}

void locateSoundFont()
{
    applySoundFontLocation(findSoundFont());
}

QString fluidSynthVersionText()
{
    QString text = QStringLiteral("FluidSynth ") + QString::fromLatin1(fluid_version_str());
    // fluid_version_str is the program's forwarder: the library's file comes from its loader.
    const std::string file = LazyLibraries::fluidSynth().filePath();
    // An empty loader path leaves the text at the version alone.
    if (!file.empty())
        text += QStringLiteral(": ") + QString::fromStdString(file);
    return text;
}
