/*
 * Turns the downloader's JSON format objects into rows for the dialog's lists and into a request
 * string. Small readers near the top tell present members from absent ones and classify a format
 * by its two codec members. The size, bit rate and quality texts build on these readers, and the
 * column functions assemble the texts into rows. The choosing functions walk the array, keep the
 * best id seen so far and may fall back on the default format id; formatSelector then combines the
 * chosen ids.
 */
#include "Online/WebLink/WebLinkFormats.h"

#include "Core/Text/LocaleNumberText.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace WebLinkFormats {
namespace {

// Gives these free functions a tr() in the translation context OpenVideolinkDialog. Changing that
// name would detach the texts from their existing translations.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OpenVideolinkDialog)
};

// Only a missing member or a JSON null is absent; a zero or an empty string still counts as
// present.
bool present(const QJsonObject& format, const char* key)
{
    const QJsonValue value = format.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

bool isCodec(const QJsonObject& format, const char* key)
{
    // toString() gives an empty string for a missing, null or non-string member, so these count as
    // no codec, just as "none" does.
    const QString codec = format.value(QLatin1String(key)).toString();
    return !codec.isEmpty() && codec != QLatin1String("none");
}

// "abr" (or "vbr"), else "tbr"; negative when neither is there.
double bitRate(const QJsonObject& format, const char* own)
{
    // The stream's own rate wins even when it is 0; "tbr" is read only when that member is absent.
    if (present(format, own))
        return format.value(QLatin1String(own)).toDouble();
    if (present(format, "tbr"))
        return format.value(QLatin1String("tbr")).toDouble();
    return -1.0;
}

QString bitRateText(const QJsonObject& format, const char* own)
{
    const double rate = bitRate(format, own);
    if (rate < 0.0)
        return QString();
    return Texts::tr("%1 kbps").arg(numberLocale().toString(rate, 'f', 0));
}

// Height decides and the bit rate breaks ties, as long as "tbr" stays below 100000. For example,
// 1080 lines at 5000 score 108005000 and beat 720 lines at 9000 with 72009000. Missing members
// count as 0.
double videoScore(const QJsonObject& format)
{
    return format.value(QLatin1String("height")).toDouble(0.0) * 100000.0
        + format.value(QLatin1String("tbr")).toDouble(0.0);
}

} // namespace

bool hasAudio(const QJsonObject& format)
{
    return isCodec(format, "acodec");
}

bool hasVideo(const QJsonObject& format)
{
    return isCodec(format, "vcodec");
}

FormatKind kindOf(const QJsonObject& format)
{
    // An audio-only format and one that names no codec at all both end here.
    if (!hasVideo(format))
        return NoVideo;
    return hasAudio(format) ? VideoWithAudio : VideoOnly;
}

QJsonObject findFormat(const QJsonArray& formats, const QString& id)
{
    // Without this check an empty id would match the first entry lacking a "format_id", because
    // its text is empty too.
    if (id.isEmpty())
        return QJsonObject();
    for (const QJsonValue& value : formats) {
        const QJsonObject format = value.toObject();
        if (format.value(QLatin1String("format_id")).toString() == id)
            return format;
    }
    return QJsonObject();
}

FormatKind kindOf(const QJsonArray& formats, const QString& id)
{
    const QJsonObject format = findFormat(formats, id);
    return format.isEmpty() ? NoVideo : kindOf(format);
}

qint64 fileSize(const QJsonObject& format, bool* approximate)
{
    // Cleared first, so the flag is defined on every return path, including the one for an unknown
    // size.
    if (approximate)
        *approximate = false;
    if (present(format, "filesize"))
        return qint64(format.value(QLatin1String("filesize")).toDouble());
    if (present(format, "filesize_approx")) {
        if (approximate)
            *approximate = true;
        return qint64(format.value(QLatin1String("filesize_approx")).toDouble());
    }
    return -1;
}

QString byteText(qint64 bytes)
{
    if (bytes < 0)
        return Texts::tr("Unknown");
    static const char* const units[] = { "B", "KB", "MB", "GB" };
    double value = double(bytes);
    int unit = 0;
    // 1536 bytes are divided once and shown as 1.5 KB. The limit of 3 keeps the index inside the
    // table, so larger values stay in GB: 2048 GB is not converted further.
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(numberLocale().toString(value, 'f', 1), QLatin1String(units[unit]));
}

QString sizeText(const QJsonObject& format)
{
    bool approximate = false;
    const qint64 size = fileSize(format, &approximate);
    if (size < 0)
        return QString();
    return (approximate ? QStringLiteral("~") : QString()) + byteText(size);
}

QString qualityText(const QJsonObject& format)
{
    // The downloader's note takes precedence over the bit rate. It is matched by substring in
    // lower case, so "Medium, DRC" gives Medium; the rate decides only when no known word occurs.
    const QString note = format.value(QLatin1String("format_note")).toString().toLower();
    if (note.contains(QLatin1String("ultralow")) || note.contains(QLatin1String("tiny"))
        || note.contains(QLatin1String("low")))
        return Texts::tr("Low", "audio quality");
    if (note.contains(QLatin1String("medium")))
        return Texts::tr("Medium", "audio quality");
    if (note.contains(QLatin1String("high")))
        return Texts::tr("High", "audio quality");
    const double rate = bitRate(format, "abr");
    if (rate < 0.0)
        return QString();
    // The lower bounds are inclusive: 95 is Low, 96 is Medium, 191 is Medium and 192 is High.
    if (rate < 96.0)
        return Texts::tr("Low", "audio quality");
    if (rate < 192.0)
        return Texts::tr("Medium", "audio quality");
    return Texts::tr("High", "audio quality");
}

// The order must match audioColumns, which fills the same seven positions; videoHeader and
// videoColumns form the other such pair.
QStringList audioHeader()
{
    return { Texts::tr("Format"), Texts::tr("Extension"), Texts::tr("Quality"), Texts::tr("Sample Rate"), Texts::tr("Audio Codec"),
        Texts::tr("Bitrate"), Texts::tr("Size") };
}

QStringList videoHeader()
{
    return { Texts::tr("Format"), Texts::tr("Extension"), Texts::tr("Resolution"), Texts::tr("FPS"), Texts::tr("Video Codec"), Texts::tr("Bitrate"),
        Texts::tr("Size") };
}

QStringList audioColumns(const QJsonObject& format)
{
    QString rate;
    // Hertz become kilohertz with up to four significant digits: 44100 gives 44.1 and 48000 gives
    // 48. An absent rate leaves the cell empty, so the later columns keep their places.
    if (present(format, "asr"))
        rate = Texts::tr("%1 kHz").arg(
            numberLocale().toString(format.value(QLatin1String("asr")).toDouble() / 1000.0, 'g', 4));
    return { format.value(QLatin1String("format_id")).toString(),
        format.value(QLatin1String("ext")).toString(), qualityText(format), rate,
        format.value(QLatin1String("acodec")).toString(), bitRateText(format, "abr"), sizeText(format) };
}

QStringList videoColumns(const QJsonObject& format)
{
    QString extension = format.value(QLatin1String("ext")).toString();
    // Marks a combined format in the extension cell, since the row has no audio column of its own.
    if (kindOf(format) == VideoWithAudio)
        extension = Texts::tr("%1 (with audio)", "combined video+audio extension marker").arg(extension);
    QString resolution;
    if (format.contains(QLatin1String("width")) && format.contains(QLatin1String("height")))
        resolution = QStringLiteral("%1x%2")
                         .arg(format.value(QLatin1String("width")).toInt())
                         .arg(format.value(QLatin1String("height")).toInt());
    QString fps;
    if (present(format, "fps"))
        fps = numberLocale().toString(format.value(QLatin1String("fps")).toDouble(), 'f', 1);
    return { format.value(QLatin1String("format_id")).toString(), extension, resolution, fps,
        format.value(QLatin1String("vcodec")).toString(), bitRateText(format, "vbr"), sizeText(format) };
}

// One pass keeps two candidates: the highest score within the limit and the lowest score above it.
// With a limit of 1080 and heights 720, 1080 and 1440, the 1080 format wins; with only 1440 and
// 2160, the 1440 format does. A format without a height counts as 0 lines and so falls within a
// limit of 0 or more.
QString preferredVideoFormat(const QJsonArray& formats, int maxHeight, const QString& defaultFormatId)
{
    QString within;
    double withinScore = 0.0;
    QString above;
    double aboveScore = 0.0;
    for (const QJsonValue& value : formats) {
        const QJsonObject format = value.toObject();
        if (kindOf(format) != VideoOnly)
            continue;
        const double height = format.value(QLatin1String("height")).toDouble(0.0);
        const double score = videoScore(format);
        const QString id = format.value(QLatin1String("format_id")).toString();
        if (height <= maxHeight) {
            // The empty test accepts the first candidate even when its score is 0. The strict
            // comparison keeps the earlier of two equal formats.
            if (within.isEmpty() || score > withinScore) {
                within = id;
                withinScore = score;
            }
        } else if (above.isEmpty() || score < aboveScore) {
            above = id;
            aboveScore = score;
        }
    }
    if (!within.isEmpty())
        return within;
    if (!above.isEmpty())
        return above;
    // "137+140" gives "137"; an id without a plus is returned whole.
    return defaultFormatId.section(QLatin1Char('+'), 0, 0);
}

// Uses the same score as preferredVideoFormat but without a height limit, and skips combined
// formats as well.
QString bestVideoOnlyFormat(const QJsonArray& formats)
{
    QString best;
    double bestScore = 0.0;
    for (const QJsonValue& value : formats) {
        const QJsonObject format = value.toObject();
        if (kindOf(format) != VideoOnly)
            continue;
        const double score = videoScore(format);
        if (best.isEmpty() || score > bestScore) {
            best = format.value(QLatin1String("format_id")).toString();
            bestScore = score;
        }
    }
    return best;
}

QString preferredAudioFormat(const QJsonArray& formats, const QString& defaultFormatId)
{
    const int plus = defaultFormatId.indexOf(QLatin1Char('+'));
    // "137+140" gives "140". An id without a plus, or with nothing after it, goes on to the search
    // below. The returned part is not checked against the array.
    if (plus >= 0 && plus + 1 < defaultFormatId.size())
        return defaultFormatId.mid(plus + 1);
    QString best;
    double bestValue = 0.0;
    for (const QJsonValue& value : formats) {
        const QJsonObject format = value.toObject();
        // Combined formats are skipped, so the search can only return a stream without video.
        if (!hasAudio(format) || hasVideo(format))
            continue;
        const char* key = format.contains(QLatin1String("abr")) ? "abr"
            : format.contains(QLatin1String("tbr"))             ? "tbr"
                                                                : "filesize";
        const double rate = format.value(QLatin1String(key)).toDouble(0.0);
        if (best.isEmpty() || rate > bestValue) {
            best = format.value(QLatin1String("format_id")).toString();
            bestValue = rate;
        }
    }
    return best;
}

QString formatSelector(const QJsonArray& formats, const QMap<QString, qint64>& sizes, const QString& videoId,
    const QString& audioId, qint64* expectedSize)
{
    // An id without a recorded size adds 0 to the expected size.
    const auto size = [&sizes](const QString& id) { return sizes.value(id, 0); };
    // An audio id that names a combined format is treated as no audio choice. An id missing from
    // the array still passes, because kindOf reports NoVideo for it.
    const bool audioOnly = !audioId.isEmpty() && kindOf(formats, audioId) == NoVideo;
    if (!videoId.isEmpty()) {
        if (kindOf(formats, videoId) == VideoWithAudio) {
            *expectedSize = size(videoId);
            // In yt-dlp's selector syntax a slash separates fallbacks tried from left to right;
            // here the best combined format stands in if the chosen one is unavailable.
            return videoId + QStringLiteral("/b");
        }
        if (audioOnly) {
            *expectedSize = size(videoId) + size(audioId);
            // The comma requests two separate downloads instead of one merged file, and each side
            // has its own fallback: "137/bv*,140/ba" fetches 137 or the best video, and then 140
            // or the best audio.
            return videoId + QStringLiteral("/bv*,") + audioId + QStringLiteral("/ba");
        }
        *expectedSize = size(videoId);
        // Without a usable audio choice the best audio is still requested, but the expected size
        // covers the video alone.
        return videoId + QStringLiteral("/bv*,ba");
    }
    if (audioOnly) {
        *expectedSize = size(audioId);
        // If no audio-only stream can be had, a combined format of at most 480 lines is tried
        // before one of any height.
        return audioId + QStringLiteral("/ba/b[height<=480]/b");
    }
    // Also reached when no video is chosen and the audio id names a combined format.
    return QStringLiteral("ba/b[height<=480]/b");
}

} // namespace WebLinkFormats
