/*
 * Wraps one libsndfile handle, from opening through reading and writing to copying a file without
 * some of its stretches. Both ways of opening end in the same step, which records the error text,
 * sets the sample scale and, for files opened to read, takes the size and time that a later check
 * for outside changes compares. Handle, descriptor and that stamp change together, on open, close
 * and move alike. The plain read, write and seek calls pass the handle on unchecked, so a
 * successful open must come first.
 */
#include "AudioFiles/Codecs/SoundFile.h"

#include "AudioFiles/Codecs/SampleConversion.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// libsndfile's text of the last error of the handle (null: of the last open), with a failed system
// call's reason as the system words it: libsndfile gives "System error : <strerror>.".
std::string errorTextOf(SNDFILE* handle)
{
    std::string text = sf_strerror(handle);
    const std::string prefix = "System error : ";
    // Only text of exactly this form is cut; any other wording is returned whole.
    if (sf_error(handle) == SF_ERR_SYSTEM && text.rfind(prefix, 0) == 0) {
        text.erase(0, prefix.size());
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

constexpr sf_count_t kMoveBlockFrames = 100000;

// The file for libsndfile's mode, opened and created as sf_open does, but close-on-exec; -1 for
// a mode it does not know.
int openDescriptor(const char* path, int mode)
{
    constexpr mode_t created = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    switch (mode) {
    case SFM_READ:
        return ::open(path, O_RDONLY | O_CLOEXEC);
    case SFM_WRITE:
        return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, created);
    case SFM_RDWR:
        // No O_TRUNC here: read-write mode keeps the content of an existing file, while write mode
        // empties it on opening.
        return ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, created);
    default:
        return -1;
    }
}

bool isWavFamily(int format)
{
    // The WAV bit of the major format; RF64 carries long recordings of the same layout.
    return (format & 0x10000) != 0 || (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RF64;
}
} // namespace

SoundFile::SoundFile() = default;

SoundFile::~SoundFile()
{
    close(false);
}

// Leaves other closed, so its destructor finds a null handle and does not close the one taken over
// here.
SoundFile::SoundFile(SoundFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
    , m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_opened(std::exchange(other.m_opened, Stamp {}))
    , m_info(std::exchange(other.m_info, SF_INFO {}))
    , m_openError(std::move(other.m_openError))
{
}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept
{
    // Without this test, assigning an object to itself would close its own file.
    if (this != &other) {
        close(false);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_opened = std::exchange(other.m_opened, Stamp {});
        m_info = std::exchange(other.m_info, SF_INFO {});
        m_openError = std::move(other.m_openError);
    }
    return *this;
}

bool SoundFile::open(const char* path, int mode)
{
    // This also clears m_info. To open for writing on a reused object, close first and then fill
    // info(), or the format set there is lost.
    if (m_handle != nullptr) {
        close(true);
    }
    // The descriptor is ours to know (libsndfile gives no way to it), so that the open file can
    // be checked and opened again; libsndfile closes it with the handle, or at once when the
    // open fails.
    const int descriptor = openDescriptor(path, mode);
    if (descriptor < 0) {
        m_openError = std::strerror(errno);
        return false;
    }
    m_handle = sf_open_fd(descriptor, mode, &m_info, SF_TRUE);
    return opened(descriptor, mode);
}

bool SoundFile::openSameFile(const SoundFile& other)
{
    // A handle on virtual I/O has no descriptor either and is refused the same way. other must be
    // a different object: open closes this handle first, and the link would vanish with it.
    if (other.m_descriptor < 0) {
        if (m_handle != nullptr)
            close(true);
        m_openError = "the file is not open";
        return false;
    }
    // The link opens the file itself, with an offset of its own (a duplicated descriptor would
    // share other's, which libsndfile does not expect to move).
    return open(("/proc/self/fd/" + std::to_string(other.m_descriptor)).c_str(), SFM_READ);
}

// On failure stamp keeps its old content, so a fresh one stays at size -1, which
// changedSinceOpened takes as nothing to compare.
bool SoundFile::stampOf(int descriptor, Stamp& stamp)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return false;
    stamp.size = status.st_size;
    stamp.modified = status.st_mtim;
    return true;
}

bool SoundFile::opened(int descriptor, int mode)
{
    m_openError = m_handle != nullptr ? std::string() : errorTextOf(nullptr);
    SampleConversion::prepare(m_handle);
    // After a failed open libsndfile has already closed the descriptor, and the system may give
    // its number to another file, so it is not kept.
    m_descriptor = m_handle != nullptr ? descriptor : -1;
    m_opened = Stamp {};
    if (m_descriptor >= 0 && mode == SFM_READ)
        stampOf(m_descriptor, m_opened);
    return m_handle != nullptr;
}

bool SoundFile::changedSinceOpened() const
{
    Stamp now;
    // When the present state cannot be read, the file counts as unchanged.
    if (m_handle == nullptr || m_opened.size < 0 || !stampOf(m_descriptor, now))
        return false;
    // The nanoseconds let a rewrite of equal size within the same second show, as far as the file
    // system records times that finely.
    return now.size != m_opened.size || now.modified.tv_sec != m_opened.modified.tv_sec
        || now.modified.tv_nsec != m_opened.modified.tv_nsec;
}

bool SoundFile::openVirtual(SF_VIRTUAL_IO& io, int mode, void* userData)
{
    if (m_handle != nullptr)
        close(true);
    // libsndfile hands userData to the callbacks until the handle is closed, so it must live that
    // long.
    m_handle = sf_open_virtual(&io, mode, &m_info, userData);
    return opened(-1, mode);
}

int SoundFile::close(bool clearInfoToo)
{
    // Closing twice is harmless and gives 0, but then m_info stays as it is even when clearing was
    // asked for.
    if (m_handle == nullptr)
        return 0;
    const int result = sf_close(m_handle);
    m_handle = nullptr;
    m_descriptor = -1;
    m_opened = Stamp {};
    if (clearInfoToo)
        clearInfo();
    return result;
}

void SoundFile::clearInfo()
{
    m_info = SF_INFO {};
}

sf_count_t SoundFile::readf_short(short* buffer, sf_count_t frames)
{
    return sf_readf_short(m_handle, buffer, frames);
}

sf_count_t SoundFile::writef_short(const short* buffer, sf_count_t frames)
{
    return sf_writef_short(m_handle, buffer, frames);
}

sf_count_t SoundFile::readf_float(float* buffer, sf_count_t frames)
{
    return sf_readf_float(m_handle, buffer, frames);
}

sf_count_t SoundFile::writef_float(const float* buffer, sf_count_t frames)
{
    // The conversion is chosen from m_info's format and channel count, so these must still
    // describe the open handle; changing them through info() would misread the buffer.
    return SampleConversion::write(m_handle, m_info, buffer, frames);
}

sf_count_t SoundFile::seek(sf_count_t frame, int whence)
{
    return sf_seek(m_handle, frame, whence);
}

int SoundFile::command(int cmd, void* data, int size)
{
    return sf_command(m_handle, cmd, data, size);
}

bool SoundFile::sampleWidth(int format, int& bits, bool& isFloat)
{
    // bits and isFloat mean something only when the answer is true; 8-bit WAV, for one, gives
    // false with bits untouched.
    if (!isWavFamily(format))
        return false;
    isFloat = false;
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_16:
        bits = 16;
        return true;
    case SF_FORMAT_PCM_24:
        bits = 24;
        return true;
    case SF_FORMAT_PCM_32:
        bits = 32;
        return true;
    case SF_FORMAT_FLOAT:
        bits = 32;
        isFloat = true;
        return true;
    default:
        return false;
    }
}

void SoundFile::setScaleFloatIntRead(bool flag)
{
    // The setting matters only when integers are read from float data. 0x10006 is SF_FORMAT_WAV
    // combined with SF_FORMAT_FLOAT.
    if (m_handle != nullptr && (m_info.format & 0x1FFFF) == 0x10006)
        sf_command(m_handle, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, flag ? SF_TRUE : SF_FALSE);
}

int SoundFile::truncate(sf_count_t frames)
{
    sf_count_t count = frames;
    const int result = sf_command(m_handle, SFC_FILE_TRUNCATE, &count, sizeof(count));
    m_info.frames = frames;
    return result;
}

std::string SoundFile::logInfo() const
{
    std::vector<char> text(16384, '\0');
    sf_command(m_handle, SFC_GET_LOG_INFO, text.data(), static_cast<int>(text.size()));
    // A log longer than the buffer is cut; strnlen keeps the search for the end inside it.
    return std::string(text.data(), strnlen(text.data(), text.size()));
}

std::string SoundFile::errorText() const
{
    return errorTextOf(m_handle);
}

namespace {

// Frames [from, to) of source appended to destination, read and written as Sample: ints for
// PCM and doubles otherwise convert without loss.
template <typename Sample>
bool copyStretch(SNDFILE* source, SNDFILE* destination, int channels, sf_count_t from, sf_count_t to,
    std::vector<Sample>& buffer, sf_count_t (*read)(SNDFILE*, Sample*, sf_count_t),
    sf_count_t (*write)(SNDFILE*, const Sample*, sf_count_t))
{
    // The size depends only on the channel count, so later stretches reuse the memory of the
    // first.
    buffer.resize(static_cast<size_t>(std::max(channels, 1)) * kMoveBlockFrames);
    if (sf_seek(source, from, SEEK_SET | SFM_READ) != from)
        return false;
    for (sf_count_t at = from; at < to;) {
        const sf_count_t piece = std::min(to - at, kMoveBlockFrames);
        // The range was clipped to the file's length beforehand, so a short read is a real failure
        // and not the end of the file.
        if (read(source, buffer.data(), piece) != piece)
            return false;
        if (write(destination, buffer.data(), piece) != piece || sf_error(destination) != SF_ERR_NO_ERROR)
            return false;
        at += piece;
    }
    return true;
}

} // namespace

bool SoundFile::copyWithout(const std::vector<std::pair<int32_t, int32_t>>& stretches, SoundFile& destination)
{
    if (m_handle == nullptr || !destination.isOpen())
        return false;
    // Asks the handle for its length instead of relying on m_info.frames, and moves only the read
    // position.
    const sf_count_t length = sf_seek(m_handle, 0, SEEK_END | SFM_READ);
    if (length < 0)
        return false;
    std::vector<int> ints;
    std::vector<double> doubles;
    const bool pcm = SampleConversion::integerBits(m_info.format) != 0;
    const auto copy = [&](sf_count_t from, sf_count_t to) {
        // Nothing lies between two adjoining cuts or before a cut at frame 0; that is a success,
        // not an error.
        if (from >= to)
            return true;
        return pcm ? copyStretch(m_handle, destination.m_handle, m_info.channels, from, to, ints,
                   sf_readf_int, sf_writef_int)
                   : copyStretch(m_handle, destination.m_handle, m_info.channels, from, to, doubles,
                       sf_readf_double, sf_writef_double);
    };
    // from is the first frame not yet handled. With 100 frames and cuts [10, 20) and [50, 60),
    // frames 0-10, 20-50 and 60-100 are copied, 80 in all. A cut that runs past the end leaves
    // from beyond length, and the last copy does nothing.
    sf_count_t from = 0;
    for (const auto& [cutFrom, cutTo] : stretches) {
        if (!copy(from, std::min<sf_count_t>(cutFrom, length)))
            return false;
        from = cutTo;
    }
    return copy(from, length);
}

void SoundFile::syncToDisk()
{
    // The header goes first, so that the sync also carries the current length to disk.
    sf_command(m_handle, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    sf_write_sync(m_handle);
}

int SoundFile::error() const
{
    // sf_error on a null handle would report the last failed open, possibly that of another
    // object.
    return m_handle != nullptr ? sf_error(m_handle) : SF_ERR_NO_ERROR;
}
