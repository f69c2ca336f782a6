/*
 * Holds the fixed facts about the helper tools and this machine, and the service addresses the
 * release lookup uses. Each tool is a constant table, built on the first call and shared by
 * reference afterwards, with its asset patterns keyed by system and processor. findAssetPattern
 * looks for exactly the pair it is given; falling back to another processor is left to its caller.
 * The service addresses and the token are read from the settings on each call, so a changed
 * setting applies from the next query.
 */
#include "Online/Tools/ToolInstaller.h"

#include <QSettings>
#include <QSysInfo>
#include <QUrl>

namespace ToolInstaller {

namespace {

AssetPattern asset(Os os, Arch arch, const char* pattern)
{
    return AssetPattern { os, arch, QRegularExpression(QString::fromLatin1(pattern)) };
}

// The fallback applies only when the key is absent: a key stored with an empty value gives an
// empty text.
QString setting(const char* key, const QString& fallback)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("OnlineServices"));
    return settings.value(QLatin1String(key), fallback).toString();
}

} // namespace

const ToolDescription& ytDlpTool()
{
    // The patterns are anchored at both ends because the asset names share a beginning: without
    // the "$", the Linux x86_64 pattern would also fit "yt-dlp_linux_aarch64", and pickAsset would
    // take whichever is listed first. Both Mac processors use the same file.
    static const ToolDescription tool {
        QStringLiteral("yt-dlp"), QStringLiteral("yt-dlp"), QStringLiteral("YTDLP"),
        {
            asset(Os::Mac, Arch::X86_64, "^yt-dlp_macos$"),
            asset(Os::Mac, Arch::Arm64, "^yt-dlp_macos$"),
            asset(Os::Windows, Arch::X86_64, "^yt-dlp\\.exe$"),
            asset(Os::Windows, Arch::Arm64, "^yt-dlp_arm64\\.exe$"),
            asset(Os::Linux, Arch::X86_64, "^yt-dlp_linux$"),
            asset(Os::Linux, Arch::Arm64, "^yt-dlp_linux_aarch64$"),
        },
        QStringLiteral("yt-dlp.exe"), QStringLiteral("yt-dlp_macos"), QStringLiteral("yt-dlp_linux"), false,
    };
    return tool;
}

const ToolDescription& denoTool()
{
    // The closing "$" keeps a ".zip.sha256sum" file from being taken for the archive it belongs
    // to.
    static const ToolDescription tool {
        QStringLiteral("denoland"), QStringLiteral("deno"), QStringLiteral("DENO"),
        {
            asset(Os::Mac, Arch::X86_64, "^deno-x86_64-apple-darwin\\.zip$"),
            asset(Os::Mac, Arch::Arm64, "^deno-aarch64-apple-darwin\\.zip$"),
            asset(Os::Windows, Arch::X86_64, "^deno-x86_64-pc-windows-msvc\\.zip$"),
            asset(Os::Windows, Arch::Arm64, "^deno-aarch64-pc-windows-msvc\\.zip$"),
            asset(Os::Linux, Arch::X86_64, "^deno-x86_64-unknown-linux-gnu\\.zip$"),
            asset(Os::Linux, Arch::Arm64, "^deno-aarch64-unknown-linux-gnu\\.zip$"),
        },
        QStringLiteral("deno.exe"), QStringLiteral("deno"), QStringLiteral("deno"), true,
    };
    return tool;
}

const ToolDescription& praatTool()
{
    // These patterns fix only the end of the name, so the text before it may change from release
    // to release. With no Linux entry, findAssetPattern gives null there for every processor.
    static const ToolDescription tool {
        QStringLiteral("praat"), QStringLiteral("praat.github.io"), QStringLiteral("PRAAT"),
        {
            asset(Os::Mac, Arch::X86_64, "_mac\\.dmg$"),
            asset(Os::Mac, Arch::Arm64, "_mac\\.dmg$"),
            asset(Os::Windows, Arch::X86_64, "_win-x64v1\\.zip$"),
            asset(Os::Windows, Arch::Arm64, "_win-arm64\\.zip$"),
            asset(Os::Windows, Arch::X86, "_win-intel32\\.zip$"),
        },
        QStringLiteral("praat.exe"), QStringLiteral("Praat.app"), QStringLiteral("praat"), true,
    };
    return tool;
}

// The text is also sent to the tool-information service as its "os" parameter, so changing it
// changes the request. The same holds for archName and "arch".
QString osName(Os os)
{
    switch (os) {
    case Os::Windows: return QStringLiteral("win");
    case Os::Mac: return QStringLiteral("mac");
    case Os::Linux: return QStringLiteral("linux");
    }
    // Reached only by a value outside the enumeration. With no default label, compilers can warn
    // when a new enumerator is not handled above.
    return {};
}

QString archName(Arch arch)
{
    switch (arch) {
    case Arch::X86_64: return QStringLiteral("x86_64");
    case Arch::Arm64: return QStringLiteral("arm64");
    case Arch::X86: return QStringLiteral("x86");
    }
    return {};
}

Os currentOs()
{
    return Os::Linux;
}

// i386 and i686 must match exactly. Whatever fits neither test, an unknown or empty text included,
// counts as x86_64.
Arch archFromCpuText(const QString& cpu)
{
    if (cpu.contains(QLatin1String("arm"), Qt::CaseInsensitive) || cpu.contains(QLatin1String("aarch64"), Qt::CaseInsensitive))
        return Arch::Arm64;
    if (cpu == QLatin1String("i386") || cpu == QLatin1String("i686"))
        return Arch::X86;
    return Arch::X86_64;
}

Arch currentArch()
{
    // Asks for the processor the program runs on, not the one it was built for.
    return archFromCpuText(QSysInfo::currentCpuArchitecture());
}

// The pointer refers into tool.assets, so the description must outlive it, as the static tables
// above do.
const AssetPattern* findAssetPattern(const ToolDescription& tool, Os os, Arch arch)
{
    for (const AssetPattern& entry : tool.assets) {
        if (entry.os == os && entry.arch == arch)
            return &entry;
    }
    return nullptr;
}

QString executableName(const ToolDescription& tool)
{
    return tool.linuxExecutable;
}

QString releaseApiBase()
{
    return setting("releaseApiBase", QStringLiteral("https://api.github.com"));
}

QString toolInfoEndpoint()
{
    return setting("toolInfoEndpoint", QStringLiteral("https://api.wendo-software.com/tools/github-info-api.php"));
}

QString toolInfoToken()
{
    return setting("toolInfoToken", QString());
}

QUrl releasesLatestUrl(const ToolDescription& tool)
{
    QUrl url(releaseApiBase());
    // Keeps a path that belongs to the configured base and drops its trailing slashes: "/api/v3/"
    // leads to "/api/v3/repos/...", with no double slash.
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + QStringLiteral("/repos/%1/%2/releases/latest").arg(tool.owner, tool.repository));
    return url;
}

} // namespace ToolInstaller
