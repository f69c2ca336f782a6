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

// The published file. The digest must be the 64 lower-case hexadecimal digits of its SHA-256;
// while it is empty no file verifies and the sound font is downloaded again.
constexpr int32_t soundFontSize = 0;
constexpr const char* soundFontDigest = "";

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
    const qsizetype at = folder.indexOf(QStringLiteral("/Library"), 0, Qt::CaseSensitive);
    return at >= 0 ? folder.mid(at) : folder;
}

QString userSoundFontFolder()
{
    const QString folder = soundFontDataFolder();
    return folder.startsWith(QStringLiteral("/var/root/")) ? machineSoundFontFolder() : folder;
}

bool verifySoundFont(const QString& path)
{
    return verifySoundFontFile(path, expectedSoundFontSize(), expectedSoundFontDigest());
}

bool verifySoundFontFile(const QString& path, int32_t expectedSize, const char* expectedDigest)
{
    logMessageQString(QStringLiteral("Verifying soundfont '%1'").arg(path));
    QSettings settings;
    settings.beginGroup(QStringLiteral("SoundFont"));
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const qint64 lastSize = settings.value(QStringLiteral("LastFileSize"), qint64(-1)).toLongLong();
    const qint64 lastModified = settings.value(QStringLiteral("LastModifiedTime"), qint64(-1)).toLongLong();
    const QString lastPath = settings.value(QStringLiteral("LastPath")).toString();
    QString result;
    if (path == lastPath && info.size() == lastSize && modificationMs(info) == lastModified) {
        result = QStringLiteral("Soundfont ok (cached)");
    } else {
        if (!IO::verifyFile(path, expectedSize, expectedDigest))
            return false;
        settings.setValue(QStringLiteral("LastPath"), path);
        settings.setValue(QStringLiteral("LastFileSize"), qint64(info.size()));
        settings.setValue(QStringLiteral("LastModifiedTime"), modificationMs(info));
        result = QStringLiteral("Soundfont ok");
    }
    soundFontPath = path;
    soundFontVerified = true;
    logMessageQString(result);
    return true;
}

void locateSoundFont()
{
    const QString machinePath = machineSoundFontFolder() + soundFontFileName();
    const QString userPath = userSoundFontFolder() + soundFontFileName();
    if (verifySoundFont(machinePath) || verifySoundFont(userPath))
        return;
    soundFontVerified = false;
    IO::makePath(machineSoundFontFolder());
    const QFileInfo folder(machineSoundFontFolder());
    soundFontPath = folder.exists() && folder.isDir() && folder.isWritable() ? machinePath : userPath;
}

QString fluidSynthVersionText()
{
    QString text = QStringLiteral("FluidSynth ") + QString::fromLatin1(fluid_version_str());
    // fluid_version_str is the program's forwarder: the library's file comes from its loader.
    const std::string file = LazyLibraries::fluidSynth().filePath();
    if (!file.empty())
        text += QStringLiteral(": ") + QString::fromStdString(file);
    return text;
}
