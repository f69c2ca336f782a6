/*
 * Answers questions about video files from a map of numbered entries, each with its path, its
 * flags and what the probe read from the file. Both ways of adding a file probe it first, and a
 * failed probe leaves the map and the number counter unchanged. Lookups of an unknown number
 * return an empty path, false, a default StreamInfo or size 0. On destruction the files still
 * marked temporary are deleted from disk.
 */
#include "VideoStoreDouble.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <fstream>

VideoStoreDouble::VideoStoreDouble(double rate)
    : m_rate(rate)
{
}

VideoStoreDouble::~VideoStoreDouble()
{
    m_editList.setClosing(true);
    for (const auto& [number, entry] : m_files) {
        if (entry.temporary)
            QFile::remove(entry.path);
    }
}

void VideoStoreDouble::writeClip(const std::filesystem::path& path, int width, int height, double seconds)
{
    // The stream is a temporary, so the file is flushed and closed before the function returns and
    // can be probed at once. A 640 by 480 clip of 2.5 s becomes "VIDEO 640 480 2.5".
    std::ofstream(path) << "VIDEO " << width << ' ' << height << ' ' << seconds << '\n';
}

bool VideoStoreDouble::probe(const QString& path, StreamInfo& info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&file);
    QString tag;
    in >> tag >> info.width >> info.height >> info.duration;
    // A missing or malformed number sets the stream's status, so a correct tag alone is not
    // enough. By now info may be partly filled; valid stays unset, and the callers drop the entry.
    if (tag != QLatin1String("VIDEO") || in.status() != QTextStream::Ok)
        return false;
    info.frameRate = 30.0;
    info.valid = true;
    return true;
}

QString VideoStoreDouble::filePathOf(int number) const
{
    auto it = m_files.find(number);
    return it != m_files.end() ? it->second.path : QString();
}

bool VideoStoreDouble::isOwnedFile(int number) const
{
    auto it = m_files.find(number);
    return it != m_files.end() && it->second.owned;
}

DocumentVideoStore::StreamInfo VideoStoreDouble::streamInfo(int number) const
{
    auto it = m_files.find(number);
    return it != m_files.end() ? it->second.info : StreamInfo {};
}

int VideoStoreDouble::addFile(const QString& path, bool temporary)
{
    // The temporary flag fills both fields: a temporary file counts as owned, another one does
    // not.
    Entry entry { path, temporary, temporary, {} };
    if (!probe(path, entry.info))
        return -1;
    m_files[m_next] = entry;
    return m_next++;
}

int VideoStoreDouble::addFileWithNumber(int number, const QString& path, bool owned)
{
    Entry entry { path, false, owned, {} };
    if (number < 0 || !probe(path, entry.info))
        return -1;
    // An entry already stored under this number is replaced.
    m_files[number] = entry;
    // Keeps the counter above the numbers in use: adding 5 while it stands at 2 moves it to 6,
    // adding 1 leaves it.
    if (m_next <= number)
        m_next = number + 1;
    return number;
}

void VideoStoreDouble::setFilePath(int number, const QString& path)
{
    auto it = m_files.find(number);
    if (it == m_files.end())
        return;
    // The new path is not probed, so the entry keeps its earlier stream data. Clearing the
    // temporary flag keeps the destructor from deleting the file at the new path.
    it->second.path = path;
    it->second.temporary = false;
    it->second.owned = true;
}

int32_t VideoStoreDouble::fileSize(int32_t file) const
{
    auto it = m_files.find(file);
    // A partly filled last sample counts as a whole one: 1.0005 s at 1000 Hz gives 1001. The rate
    // is read at each call, so setSampleRate changes the sizes of files already added.
    return it != m_files.end() ? static_cast<int32_t>(std::ceil(it->second.info.duration * m_rate)) : 0;
}

bool VideoStoreDouble::isTemporaryFile(int32_t file) const
{
    auto it = m_files.find(file);
    return it != m_files.end() && it->second.temporary;
}

bool VideoStoreDouble::fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const
{
    for (const auto& [number, entry] : m_files)
        sizes[number] = fileSize(number);
    nextFile = static_cast<uint32_t>(m_next);
    return true;
}
