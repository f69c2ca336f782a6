#include "Online/Downloader/VideoDownloadCommandLine.h"

#include <initializer_list>

namespace {

bool containsAny(const QString& lowered, std::initializer_list<const char*> patterns)
{
    for (const char* pattern : patterns) {
        if (lowered.contains(QLatin1String(pattern)))
            return true;
    }
    return false;
}

} // namespace

bool VideoDownloadCommandLine::isAuthenticationError(const QString& output)
{
    return containsAny(output.toLower(),
        { "not a bot", "sign in to confirm", "cookies for the authentication", "use --cookies" });
}

int VideoDownloadCommandLine::classifyError(const QString& output)
{
    const QString text = output.toLower();
    if (isAuthenticationError(text))
        return AuthenticationRequired;
    if (containsAny(text, { "n challenge solving failed", "challenge solver script distribution" }))
        return JsRuntimeRequired;
    if (containsAny(text, { "http error 403", "http error 429", "http error 5", "unable to download video data", "giving up after" }))
        return ServerRefused;
    if (containsAny(text, { "requested format is not available", "only images are available" }))
        return FormatUnavailable;
    if (containsAny(text, { "available in your country", "geo restricted", "geo-restricted", "blocked it in your country" }))
        return GeoBlocked;
    if (containsAny(text, { "video unavailable", "video is private", "has been removed", "has been terminated", "members-only", "join this channel" }))
        return VideoUnavailable;
    if (containsAny(text,
            { "unable to download webpage", "unable to download api page", "getaddrinfo", "failed to resolve",
                "name or service not known", "temporary failure in name resolution", "connection refused",
                "connection reset", "connection aborted", "timed out" }))
        return NetworkUnavailable;
    if (containsAny(text, { "unsupported url", "is not a valid url" }))
        return UnsupportedUrl;
    return Unrecognised;
}

const char* VideoDownloadCommandLine::errorKindName(int kind)
{
    static const char* const names[] = {
        "no error",
        "cancelled by user",
        "authentication required",
        "temporarily refused by the server",
        "network unavailable",
        "geo-blocked",
        "video unavailable",
        "format unavailable",
        "JavaScript runtime required",
        "unsupported URL",
        "link is a playlist, not a single video",
        "timed out",
    };
    if (kind < 0 || kind >= static_cast<int>(sizeof names / sizeof names[0]))
        return "unrecognised error";
    return names[kind];
}
