// A code host's release answer, as the tool lookup reads it: the asset
// choice, the download file name, the checksum and version texts.

#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/Tools/ToolInstaller.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    const QJsonArray assets = object.value(QStringLiteral("assets")).toArray();
    for (const ToolInstaller::ToolDescription* tool : { &ToolInstaller::ytDlpTool(), &ToolInstaller::denoTool() }) {
        ToolInstaller::ToolRelease release;
        release.tag = object.value(QStringLiteral("tag_name")).toString();
        if (ToolInstaller::pickAsset(assets, *tool, release))
            ToolInstaller::downloadFileName(release);
        ToolInstaller::isNewerVersion(release.tag, QStringLiteral("2025.11.12"));
    }
    const QString text = QString::fromUtf8(bytes);
    ToolInstaller::extractSha256(text);
    VideoDownloadCommandLine::classifyError(text);
    return 0;
}
