/*
 * Builds the wildcard texts for the file dialogs and finds out the format of a file on disk. The
 * open filter is the union of a fixed list, libsndfile's major formats and ffmpeg's extensions,
 * less the suffixes in kNotAudio. The probe asks the FLAC reader, then libsndfile, then ffmpeg,
 * and the first reader that accepts the file supplies all three values.
 */
#include "AudioFiles/Types/AudioFileTypes.h"

#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"

#include <QFileInfo>
#include <QStringList>

#include <sndfile.h>

#include <array>
#include <set>

namespace {

// Suffixes that ffmpeg or libsndfile accept but that are not audio (images, documents).
constexpr std::array<const char*, 44> kNotAudio { "bmp", "css", "dds", "doc", "docx", "eps", "exr", "gif",
    "hdr", "html", "ico", "j2k", "jp2", "jpeg", "jpg", "jxl", "ljpg", "mpo", "pam", "pbm", "pcx", "pdf",
    "pfm", "pgm", "pgmyuv", "phm", "pic", "png", "ppm", "psd", "qoi", "rtf", "sgi", "svg", "tga", "tif",
    "tiff", "txt", "vbn", "webp", "xbm", "xml", "xpm", "xwd" };

QString patternsOf(const std::set<QString>& extensions)
{
    QStringList patterns;
    // The set iterates in sorted order, so the patterns come out alphabetically, whichever source
    // added them.
    for (const QString& extension : extensions)
        patterns += QStringLiteral("*.") + extension.toLower();
    return patterns.join(QLatin1Char(' '));
}

const std::set<QString>& saveExtensions()
{
    static const std::set<QString> extensions { "flac", "mp3", "oga", "ogg", "wav" };
    return extensions;
}

} // namespace

QString AudioFileTypes::openFileFilter()
{
    static const QString filter = [] {
        std::set<QString> extensions { "wav", "mp3", "wma", "ogg", "oga", "vis", "tsypr" };
        int count = 0;
        // These queries concern the library and not an open file, hence the null handle. If the
        // call fails, count stays 0 and the loop adds nothing.
        sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof(count));
        for (int i = 0; i < count; ++i) {
            SF_FORMAT_INFO info {};
            // On input, format holds the index of the entry; the call overwrites it with the
            // format code and fills in the extension.
            info.format = i;
            if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof(info)) == 0
                && info.extension != nullptr && info.extension[0] != '\0')
                extensions.insert(QString::fromLatin1(info.extension));
        }
        for (const QString& extension : FFmpegCommandLine::getSupportedExtensions())
            extensions.insert(extension);
        // The removal has to follow both insertions, because either library may have contributed
        // such a suffix.
        for (const char* notAudio : kNotAudio)
            extensions.erase(QString::fromLatin1(notAudio));
        return patternsOf(extensions);
    }();
    return filter;
}

QString AudioFileTypes::saveFileFilter(const QString& extension, bool& supported)
{
    static const QString filter = patternsOf(saveExtensions());
    supported = saveExtensions().count(extension) != 0;
    return filter;
}

int AudioFileTypes::bitsOfSubtype(int format)
{
    // The mask drops the container and byte order bits: WAV with 16-bit PCM is 0x010002, which
    // leaves 0x0002 and gives 16.
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 8;
    case SF_FORMAT_PCM_16:
        return 16;
    case SF_FORMAT_PCM_24:
        return 24;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        return 32;
    case SF_FORMAT_DOUBLE:
        return 64;
    default:
        return 0;
    }
}

bool AudioFileTypes::probeAudioFile(
    const std::string& path, int& sampleRate, int& channels, int& bitsPerSample)
{
    sampleRate = 0;
    channels = 0;
    bitsPerSample = 0;
    if (path.empty())
        return false;
    const QString qpath = QString::fromStdString(path);
    if (QFileInfo(qpath).suffix().toLower() == QStringLiteral("flac")) {
        if (probeFlacFile(path, sampleRate, channels, bitsPerSample))
            return true;
        // A failed FLAC probe may have written some of the values, so they are cleared before the
        // next reader runs.
        sampleRate = channels = bitsPerSample = 0;
    }
    SoundFile file;
    if (file.open(path.c_str(), SFM_READ)) {
        const SF_INFO& info = file.info();
        // A header without a usable rate or channel count is not accepted, and the file goes on to
        // ffmpeg.
        if (info.samplerate >= 1 && info.channels >= 1) {
            sampleRate = info.samplerate;
            channels = info.channels;
            bitsPerSample = bitsOfSubtype(info.format);
            return true;
        }
        file.close();
    }
    return FFmpegCommandLine::probeAudioFormat(qpath, sampleRate, channels, bitsPerSample);
}
