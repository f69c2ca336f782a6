// FileManager's saves and the writers they use.
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Mp3/Mp3Encoder.h"
#include "AudioFiles/Saving/FileConsolidator.h"
#include "AudioFiles/Saving/ListenerTransferProgress.h"
#include "AudioFiles/Saving/ResamplingReader.h"
#include "Core/Files/PartialFile.h"
#include "AudioFiles/Saving/SoundFileReader.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerReader.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <set>
#include <vector>

namespace {

// Frames go through the writing loops in blocks of this size, so memory use depends on the channel
// count and not on the length: a stereo buffer holds 32768 floats. In writeThroughSoundFile it is
// also the step at which progress is shown and a cancel is noticed. 40000 frames go out as 16384,
// 16384 and 7232.
constexpr int32_t kWriteBlockFrames = 16384;

// Holds the messages that differ between WAV and encoded output, so that one writing routine
// serves both. The tables below fill it by position, so the order of the fields must match theirs.
// writeFailed needs both %1 and %2, which receive the frames asked for and the frames written.
struct WriterTexts {
    const char* badFrames;
    const char* badRate;
    const char* badChannels;
    const char* openFailed;
    const char* metadataFailed;
    const char* writeFailed;
    const char* cancelled;
    const char* closeFailed;
};

constexpr WriterTexts kWavTexts { "Invalid number of frames specified for WAV writing",
    "Invalid sample rate for WAV writing", "Invalid number of channels for WAV writing",
    "Could not open WAV file for writing:", "Failed to write metadata to WAV file",
    "Failed to write to WAV file. Attempted to write %1 frames but wrote %2", "WAV writing cancelled by user.",
    "Error closing WAV file" };

constexpr WriterTexts kEncodedTexts { "Invalid number of frames specified for encoding",
    "Invalid sample rate for encoding", "Invalid number of channels for encoding",
    "Could not open ogg file for writing:", "Failed to write metadata to output file",
    "Failed to write to output file. Attempted to write %1 frames but wrote %2", "File encoding cancelled by user.",
    "Error closing output file" };

// Writes the reader's frames into a partial file of the format and renames it over path. A
// failed write tells the listener why.
bool writeThroughSoundFile(const std::string& path, FileManagerReader& reader, int64_t frames, int format,
    const double* vbrQuality, MediaProgressListener* listener, const std::string* comment, const WriterTexts& texts)
{
    // The three checks run before a partial file is reserved, so a refused call leaves nothing on
    // disk. They are only logged, not reported to the listener. Zero frames are refused as well,
    // so this routine does not produce an empty file.
    if (frames < 1) {
        logErrorText(texts.badFrames);
        return false;
    }
    if (reader.sampleRate() < 1) {
        logErrorText(texts.badRate);
        return false;
    }
    const int channels = reader.channelCount();
    if (channels < 1) {
        logErrorText(texts.badChannels);
        return false;
    }
    const auto report = [&](const std::string& reason) {
        MediaProgressListener::report(listener, QString::fromStdString(reason));
    };
    const std::string partial = PartialFile::reserve(path);
    SoundFile file;
    file.info().samplerate = reader.sampleRate();
    file.info().channels = channels;
    file.info().format = format;
    // An empty partial name stops the condition before open is tried, so the reason then comes
    // from errno; otherwise the failed open supplies it. A reserved partial already exists as an
    // empty file and has to be removed here.
    if (partial.empty() || !file.open(partial.c_str(), SFM_WRITE)) {
        const std::string reason = partial.empty() ? std::strerror(errno) : file.lastOpenError();
        logErrorWithReason(texts.openFailed, path.c_str(), reason.c_str());
        report(reason);
        if (!partial.empty())
            QFile::remove(QString::fromStdString(partial));
        return false;
    }
    // Common exit for failures while the file is open: it closes the handle, then removes the
    // partial. The old file at path is untouched, since nothing has been renamed yet.
    const auto fail = [&] {
        file.close(true);
        QFile::remove(QString::fromStdString(partial));
        return false;
    };
    // libsndfile takes the quality only before audio is written, so it is set ahead of the loop.
    // The local copy is needed because command takes a pointer to non-const data. WAV and FLAC
    // callers pass null and skip this.
    if (vbrQuality != nullptr) {
        double quality = *vbrQuality;
        file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    std::vector<float> buffer(static_cast<size_t>(kWriteBlockFrames) * static_cast<size_t>(channels));
    if (listener != nullptr)
        listener->startProgress(StoreTexts::text(66), true);
    if (comment != nullptr && sf_set_string(file.handle(), SF_STR_COMMENT, comment->c_str()) != 0)
        logErrorText(texts.metadataFailed);
    // The reader may already have been used: saveEncoded hands the same one to a second FLAC
    // encoder when the first fails. Without the rewind the second attempt would start wherever the
    // first one stopped.
    reader.rewind();
    int64_t remaining = frames;
    while (remaining > 0) {
        // The minimum is taken in 64 bits and is at most kWriteBlockFrames, so the narrowing
        // cannot lose anything even when more frames remain than an int32_t can hold.
        const int32_t k = static_cast<int32_t>(std::min<int64_t>(remaining, kWriteBlockFrames));
        const int32_t got = reader.readFloatFrames(buffer.data(), k);
        // k never exceeds what is left of the promised count, so a short read is a loss and not a
        // normal end. With 7232 frames left and 7000 read, the whole write fails rather than
        // leaving a shortened file.
        if (got < k) {
            // The display says why as the log does: the source lost frames that it had.
            const QString reason = got < 1
                ? QStringLiteral("Failed to read from input file")
                : QStringLiteral("Unexpected end of input file. Expected %1 frames but got %2").arg(k).arg(got);
            logErrorQString(reason);
            MediaProgressListener::report(listener, reason);
            return fail();
        }
        // Encoders may take every frame and still fail to write a page: the error state tells.
        errno = 0;
        const sf_count_t written = file.writef_float(buffer.data(), k);
        if (written < k || file.error() != SF_ERR_NO_ERROR) {
            // libsndfile's encoders answer with their own code: the system's reason is errno's.
            const int error = errno;
            // errno was cleared before the write and is copied before other calls can change it,
            // so a value other than zero arose during the write. Its text is added only to
            // libsndfile's own codes, because for SF_ERR_SYSTEM the library's text already carries
            // the system's reason.
            const std::string reason = file.error() == SF_ERR_SYSTEM || error == 0
                ? file.errorText()
                : file.errorText() + " (" + std::strerror(error) + ")";
            logErrorQString(QString::fromLatin1(texts.writeFailed).arg(k).arg(written));
            logErrorWithReason("Could not write", path.c_str(), reason.c_str());
            report(error != 0 ? std::strerror(error) : file.errorText());
            return fail();
        }
        remaining -= k;
        // The percentage counts the block just written: after the first 16384 of 40000 frames it
        // is 40.96. A false answer cancels even after the last block, and the partial is removed.
        // A cancel is logged but not reported as a failure.
        if (listener != nullptr && !listener->setProgress(double(frames - remaining) * 100.0 / double(frames))) {
            Logger::logf(3, "%s", texts.cancelled);
            return fail();
        }
    }
    // libsndfile keeps a failed header write only until the next call, and sf_close reports
    // only close(2): a WAV header is written and its answer read before closing (an Ogg
    // stream takes no second header).
    int bits = 0;
    bool floating = false;
    // Only the yes or no answer matters here; bits and floating are filled in because the call
    // needs somewhere to put them. The error state is read right after the command, before another
    // call can clear it.
    if (SoundFile::sampleWidth(format, bits, floating))
        file.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
    if (file.error() != SF_ERR_NO_ERROR) {
        logErrorText(texts.closeFailed);
        logErrorWithReason("Could not write", path.c_str(), file.errorText().c_str());
        report(file.errorText());
        return fail();
    }
    // Used once the file has been closed, so unlike fail it has no handle to close. It also serves
    // a failed commit, which leaves the partial in place.
    const auto failCommit = [&](const std::string& reason) {
        logErrorWithReason("Could not write", path.c_str(), reason.c_str());
        report(reason);
        QFile::remove(QString::fromStdString(partial));
        return false;
    };
    if (file.close(true) != 0) {
        logErrorText(texts.closeFailed);
        return failCommit(std::strerror(errno));
    }
    // Encoders write their last pages while closing, where libsndfile reports no failure: the
    // file read back must hold every frame.
    {
        // The reader is scoped so that it is closed again before the rename. The frame count must
        // match exactly; for resampled Opus it is the count after conversion, because the caller
        // passes resampled.frames().
        SoundFile check;
        if (!check.open(partial.c_str(), SFM_READ) || check.info().frames != frames)
            return failCommit("the written file does not hold every frame");
    }
    if (!PartialFile::commit(partial, path)) {
        logErrorText(texts.closeFailed);
        return failCommit(std::strerror(errno));
    }
    return true;
}

// Only 16 and 24 bits become integer PCM. Any other depth, such as 8 or 32, is written as 32-bit
// float.
int wavFormatForBits(int bits)
{
    return SF_FORMAT_WAV | (bits == 16 ? SF_FORMAT_PCM_16 : bits == 24 ? SF_FORMAT_PCM_24 : SF_FORMAT_FLOAT);
}

// The mask drops the container part of the format, so a WAV with 24-bit PCM yields 3. The default
// of 4 is the width of 32-bit samples.
int bytesPerSample(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_16:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    default:
        return 4;
    }
}

bool isOpusRate(int rate)
{
    return rate == 8000 || rate == 12000 || rate == 16000 || rate == 24000 || rate == 48000;
}

// Only the part after the last dot counts: "Take.2.WAV" gives "wav", and a name without a dot
// gives an empty string, which no encoder here accepts.
std::string lowerSuffix(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
}

} // namespace

// A bits value below 1 means the reader's own depth: 0 with a 24-bit reader writes 24-bit PCM.
bool FileManager::writeWavFile(const std::string& path, FileManagerReader& reader, int64_t frames,
    MediaProgressListener* listener, const std::string* comment, int bits)
{
    const int depth = bits < 1 ? reader.bitsPerSample() : bits;
    return writeThroughSoundFile(path, reader, frames, wavFormatForBits(depth), nullptr, listener, comment, kWavTexts);
}

// opus and quality count only when ogg is true; otherwise the result is 16-bit FLAC and no quality
// is passed on.
bool FileManager::writeEncodedFile(const std::string& path, FileManagerReader& reader, int64_t frames, bool ogg,
    MediaProgressListener* listener, const std::string* comment, bool opus, double quality)
{
    const int format = !ogg ? (SF_FORMAT_FLAC | SF_FORMAT_PCM_16)
        : opus              ? (SF_FORMAT_OGG | SF_FORMAT_OPUS)
                            : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // A rate below 1 is left out on purpose: it falls through to writeThroughSoundFile, which
    // refuses it with its own message. 44100 is resampled, and one second then becomes about 48000
    // frames, which is why the converted count is passed on instead of frames.
    if (ogg && opus && !isOpusRate(reader.sampleRate()) && reader.sampleRate() > 0) {
        // Opus codes only some rates (and always decodes at 48 kHz): another rate is resampled.
        ResamplingReader resampled(reader, frames, 48000);
        if (!resampled.isValid()) {
            logErrorText("Could not initialize sample rate converter");
            return false;
        }
        return writeThroughSoundFile(
            path, resampled, resampled.frames(), format, &quality, listener, comment, kEncodedTexts);
    }
    return writeThroughSoundFile(path, reader, frames, format, ogg ? &quality : nullptr, listener, comment, kEncodedTexts);
}

// An empty path stands for the document's own path, as in saveToFile, so it counts as different
// only while the document has none.
bool FileManager::isDifferentPath(const std::string& path) const
{
    if (path.empty())
        return m_documentPath.empty();
    return !IO::samePath(path, m_documentPath);
}

bool FileManager::isTemporaryFile(int32_t file) const
{
    return findEntry(file).temporary;
}

void FileManager::removeFile(int32_t file)
{
    QMutexLocker lock(&m_mutex);
    // The loaded and recording records stay: the store points at them.
    if (file == getLoadedFileNumber() || file == getRecordingFileNumber())
        return;
    m_files.erase(file);
}

// Creates a file in the format derived from the loaded file, or from the recording file when none
// is loaded, and returns its number, or -1. The record has to exist before it can be opened, so a
// failed open erases it again. The first failure reason is kept for the caller to report.
int32_t FileManager::createFileAt(const std::string& path)
{
    const FileEntry* source = hasLoadedFile() ? m_loadedFile : hasRecordingFile() ? m_recordingFile : nullptr;
    if (source == nullptr)
        return -1;
    SF_INFO info = newFileInfo(*source);
    const int32_t number = static_cast<int32_t>(m_nextFileNumber++);
    FileEntry& entry = fileEntry(number);
    if (!entry.open(path, SFM_RDWR, &info, true)) {
        logErrorWithReason("Could not open file for writing:", path.c_str(), entry.main.lastOpenError().c_str());
        if (m_writeFailure.empty())
            m_writeFailure = entry.main.lastOpenError();
        m_files.erase(number);
        return -1;
    }
    return number;
}

// Builds the new file under a partial name, moves a copy of the edit list onto it, checks the
// result, renames it over target and runs finish. Only after all of that does the document itself
// change, so a failure up to that point leaves m_dataManager as it was. Keep new steps that can
// fail ahead of the assignment to m_dataManager.
bool FileManager::consolidateIntoNewFile(const std::string& target, MediaProgressListener* listener,
    const std::string* comment, const SaveFinish& finish)
{
    // saveToFile and saveWavFile already hold this mutex when they get here, so it has to be
    // recursive.
    QMutexLocker lock(&m_mutex);
    m_writeFailure.clear();
    const std::string partial = PartialFile::reserve(target);
    if (partial.empty()) {
        const std::string reason = std::strerror(errno);
        logErrorWithReason("Could not write beside", target.c_str(), reason.c_str());
        MediaProgressListener::report(listener, QString::fromStdString(reason));
        return false;
    }
    const int32_t file = createFileAt(partial);
    if (file < 0) {
        MediaProgressListener::report(listener, QString::fromStdString(m_writeFailure));
        QFile::remove(QString::fromStdString(partial));
        return false;
    }
    FileEntry& written = fileEntry(file);
    if (comment != nullptr)
        sf_set_string(written.main.handle(), SF_STR_COMMENT, comment->c_str());
    // Gives the least size the audio data can have on disk, used in the check below: 24-bit stereo
    // needs 3 * 2 = 6 bytes for each frame.
    const int64_t bytesPerFrame = int64_t(bytesPerSample(written.main.info().format)) * written.main.info().channels;

    // Records that still read the replaced file (through their open handles) and the loaded
    // file that the document leaves: the history's stretches of them are copied out below.
    std::set<int32_t> replaced;
    for (const auto& [number, entry] : m_files)
        if (number != file && !entry->path.empty() && IO::samePath(entry->path, target))
            replaced.insert(number);
    const int32_t old = getLoadedFileNumber();
    // Saving a.wav over itself puts the loaded record into the set through its path, so this is
    // false. Saving a.wav as b.wav matches no path, so the loaded record is added here.
    const bool leavesLoaded = old != file && m_files.count(old) != 0 && replaced.count(old) == 0;
    if (leavesLoaded)
        replaced.insert(old);

    // The document reads its own files until the new one is known whole: the move is made on a
    // copy of the edit list, which takes the edit list's place only after the file is in place.
    DataManager after(this);
    after = m_dataManager;
    after.keepCommandNamesOf(m_dataManager);
    std::vector<int32_t> release;
    std::vector<int32_t> created;
    bool whole = false;
    {
        const int64_t total = listener != nullptr ? m_dataManager.countConsolidationFrames(file) : 0;
        ListenerTransferProgress progress(listener, total);
        if (listener != nullptr)
            progress.start();
        markReadOnly(file, true);
        FileConsolidator consolidator(after, file, listener != nullptr ? &progress : nullptr);
        whole = consolidator.consolidate();
        // Both getters return references into the consolidator, which ends with this block, so the
        // lists are copied out. They are needed on failure too, to erase the files it made.
        release = consolidator.filesToRelease();
        created = consolidator.createdFiles();
    }
    // Detaching starts only after a complete consolidation and stops at the first failure.
    for (auto it = replaced.begin(); whole && it != replaced.end(); ++it)
        whole = after.detachFile(*it, &created);
    const int64_t frames = after.endFrame();
    // closeNewFile stands on the left of && so that it runs even when the copy has already failed:
    // the handle must be closed before the partial is removed.
    whole = closeNewFile(written.main, partial) && whole;
    if (whole) {
        SoundFile check;
        // The size check catches a header that promises more audio than the disk holds. 48000
        // frames of 24-bit stereo need at least 288000 bytes; the header and other chunks may add
        // to that.
        whole = check.open(partial.c_str(), SFM_READ) && check.info().frames == frames
            && QFileInfo(QString::fromStdString(partial)).size() >= frames * bytesPerFrame;
        if (!whole)
            noteWriteFailure(partial, "the written file does not hold the document's frames");
        // Closed until the document moves onto it, the record still gives the file's length to
        // what the finishing step writes of the store's files.
        written.main.info().frames = frames;
    }
    // Another program that wrote into a file the document reads, before the save or during it,
    // left the new file holding audio that the user was never shown.
    const std::vector<FileEntry*> changed = changedFiles();
    if (!changed.empty()) {
        noteFailure(QStringLiteral("Could not save %1").arg(QString::fromStdString(target)),
            changedFileText(changed.front()->path).toStdString());
        whole = false;
    }
    // The list holds plain pointers to records, so it is used before any record is erased below.
    tellChanged(changed);
    if (whole && !PartialFile::commit(partial, target)) {
        noteWriteFailure(target, std::strerror(errno));
        whole = false;
    }
    // Without a finishing step, a file in place is already success. An exception from finish is
    // held back so that the clean-up below still runs, and is then rethrown unchanged.
    bool finished = whole;
    std::exception_ptr thrown;
    if (whole && finish) {
        try {
            finished = finish(target, after, file);
        } catch (...) {
            thrown = std::current_exception();
            finished = false;
        }
    }
    if (!finished) {
        // If whole is still true, the rename succeeded and finish refused or threw, so the file to
        // remove now bears the target's name. Otherwise the new audio exists only under the
        // partial name, which is removed further down.
        if (whole) {
            QFile::remove(QString::fromStdString(target));
        } else {
            logErrorQString(QStringLiteral("Could not write file %1 completely (%2); it was left as it was.")
                                .arg(QString::fromStdString(target),
                                    QString::fromStdString(m_writeFailure.empty() ? "unknown error" : m_writeFailure)));
            MediaProgressListener::report(listener, QString::fromStdString(m_writeFailure));
        }
        // This destroys the record that written refers to, so written must not be used after it on
        // this path.
        m_files.erase(file);
        for (int32_t number : created)
            m_files.erase(number);
        QFile::remove(QString::fromStdString(partial));
        if (thrown)
            std::rethrow_exception(thrown);
        return false;
    }

    // From here on the document reads the new file. Everything that follows tidies up records of
    // files it no longer needs.
    m_dataManager = after;
    // The replaced records' paths now name the new file, which must stay.
    for (int32_t source : release)
        if (replaced.count(source) == 0)
            m_dataManager.releaseFile(source);
    // A converted copy is rebuilt from its source whenever needed.
    if (leavesLoaded && m_files[old]->converted)
        m_files[old]->temporary = true;
    // The temporary flag is settled before the record goes, because its path now names the new
    // file. The recording record stays in m_files since the store keeps a pointer to it.
    for (int32_t number : replaced) {
        if (IO::samePath(m_files[number]->path, target))
            m_files[number]->temporary = false;
        if (number != getRecordingFileNumber())
            m_files.erase(number);
    }
    // The record was opened under the partial name and closed before the rename, so it is opened
    // again under the target's name, this time only for reading.
    if (!written.open(target, SFM_READ, nullptr, false)) {
        logErrorWithReason("Could not reopen file for reading:", target.c_str(), written.main.lastOpenError().c_str());
        return false;
    }
    m_loadedFileNumber = static_cast<uint32_t>(file);
    m_loadedFile = &written;
    return true;
}

bool FileManager::saveWav(
    const std::string& path, MediaProgressListener* listener, const std::string* comment, const SaveFinish& finish)
{
    const std::string target = IO::absoluteFilePath(path);
    // Worked out before consolidating, which replaces m_loadedFile and with it the converted flag
    // tested here. It is true only when the document is saved over its own path and was converted
    // or could not be written.
    const bool replacing = !m_documentPath.empty() && IO::absoluteFilePath(m_documentPath) == target
        && (m_loadedFile->converted || !m_writable);
    if (!consolidateIntoNewFile(target, listener, comment, finish))
        return false;
    if (replacing) {
        // The file had parts this store does not understand; it starts afresh on the new one.
        reset(false);
        return openFile(target, true, nullptr, listener);
    }
    m_writable = true;
    return true;
}

// Saves without a comment string. Unlike saveToFile, it does not itself make path the document's
// path.
bool FileManager::saveWavFile(const std::string& path, MediaProgressListener* listener, const SaveFinish& finish)
{
    QMutexLocker lock(&m_mutex);
    return saveWav(path, listener, nullptr, finish);
}

// Leaves two files behind: the encoded one at path and an uncompressed copy in the cache, which
// the document then reads. A cache entry with a folder is therefore required, and the suffix is
// checked before any file is made.
bool FileManager::saveEncoded(
    const std::string& path, CacheFileEntry* cache, MediaProgressListener* listener, const std::string* comment)
{
    if (path.empty())
        return false;
    const std::string suffix = lowerSuffix(path);
    if (suffix != "mp3" && suffix != "ogg" && suffix != "oga" && suffix != "flac") {
        logErrorText(("No encoder for files of type " + suffix).c_str());
        return false;
    }
    if (cache == nullptr || cache->folder == nullptr)
        return false;
    const QString source = QString::fromStdString(IO::absoluteFilePath(path));
    // An entry that belongs to another source is reset first, so that the names assigned next are
    // made for this target.
    if (QFileInfo(cache->path).absoluteFilePath() != source)
        cache->resetTo(source);
    if (!cache->folder->assignCacheFileNames(*cache))
        return false;
    QString working = cache->uncompressedPath();
    // An existing copy may be the very file the document is reading, so the new one gets another
    // name.
    if (QFileInfo::exists(working))
        working = cache->newUncompressedPath();
    // The target is encoded from the whole cache copy before the document moves onto that copy:
    // a failed encoding leaves the document on its own files and the copy is removed.
    const Options::KalventGraphOptions& options = m_options != nullptr ? *m_options : Options::KalventGraphOptions::global();
    // Runs as the finishing step, when the cache copy is complete and closed. Capturing by
    // reference works because consolidateIntoNewFile calls it before returning. A false result
    // makes that method remove the copy again.
    const auto encode = [&](const std::string& copyPath, DataManager&, int32_t) {
        SoundFile copy;
        if (!copy.open(copyPath.c_str(), SFM_READ)) {
            logErrorWithReason("Could not open file for reading:", copyPath.c_str(), copy.lastOpenError().c_str());
            return false;
        }
        SoundFileReader reader(copy);
        const int64_t frames = copy.info().frames;
        if (suffix == "mp3")
            return encodeMp3WithPreset(path, reader, frames, options.mp3PresetMode, listener);
        // The second encoder runs only if the first returns false. Its quality of 0.0 has no
        // effect, since FLAC is written without one.
        if (suffix == "flac")
            return encodeFlacFile(path, reader, frames, listener, comment, 0, -1)
                || writeEncodedFile(path, reader, frames, false, listener, comment, false, 0.0);
        return writeEncodedFile(path, reader, frames, true, listener, comment, false, options.oggQuality);
    };
    // An empty working name stops here, before a partial would be reserved for it. The cache copy
    // gets no comment when the target is MP3.
    if (working.isEmpty()
        || !consolidateIntoNewFile(working.toStdString(), listener, suffix != "mp3" ? comment : nullptr, encode))
        return false;
    // Marks the loaded file as a working copy. A later save that leaves it makes it temporary, and
    // a WAV save over the document's own path reopens the document afterwards.
    m_loadedFile->converted = true;
    cache->folder->registerUncompressedCopy(*cache);
    return true;
}

bool FileManager::saveToFile(
    const std::string& path, CacheFileEntry* cache, MediaProgressListener* listener, const std::string* comment)
{
    if (!hasLoadedFile() && !hasRecordingFile()) {
        // Nothing was written: that is no successful save.
        logErrorText("There is no audio to save.");
        return false;
    }
    // An empty path means saving in place. A document that has never had a path then has no
    // target, and the save fails.
    const std::string target = path.empty() ? m_documentPath : path;
    if (target.empty())
        return false;
    QMutexLocker lock(&m_mutex);
    bool saved = false;
    // The suffix alone picks the route, so "Take.WAV" is saved as WAV. The cache is optional on
    // this route but required on the other.
    if (lowerSuffix(target) == "wav") {
        saved = saveWav(target, listener, comment);
        if (saved && cache != nullptr)
            cache->restampSource();
    } else {
        saved = saveEncoded(target, cache, listener, comment);
    }
    // The path changes only after success, so after a failed save to a new name an empty path
    // still means the old target.
    if (saved)
        m_documentPath = target;
    return saved;
}

// Writes count zero frames from frame on and returns false if the file takes fewer. A count of
// zero or less writes nothing and succeeds.
bool FileManager::writeSilence(int32_t file, int32_t frame, int32_t count, TransferProgress* progress)
{
    FileEntry& entry = fileEntry(file);
    SoundFile& destination = entry.main;
    const int channels = std::max(destination.info().channels, 1);
    std::vector<float> zeros(static_cast<size_t>(kWriteBlockFrames) * static_cast<size_t>(channels), 0.0f);
    // With SFM_WRITE only the write position moves; the read position of a file open for both
    // stays where it was.
    destination.seek(frame, SEEK_SET | SFM_WRITE);
    int32_t done = 0;
    bool whole = true;
    while (done < count) {
        const int32_t piece = std::min(count - done, kWriteBlockFrames);
        // A negative answer is raised to 0, so a failed write cannot reduce done.
        const sf_count_t got = std::max<sf_count_t>(destination.writef_float(zeros.data(), piece), 0);
        done += static_cast<int32_t>(got);
        if (got < piece) {
            noteWriteFailure(entry.path, destination.errorText());
            whole = false;
            break;
        }
        if (progress != nullptr)
            progress->addFrames(got);
    }
    // The recorded length only grows. In a file of 1000 frames, 200 frames written at 900 make it
    // 1100, while the same 200 at 100 leave it at 1000. After a short write only the frames that
    // arrived are counted.
    destination.info().frames = std::max<sf_count_t>(destination.info().frames, sf_count_t(frame) + done);
    return whole;
}

void FileManager::noteWriteFailure(const std::string& path, const std::string& reason)
{
    noteFailure(QStringLiteral("Could not write %1").arg(QString::fromStdString(path)), reason);
}

// Every failure is logged, but only the first reason is kept, since later ones often follow from
// it. An empty reason is replaced so that a failure still leaves m_writeFailure filled.
void FileManager::noteFailure(const QString& what, const std::string& reason)
{
    logErrorQString(QStringLiteral("%1: %2").arg(what, QString::fromStdString(reason)));
    if (m_writeFailure.empty())
        m_writeFailure = reason.empty() ? std::string("unknown error") : reason;
}

// The handle is closed on both failure paths as well, so the caller can remove the file straight
// away.
bool FileManager::closeNewFile(SoundFile& file, const std::string& path)
{
    // libsndfile forgets a failed header write once the next call starts, and sf_close reports
    // only close(2): the header is written now and its answer read at once.
    file.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
    if (file.error() != SF_ERR_NO_ERROR) {
        noteWriteFailure(path, file.errorText());
        file.close(true);
        return false;
    }
    if (file.close(true) != 0) {
        noteWriteFailure(path, std::strerror(errno));
        return false;
    }
    return true;
}
