// The ffprobe queries of FFmpegCommandLine and the readable media information text.

#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace FFmpegCommandLine {

namespace {

// ffprobe's JSON gives some numbers as strings ("sample_rate": "48000") and others as plain
// numbers ("channels": 2); both forms are accepted. A missing field, or a string that is not a
// whole number, gives 0.
int jsonIntValue(const QJsonObject& object, const QString& name)
{
    const QJsonValue value = object.value(name);
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        return ok ? number : 0;
    }
    return value.toInt(0);
}

// A missing field and one that is not a string both give an empty text, so callers need only one
// isEmpty() test before they leave a line out.
QString jsonString(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

// Locates ffprobe, checks the file and runs the arguments with the path last.
bool probe(const QString& path, QStringList arguments, QByteArray& output)
{
    const QString program = getExecutablePath(true);
    if (program.isEmpty() || !QFileInfo::exists(path))
        return false;
    // arguments is a copy taken by value, so appending the path does not change the caller's list.
    arguments += safeMediaPath(path);
    return runFfprobe(program, arguments, output);
}

// Succeeds only when the answer is a JSON object; an array, broken JSON or a failed run gives
// false and leaves object as it was.
bool probeJson(const QString& path, const QStringList& arguments, QJsonObject& object)
{
    QByteArray output;
    if (!probe(path, arguments, output))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(output);
    if (document.isNull() || !document.isObject())
        return false;
    object = document.object();
    return true;
}

// Gives the free functions here a tr() whose texts are looked up in the "QObject" translation
// context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

QString label(const QString& text)
{
    return text + QStringLiteral(": ");
}

// Prefers the long codec name, falls back to the short one and adds the profile in brackets, as in
// "AAC (Advanced Audio Coding) (LC)". The profile "unknown" is dropped because it tells the reader
// nothing.
QString codecText(const QJsonObject& stream)
{
    QString text = jsonString(stream, "codec_long_name");
    if (text.isEmpty())
        text = jsonString(stream, "codec_name");
    const QString profile = jsonString(stream, "profile");
    if (!profile.isEmpty() && profile != QStringLiteral("unknown"))
        text += QStringLiteral(" (") + profile + QStringLiteral(")");
    return text;
}

} // namespace

// True means that ffprobe gave a readable answer, not that there is a video: a pure audio file
// returns true with hasVideo false. duration and hasVideo are reset first, but width and height
// are written only when a video stream reports them, so the caller has to initialise those two.
bool probeVideo(const QString& path, double& duration, bool& hasVideo, int& width, int& height, bool* stillPicture)
{
    duration = 0;
    hasVideo = false;
    if (stillPicture != nullptr)
        *stillPicture = false;
    QJsonObject object;
    if (!probeJson(path,
            { "-v", "error", "-select_streams", "v:0", "-show_entries", "format=duration", "-show_entries",
                "stream=codec_type,width,height:stream_disposition=attached_pic", "-of", "json" },
            object))
        return false;
    const QJsonValue format = object.value(QStringLiteral("format"));
    if (format.isObject()) {
        const QJsonValue value = format.toObject().value(QStringLiteral("duration"));
        // The duration arrives as a string of seconds. A text that is no number converts to 0,
        // which then stands for an unknown duration.
        if (value.isString())
            duration = value.toString().toDouble();
    }
    const QJsonValue streams = object.value(QStringLiteral("streams"));
    if (streams.isArray()) {
        for (const QJsonValue& element : streams.toArray()) {
            if (!element.isObject())
                continue;
            const QJsonObject stream = element.toObject();
            if (jsonString(stream, "codec_type") != QStringLiteral("video"))
                continue;
            hasVideo = true;
            if (stream.value(QStringLiteral("width")).isDouble())
                width = stream.value(QStringLiteral("width")).toInt();
            if (stream.value(QStringLiteral("height")).isDouble())
                height = stream.value(QStringLiteral("height")).toInt();
            // Each missing level of this chain gives an empty object or 0, so a stream without a
            // disposition counts as moving pictures.
            if (stillPicture != nullptr)
                *stillPicture = stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt() != 0;
            break;
        }
    }
    return true;
}

// The three results are zeroed before anything can fail, so after a false return they hold no
// values from an earlier file. A 0 after success means that ffprobe did not give that value.
bool probeAudioFormat(const QString& path, int& sampleRate, int& channels, int& bitsPerSample)
{
    sampleRate = 0;
    channels = 0;
    bitsPerSample = 0;
    QJsonObject object;
    if (!probeJson(path,
            { "-v", "error", "-hide_banner", "-select_streams", "a:0", "-show_entries",
                "stream=sample_rate,channels,bits_per_sample,bits_per_raw_sample", "-of", "json" },
            object))
        return false;
    const QJsonArray streams = object.value(QStringLiteral("streams")).toArray();
    if (streams.isEmpty())
        return false;
    const QJsonObject stream = streams.first().toObject();
    sampleRate = jsonIntValue(stream, QStringLiteral("sample_rate"));
    channels = jsonIntValue(stream, QStringLiteral("channels"));
    bitsPerSample = jsonIntValue(stream, QStringLiteral("bits_per_sample"));
    // Compressed lossless formats such as FLAC report 0 in bits_per_sample and their real depth,
    // for example 24, in bits_per_raw_sample. Lossy formats usually have neither, and the depth
    // stays 0.
    if (bitsPerSample <= 0)
        bitsPerSample = jsonIntValue(stream, QStringLiteral("bits_per_raw_sample"));
    // A bit depth alone is not enough: without a rate or a channel count the stream counts as not
    // described.
    return sampleRate > 0 || channels > 0;
}

// Asks for ffprobe's "default" output, lines of key=value, and hands it on unparsed apart from
// trimming. The field names therefore reach the reader untranslated, and an empty text stands for
// a failed probe.
QString getVideoStreamReport(const QString& path)
{
    QByteArray output;
    if (!probe(path,
            { "-v", "error", "-hide_banner", "-select_streams", "v:0", "-show_entries",
                "format=format_name,format_long_name,duration,bit_rate,size:stream=codec_name,codec_long_"
                "name,"
                "profile,codec_tag_string,width,height,coded_width,coded_height,pix_fmt,bits_per_raw_sample,"
                "color_range,color_space,color_transfer,color_primaries,field_order,r_frame_rate,avg_frame_"
                "rate,"
                "bit_rate,nb_frames",
                "-of", "default" },
            output))
        return {};
    return QString::fromUtf8(output).trimmed();
}

// Without "-select_streams" ffprobe describes each stream of the file. Video is left out later, by
// mediaInfoTextFromJson, so the query is the same for both values of includeVideo.
QString getMediaInfoText(const QString& path, bool includeVideo)
{
    QByteArray output;
    if (!probe(path,
            { "-v", "error", "-hide_banner", "-show_entries",
                "format=format_name,format_long_name,duration,size,bit_rate:stream=codec_type,codec_name,"
                "codec_long_name,profile,width,height,avg_frame_rate,pix_fmt,bit_rate,sample_rate,channels,"
                "channel_layout",
                "-of", "json" },
            output))
        return {};
    return mediaInfoTextFromJson(output, includeVideo);
}

// ffprobe gives rates as fractions: "30000/1001" becomes "29.97 fps". A stream without a rate
// shows "0/0", which the zero test turns into an empty text, and a value without a slash is also
// refused.
QString frameRateText(const QString& averageFrameRate)
{
    const QStringList parts = averageFrameRate.split(QStringLiteral("/"));
    if (parts.size() != 2)
        return {};
    bool okNumerator = false;
    bool okDenominator = false;
    const double numerator = parts[0].toDouble(&okNumerator);
    const double denominator = parts[1].toDouble(&okDenominator);
    if (!okNumerator || !okDenominator || denominator == 0)
        return {};
    return QString::number(numerator / denominator, 'f', 2) + QStringLiteral(" fps");
}

// Builds one block for the container and one for each audio stream and, if wanted, each video
// stream. A line appears only when its value is present, so a sparse answer gives a shorter text
// and not empty labels. JSON that cannot be read gives an empty text.
QString mediaInfoTextFromJson(const QByteArray& json, bool includeVideo)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull() || !document.isObject())
        return {};
    const QJsonObject object = document.object();
    QString text;
    const QString end = QStringLiteral("\n");
    const QString indent = QStringLiteral("  ");

    const QJsonObject format = object.value(QStringLiteral("format")).toObject();
    if (!format.isEmpty()) {
        QString name = jsonString(format, "format_long_name");
        if (name.isEmpty())
            name = jsonString(format, "format_name");
        if (!name.isEmpty())
            text += label(Texts::tr("Container")) + name + end;
        const QString duration = jsonString(format, "duration");
        if (!duration.isEmpty()) {
            // The formatter may return nothing for a duration, and then the whole line is dropped,
            // label included.
            const QString durationText = formatDuration(duration.toDouble());
            if (!durationText.isEmpty())
                text += label(Texts::tr("Duration")) + durationText + end;
        }
        const QString size = jsonString(format, "size");
        if (!size.isEmpty())
            text += label(Texts::tr("File size")) + formatFileSize(size.toDouble()) + end;
        const QString bitRate = jsonString(format, "bit_rate");
        if (!bitRate.isEmpty())
            text += label(Texts::tr("Overall bitrate")) + formatBitRate(bitRate.toDouble()) + end;
    }

    // Streams keep ffprobe's order. Types other than video and audio, such as subtitles, add
    // nothing.
    for (const QJsonValue& element : object.value(QStringLiteral("streams")).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject stream = element.toObject();
        const QString type = jsonString(stream, "codec_type");
        const QString bitRate = jsonString(stream, "bit_rate");
        if (type == QStringLiteral("video") && includeVideo) {
            // The leading line end puts a blank line between this block and the one before it.
            text += end + label(Texts::tr("Video")) + codecText(stream) + end;
            // Width, height and channels are JSON numbers, unlike the bit and sample rates, which
            // are read as strings; reading one kind as the other would give 0 or an empty text.
            const int width = stream.value(QStringLiteral("width")).toInt(0);
            const int height = stream.value(QStringLiteral("height")).toInt(0);
            if (width > 0 && height > 0)
                text += indent + label(Texts::tr("Resolution")) + QString::number(width) + QStringLiteral(" x ")
                    + QString::number(height) + end;
            const QString rate = frameRateText(jsonString(stream, "avg_frame_rate"));
            if (!rate.isEmpty())
                text += indent + label(Texts::tr("Frame rate")) + rate + end;
            const QString pixelFormat = jsonString(stream, "pix_fmt");
            if (!pixelFormat.isEmpty())
                text += indent + label(Texts::tr("Pixel format")) + pixelFormat + end;
            if (!bitRate.isEmpty())
                text += indent + label(Texts::tr("Bitrate")) + formatBitRate(bitRate.toDouble()) + end;
        } else if (type == QStringLiteral("audio")) {
            text += end + label(Texts::tr("Audio")) + codecText(stream) + end;
            const QString sampleRate = jsonString(stream, "sample_rate");
            if (!sampleRate.isEmpty())
                text += indent + label(Texts::tr("Sample rate")) + sampleRate + QStringLiteral(" Hz") + end;
            const int channels = stream.value(QStringLiteral("channels")).toInt(0);
            if (channels > 0) {
                text += indent + label(Texts::tr("Channels")) + QString::number(channels);
                const QString layout = jsonString(stream, "channel_layout");
                if (!layout.isEmpty())
                    text += QStringLiteral(" (") + layout + QStringLiteral(")");
                text += end;
            }
            if (!bitRate.isEmpty())
                text += indent + label(Texts::tr("Bitrate")) + formatBitRate(bitRate.toDouble()) + end;
        }
    }
    // Takes off the last line end, and also the leading blank line when the container block is
    // empty.
    return text.trimmed();
}

// Brings an angle to the nearest of 0, 90, 180 and 270. fmod keeps the sign, so -90 first becomes
// 270; (270 + 45) / 90 is 3.5, cut down to 3, which gives 270. An exact half goes up: 45 becomes
// 90.
double normaliseRotation(double angle)
{
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    a = std::floor((a + 45.0) / 90.0) * 90.0;
    // Angles from 315 upwards round to a full turn: 350 gives 360 and has to become 0.
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

// Looks for the display matrix first and for the "rotate" tag only when no matrix entry has a
// rotation. False means that neither gave an angle, and degrees is then unchanged; a stated angle
// of 0 returns true.
bool rotationFromJson(const QByteArray& json, double& degrees)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull() || !document.isObject())
        return false;
    const QJsonArray streams = document.object().value(QStringLiteral("streams")).toArray();
    if (streams.isEmpty())
        return false;
    const QJsonObject stream = streams.first().toObject();
    bool found = false;
    double angle = 0;
    for (const QJsonValue& entry : stream.value(QStringLiteral("side_data_list")).toArray()) {
        const QJsonObject sideData = entry.toObject();
        if (jsonString(sideData, "side_data_type") == QStringLiteral("Display Matrix")
            && sideData.contains(QStringLiteral("rotation"))) {
            // The matrix rotation is counted counterclockwise while degrees is clockwise, hence
            // the sign change: -90 becomes 90.
            angle = -sideData.value(QStringLiteral("rotation")).toDouble(0);
            found = true;
            break;
        }
    }
    if (!found) {
        const QString rotate = jsonString(stream.value(QStringLiteral("tags")).toObject(), "rotate");
        bool ok = false;
        // The tag is already clockwise and keeps its sign. A missing tag is an empty string, for
        // which the conversion fails.
        angle = rotate.toDouble(&ok);
        if (!ok || !std::isfinite(angle))
            return false;
    }
    degrees = normaliseRotation(angle);
    return true;
}

// Requests the full stream description, since the angle may be in the side data or in the tags.
// The log line is written only when an angle was found.
bool getVideoRotation(const QString& path, double& degrees)
{
    QByteArray output;
    if (!probe(path,
            { "-v", "error", "-hide_banner", "-select_streams", "v:0", "-show_streams", "-of", "json" },
            output))
        return false;
    if (!rotationFromJson(output, degrees))
        return false;
    logMessageQString(QStringLiteral("Video orientation from container: %1 deg clockwise ('%2')")
                          .arg(QString::number(degrees), path));
    return true;
}

} // namespace FFmpegCommandLine

// Divides by 1024 for each unit: 1536 gives "1.5 kB". The next unit starts above 1023, not at
// 1024, so 1023.5 kB is shown as "1.0 MB" and never as a four-digit 1024. GB is the last step, and
// larger sizes just grow, as in "2048.0 GB".
QString formatFileSize(double bytes)
{
    if (bytes <= 1023)
        return QString::number(bytes, 'f', 0) + QStringLiteral(" Bytes");
    double value = bytes / 1024.0;
    const char* unit = "kB";
    if (value > 1023) {
        value /= 1024.0;
        unit = "MB";
        if (value > 1023) {
            value /= 1024.0;
            unit = "GB";
        }
    }
    return QString::number(value, 'f', 1) + QStringLiteral(" ") + QLatin1String(unit);
}

// Bit rates use steps of 1000, unlike the file sizes above: 128000 gives "128 kbit/s" and 2500000
// gives "2.5 Mbit/s". The unit is chosen before rounding, so 999999 reads "1000 kbit/s".
QString formatBitRate(double bitsPerSecond)
{
    if (bitsPerSecond >= 1000000.0)
        return QString::number(bitsPerSecond / 1000000.0, 'f', 1) + QStringLiteral(" Mbit/s");
    return QString::number(bitsPerSecond / 1000.0, 'f', 0) + QStringLiteral(" kbit/s");
}
