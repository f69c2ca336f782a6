/*
 * Keeps a numbered table of video files together with the figures a decoder probe read when each
 * was registered. Both ways of adding a file go through registerFile, and lookups that only read
 * go through entry; these two helpers and lengthOf rely on the caller holding the mutex. Durations
 * stay in seconds and become frames of the sample rate only when a size is asked for. A temporary
 * entry takes its file on disk with it when it is removed or the store is destroyed, unless
 * setFilePath made it permanent before.
 */
#include "Video/Store/VideoFileManager.h"

#include "Video/Decode/VideoDecoder.h"

#include <QFile>
#include <QMutexLocker>

#include <cmath>
#include <limits>

// The edit list receives this store's pointer. It is declared last in the class, so the file table
// and the mutex already exist by then and outlive it on destruction.
VideoFileManager::VideoFileManager(double sampleRate)
    : m_sampleRate(sampleRate)
    , m_editList(this)
{
}

VideoFileManager::~VideoFileManager()
{
    QMutexLocker lock(&m_mutex);
    for (const auto& [number, file] : m_files) {
        if (file.temporary && !file.path.isEmpty())
            QFile::remove(file.path);
    }
}

// The pointer stays good only until the entry is erased, so callers use it under the lock and
// return copies.
const VideoFileManager::FileEntry* VideoFileManager::entry(int number) const
{
    auto it = m_files.find(number);
    return it != m_files.end() ? &it->second : nullptr;
}

// A file that does not open leaves the table as it was. An entry already under this number is
// replaced, without deleting the file it pointed to.
int VideoFileManager::registerFile(int number, const QString& path, bool temporary, bool owned)
{
    VideoDecoder probe;
    if (!probe.open(path, VideoDecoder::SoftwareOnly))
        return -1;
    FileEntry file;
    file.path = path;
    file.flag = true;
    file.temporary = temporary;
    file.owned = owned;
    file.info = { probe.width(), probe.height(), probe.duration(), probe.frameRate(), probe.isOpened() };
    m_files[number] = file;
    return number;
}

int VideoFileManager::addFile(const QString& path, bool owned)
{
    QMutexLocker lock(&m_mutex);
    // The number is used up only on success, so a rejected file leaves no gap in the numbering.
    const int number = registerFile(m_nextFileNumber, path, owned, owned);
    if (number >= 0)
        ++m_nextFileNumber;
    return number;
}

int VideoFileManager::addFileWithNumber(int number, const QString& path, bool owned)
{
    if (number < 0)
        return -1;
    QMutexLocker lock(&m_mutex);
    if (registerFile(number, path, false, owned) < 0)
        return -1;
    // Keeps later automatic numbers clear of the given one: with 3 next, adding number 7 makes 8
    // next, while adding number 2 afterwards changes nothing.
    if (m_nextFileNumber <= number)
        m_nextFileNumber = number + 1;
    return number;
}

void VideoFileManager::setFilePath(int number, const QString& path)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_files.find(number);
    if (it == m_files.end())
        return;
    // Clearing temporary below is what keeps removeFile and the destructor from deleting the file
    // at its new path. The probed figures are kept, not read again.
    it->second.path = path;
    it->second.temporary = false;
    it->second.owned = true;
}

QString VideoFileManager::filePathOf(int number) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* file = entry(number);
    return file ? file->path : QString();
}

bool VideoFileManager::hasFile(int number) const
{
    QMutexLocker lock(&m_mutex);
    return entry(number) != nullptr;
}

bool VideoFileManager::isOwnedFile(int number) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* file = entry(number);
    return file && file->owned;
}

VideoFileManager::StreamInfo VideoFileManager::streamInfo(int number) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* file = entry(number);
    return file ? file->info : StreamInfo {};
}

void VideoFileManager::setSampleRate(double rate)
{
    QMutexLocker lock(&m_mutex);
    // A rate of zero or less is ignored. Since lengths are computed on request, a new rate changes
    // the reported size of files already registered.
    if (rate > 0.0)
        m_sampleRate = rate;
}

int VideoFileManager::fileCount() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_files.size());
}

double VideoFileManager::firstFrameRate() const
{
    QMutexLocker lock(&m_mutex);
    // The map is ordered by number, so this is the lowest-numbered file with a usable rate.
    for (const auto& [number, file] : m_files) {
        if (file.info.valid && file.info.frameRate > 0)
            return file.info.frameRate;
    }
    return 0.0;
}

QSize VideoFileManager::firstFrameSize() const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& [number, file] : m_files) {
        // Same test as in firstFrameRate, so both answers describe the same file.
        if (file.info.valid && file.info.frameRate > 0)
            return QSize(file.info.width, file.info.height);
    }
    return QSize();
}

int32_t VideoFileManager::lengthOf(const FileEntry& file) const
{
    // Rounds up so that a partly filled last frame counts: 1.00001 s at 44100 Hz is 44100.441 and
    // gives 44101.
    const double frames = std::ceil(file.info.duration * m_sampleRate);
    // Written as a negation so that NaN also ends up as 0.
    if (!(frames > 0))
        return 0;
    // Converting a double beyond the int32_t range is undefined, so long files stop at the
    // maximum; at 48000 Hz that is reached after about 12.4 hours.
    return frames >= static_cast<double>(std::numeric_limits<int32_t>::max())
        ? std::numeric_limits<int32_t>::max()
        : static_cast<int32_t>(frames);
}

// None: video files hold no audio data to compact; the edit list alone drops the stretches.
bool VideoFileManager::removeRanges(int32_t, const Stretches&)
{
    return true;
}

int VideoFileManager::newFileNumber()
{
    QMutexLocker lock(&m_mutex);
    return m_nextFileNumber++;
}

int32_t VideoFileManager::createTempFile()
{
    // Only reserves a number: no entry is made, so hasFile stays false for it until a file is
    // added under that number.
    return newFileNumber();
}

// None: video is never copied frame by frame; its blocks refer to the files as they are.
bool VideoFileManager::copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, TransferProgress*)
{
    return true;
}

void VideoFileManager::markReadOnly(int32_t file, bool flag)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_files.find(file);
    if (it != m_files.end())
        it->second.flag = flag;
}

bool VideoFileManager::isReadOnly(int32_t file) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* entryOf = entry(file);
    // An unknown number counts as read-only.
    return entryOf ? entryOf->flag : true;
}

int32_t VideoFileManager::fileSize(int32_t file) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* entryOf = entry(file);
    return entryOf ? lengthOf(*entryOf) : 0;
}

bool VideoFileManager::isTemporaryFile(int32_t file) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* entryOf = entry(file);
    return entryOf && entryOf->temporary;
}

void VideoFileManager::removeFile(int32_t file)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_files.find(file);
    // Files that are not temporary keep both their entry and their file on disk.
    if (it == m_files.end() || !it->second.temporary)
        return;
    if (!it->second.path.isEmpty())
        QFile::remove(it->second.path);
    m_files.erase(it);
}

bool VideoFileManager::fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const
{
    QMutexLocker lock(&m_mutex);
    // Adds to the caller's map or overwrites in it; entries already there under other numbers
    // stay.
    for (const auto& [number, file] : m_files)
        sizes[number] = lengthOf(file);
    nextFile = static_cast<uint32_t>(m_nextFileNumber);
    return true;
}

std::string VideoFileManager::filePath(int32_t file) const
{
    QMutexLocker lock(&m_mutex);
    const FileEntry* entryOf = entry(file);
    return entryOf ? entryOf->path.toUtf8().toStdString() : std::string();
}
