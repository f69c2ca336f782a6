#pragma once

// The outside command-line tools the program installs itself (the media
// downloader and its JavaScript runtime): the tool table, the lookup of a
// tool's latest published release, and its checked installation into the
// tools folder. A downloaded program is installed only after its SHA-256
// digest matches the checksum published beside it.
//
// Threads: main thread only, except toolsFolder and executableName, which
// keep no state and serve worker threads too. The tool table is made once
// and then only read.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

class QJsonArray;

namespace ToolInstaller {

enum class Os : qint32 { Windows = 0, Mac = 1, Linux = 2 };
enum class Arch : qint32 { X86_64 = 0, Arm64 = 1, X86 = 2 };

struct AssetPattern {
    Os os;
    Arch arch;
    QRegularExpression pattern;
};

struct ToolDescription {
    QString owner;
    QString repository;
    QString projectKey;
    QList<AssetPattern> assets;
    QString windowsExecutable;
    QString macExecutable;
    QString linuxExecutable;
    bool archive = false;
};

struct ToolRelease {
    QString tag;
    QString name;
    QString downloadUrl;
    QString checksumUrl;
    bool isNewer = false;
};

const ToolDescription& ytDlpTool();
const ToolDescription& denoTool();
const ToolDescription& praatTool();

QString osName(Os os);
QString archName(Arch arch);
Os currentOs();
Arch currentArch();
Arch archFromCpuText(const QString& cpu);
const AssetPattern* findAssetPattern(const ToolDescription& tool, Os os, Arch arch);
// The executable's file name on this platform.
QString executableName(const ToolDescription& tool);

// Where the services are: settings group "OnlineServices" of the platform
// store ("releaseApiBase", "toolInfoEndpoint", "toolInfoToken"). The token
// has no built-in value; without one the tool-information stage is skipped.
QString releaseApiBase();
QString toolInfoEndpoint();
QString toolInfoToken();

QUrl releasesLatestUrl(const ToolDescription& tool);
bool findLatestRelease(const ToolDescription& tool, ToolRelease& release, const QString& installedVersion);
bool queryGitHubLatest(const ToolDescription& tool, ToolRelease& release, const QString& installedVersion);
bool queryToolInfo(const ToolDescription& tool, ToolRelease& release, const QString& installedVersion);
bool pickAsset(const QJsonArray& assets, const ToolDescription& tool, ToolRelease& release);

QVersionNumber parseVersion(const QString& text);
bool isNewerVersion(const QString& a, const QString& b);
bool isSameVersion(const QString& a, const QString& b);

// The tools folder: the override when one is set, else the application's
// data location + "/Downloader"; absolute.
QString toolsFolder();
void setToolsFolder(const QString& path);

// The file name part of the release's URL, decoded, when it is a plain file
// name; else "download.tmp".
QString downloadFileName(const ToolRelease& release);
bool isPlainFileName(const QString& name);

bool installInPlace(const ToolDescription& tool, const ToolRelease& release, const QString& downloadedPath,
    const QString& targetPath, QString* error = nullptr);
bool verifyChecksum(const QString& filePath, const QString& checksumUrl, QString* error = nullptr);
QString extractSha256(const QString& checksumText);
QString sha256OfFile(const QString& path);
bool extractFromZip(const QString& zipPath, const QString& wantedName, const QString& destinationPath, QString* error = nullptr);
// Removes a link itself, never its target; a folder with all its content.
bool removePath(const QString& path);

} // namespace ToolInstaller
