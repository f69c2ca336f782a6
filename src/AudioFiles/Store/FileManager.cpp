/*
 * Keeps the numbered sound files of one store and moves audio out of them and into them through
 * the track's edit list. Opening or restoring fills the file map and ties the edit list to it;
 * reads go through a policy that picks mono, stereo or one side; appended frames are written to
 * the recording file first and then placed in the edit list. A mutex guards this state against the
 * playback thread and other readers. Methods that hold it call others that lock it again, so it
 * has to be recursive. Slow disk syncs run once it is released.
 */
#include "AudioFiles/Store/FileManager.h"

#include "AudioFiles/Codecs/SampleConversion.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManagerPolicies.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "AudioFiles/Store/UnclosedWaveHeader.h"
#include "AudioFiles/Store/UndoHistoryBase.h"
#include "AudioFiles/Store/WaveHeader.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/PartialFile.h"
#include "Core/Files/Paths.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The first frame count that a signed 32-bit frame number cannot hold. Opening refuses files with
// this many frames or more, so the later cast of their length to int32_t keeps its value.
constexpr sf_count_t kMaxFrames = sf_count_t(1) << 31;
// The piece in which appendSilence writes zeros: 25000 frames go out as 10000, 10000 and 5000, so
// the zero buffer does not grow with the length asked for.
constexpr int32_t kSilenceBlockFrames = 10000;
// Frames of one playback read: the playback scratch holds a piece of this many.
constexpr int32_t kPlaybackPieceFrames = 4096;

// The owner of a store that no document owns: it hears of its files and does nothing.
class NullOwner : public FilePairListener {
public:
    // None: no document hears of the store's files.
    void fileOpened(FileManagerEntry&) override { }
    void fileClosing(FileManagerEntry&) override { }
};

// Built on first use. The shared empty entries call this while they are being built, so the owner
// is complete before them and destroyed after them, and the pointer they hold stays valid.
NullOwner& nullOwner()
{
    static NullOwner owner;
    return owner;
}

// What a lookup returns for a number without a record, so that callers get a reference and need no
// null test. It is one object for the whole process, shared by the stores: nothing may be opened
// or stored in it through this reference.
FileManagerEntry& sharedEmptyEntry()
{
    static FileManagerEntry entry(-1, &nullOwner());
    return entry;
}

// Kept apart from the mutable entry, so that a change made through that one cannot show up in a
// const lookup, for example as a file size.
const FileManagerEntry& sharedEmptyConstEntry()
{
    static const FileManagerEntry entry(-1, &nullOwner());
    return entry;
}

// A unique file name in the folder, reserved by a temporary file and released again; empty
// (with the reason when asked) when none can be made there.
std::string uniqueFileName(const std::string& folder, std::string* reason = nullptr)
{
    // QTemporaryFile turns the six X into a name not yet taken and creates the file; its
    // destructor deletes it on return. The caller gets a path with nothing at it and has to create
    // the file itself.
    QTemporaryFile file(QString::fromStdString(IO::withTrailingSlash(folder)) + QStringLiteral("XXXXXX.wav"));
    if (!file.open()) {
        if (reason != nullptr)
            *reason = file.errorString().toStdString();
        return {};
    }
    return file.fileName().toStdString();
}

// Matches a line of libsndfile's open log such as "*** abcd : 120 (unknown marker)", written for a
// chunk it does not know. The multiline option lets ^ and $ match at line ends inside the log,
// which is one long text. checkSoundFile treats a file with such a line as not writable.
const QRegularExpression& unknownChunkPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\*\\*\\*\\s\\w{4}\\s:\\s\\d+\\s\\(unknown marker\\)$"),
        QRegularExpression::MultilineOption);
    return pattern;
}

// Swaps the container and keeps the sample encoding that belongs to the depth. The type bits are
// cleared first because libsndfile's types are numbers, not flags: OR-ing RF64 onto another type
// would name a third one.
int recordingFileFormat(uint32_t bitDepth)
{
    // RF64 that libsndfile writes as plain WAV while the take stays below the WAV size limit.
    return (sndfileFormatForBitDepth(bitDepth) & ~SF_FORMAT_TYPEMASK) | SF_FORMAT_RF64;
}

} // namespace

// The device format and the undo history may both be null; the code that uses them tests for it.
// The edit list gets this store as its owner and so must not outlive it.
FileManager::FileManager(DeviceFormatSource* deviceFormat, UndoHistoryBase* history)
    : m_deviceFormat(deviceFormat)
    , m_commandProcessor(history)
    , m_dataManager(this)
    , m_policies(FileManagerPolicies::createAll())
{
    createInitialRecords();
    for (auto& policy : m_policies)
        policy->owner = this;
    // Both start at the first policy, so that neither is null before a format is known:
    // appendInput and readPlaybackBlock call through them without a test.
    m_recordingPolicy = m_policies[0].get();
    m_playbackPolicy = m_policies[0].get();
    // Room for a piece of two-channel frames of the widest sample type.
    m_playbackScratch.resize(static_cast<size_t>(kPlaybackPieceFrames) * 2 * sizeof(double));
}

FileManager::~FileManager()
{
    // Closes the files before their folder is removed. What is left in the map are the two empty
    // records that reset makes anew; they go in the clear below, while the members they may call
    // are still there.
    reset(false);
    if (!m_tempFolder.empty())
        IO::removeFolder(m_tempFolder);
    // Records close before the edit list and the policies go.
    m_files.clear();
}

// Gives the loaded and the recording file a record even when neither has a file open, so that the
// rest of the code can follow both pointers untested. It has to run again after m_files is
// cleared, which destroys the records they pointed to. After a reset the two have the numbers 0
// and 1, and new files count from 2.
void FileManager::createInitialRecords()
{
    m_loadedFile = &fileEntry(static_cast<int32_t>(m_loadedFileNumber));
    m_recordingFile = &fileEntry(static_cast<int32_t>(m_recordingFileNumber));
}

// Adds a record when the number has none; findEntry is the lookup that leaves the map as it is.
// The map holds pointers to the records, so a returned reference stays good while others are
// added, until its own record is erased or the map cleared.
FileManager::FileEntry& FileManager::fileEntry(int32_t file)
{
    auto& slot = m_files[file];
    if (!slot)
        slot = std::make_unique<FileEntry>(file, this);
    return *slot;
}

// Adds nothing to the map. An unknown number gives the shared empty entry, so callers read the
// values of an unopened file where they would otherwise need a null test.
FileManager::FileEntry& FileManager::findEntry(int32_t file)
{
    const auto found = m_files.find(file);
    return found == m_files.end() ? sharedEmptyEntry() : *found->second;
}

const FileManager::FileEntry& FileManager::findEntry(int32_t file) const
{
    const auto found = m_files.find(file);
    return found == m_files.end() ? sharedEmptyConstEntry() : *found->second;
}

SoundFile& FileManager::playbackSoundFile(int32_t file)
{
    return findEntry(file).playback;
}

// Records report to the store that made them, and the store passes the news on. The listener can
// therefore be set, changed or absent without touching the records.
void FileManager::fileOpened(FileEntry& entry)
{
    if (m_pairListener != nullptr)
        m_pairListener->fileOpened(entry);
}

void FileManager::fileClosing(FileEntry& entry)
{
    if (m_pairListener != nullptr)
        m_pairListener->fileClosing(entry);
}

// --- formats -----------------------------------------------------------------------------------

uint32_t FileManager::getSampleRate() const
{
    // A rate of 0 means that no format is set yet. The device's rate then applies, and the result
    // is 0 when there is no device either.
    if (m_waveFormat.sampleRate != 0)
        return m_waveFormat.sampleRate;
    return m_deviceFormat != nullptr ? m_deviceFormat->sampleRate() : 0;
}

bool FileManager::getSourceFormat(uint32_t& sampleRate, int& channels, int* bits, bool* isFloat) const
{
    // The loaded file goes before the recording file. With neither open the outputs keep their
    // values and the result is false.
    const FileEntry* entry = hasLoadedFile() ? m_loadedFile : hasRecordingFile() ? m_recordingFile : nullptr;
    if (entry == nullptr)
        return false;
    sampleRate = static_cast<uint32_t>(entry->main.info().samplerate);
    channels = entry->main.info().channels;
    // isFloat is filled in only together with bits: a caller that passes null for bits finds it
    // unchanged. A file that cannot tell its sample width is given the recording policy's, as not
    // floating.
    if (bits != nullptr) {
        bool floating = false;
        if (!entry->main.sampleWidth(*bits, floating)) {
            *bits = m_recordingPolicy->bitsPerSample();
            floating = false;
        }
        if (isFloat != nullptr)
            *isFloat = floating;
    }
    return true;
}

// Looks at the same file as getSourceFormat, the loaded one before the recording one; 0 means that
// neither is open.
int FileManager::storeFileFormat() const
{
    const FileEntry* entry = hasLoadedFile() ? m_loadedFile : hasRecordingFile() ? m_recordingFile : nullptr;
    return entry != nullptr ? SampleConversion::storeFormatFor(entry->main.info().format) : 0;
}

bool FileManager::getFileFormat(uint32_t& sampleRate, int& channels, uint32_t& bitDepth) const
{
    int bits = 16;
    if (!getSourceFormat(sampleRate, channels, &bits, nullptr))
        return false;
    // A noted source width goes before that of the open file: with m_sourceBits at 24 and a 32-bit
    // file, the depth is chosen from 24. 0 means that none is noted.
    if (m_sourceBits != 0)
        bits = static_cast<int>(m_sourceBits);
    bitDepth = bitDepthFromBits(bits);
    return true;
}

// Takes rate, depth and channels from the open file and the channel format from the device, or
// Mono without one. With no file open it returns null and leaves the format as it was.
WaveFormat* FileManager::adoptFileFormat()
{
    uint32_t rate = 0;
    int channels = 0;
    uint32_t depth = Bits16;
    if (!getFileFormat(rate, channels, depth))
        return nullptr;
    m_waveFormat.set(
        rate, depth, channels, m_deviceFormat != nullptr ? m_deviceFormat->channelFormat() : Mono);
    return &m_waveFormat;
}

void FileManager::adoptSoundFileFormat(const SoundFile& file)
{
    // A document with frames keeps its format, since a new rate or channel count would no longer
    // fit them. getEndFrame also counts the lead-in and the extended and minimum ends, so a
    // document that has one of these without any audio counts as filled too.
    if (getEndFrame() != 0)
        return;
    int bits = 16;
    bool isFloat = false;
    if (!file.sampleWidth(bits, isFloat))
        bits = 16;
    m_waveFormat.set(
        static_cast<uint32_t>(file.info().samplerate), bitDepthFromBits(bits), file.info().channels, Stereo);
}

bool FileManager::setFormatIfEmpty(uint32_t sampleRate, uint32_t bitDepth, int32_t channels)
{
    if (getEndFrame() > 0)
        return false;
    m_waveFormat.set(sampleRate, bitDepth, channels, Stereo);
    return true;
}

void FileManager::setWaveFormatIfEmpty(const WaveFormat& format)
{
    if (getEndFrame() == 0)
        m_waveFormat = format;
}

bool FileManager::setChannelFormat(int32_t format)
{
    // Readers choose their policy from the format under the mutex.
    QMutexLocker lock(&m_mutex);
    return m_waveFormat.setChannelFormat(format);
}

bool FileManager::setChannelRoles(const ChannelRoles& roles)
{
    QMutexLocker lock(&m_mutex);
    // Falls back to the store's channel count while the format has none. If that is 0 as well
    // there is nothing to compare with and any roles are accepted; an empty role list, which
    // clears the roles, passes for any channel count.
    const int n = m_waveFormat.channels >= 1 ? m_waveFormat.channels : static_cast<int>(m_channelCount);
    if (roles.count() != 0 && n >= 1 && roles.count() != n) {
        Logger::logf(
            2, "Ignoring channel roles for %i channels on a file with %i channels", roles.count(), n);
        return false;
    }
    m_waveFormat.roles = roles;
    return true;
}

bool FileManager::hasFormat(uint32_t sampleRate, int channels) const
{
    uint32_t rate = 0;
    int count = 0;
    return getSourceFormat(rate, count, nullptr, nullptr) && rate == sampleRate && count == channels;
}

void FileManager::getVideoSize(uint32_t& width, uint32_t& height) const
{
    width = m_videoWidth;
    height = m_videoHeight;
}

void FileManager::selectRecordingPolicy()
{
    QMutexLocker lock(&m_mutex);
    // While the store has no rate of its own, the device decides both the depth and the channel
    // format. Once a rate is set, both come from the store's format, even if the device has
    // changed since.
    const bool fromDevice = m_waveFormat.sampleRate == 0 && m_deviceFormat != nullptr;
    const uint32_t depth = fromDevice ? m_deviceFormat->bitDepth() : m_waveFormat.bitDepth;
    m_recordingBitDepth = depth;
    const int32_t column = fromDevice ? m_deviceFormat->channelFormat() : m_waveFormat.recordingChannelFormat;
    // A tone generator as input takes the Float32 row whatever the depth. m_recordingBitDepth, set
    // above, still holds the unaltered depth, and createRecordingFile picks the sample format of
    // the file from it.
    const bool toneGenerator = m_deviceFormat != nullptr && m_deviceFormat->isSoundGeneratorInput();
    const uint32_t row = toneGenerator ? uint32_t(Float32) : depth;
    m_recordingPolicy = m_policies[static_cast<size_t>(FileManagerPolicies::policyIndex(row, column))].get();
}

bool FileManager::updatePlaybackPolicy()
{
    QMutexLocker lock(&m_mutex);
    const int32_t column = m_waveFormat.readChannelFormat();
    // Playback uses the Float32 row whatever the depth of the file; the layout decides the column.
    // An unknown layout keeps the policy chosen before, while the stream format below is renewed
    // in either case.
    if (column != UnknownChannelFormat)
        m_playbackPolicy
            = m_policies[static_cast<size_t>(FileManagerPolicies::policyIndex(Float32, column))].get();
    m_streamFormat.set(m_waveFormat.readChannelCount(), static_cast<int>(getSampleRate()),
        m_playbackPolicy->bitsPerSample());
    m_playbackChannels = m_streamFormat.channels;
    return true;
}

// --- opening -----------------------------------------------------------------------------------

bool FileManager::checkSoundFile(const std::string& path, double* duration, bool* writable, bool* tooLarge)
{
    Logger::logf(3, "Checking soundfile %s", path.c_str());
    if (tooLarge != nullptr)
        *tooLarge = false;
    // These types are refused by name, before libsndfile is asked, though it may be able to read
    // some of them. For openFile the refusal means going through a cache copy. The suffix is
    // lowered first, so "MP3" is caught too; the unsigned char keeps tolower defined for bytes
    // above 127.
    std::string suffix = IO::fileSuffix(path.c_str());
    std::transform(
        suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    if (suffix == "mp3" || suffix == "ogg" || suffix == "oga" || suffix == "flac" || suffix == "wma")
        return false;
    SoundFile file;
    if (!file.open(path.c_str(), SFM_READ))
        return false;
    const int format = file.info().format;
    // Tests one bit of the type number, which WAV (0x010000) has and RF64 (0x220000) lacks, so
    // RF64 needs a test of its own.
    if ((format & 0x10000) == 0 && (format & SF_FORMAT_TYPEMASK) != SF_FORMAT_RF64)
        return false;
    // tooLarge sets this refusal apart from the others: openFile then stops with a warning,
    // whereas after any other refusal it tries the cache.
    if (file.info().frames >= kMaxFrames) {
        Logger::logf(1, "The file %s cannot be opened because it is too large.", path.c_str());
        if (tooLarge != nullptr)
            *tooLarge = true;
        return false;
    }
    if (duration != nullptr)
        *duration = file.info().samplerate > 0 ? double(file.info().frames) / file.info().samplerate : 0.0;
    if (writable != nullptr) {
        const QRegularExpressionMatch match
            = unknownChunkPattern().match(QString::fromStdString(file.logInfo()));
        *writable = !match.hasMatch();
        if (match.hasMatch())
            logMessageQString(QStringLiteral("Found unknown header: '%1'. Opening file as read-only.")
                                  .arg(match.captured(0)));
    }
    return true;
}

namespace {

// Refuses, with a warning that names the file, a WAVE header that no reader can use. libsndfile
// refuses such files without a word, or (for a data chunk cut off) reads them as empty documents.
bool refuseDamagedHeader(const std::string& path, const WaveHeader& header)
{
    // Files that are not WAVE, or in which no format was found, are not judged here: false lets
    // openFile go on to its other checks.
    if (!header.isWave || !header.hasFormat)
        return false;
    const QString name = QString::fromStdString(path);
    if (header.channels > 2)
        StoreTexts::showWarningById(62);
    else if (header.channels == 0)
        showWarning(QStringLiteral("The file %1 cannot be opened because its header gives 0 channels.").arg(name));
    else if (header.sampleRate == 0)
        showWarning(
            QStringLiteral("The file %1 cannot be opened because its header gives a sample rate of 0.").arg(name));
    else
        return false;
    return true;
}

void refuseMissingAudio(const std::string& path)
{
    showWarning(QStringLiteral("The file %1 cannot be opened because its audio is missing: the file ends "
                               "after its header.")
                    .arg(QString::fromStdString(path)));
}

} // namespace

bool FileManager::openFile(const std::string& path, bool opened)
{
    return openFile(path, opened, nullptr);
}

// Works in two phases. First the file is checked and opened as a candidate; then, under the mutex,
// the store is reset and the candidate moved in. The failures in this method lie before the reset,
// so they return without it having emptied the store. With a silent video the work is handed to
// openSilentVideo, which gives the result.
bool FileManager::openFile(const std::string& path, bool opened, CacheFileEntry* cache,
    MediaProgressListener* listener, const AudioCacheFolder::Converter& converter)
{
    if (!IO::fileExists(path))
        return false;
    const WaveHeader header = WaveHeader::read(path);
    if (refuseDamagedHeader(path, header))
        return false;
    double duration = 0.0;
    bool writable = true;
    bool tooLarge = false;
    std::string workPath = path;
    CacheOpening cached;
    if (!checkSoundFile(path, &duration, &writable, &tooLarge)) {
        if (tooLarge) {
            StoreTexts::showWarningById(61);
            return false;
        }
        cached = openThroughCache(path, cache, listener, converter);
        if (cached.result == CacheOpening::Failed)
            return false;
        if (cached.result == CacheOpening::SilentVideo)
            return openSilentVideo(path, cached);
        // From here on the audio is read from the copy. path stays the name of the document: it
        // goes into m_documentPath and into the warning about missing audio.
        workPath = cached.copyPath;
        writable = cached.writable;
    }
    // The candidate is checked completely before the store gives up its present content.
    SoundFile candidate;
    if (!candidate.open(workPath.c_str(), SFM_READ)) {
        logErrorWithReason("Could not open file for reading:", workPath.c_str(), candidate.lastOpenError().c_str());
        return false;
    }
    logMessageQString(QStringLiteral("Opened file %1.\nSndfile Log: %2")
                          .arg(QString::fromStdString(workPath), QString::fromStdString(candidate.logInfo())));
    // Asked again although checkSoundFile has a test for it: what is open here may be the cache
    // copy, which has not been through that check.
    if (candidate.info().frames >= kMaxFrames) {
        StoreTexts::showWarningById(61);
        return false;
    }
    if (candidate.info().channels > 2 || candidate.info().channels < 1) {
        StoreTexts::showWarningById(62);
        return false;
    }
    // No frames although the header claims data means that the audio was cut off. A file whose
    // header claims 0 bytes passes and opens as an empty document.
    if (candidate.info().frames == 0 && header.claimedDataBytes > 0) {
        refuseMissingAudio(path);
        return false;
    }

    const int32_t frames = static_cast<int32_t>(candidate.info().frames);
    const int channels = candidate.info().channels;
    {
        QMutexLocker lock(&m_mutex);
        // The mutex is held from here to the last assignment, so that readers see the old document
        // or the new one but not the empty store in between. reset makes new records, so
        // m_loadedFile may be used for the new file only after it.
        reset(false);
        m_writable = writable;
        m_loadedFile->adopt(std::move(candidate), workPath);
        m_loadedFile->converted = cached.result == CacheOpening::Converted;
        adoptCacheOpening(cached);
        Logger::logf(3, "Opened file %s", workPath.c_str());
        m_openedDocument = opened;
        m_documentPath = path;
        m_channelCount = static_cast<uint32_t>(channels);
        // One block over the whole file now makes up the edit list. The format steps that follow
        // read the loaded file, so they come after its adoption.
        m_dataManager.resetToFile(static_cast<int32_t>(m_loadedFileNumber), frames);
        adoptFileFormat();
        m_waveFormat.setChannelFormat(m_waveFormat.channels == 2 ? Stereo : Mono);
        m_waveFormat.roles = ChannelRoles();
        // Chosen from the format set just above, so it has to follow it. The channel count is then
        // the one the policy writes, which replaces the file's count set before.
        selectRecordingPolicy();
        m_channelCount = static_cast<uint32_t>(m_recordingPolicy->fileChannels());
    }
    return true;
}

void FileManager::setTempFolder(const std::string& baseFolder)
{
    // A folder that still exists is kept, because temp files of the store may lie in it. If it has
    // vanished, a new one is made under the base folder.
    if (!m_tempFolder.empty() && QFileInfo::exists(QString::fromStdString(m_tempFolder)))
        return;
    if (!QDir().mkpath(QString::fromStdString(baseFolder)))
        logError("Could not create baseTempFolder " + baseFolder);
    IO::makeRandomFolder(m_tempFolder, baseFolder.c_str());
    if (QFileInfo::exists(QString::fromStdString(m_tempFolder)))
        logMessage("Created temp folder " + m_tempFolder);
    else
        logError("Could not create temp folder " + m_tempFolder);
}

std::string FileManager::getTempFolder() const
{
    return m_tempFolder;
}

void FileManager::reset(bool keepFormat)
{
    QMutexLocker lock(&m_mutex);
    // Set before the history and the edit list are cleared, so that anything called while they are
    // taken down can see by isClosing() that the store is being emptied.
    m_dataManager.setClosing(true);
    if (m_commandProcessor != nullptr)
        m_commandProcessor->clear();
    m_dataManager.clear();
    // Nulled before the map is cleared, so that neither pointer refers to a destroyed record while
    // the others close.
    m_loadedFile = nullptr;
    m_recordingFile = nullptr;
    m_files.clear();
    m_documentPath.clear();
    // The video of a file goes with it.
    m_hasVideo = false;
    m_videoWidth = 0;
    m_videoHeight = 0;
    m_openedDocument = false;
    m_writable = true;
    m_nextFileNumber = 2;
    m_loadedFileNumber = 0;
    m_recordingFileNumber = 1;
    createInitialRecords();
    m_channelCount = 0;
    if (!keepFormat) {
        m_waveFormat.set(0, 0, 0, 0);
        m_waveFormat.roles = ChannelRoles();
    }
}

// Expects the edit list to have been read already, since it asks whether that list has blocks and
// appends to it. modified is set to true when the list had to be changed and is otherwise left
// alone, so the caller gives it a starting value.
bool FileManager::restore(const std::string& documentPath, const std::vector<SavedFile>& files,
    int32_t loadedFile, int32_t recordingFile, int32_t recordedSize, bool& modified)
{
    m_loadedFile = nullptr;
    m_recordingFile = nullptr;
    m_files.clear();
    for (const SavedFile& saved : files) {
        // The store's own files of a run that ended abruptly may hold more frames than their
        // headers were last told; those frames count too.
        if (saved.temporary)
            UnclosedWaveHeader::complete(QString::fromStdString(saved.path));
        FileEntry& entry = fileEntry(saved.number);
        if (!entry.open(saved.path, SFM_READ, nullptr, saved.temporary)) {
            logErrorWithReason(
                "Could not open file for reading:", saved.path.c_str(), entry.main.lastOpenError().c_str());
            // Both pointers were nulled at the start and need records again, also on failure. The
            // files opened before the one that failed stay in the map.
            createInitialRecords();
            return false;
        }
        Logger::logf(3, "Restoring file %s with size %d.", saved.path.c_str(),
            static_cast<int>(entry.main.info().frames));
    }
    m_documentPath = IO::withoutTrailingSlash(documentPath);
    m_loadedFileNumber = static_cast<uint32_t>(loadedFile);
    // Files without any blocks: the first file becomes the recording file and its full length the
    // document. recordedSize is set to that length as well, so that the growth worked out below is
    // 0 and the same frames are not appended a second time.
    if (m_dataManager.isEmpty() && !files.empty()) {
        recordingFile = files.front().number;
        recordedSize = fileSize(recordingFile);
        m_dataManager.resetToFile(recordingFile, recordedSize);
        if (recordedSize >= 1)
            modified = true;
    }
    m_recordingFileNumber = static_cast<uint32_t>(recordingFile);
    m_loadedFile = &fileEntry(loadedFile);
    m_recordingFile = &fileEntry(recordingFile);
    // Frames beyond the size noted for the recording file came after that note, and no block
    // covers them yet. With 44100 noted and 66150 in the file, 22050 frames are appended to the
    // edit list. A file shorter than noted appends nothing.
    const int64_t grown = int64_t(fileSize(recordingFile)) - recordedSize;
    if (grown > 0) {
        m_dataManager.appendFrames(recordingFile, static_cast<int32_t>(std::min<int64_t>(grown, INT32_MAX)));
        modified = true;
    }
    adoptFileFormat();
    m_waveFormat.setChannelFormat(m_waveFormat.channels == 2 ? Stereo : Mono);
    m_waveFormat.roles = ChannelRoles();
    {
        QMutexLocker lock(&m_mutex);
        selectRecordingPolicy();
        m_channelCount = static_cast<uint32_t>(m_recordingPolicy->fileChannels());
    }
    // The map is sorted, so its last key is the highest number in use, and a new file must get one
    // above it: with 7 as the highest, the next is 8. max keeps a counter that is already further
    // on.
    if (!m_files.empty())
        m_nextFileNumber = std::max(m_nextFileNumber, static_cast<uint32_t>(int64_t(m_files.rbegin()->first) + 1));
    m_openedDocument = true;
    m_writable = false;
    return true;
}

void FileManager::releaseTemporaryFiles()
{
    // The mark is changed on records that other threads may be looking up, hence the mutex.
    QMutexLocker lock(&m_mutex);
    for (auto& [number, entry] : m_files)
        entry->temporary = false;
}

// --- reading -----------------------------------------------------------------------------------

int32_t FileManager::getEndFrame() const
{
    QMutexLocker lock(&m_mutex);
    // The document ends at the furthest of three ends: the extended one, the minimum one and the
    // track's with its lead-in. A table end of 1000, a lead-in of 200 and a minimum of 1500 give
    // 1500. The sum is made in 64 bits so that one too large for a frame number is noticed below
    // and answered with 0.
    const int64_t end = std::max<int64_t>({ m_extendedEndFrame, m_minimumEndFrame,
        int64_t(m_dataManager.endFrame()) + m_dataManager.leadIn() });
    if (end < 0 || end > INT32_MAX) {
        Logger::logf(1, "Invalid end frame number %lld for file '%s'", static_cast<long long>(end),
            m_documentPath.c_str());
        return 0;
    }
    return static_cast<int32_t>(end);
}

FileManagerPolicy& FileManager::readPolicy(bool mono, bool otherChannel) const
{
    using namespace FileManagerPolicies;
    // A mono read from a store that is not mono takes the side named by the layout, which
    // otherChannel mirrors first. A layout that names no side uses the stereo policy; readFrames
    // passes mono on to it, so it knows that one channel is wanted.
    if (mono && m_channelCount != 1) {
        int32_t layout = m_waveFormat.readChannelFormat();
        if (otherChannel)
            layout = mirroredChannelFormat(layout);
        const int index = layout == StereoLeft ? IndexFloatLeftOnly
            : layout == StereoRight            ? IndexFloatRightOnly
                                               : IndexFloatStereo;
        return *m_policies[static_cast<size_t>(index)];
    }
    return *m_policies[static_cast<size_t>(m_channelCount == 1 ? IndexFloatMono : IndexFloatStereo)];
}

// Fills the whole buffer where the read succeeds, with silence before frame 0 and after the
// track's end. Start -100 and count 500 on a track of 300 frames give 100 zeros, the 300 frames
// and 100 zeros, and the result is 500. If the policy reads fewer frames than lie inside the
// track, the result is the leading silence plus what was read, so a result below count tells of a
// failed read.
int32_t FileManager::readFrames(float* buffer, int32_t start, int32_t count, bool mono, bool otherChannel)
{
    QMutexLocker lock(&m_mutex);
    if (count < 1)
        return 0;
    const int32_t asked = count;
    const int k = mono ? 1 : static_cast<int>(m_channelCount);
    const int64_t length = int64_t(m_dataManager.endFrame()) + m_dataManager.leadIn();
    if (length == 0 || start >= length) {
        std::fill_n(buffer, static_cast<size_t>(count) * k, 0.0f);
        return asked;
    }
    int32_t before = 0;
    if (start < 0) {
        // The frames before frame 0: -start of them, or the whole count when the range ends before
        // frame 0. In the second case start is still negative after the shift, and the silence was
        // all there was to deliver.
        const int32_t z = int64_t(start) + count >= 0 ? -start : count;
        std::fill_n(buffer, static_cast<size_t>(z) * k, 0.0f);
        buffer += static_cast<size_t>(z) * k;
        count -= z;
        start += z;
        before = z;
        if (start < 0)
            return asked;
    }
    if (int64_t(start) + count > length) {
        const int32_t inside = static_cast<int32_t>(length - start);
        std::fill(buffer + static_cast<size_t>(inside) * k, buffer + static_cast<size_t>(count) * k, 0.0f);
        count = inside;
    }
    const int32_t whole
        = readPolicy(mono, otherChannel).readFloatFrames(buffer, start, count, mono, m_readScratch, nullptr);
    return whole < count ? before + whole : asked;
}

// Delivers one block to the output and moves position on by what was played. The result tells
// whether position is still below the furthest end, that is, whether there is more to play.
bool FileManager::readPlaybackBlock(float* buffer, int32_t sampleCount, int32_t& position)
{
    // The lock keeps the edit list and the playback handles still while the output thread reads;
    // the main thread holds it only for short table changes, appends and syncs (the disk syncs
    // themselves run outside it). Long blocks are read in pieces that fit the playback scratch,
    // which is sized at construction, so that the output thread allocates nothing.
    QMutexLocker lock(&m_mutex);
    const int32_t channels = static_cast<int32_t>(m_playbackChannels);
    // A channel count of 0 gives no frames and skips the division; the buffer is then filled with
    // silence at the end.
    const int32_t frames = channels == 0 ? 0 : sampleCount / channels;
    const int32_t length = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t(m_dataManager.endFrame()) + m_dataManager.leadIn(), 0, INT32_MAX));
    const int32_t extended = std::max(m_extendedEndFrame, m_minimumEndFrame);
    int32_t done = 0;
    while (position < length && done < frames) {
        const int32_t asked = std::min({ frames - done, length - position, kPlaybackPieceFrames });
        const int32_t got = m_playbackPolicy->readFrames(
            buffer + static_cast<size_t>(done) * channels, asked, position, m_playbackScratch);
        // A failed read leaves position where it was and the rest of the block silent. As position
        // is still below the end, the result stays true and the next call tries the same frame
        // again.
        if (got < 1)
            break;
        position += got;
        done += got;
    }
    const int32_t written = done * channels;
    // Past the track's end, position runs on in silence towards the extended end, by no more than
    // the frames left in this block. If 200 of 512 frames were read up to the end at 1000 and the
    // extended end is 1100, position moves by min(312, 100) to 1100.
    if (position >= length && extended > position && channels > 0)
        position += std::min(frames - done, extended - position);
    if (written < sampleCount)
        std::fill(buffer + written, buffer + sampleCount, 0.0f);
    return position < std::max(extended, length);
}

void FileManager::countPlaybackReadFailure()
{
    // Relaxed order is enough because the count stands for itself and announces no other data.
    // takePlaybackReadFailures reads and zeroes it in one exchange, so a failure counted at the
    // same moment is kept for the next call.
    m_playbackReadFailures.fetch_add(1, std::memory_order_relaxed);
}

int FileManager::takePlaybackReadFailures()
{
    return m_playbackReadFailures.exchange(0, std::memory_order_relaxed);
}

void FileManager::applyFade(
    float* buffer, int32_t frames, int32_t firstCurveFrame, const float* monoGains, const float* stereoGains)
{
    m_playbackPolicy->applyFade(buffer, frames, firstCurveFrame, monoGains, stereoGains);
}

int32_t FileManager::fileSize(int32_t file) const
{
    const FileEntry& entry = findEntry(file);
    // This is the count kept in the file's info, not a fresh look at the disk. The methods that
    // write therefore add their frames to it, or later sizes and positions would be wrong.
    const int64_t frames = entry.main.info().frames;
    if (frames < 0) {
        Logger::logf(1, "invalid file size %i for file '%s'", static_cast<int>(frames), entry.path.c_str());
        return 0;
    }
    return static_cast<int32_t>(std::min<int64_t>(frames, INT32_MAX));
}

// --- recording and appending -------------------------------------------------------------------

void FileManager::setExtendedEndFrame(int32_t frame)
{
    QMutexLocker lock(&m_mutex);
    // An extension counts only beyond the track's end. Otherwise it is stored as 0, which drops
    // out of the maximum in getEndFrame.
    m_extendedEndFrame = frame > m_dataManager.endFrame() + m_dataManager.leadIn() ? frame : 0;
}

void FileManager::setMinimumEndFrame(int32_t frame)
{
    QMutexLocker lock(&m_mutex);
    m_minimumEndFrame = std::max(frame, 0);
}

bool FileManager::createRecordingFile()
{
    // A recording file that exists is kept and later frames are added to it; the policy and
    // channel count are chosen anew, since the format or device may have changed.
    if (hasRecordingFile()) {
        QMutexLocker lock(&m_mutex);
        selectRecordingPolicy();
        m_channelCount = static_cast<uint32_t>(m_recordingPolicy->fileChannels());
        return true;
    }
    if (m_tempFolder.empty())
        return false;
    if (!QFileInfo::exists(QString::fromStdString(m_tempFolder)))
        IO::makePath(QString::fromStdString(m_tempFolder));
    const std::string path = uniqueFileName(m_tempFolder);
    if (path.empty()) {
        Logger::logf(1, "Could not create a recording temp file in '%s'", m_tempFolder.c_str());
        return false;
    }
    QMutexLocker lock(&m_mutex);
    // Any old handle is closed and whatever lies at the new path removed, so that the open below
    // makes a new file from the SF_INFO given to it.
    m_recordingFile->main.close(true);
    IO::removeFile(path);
    // Has to come before the SF_INFO is filled: it sets m_recordingBitDepth, from which the format
    // is made, and the policy that gives the channel count.
    selectRecordingPolicy();
    m_channelCount = static_cast<uint32_t>(m_recordingPolicy->fileChannels());
    IO::createParentFolder(path.c_str());
    SF_INFO info {};
    info.samplerate = static_cast<int>(getSampleRate());
    info.channels = static_cast<int>(m_channelCount);
    info.format = recordingFileFormat(m_recordingBitDepth);
    const bool opened = m_recordingFile->open(path, SFM_RDWR, &info, true);
    if (opened) {
        m_recordingFile->readOnly = false;
        // libsndfile accepts this setting only until the first audio is written, so it directly
        // follows the open.
        m_recordingFile->main.command(SFC_RF64_AUTO_DOWNGRADE, nullptr, SF_TRUE);
    } else {
        Logger::logf(1, "Could not open tempfile %s for recording: %s", path.c_str(),
            m_recordingFile->main.lastOpenError().c_str());
    }
    adoptFileFormat();
    return opened;
}

int32_t FileManager::inputFrames(uint32_t byteCount) const
{
    return m_recordingPolicy->inputFrames(byteCount);
}

uint32_t FileManager::fileBytes(int32_t frames) const
{
    return m_recordingPolicy->fileBytes(frames);
}

void FileManager::inputToFloat(const void* input, float* output, int32_t frames) const
{
    m_recordingPolicy->inputToFloat(input, output, frames);
}

void FileManager::inputAudioToFloat(const void* input, float* output, int32_t frames) const
{
    using namespace FileManagerPolicies;
    // With two channels, the input is converted as the document is read: both sides, or the one
    // side that the layout names. 16-bit input uses the 16-bit policies and other widths the float
    // ones. A one-channel recording has no sides to choose from.
    if (m_recordingPolicy->fileChannels() != 2) {
        m_recordingPolicy->inputToFloat(input, output, frames);
        return;
    }
    const bool isShort = m_recordingPolicy->bitsPerSample() == 16;
    const int32_t layout = m_waveFormat.readChannelFormat();
    int index = isShort ? Index16BitStereo : IndexFloatStereo;
    if (layout == StereoLeft)
        index = isShort ? Index16BitLeftOnly : IndexFloatLeftOnly;
    else if (layout == StereoRight)
        index = isShort ? Index16BitRightOnly : IndexFloatRightOnly;
    m_policies[static_cast<size_t>(index)]->inputToFloat(input, output, frames);
}

void FileManager::inputToFloatInterleaved(const void* input, float* output, int32_t frames) const
{
    using namespace FileManagerPolicies;
    if (m_recordingPolicy->fileChannels() != 2) {
        m_recordingPolicy->inputToFloat(input, output, frames);
        return;
    }
    const int index = m_recordingPolicy->bitsPerSample() == 16 ? Index16BitMono : IndexFloatMono;
    // Each sample is passed as a mono frame, which keeps left and right interleaved: 480 stereo
    // frames are converted as 960 mono ones, and output needs room for 960 floats.
    m_policies[static_cast<size_t>(index)]->inputToFloat(input, output, frames * 2);
}

// Writes the input to the recording file, then places it in the edit list, both under one lock so
// that readers do not meet blocks without frames. A short write still places the frames that got
// through and returns false.
bool FileManager::appendInput(const void* input, uint32_t byteCount, AppendInfo* report, bool sync)
{
    SNDFILE* toSync = nullptr;
    bool whole = true;
    std::string failure;
    {
        QMutexLocker lock(&m_mutex);
        const int32_t before = fileSize(recordingFileNumber());
        const int32_t wanted = m_recordingPolicy->inputFrames(byteCount);
        // libsndfile stops at the write(2) that fails; its errno is the system's reason.
        errno = 0;
        const int32_t written = m_recordingPolicy->writeInput(input, byteCount, m_inputScratch);
        // Read straight after the write, before another call can change errno.
        const int reason = errno;
        if (written < wanted) {
            whole = false;
            failure = "Recording: could not write to '" + m_recordingFile->path + "' (" + std::to_string(written)
                + " of " + std::to_string(wanted) + " frames written): "
                + (reason != 0 ? std::string(std::strerror(reason)) : m_recordingFile->main.errorText());
        }
        // Counted by hand, because fileSize and the truncation below rely on this number.
        m_recordingFile->main.info().frames += written;
        // A write cut inside a frame leaves part of it in the file: the file ends on the last
        // whole frame, as the document does, and the next write starts there.
        if (!whole)
            m_recordingFile->main.truncate(m_recordingFile->main.info().frames);
        // The gap goes in before the frames, as both are appended at the table's end. With the
        // track ending at 1000, a minimum end of 1500 and 200 frames written, nothing fills 1000
        // to 1500 and the audio lies from 1500 to 1700.
        const int32_t gap = padToDocumentEnd(written);
        m_dataManager.appendFrames(recordingFileNumber(), written);
        if (sync && m_recordingFile->main.isOpen())
            toSync = updateHeader(m_recordingFile->main);
        if (report != nullptr) {
            // Taken from the table after the append, so it is a track frame without the lead-in.
            // fileStart and fileEnd are frames of the recording file.
            report->documentEnd = m_dataManager.endFrame();
            report->frames = written;
            report->fileEnd = before + written;
            report->fileStart = before;
            report->fileEndAgain = report->fileEnd;
            report->gap = gap;
        }
    }
    // The handle was fetched under the lock, and the sync follows its release; null, when no sync
    // was asked for, does nothing.
    syncToDisk(toSync);
    if (!whole)
        logError(failure);
    return whole;
}

int32_t FileManager::appendFloatFrames(const float* frames, int32_t count, bool sync)
{
    SNDFILE* toSync = nullptr;
    int32_t written = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (count < 1 || !hasRecordingFile())
            return 0;
        // libsndfile may report a failure as a negative count. Raised to 0, it cannot shorten the
        // file's length or the table.
        written = static_cast<int32_t>(
            std::max<sf_count_t>(m_recordingFile->main.writef_float(frames, count), 0));
        m_recordingFile->main.info().frames += written;
        padToDocumentEnd(written);
        m_dataManager.appendFrames(recordingFileNumber(), written);
        if (sync)
            toSync = updateHeader(m_recordingFile->main);
    }
    syncToDisk(toSync);
    return written;
}

// Brings the header in line with the frames written so far, so that the file can be read to its
// present end even if it is not closed properly. Call it with the mutex held and pass the handle
// to syncToDisk after releasing it.
SNDFILE* FileManager::updateHeader(SoundFile& file)
{
    file.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
    return file.handle();
}

void FileManager::syncToDisk(SNDFILE* handle)
{
    // The disk sync runs outside the mutex that the playback and analysis readers take: it can
    // last long, and the written frames are readable without it. Only the main thread writes,
    // syncs and closes the files, so the handle stays open meanwhile.
    if (handle != nullptr)
        sf_write_sync(handle);
}

// Returns the gap of nothing that was placed before the silence, not the number of silent frames,
// which may be fewer than asked when a write fails.
int32_t FileManager::appendSilence(int32_t frames)
{
    QMutexLocker lock(&m_mutex);
    const int channels = m_recordingFile->main.info().channels;
    if (frames < 1 || channels < 1 || !hasRecordingFile())
        return 0;
    const std::vector<short> zeros(static_cast<size_t>(channels) * kSilenceBlockFrames, 0);
    int32_t written = 0;
    while (written < frames) {
        const int32_t piece = std::min(frames - written, kSilenceBlockFrames);
        const sf_count_t got = m_recordingFile->main.writef_short(zeros.data(), piece);
        // A write that takes no frames would otherwise repeat without end.
        if (got <= 0)
            break;
        written += static_cast<int32_t>(got);
    }
    // Only what reached the file extends the document.
    m_recordingFile->main.info().frames += written;
    const int32_t gap = padToDocumentEnd(written);
    m_dataManager.appendFrames(recordingFileNumber(), written);
    return gap;
}

// The caller holds the mutex and calls this between writing its frames and appending them to the
// table, so that the gap lands in front of them.
int32_t FileManager::padToDocumentEnd(int32_t written)
{
    // The extended and minimum ends are document frames, so the lead-in is added to the table's
    // end before comparing.
    const int64_t trackEnd = int64_t(m_dataManager.endFrame()) + m_dataManager.leadIn();
    const int64_t end = std::max(m_extendedEndFrame, m_minimumEndFrame);
    // Nothing is written, nothing is placed: a gap without frames behind it would lengthen the track.
    if (written < 1 || end <= trackEnd)
        return 0;
    const auto gap = static_cast<int32_t>(end - trackEnd);
    m_dataManager.appendNothing(gap);
    return gap;
}

// Lists the handles, brings the records up to date and looks for changed files under the mutex,
// then does the slow syncs and the telling without it.
void FileManager::syncFiles(bool reopenPlayback, bool closePlayback)
{
    std::vector<SNDFILE*> toSync;
    std::vector<FileEntry*> changed;
    {
        QMutexLocker lock(&m_mutex);
        toSync.reserve(m_files.size());
        for (auto& [number, entry] : m_files) {
            // Files marked read-only are not written by the store, so they have nothing to bring
            // to the disk.
            if (entry->main.isOpen() && !entry->readOnly)
                toSync.push_back(entry->main.handle());
            entry->sync(reopenPlayback, closePlayback);
        }
        changed = changedFiles();
    }
    for (SNDFILE* handle : toSync)
        syncToDisk(handle);
    // The listener is called after this method has let go of the mutex, so that its work does not
    // hold up the readers.
    tellChanged(changed);
}

// Looks at the files that the current table plays from; one used only by a saved table is left
// out. Numbers without a record, such as -1 for nothing, are skipped. The caller holds the mutex.
std::vector<FileManager::FileEntry*> FileManager::changedFiles()
{
    std::vector<int32_t> files;
    m_dataManager.table().usedFileNumbers(files);
    std::vector<FileEntry*> changed;
    for (int32_t file : files) {
        const auto found = m_files.find(file);
        if (found != m_files.end() && found->second->main.changedSinceOpened())
            changed.push_back(found->second.get());
    }
    return changed;
}

void FileManager::tellChanged(const std::vector<FileEntry*>& changed)
{
    for (FileEntry* entry : changed) {
        // A record is reported once, however often the checks find it changed. changedFile still
        // returns its path after that.
        if (entry->changeTold)
            continue;
        entry->changeTold = true;
        Logger::logf(2, "Another program changed %s after it was opened: its audio no longer reads as it did",
            entry->path.c_str());
        if (m_pairListener != nullptr)
            m_pairListener->fileChanged(*entry);
    }
}

QString FileManager::changedFileText(const std::string& path)
{
    return QCoreApplication::translate("FileManager",
        "The file %1 was changed by another program after it was opened. Its audio can no longer be read "
        "as it was opened; the document is not saved while it reads that file.")
        .arg(QString::fromStdString(path));
}

std::string FileManager::changedFile()
{
    std::vector<FileEntry*> changed;
    {
        QMutexLocker lock(&m_mutex);
        changed = changedFiles();
    }
    tellChanged(changed);
    // The numbers come sorted from the table, so this is the changed file with the lowest number.
    return changed.empty() ? std::string() : changed.front()->path;
}

SF_INFO FileManager::newFileInfo(const FileEntry& source)
{
    SF_INFO info {};
    info.samplerate = source.main.info().samplerate;
    info.channels = source.main.info().channels;
    info.format = SampleConversion::storeFormatFor(source.main.info().format);
    return info;
}

// Makes a file in the store's sample format and returns its number, or -1. It needs a loaded or a
// recording file to take rate and channels from. Without a temp folder of its own the store uses
// the system's.
int32_t FileManager::createTempFile()
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* source = hasLoadedFile() ? m_loadedFile : hasRecordingFile() ? m_recordingFile : nullptr;
    if (source == nullptr)
        return -1;
    if (!m_tempFolder.empty() && !QFileInfo::exists(QString::fromStdString(m_tempFolder)))
        IO::makePath(QString::fromStdString(m_tempFolder));
    std::string reason;
    const std::string path = uniqueFileName(m_tempFolder.empty() ? IO::tempFolder() : m_tempFolder, &reason);
    SF_INFO info = newFileInfo(*source);
    const int32_t number = static_cast<int32_t>(m_nextFileNumber);
    // The record is made under the next number, but the counter moves on only after a successful
    // open. On failure the record is erased again, so the next attempt uses the same number.
    FileEntry& entry = fileEntry(number);
    if (path.empty() || !entry.open(path, SFM_RDWR, &info, true)) {
        // A file that could not be made gets no number: nothing may place blocks on it.
        if (!path.empty()) {
            reason = entry.main.lastOpenError();
            IO::removeFile(path);
        }
        Logger::logf(1, "Could not create a temp file in '%s': %s", m_tempFolder.c_str(), reason.c_str());
        // Keeps the first failure: a later one does not replace the reason already noted.
        if (m_writeFailure.empty())
            m_writeFailure = reason.empty() ? std::string("no temp file could be made") : reason;
        m_files.erase(number);
        return -1;
    }
    entry.readOnly = false;
    ++m_nextFileNumber;
    return number;
}

bool FileManager::copyFrames(int32_t sourceFile, int32_t sourceFrame, int32_t destinationFile,
    int32_t destinationFrame, int32_t count, TransferProgress* progress)
{
    QMutexLocker lock(&m_mutex);
    // A negative number means a block of nothing, which is written out as zeros so that the frames
    // after it keep their place.
    if (sourceFile < 0)
        return writeSilence(destinationFile, destinationFrame, count, progress);
    FileEntry& source = fileEntry(sourceFile);
    FileEntry& destination = fileEntry(destinationFile);
    // libsndfile keeps separate read and write positions for a file opened for both. Naming the
    // one to move leaves the other alone, which matters when source and destination are the same
    // file.
    source.main.seek(sourceFrame, SEEK_SET | SFM_READ);
    destination.main.seek(destinationFrame, SEEK_SET | SFM_WRITE);
    std::vector<float> buffer;
    const auto written = static_cast<int32_t>(
        SampleConversion::copy(source.main, destination.main, count, progress, buffer));
    SF_INFO& info = destination.main.info();
    // Writing over existing frames does not lengthen the file: 300 frames written at 200 in a file
    // of 1000 leave it at 1000, while written at 900 they make it 1200.
    info.frames = std::max<sf_count_t>(info.frames, sf_count_t(destinationFrame) + written);
    // Frames past what the source held when it was last told read as silence (a silent track's
    // file holds none); a source that ends before that was cut short by another program, and
    // its lost frames must not be saved as silence.
    const int64_t held = std::clamp<int64_t>(source.main.info().frames - sourceFrame, 0, count);
    if (written >= count)
        return true;
    // Sorts a short copy by its cause: a write error, a read error, then a source that ended
    // early. With 1000 frames in the source, a start at 900 and a count of 300, held is 100: 100
    // frames copied count as success, 60 as a failure.
    if (destination.main.error() != SF_ERR_NO_ERROR) {
        noteWriteFailure(destination.path, destination.main.errorText());
    } else if (source.main.error() != SF_ERR_NO_ERROR) {
        noteWriteFailure(destination.path, "could not read " + source.path + ": " + source.main.errorText());
    } else if (written < held) {
        const QString reason
            = QStringLiteral("Unexpected end of input file. Expected %1 frames but got %2").arg(held).arg(written);
        noteFailure(QStringLiteral("Could not read %1").arg(QString::fromStdString(source.path)), reason.toStdString());
    } else {
        return true;
    }
    return false;
}

int32_t FileManager::importFromStore(FileManager& source, const DataManager::BlockIndexTable& table,
    const FrameRange& range, int channelChoice)
{
    using namespace FileManagerPolicies;
    // Both stores stay locked for the whole copy, since the source's policy reads its files while
    // the new file of this store is filled.
    QMutexLocker sourceLock(&source.m_mutex);
    QMutexLocker lock(&m_mutex);
    // The samples travel as the store's floats whatever either store's depth, as every copy does.
    int index = IndexFloatStereo;
    // A mono source has no sides, so the choice is ignored for it. Otherwise 2 takes the left
    // side, 3 the right, and any other value keeps both.
    if (source.m_channelCount == 1)
        index = IndexFloatMono;
    else if (channelChoice == 2)
        index = IndexFloatLeftOnly;
    else if (channelChoice == 3)
        index = IndexFloatRightOnly;
    FileManagerPolicy& policy = *source.m_policies[static_cast<size_t>(index)];
    const int32_t number = createTempFile();
    if (number < 0)
        return -1;
    SoundFile& target = fileSoundFile(number);
    // The new file has the channel count of this store's own file, and the choice has to give as
    // many: writef_float takes that number of floats per frame from the buffer.
    const int outChannels = index == IndexFloatStereo ? 2 : 1;
    constexpr int32_t kBlock = 80000;
    std::vector<float> buffer(static_cast<size_t>(kBlock) * outChannels);
    ScratchBuffer scratch;
    int32_t written = 0;
    // The range is a stretch of the given table, which is passed to the policy in place of the
    // source's own edit list. 200000 frames are copied as 80000, 80000 and 40000.
    for (int32_t at = range.start; at < range.end; at += kBlock) {
        const int32_t n = std::min(kBlock, range.end - at);
        policy.readFloatFrames(buffer.data(), at, n, false, scratch, &table);
        written += static_cast<int32_t>(std::max<sf_count_t>(target.writef_float(buffer.data(), n), 0));
    }
    target.info().frames = written;
    return number;
}

// --- file-level interface ----------------------------------------------------------------------

bool FileManager::removeRanges(int32_t file, const Stretches& stretches)
{
    QMutexLocker lock(&m_mutex);
    FileEntry& entry = fileEntry(file);
    // Nothing to cut, or no open file to cut from, counts as done.
    if (stretches.empty() || !entry.main.isOpen())
        return true;
    // Moving frames down in place would leave the blocks reading moved frames when a write failed
    // part-way. The frames that stay go into a fresh file beside it, which takes its place (and
    // path) only once whole; until then nothing the blocks read changes.
    errno = 0;
    const std::string partial = PartialFile::reserve(entry.path);
    std::string reason;
    if (partial.empty())
        reason = errno != 0 ? std::strerror(errno) : "cannot create a file in its folder";
    SoundFile compacted;
    // The new file is created from this info, so it gets the old one's rate, channels and sample
    // format; the length starts again at 0.
    compacted.info() = entry.main.info();
    compacted.info().frames = 0;
    if (reason.empty() && !compacted.open(partial.c_str(), SFM_RDWR))
        reason = compacted.lastOpenError();
    if (reason.empty() && !entry.main.copyWithout(stretches, compacted))
        reason = compacted.error() != SF_ERR_NO_ERROR ? compacted.errorText() : entry.main.errorText();
    if (reason.empty()) {
        // libsndfile forgets a failed header write at its next call: its answer is read at once.
        compacted.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
        if (compacted.error() != SF_ERR_NO_ERROR)
            reason = compacted.errorText();
    }
    // The partial file lies in the same folder, so the rename replaces the old file in one step
    // and its path stays valid for the record.
    if (reason.empty() && std::rename(partial.c_str(), entry.path.c_str()) != 0)
        reason = std::strerror(errno);
    // The old file is still in place and open, so the blocks keep reading what they did. A caller
    // that gets false must leave their offsets as they are.
    if (!reason.empty()) {
        compacted.close(true);
        if (!partial.empty())
            IO::removeFile(partial);
        noteWriteFailure(entry.path, reason);
        return false;
    }
    // Seeking to the end gives the real length for the info, and the write position is set there
    // too, so that the next append follows the last frame that stayed.
    compacted.info().frames = compacted.seek(0, SEEK_END | SFM_READ);
    compacted.seek(0, SEEK_END | SFM_WRITE);
    entry.main = std::move(compacted);
    // The playback handle was opened on the file that has just been replaced. Left as it was, it
    // would read the old layout through offsets meant for the new one.
    if (entry.playback.isOpen() && !entry.playback.openSameFile(entry.main))
        logErrorWithReason(
            "Could not reopen playback file:", entry.path.c_str(), entry.playback.lastOpenError().c_str());
    return true;
}

// The second argument has no effect. An unknown number is ignored and gets no record. Among other
// things, syncFiles passes over the files marked here.
void FileManager::markReadOnly(int32_t file, bool)
{
    const auto found = m_files.find(file);
    if (found != m_files.end())
        found->second->readOnly = true;
}

bool FileManager::isReadOnly(int32_t file) const
{
    return findEntry(file).readOnly;
}

// Uses fileEntry, so an unknown number gets an empty record here; pass the number of a file the
// store holds.
void FileManager::truncateFile(int32_t file, int32_t frames)
{
    QMutexLocker lock(&m_mutex);
    fileEntry(file).main.truncate(frames);
}

bool FileManager::fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const
{
    // Lists records whether or not a file is open in them, so the loaded and recording numbers can
    // appear without having any audio. nextFile is the number that the next temp file will get.
    sizes.clear();
    for (const auto& [number, entry] : m_files)
        sizes[number] = fileSize(number);
    nextFile = m_nextFileNumber;
    return true;
}

std::string FileManager::filePath(int32_t file) const
{
    return findEntry(file).path;
}
