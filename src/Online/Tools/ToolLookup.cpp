/*
 * Finds the latest published release of a helper tool and the download that fits this machine.
 * findLatestRelease asks GitHub first and turns to the tool-information service only when that
 * query fails; both fill the same ToolRelease. On either path the download address must be HTTPS,
 * and the checksum is looked for under the download's own name plus a suffix. Version texts are
 * compared as numbers. ToolRelease is filled step by step, so a result of false can leave some of
 * its fields set.
 */
#include "Online/Tools/ToolInstaller.h"

#include "Core/Log/Logger.h"
#include "Online/Http/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace ToolInstaller {

namespace {

// Downloaded programs come only over HTTPS.
bool isHttpsUrl(const QString& text)
{
    // Strict parsing refuses a malformed address instead of repairing it. QUrl gives the scheme in
    // lower case, so "HTTPS" passes as well, while an address without a host is refused.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

// Takes the first run of dot-separated numbers anywhere in the text, as the pattern is not
// anchored: "v2.1.4" gives 2.1.4, but "tool-7 v2.1" gives 7. Text without a digit gives a null
// version, which both comparisons below answer with false.
QVersionNumber parseVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("(?:v)?(\\d+(?:\\.\\d+)*)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QVersionNumber::fromString(match.captured(1));
}

bool isNewerVersion(const QString& a, const QString& b)
{
    const QVersionNumber va = parseVersion(a);
    const QVersionNumber vb = parseVersion(b);
    if (va.isNull() || vb.isNull())
        return false;
    // Segments compare as numbers, so 1.10 is newer than 1.9, which a plain text comparison would
    // deny.
    return QVersionNumber::compare(va, vb) > 0;
}

bool isSameVersion(const QString& a, const QString& b)
{
    const QVersionNumber va = parseVersion(a);
    const QVersionNumber vb = parseVersion(b);
    if (va.isNull() || vb.isNull())
        return false;
    // The segment counts must agree too: 1.2 and 1.2.0 are not the same version here.
    return va.segmentCount() == vb.segmentCount() && QVersionNumber::compare(va, vb) == 0;
}

// Needs release.tag to be set beforehand, because the error messages quote it. The first asset
// whose name fits the pattern wins, so a pattern must not fit a second file of the same release.
bool pickAsset(const QJsonArray& assets, const ToolDescription& tool, ToolRelease& release)
{
    const Os os = currentOs();
    const Arch arch = currentArch();
    const AssetPattern* entry = findAssetPattern(tool, os, arch);
    // An x86_64 machine skips this second search, which would only repeat the first.
    if (!entry && arch != Arch::X86_64) {
        entry = findAssetPattern(tool, os, Arch::X86_64);
        logMessageQString(QStringLiteral("%1 publishes no %2 build; using the x86_64 one.").arg(tool.projectKey, archName(arch)));
    }
    // A tool whose table has no entry at all for this system ends here, and findLatestRelease then
    // tries the other service.
    if (!entry) {
        logErrorQString(QStringLiteral("%1 publishes no asset for %2/%3.").arg(tool.projectKey, osName(os), archName(arch)));
        return false;
    }
    QString assetName;
    for (const QJsonValue& value : assets) {
        const QJsonObject object = value.toObject();
        const QString name = object.value(QStringLiteral("name")).toString();
        if (entry->pattern.match(name).hasMatch()) {
            assetName = name;
            release.downloadUrl = object.value(QStringLiteral("browser_download_url")).toString();
            break;
        }
    }
    if (assetName.isEmpty()) {
        logErrorQString(QStringLiteral("%1 release %2 has no asset matching %3.")
                            .arg(tool.projectKey, release.tag, entry->pattern.pattern()));
        return false;
    }
    if (!isHttpsUrl(release.downloadUrl)) {
        logErrorQString(QStringLiteral("%1 release %2 offers %3 from '%4', which is not an HTTPS address.")
                            .arg(tool.projectKey, release.tag, assetName, release.downloadUrl));
        release.downloadUrl.clear();
        return false;
    }
    // Drops an address left by an earlier query. Only an asset named exactly like the chosen one
    // plus the suffix counts, such as "yt-dlp_linux.sha256sum"; without it the address stays empty
    // and the result is still true.
    release.checksumUrl.clear();
    const QString checksumName = assetName + QStringLiteral(".sha256sum");
    for (const QJsonValue& value : assets) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("name")).toString() == checksumName) {
            release.checksumUrl = object.value(QStringLiteral("browser_download_url")).toString();
            break;
        }
    }
    return true;
}

bool queryGitHubLatest(const ToolDescription& tool, ToolRelease& release, const QString& installedVersion)
{
    QByteArray bytes;
    if (!HttpClient::get(releasesLatestUrl(tool), bytes, 30000))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // A reply that is not a JSON object parses to an empty one, so this test catches it as well as
    // an error sent as JSON.
    if (!object.contains(QStringLiteral("assets")))
        return false;
    release.tag = object.value(QStringLiteral("tag_name")).toString();
    release.name = object.value(QStringLiteral("name")).toString();
    // Without an installed version, isNewer keeps the caller's value.
    if (!installedVersion.isEmpty())
        release.isNewer = isNewerVersion(release.tag, installedVersion);
    return pickAsset(object.value(QStringLiteral("assets")).toArray(), tool, release);
}

bool queryToolInfo(const ToolDescription& tool, ToolRelease& release, const QString& installedVersion)
{
    const QString token = toolInfoToken();
    if (token.isEmpty()) {
        logWarningQString(QStringLiteral("%1: no access token for the tool-information service is configured.").arg(tool.projectKey));
        return false;
    }
    const HttpClient::Parameters parameters {
        { QStringLiteral("token"), token },
        { QStringLiteral("project"), tool.projectKey },
        { QStringLiteral("os"), osName(currentOs()) },
        { QStringLiteral("arch"), archName(currentArch()) },
    };
    QJsonObject reply;
    if (!HttpClient::requestJson(toolInfoEndpoint(), parameters, reply, nullptr, HttpClient::RequestMode::Auto))
        return false;
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    // An empty data object also stands for a "data" value that is absent or of another type.
    if (reply.value(QStringLiteral("status")).toString() != QLatin1String("success") || data.isEmpty())
        return false;
    release.name = data.value(QStringLiteral("name")).toString();
    // "version" stands in only when the key "tag" is absent; a tag that is present but empty is
    // kept.
    release.tag = data.contains(QStringLiteral("tag")) ? data.value(QStringLiteral("tag")).toString()
                                                       : data.value(QStringLiteral("version")).toString();
    release.downloadUrl = data.value(QStringLiteral("download")).toString();
    if (!installedVersion.isEmpty())
        release.isNewer = isNewerVersion(release.tag, installedVersion);
    if (!isHttpsUrl(release.downloadUrl)) {
        // An empty address fails without a message; only one of the wrong kind is logged.
        if (!release.downloadUrl.isEmpty())
            logErrorQString(QStringLiteral("%1: the tool-information service offers '%2', which is not an HTTPS address.")
                                .arg(tool.projectKey, release.downloadUrl));
        release.downloadUrl.clear();
        return false;
    }
    // The service names no checksum; the one published beside the download
    // is required like any other, so the installation is never unchecked.
    release.checksumUrl = release.downloadUrl + QStringLiteral(".sha256sum");
    return true;
}

bool findLatestRelease(const ToolDescription& tool, ToolRelease& release, const QString& installedVersion)
{
    if (queryGitHubLatest(tool, release, installedVersion))
        return true;
    return queryToolInfo(tool, release, installedVersion);
}

} // namespace ToolInstaller
