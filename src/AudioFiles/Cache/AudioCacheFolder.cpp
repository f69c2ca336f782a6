/*
 * Names, builds, records and deletes the cached files made from source media: a decoded sound
 * copy, wave peaks and pitch data. An entry first gets its names, from the database or newly made;
 * then prepareUncompressed fills the sound copy through convertToWav's chain of decoders, and
 * loadOrBuild reads or generates derived data. The size of the file on disk decides whether a
 * newly written copy counts as valid, and it is recorded in the database when there is one. prune
 * and clearCache delete files but spare those named by the entries in m_entries.
 */
#include "AudioFiles/Cache/AudioCacheFolder.h"

#include "Analysis/Pitch/CacheGeneratorBase.h"
#include "AudioFiles/Cache/CacheFileDB.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Cache/PrivateFolder.h"
#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/Codecs/SampleConversion.h"
#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Files/PartialFile.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Log/Logger.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kCacheFolderName = "wendo-tqx-Cache/";
constexpr sf_count_t kDecodeBlockFrames = 8192;

// Captures the number that stands directly before a known ending at the end of the name. This is
// the place where cacheFileTemplate puts the entry's id, so the two must change together.
const QRegularExpression& cacheNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("(\\d++)\\.(wav|pf\\.bin|pc\\.bin)$"));
    return pattern;
}

// A missing file and an empty one both give 0, and callers take a size of at least 1 as valid.
int64_t sizeOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

// Both paths are brought to the same form first, so slash style, a trailing slash or a relative
// spelling does not hide a match.
bool isSharedTempFolder(const QString& folder)
{
    return IO::withoutTrailingSlash(IO::absoluteFilePath(IO::toForwardSlashes(folder)))
        == IO::withoutTrailingSlash(IO::absoluteFilePath(IO::tempPath()));
}

} // namespace

// The database may be null, in which case names are made but not recorded. lookupCacheFiles does
// not test for that; its callers do.
AudioCacheFolder::AudioCacheFolder(Options::KalventGraphOptions* options, CacheFileDB* database)
    : m_options(options != nullptr ? options : &Options::KalventGraphOptions::global())
    , m_database(database)
{
}

// The remembered path has to be cleared, or cacheFolder would go on returning the one under the
// old parent. Files already there are not moved.
void AudioCacheFolder::setParentFolder(const QString& folder)
{
    m_parentFolder = folder;
    m_cacheFolderPath.clear();
    cacheFolder();
}

// Computes the path once and remembers it, with a slash at the end: parent "/data/x" gives
// "/data/x/wendo-tqx-Cache/". If there is no base folder the result is empty and nothing is
// remembered, so the next call tries again.
QString AudioCacheFolder::cacheFolder()
{
    if (!m_cacheFolderPath.isEmpty())
        return m_cacheFolderPath;
    // The shared temporary folder is never used directly: anyone could have made our names there.
    QString base = m_parentFolder.isEmpty() || isSharedTempFolder(m_parentFolder) ? PrivateFolder::userBase()
                                                                                  : IO::toForwardSlashes(m_parentFolder);
    if (base.isEmpty())
        return {};
    if (!base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    m_cacheFolderPath = base + QLatin1String(kCacheFolderName);
    return m_cacheFolderPath;
}

QString AudioCacheFolder::tempFolder()
{
    return cacheFolder() + QStringLiteral("temp/");
}

// Has to succeed before a name is given out: makeCacheFileName leaves the name empty when this
// returns false, and prepareUncompressed then gives up.
bool AudioCacheFolder::ensureCacheFolder()
{
    const QString folder = cacheFolder();
    if (PrivateFolder::ensure(folder))
        return true;
    logErrorQString(QStringLiteral("The cache folder '%1' is not a private folder of this user.").arg(folder));
    return false;
}

// Compares bare file names without a folder, over the names of every kind that each entry holds.
bool AudioCacheFolder::isNamedByLiveEntry(const QString& name) const
{
    for (const CacheFileEntry* entry : m_entries)
        if (std::find(entry->names.begin(), entry->names.end(), name) != entry->names.end())
            return true;
    return false;
}

// Empties the database table even when there is no folder to clear. The folder itself goes only if
// nothing in it was spared.
void AudioCacheFolder::clearCache()
{
    const QString folder = cacheFolder();
    if (m_database != nullptr)
        m_database->clearCacheFilesTable();
    // QDir("") is the current folder.
    if (folder.isEmpty())
        return;
    bool spared = false;
    QDir dir(folder);
    const QString temp = IO::withoutTrailingSlash(tempFolder());
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The temp folder holds the open documents' recordings and edits and the takes of runs
        // that ended unexpectedly.
        const bool isTemp = info.isDir() && !info.isSymLink() && info.filePath() == temp;
        // A symbolic link called temp is not spared, as it is not the real temp folder.
        if (isTemp || (info.isFile() && isNamedByLiveEntry(info.fileName()))) {
            spared = true;
            continue;
        }
        // A link to a folder is removed as a link; following it would delete files outside the
        // cache.
        if (info.isDir() && !info.isSymLink())
            IO::removeFolder(info.filePath());
        else
            QFile::remove(info.filePath());
    }
    if (!spared)
        IO::removeFolder(folder);
}

// Returns the id built into a cache file name, or -1 if the name has another form or the number
// does not fit 64 bits. "Song.k3Xq9Z.42.wav" gives 42.
int64_t AudioCacheFolder::cacheFileNumber(const QString& name)
{
    QRegularExpressionMatch last;
    QRegularExpressionMatchIterator it = cacheNamePattern().globalMatch(name);
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch())
        return -1;
    bool ok = false;
    const qint64 id = last.captured(1).toLongLong(&ok, 10);
    return ok ? id : -1;
}

// Keeps the files whose id is among the most recent ones in the database, up to
// numCachedConvertedFiles, with a negative setting counted as 0. Only plain files directly in the
// cache folder are listed, so the temp folder is not touched.
void AudioCacheFolder::prune()
{
    logMessageText("prune cache");
    if (cacheFolder().isEmpty())
        return;
    const QDir dir(cacheFolder());
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    if (files.isEmpty() || m_database == nullptr)
        return;
    std::set<int64_t> keep;
    // An empty set also answers false: then nothing is removed.
    if (!m_database->getMostRecentFiles(static_cast<uint32_t>(std::max(m_options->numCachedConvertedFiles, 0)), keep))
        return;
    for (const QFileInfo& info : files) {
        if (info.isSymLink())
            continue;
        // Entries without an id get 0 in their file names, and 0 passes the test for a negative
        // id. Such files are therefore removed unless 0 is in the keep set or an entry still names
        // them.
        const int64_t id = cacheFileNumber(info.fileName());
        // Only files named by this folder are ours to remove.
        if (id < 0 || keep.count(id) != 0 || isNamedByLiveEntry(info.fileName()))
            continue;
        QFile::remove(info.filePath());
    }
}

// Builds source name, suffix, six placeholder characters, id and ending. "My Song.mp3" with id 42
// and no suffix gives "My Song.XXXXXX.42" followed by the ending of the kind. The parts are fitted
// in their encoded form, and the tail is passed separately from the source name because the id in
// it must survive the cut.
QString AudioCacheFolder::cacheFileTemplate(const CacheFileEntry& entry, int kind, const QString& suffix)
{
    // The source's name is cut where the cache file's whole name would be too long.
    QString folder = cacheFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString tail = suffix + QStringLiteral(".XXXXXX.") + QString::number(entry.id < 1 ? 0 : entry.id)
        + QLatin1String(cacheFileEnding(kind));
    const std::string fitted = PartialFile::fittedName(QFile::encodeName(folder).toStdString(), {},
        QFile::encodeName(QFileInfo(entry.path).completeBaseName()).toStdString(), QFile::encodeName(tail).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(fitted));
}

// Builds the template again and compares everything except the six unique characters. Equal length
// plus matching start and end leaves exactly those six free. An entry whose path or id has changed
// since the name was made may no longer match.
bool AudioCacheFolder::isCacheFileName(
    const CacheFileEntry& entry, const QString& name, int kind, const QString& suffix)
{
    const QString pattern = cacheFileTemplate(entry, kind, suffix);
    // The last occurrence is taken because the source's own name may contain the same six letters.
    const qsizetype unique = pattern.lastIndexOf(QLatin1String("XXXXXX"));
    return unique >= 0 && name.size() == pattern.size() && name.startsWith(pattern.left(unique))
        && name.endsWith(pattern.mid(unique + 6));
}

// Picks a unique name and records it in the database if the entry has an id. On failure to get the
// folder the name is left empty, which callers test for.
void AudioCacheFolder::makeCacheFileName(CacheFileEntry& entry, QString& name, int kind, const QString& suffix)
{
    if (!ensureCacheFolder()) {
        name.clear();
        return;
    }
    QString folder = cacheFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString templateName = folder + QLatin1Char('/') + cacheFileTemplate(entry, kind, suffix);
    QString full;
    QString bare;
    IO::makeTempFileName(full, templateName, &bare);
    // Only the name is wanted here; the file itself appears when its content is written.
    QFile::remove(full);
    name = bare;
    if (m_database != nullptr && entry.id >= 0 && !bare.isEmpty())
        m_database->setCacheFileName(entry.id, bare.toStdString(), kind);
}

// The lookup comes first so that recorded names, and the files behind them, are used again; only
// kinds still without a name get a new one. The result speaks for the sound copy alone, so the
// peaks or pitch name may be empty even when it is true. The resampled kind gets no name here.
bool AudioCacheFolder::assignCacheFileNames(CacheFileEntry& entry)
{
    if (m_database != nullptr)
        lookupCacheFiles(entry);
    for (int kind : { CacheUncompressed, CachePeaks, CachePitch })
        if (entry.names[kind].isEmpty())
            makeCacheFileName(entry, entry.names[kind], kind, QString());
    return !entry.names[CacheUncompressed].isEmpty();
}

// Takes over path, id, names and sizes from the database. The steps are ordered so that an unknown
// source changes at most the path, and a source without recorded names changes the id and the
// unchanged flag but keeps its names.
void AudioCacheFolder::lookupCacheFiles(CacheFileEntry& entry)
{
    // A database that is not open leaves the entry as it is: the source counts as unknown.
    if (!m_database->isOpen())
        return;
    CacheFileRecord record;
    record.path = entry.path.toStdString();
    m_database->getCacheFiles(record);
    if (!record.path.empty())
        entry.path = QString::fromStdString(record.path);
    if (record.fileId < 0)
        return;
    entry.id = record.fileId;
    entry.sourceUnchanged = record.unchanged;
    // Entries without any name mean the source has no cache row: names made before stay.
    const bool hasRow = std::any_of(record.entries.begin(), record.entries.end(),
        [](const CacheFileRecord::Entry& recorded) { return !recorded.name.empty(); });
    if (!hasRow)
        return;
    entry.clearCacheNames();
    for (int kind = 0; kind < CacheKindCount; ++kind)
        entry.setCacheName(kind, QString::fromStdString(record.entries[kind].name), record.entries[kind].size);
}

// Finds a sound file that belongs to a video. An audioPath set on the entry wins without any
// check. Next come files with the same base name, in the order of the suffix list: for "talk.mp4",
// "talk.m4a" is tried before "talk.webm". These are accepted by name alone, while the wider search
// below probes each candidate.
QString AudioCacheFolder::findCompanionAudio(const CacheFileEntry& entry) const
{
    if (!entry.audioPath.isEmpty())
        return entry.audioPath;
    const QFileInfo source(entry.path);
    const QString sourcePath = source.absoluteFilePath();
    const QString base = source.completeBaseName();
    const QDir folder = source.absoluteDir();
    static const char* const kSuffixes[] = { "m4a", "webm", "mp3", "aac", "opus", "ogg", "oga", "flac", "wav",
        "wma", "mka", "m4b", "aiff", "aif", "audio.webm" };
    for (const char* suffix : kSuffixes) {
        const QString candidate = folder.filePath(base + QLatin1Char('.') + QLatin1String(suffix));
        // The source may itself carry one of the listed suffixes, such as webm, and must not be
        // found as its own companion.
        if (QFileInfo(candidate).isFile() && QFileInfo(candidate).absoluteFilePath() != sourcePath)
            return candidate;
    }
    const QString prefix = base + QLatin1Char('.');
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // Accepts names with extra parts, such as "talk.en.m4a" for "talk.mp4", whatever their
        // case. Probing then rules out files with a picture.
        if (!info.fileName().startsWith(prefix, Qt::CaseInsensitive) || info.absoluteFilePath() == sourcePath)
            continue;
        double duration = 0.0;
        bool video = false;
        int width = 0;
        int height = 0;
        if (FFmpegCommandLine::probeVideo(info.absoluteFilePath(), duration, video, width, height) && !video)
            return info.absoluteFilePath();
    }
    return {};
}

// The very large min_hard_comp is what leaves later gaps alone: a time difference would have to
// exceed that many seconds before samples are inserted or dropped.
QStringList AudioCacheFolder::placedSoundArguments()
{
    // The streams' own time stamps (the picture's time 0 is the video's), and the sound padded or
    // trimmed to start at 0; a gap later in the sound is left as it is.
    return { QStringLiteral("-copyts"), QStringLiteral("-af"),
        QStringLiteral("aresample=first_pts=0:min_hard_comp=1e9") };
}

// Replaces a sound copy that was not made with placedSoundArguments. The suffix in the file name
// is the mark of a placed copy, so a second call finds the new name and changes nothing. A newly
// assigned plain name is replaced in the same way.
void AudioCacheFolder::dropUnplacedCopy(CacheFileEntry& entry)
{
    const QString suffix = QLatin1String(kPlacedSoundSuffix);
    QString& name = entry.names[CacheUncompressed];
    if (isCacheFileName(entry, name, CacheUncompressed, suffix))
        return;
    // The path is derived from the current name, so the old file has to go before the name is
    // replaced.
    deleteFile(entry.uncompressedPath());
    entry.valid[CacheUncompressed] = false;
    // The wave peaks, pitch and resampled copy were made from the sound as it was placed before.
    for (int kind : { CachePeaks, CachePitch, CacheResampled }) {
        entry.valid[kind] = false;
        if (m_database != nullptr && entry.id >= 0)
            m_database->updateCacheFileSize(entry.id, kind, 0);
    }
    makeCacheFileName(entry, name, CacheUncompressed, suffix);
}

// Makes sure the entry has a decoded sound copy. It probes the source, settles the name, returns
// early if the copy is valid, and otherwise converts; if that fails for a source with a picture, a
// companion sound file is tried. The probe's outputs are written only when the probe succeeds.
bool AudioCacheFolder::prepareUncompressed(CacheFileEntry& entry, MediaProgressListener* listener, bool* hasVideo,
    uint32_t* videoWidth, uint32_t* videoHeight, std::string* comment, double* duration, const Converter& converter)
{
    double length = 0.0;
    bool video = false;
    int width = 0;
    int height = 0;
    bool still = false;
    if (FFmpegCommandLine::probeVideo(entry.path, length, video, width, height, &still)) {
        if (hasVideo != nullptr)
            *hasVideo = video;
        if (videoWidth != nullptr)
            *videoWidth = static_cast<uint32_t>(std::max(width, 0));
        if (videoHeight != nullptr)
            *videoHeight = static_cast<uint32_t>(std::max(height, 0));
        if (duration != nullptr)
            *duration = length;
    } else {
        // A failed probe may have written some of its results, so they are set back before use.
        length = 0.0;
        video = false;
    }
    // A still picture has no time line for the sound to match, so only a moving one needs a placed
    // copy.
    const bool timedPicture = video && !still;
    if (entry.names[CacheUncompressed].isEmpty())
        assignCacheFileNames(entry);
    if (timedPicture && !entry.names[CacheUncompressed].isEmpty())
        dropUnplacedCopy(entry);
    if (entry.names[CacheUncompressed].isEmpty())
        return false;
    if (entry.isUncompressedValid())
        return true;

    const QString target = entry.uncompressedPath();
    bool done = convertToWav(entry, listener, comment, duration, converter, target, length, timedPicture);
    const bool cancelled = listener != nullptr && listener->isCancelled();
    // A cancelled conversion also reports failure, and must not start a second one with the
    // companion.
    if (!done && video && !cancelled) {
        const QString companion = findCompanionAudio(entry);
        if (!companion.isEmpty()) {
            bool writable = false;
            if (FileManager::checkSoundFile(companion.toStdString(), nullptr, &writable) && writable) {
                // QFile::copy refuses to overwrite, so anything the failed conversion left at the
                // target has to go first.
                deleteFile(target);
                done = QFile::copy(companion, target);
            } else {
                done = FFmpegCommandLine::convertFile(companion, target, listener, {}, length);
            }
            if (done) {
                // convertToWav set the recorded size to 0 when it began, so a copy made from the
                // companion has to be registered again here.
                const int64_t size = sizeOf(target);
                entry.valid[CacheUncompressed] = size >= 1;
                if (m_database != nullptr && entry.id >= 0)
                    m_database->updateCacheFileSize(entry.id, CacheUncompressed, size);
            }
        }
    }
    if (done) {
        if (m_database != nullptr && entry.id >= 0)
            m_database->updateFile(entry.id);
        entry.sourceUnchanged = true;
        return true;
    }
    deleteFile(target);
    return false;
}

// Tries the ways to decode in turn: the caller's converter, then FLAC, then the sound file
// library, then ffmpeg. A failed attempt falls through to the next unless the user cancelled. For
// a timed picture ffmpeg is the only choice after the converter, as it alone is given the placing
// arguments.
bool AudioCacheFolder::convertToWav(CacheFileEntry& entry, MediaProgressListener* listener, std::string* comment,
    double* durationOut, const Converter& converter, const QString& destination, double duration, bool timedPicture)
{
    // Marked invalid here and in the database before any writing, so an interrupted conversion is
    // not taken for a whole copy later.
    entry.valid[CacheUncompressed] = false;
    if (m_database != nullptr && entry.id >= 0)
        m_database->updateCacheFileSize(entry.id, CacheUncompressed, 0);
    entry.bitDepth = 0;
    IO::makeWritableFolder(destination, false);

    const auto succeeded = [&] {
        const int64_t size = sizeOf(destination);
        entry.valid[CacheUncompressed] = size >= 1;
        if (m_database != nullptr && entry.id >= 0)
            m_database->updateCacheFileSize(entry.id, CacheUncompressed, size);
        return true;
    };
    const auto cancelled = [listener] { return listener != nullptr && listener->isCancelled(); };

    if (converter && converter(entry.path, destination, listener, comment, durationOut)) {
        registerUncompressedCopy(entry);
        return true;
    }
    if (timedPicture) {
        if (!FFmpegCommandLine::convertFile(entry.path, destination, listener, placedSoundArguments(), duration))
            return false;
        return succeeded();
    }
    const QString suffix = QFileInfo(entry.path).suffix();
    // This test is case-sensitive while the list below is not: "FLAC" goes straight to the sound
    // file library, and "flac" gets there as a second try.
    if (suffix == QLatin1String("flac")) {
        int bits = 0;
        if (decodeFlacToWav(entry.path.toStdString(), destination.toStdString(), listener, comment, &bits)) {
            entry.bitDepth = static_cast<uint32_t>(std::max(bits, 0));
            return succeeded();
        }
        if (cancelled())
            return false;
    }
    // AIFF too: ffmpeg's WAV would be 16-bit whatever the source's depth.
    static const QStringList soundFileSuffixes { QStringLiteral("ogg"), QStringLiteral("oga"),
        QStringLiteral("flac"), QStringLiteral("aif"), QStringLiteral("aiff"), QStringLiteral("aifc") };
    if (soundFileSuffixes.contains(suffix.toLower())) {
        if (decodeWithSoundFile(entry.path, destination, listener, comment, &entry.bitDepth))
            return succeeded();
        if (cancelled())
            return false;
    }
    if (!FFmpegCommandLine::convertFile(entry.path, destination, listener, {}, duration))
        return false;
    return succeeded();
}

// Copies the sound block by block into a new file with the same rate and channels, in the format
// storeFormatFor picks for the source's. Returns true only if writing, progress and closing all
// succeeded; otherwise the destination is removed.
bool AudioCacheFolder::decodeWithSoundFile(const QString& source, const QString& destination,
    MediaProgressListener* listener, std::string* comment, uint32_t* bitDepth)
{
    SoundFile input;
    if (!input.open(QFile::encodeName(source).constData(), SFM_READ))
        return false;
    // The text belongs to the open libsndfile handle, so it is copied into a string of our own.
    const char* text = sf_get_string(input.handle(), SF_STR_COMMENT);
    const std::string sourceComment = text != nullptr ? text : "";
    if (comment != nullptr && !sourceComment.empty())
        *comment = sourceComment;
    deleteFile(destination);
    int bits = 0;
    bool isFloat = false;
    if (input.sampleWidth(bits, isFloat) && bitDepth != nullptr)
        *bitDepth = static_cast<uint32_t>(bits);

    SoundFile output;
    output.info().samplerate = input.info().samplerate;
    output.info().channels = input.info().channels;
    output.info().format = SampleConversion::storeFormatFor(input.info().format);
    if (!output.open(QFile::encodeName(destination).constData(), SFM_WRITE))
        return false;
    if (listener != nullptr)
        listener->startProgress(StoreTexts::text(71), true);

    const sf_count_t total = input.info().frames;
    std::vector<float> floats;
    sf_count_t done = 0;
    bool ok = true;
    while (done < total) {
        const sf_count_t got = SampleConversion::copy(input, output, kDecodeBlockFrames, nullptr, floats);
        if (got <= 0)
            break;
        if (output.error() != SF_ERR_NO_ERROR) {
            ok = false;
            break;
        }
        done += got;
        // A false answer stops the copy, and the partial file is removed below. With 81920 frames
        // in total, the first block reports 10 percent.
        if (listener != nullptr && total > 0 && !listener->setProgress(100.0 * double(done) / double(total))) {
            ok = false;
            break;
        }
    }
    // The comment can only be set while the handle is open, so this has to come before close.
    if (ok && !sourceComment.empty())
        sf_set_string(output.handle(), SF_STR_COMMENT, sourceComment.c_str());
    // A cut or cancelled copy must not stay behind as if it were whole.
    if (output.close(true) != 0)
        ok = false;
    if (!ok)
        QFile::remove(destination);
    return ok;
}

// Records a sound copy that is already on disk under the entry's name. If the database does not
// regard the source as unchanged, the peaks, pitch and resampled data are marked invalid, as they
// came from older sound.
bool AudioCacheFolder::registerUncompressedCopy(CacheFileEntry& entry)
{
    if (entry.folder == nullptr || m_database == nullptr || !QFileInfo::exists(entry.path))
        return false;
    // The lookup runs on a separate entry because it may replace names, and this entry's own name
    // points to the file just written. Only the id is taken over.
    CacheFileEntry lookup(entry.path, entry.folder, m_database);
    lookup.sourceRewritten = true;
    lookup.keepExisting = true;
    lookupCacheFiles(lookup);
    entry.id = lookup.id;
    if (lookup.names[CacheUncompressed].isEmpty() && entry.id >= 0)
        m_database->setCacheFileName(entry.id, entry.names[CacheUncompressed].toStdString(), CacheUncompressed);
    if (!lookup.sourceUnchanged) {
        for (int kind : { CachePeaks, CachePitch, CacheResampled }) {
            if (entry.id >= 0)
                m_database->updateCacheFileSize(entry.id, kind, 0);
            entry.valid[kind] = false;
        }
        if (entry.id >= 0)
            m_database->updateFile(entry.id);
    }
    entry.sourceUnchanged = true;
    const int64_t size = sizeOf(entry.uncompressedPath());
    entry.valid[CacheUncompressed] = size >= 1;
    if (entry.id >= 0)
        m_database->updateCacheFileSize(entry.id, CacheUncompressed, size);
    return true;
}

// Reads the generator's data from its cache file, or generates and stores it. A cache file that
// counts as valid but cannot be read also leads to generating.
bool AudioCacheFolder::loadOrBuild(CacheFileEntry& entry, CacheGeneratorBase& generator,
    WaveViewLoadListener* listener, const std::function<bool()>& isCancelled)
{
    bool needsBuild = false;
    if (generator.isCacheValid(entry)) {
        if (m_database != nullptr && entry.id >= 0)
            m_database->updateFile(entry.id);
    } else {
        if (entry.folder == nullptr || entry.path.isEmpty())
            return false;
        assignCacheFileNames(entry);
        if (m_database != nullptr && entry.id >= 0)
            m_database->updateFile(entry.id);
        // Checked a second time because the lookup in assignCacheFileNames may have brought in a
        // recorded file that is still valid.
        needsBuild = !generator.isCacheValid(entry);
    }
    const QString path = generator.cacheFilePath(entry);
    if (!needsBuild && generator.readCacheFile(path.toUtf8().constData()))
        return true;
    bool deferred = false;
    if (!generator.generate(&deferred, listener))
        return false;
    // A deferred result is not written here; saveBuilt can store it later. Cancellation is checked
    // before writing, so an incomplete result does not reach the cache. An empty isCancelled
    // counts as not cancelled.
    if (!deferred) {
        if (isCancelled && isCancelled())
            return false;
        writeBuilt(entry, generator, path);
    }
    entry.sourceUnchanged = true;
    return true;
}

void AudioCacheFolder::saveBuilt(CacheFileEntry& entry, CacheGeneratorBase& generator)
{
    if (entry.folder == nullptr || entry.path.isEmpty())
        return;
    assignCacheFileNames(entry);
    writeBuilt(entry, generator, generator.cacheFilePath(entry));
}

// Validity comes from the size found on disk after writing, not from the writer's result. If no
// file appears, both the entry and the database record say there is none.
void AudioCacheFolder::writeBuilt(CacheFileEntry& entry, CacheGeneratorBase& generator, const QString& path)
{
    if (path.isEmpty())
        return;
    IO::makeWritableFolder(path, false);
    generator.writeCacheFile(path.toUtf8().constData());
    const int64_t size = sizeOf(path);
    if (m_database != nullptr && m_database->isOpen() && entry.id >= 0)
        m_database->updateCacheFileSize(entry.id, generator.cacheKind(), size);
    generator.setCacheValid(entry, size >= 1);
}

// A file that does not exist counts as deleted, so callers need not check first.
bool AudioCacheFolder::deleteFile(QFile& file)
{
    if (!file.exists())
        return true;
    if (file.remove()) {
        logMessageQString(QStringLiteral("Deleted file '%1'.").arg(file.fileName()));
        return true;
    }
    logErrorQString(QStringLiteral("Failed to delete file '%1' - %2.").arg(file.fileName(), file.errorString()));
    return false;
}

bool AudioCacheFolder::deleteFile(const QString& path)
{
    QFile file(path);
    return deleteFile(file);
}
