/*
 * Loads whole files as text, numbers or raw bytes, and replaces whole files with new content. Text
 * reads go through readTextFile, which picks the decoder from the file's first bytes; the number
 * and point readers then split its result into lines. Writes meet in saveBytes, where callers
 * differ in the prefix put before the data and in the exception raised when opening fails. No
 * state is kept between calls.
 */
#include "Core/Files/TextFiles.h"

#include "Core/Files/IOException.h"
#include "Core/Files/WholeFileWriter.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace IO {

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// Writes the bytes to a temporary file beside the path and moves it over the
// path only when every byte was written. openFailure is thrown when the
// temporary file cannot be created.
void saveBytes(const QString& path, const QByteArray& prefix, const char* data, qint64 size,
    void (*openFailure)(const QString&, const QString&))
{
    WholeFileWriter file(path);
    // openFailure is expected to throw. If it returned, the writer, already marked as failed,
    // would refuse the next write and writeFailed would be thrown instead.
    if (!file.open())
        openFailure(path, file.errorString());
    // The order matters: prefix, data, then commit, which alone puts the new file in place. An
    // empty prefix writes nothing and counts as success. When this throws, the writer's destructor
    // removes the partial file.
    if (!file.write(prefix) || !file.write(data, static_cast<size_t>(size)) || !file.commit())
        throw IOException::writeFailed(path, file.errorString());
}

void failOpenForWriting(const QString& path, const QString& reason)
{
    throw IOException::openForWritingFailed(path, reason);
}

void failSave(const QString& path, const QString& reason)
{
    throw IOException::writeFailed(path, reason);
}

bool parseDouble(const QString& text, double& value)
{
    bool ok = false;
    // The C locale keeps "1.5" readable whatever the user's regional settings are.
    value = text.toDouble(&ok); // C locale; surrounding white space ignored
    return ok;
}

} // namespace

bool readTextFile(const QString& path, QString& text)
{
    if (!QFile::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    // readAll gives back what it got even when reading broke off, so the error state is what tells
    // a partial read from a whole one.
    if (file.error() != QFileDevice::NoError)
        return false;
    auto encoding = QStringConverter::encodingForData(data);
    // A file starting FF FE is decoded as UTF-16, little-endian; one without a mark falls back to
    // UTF-8. The decoder drops the mark itself.
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    text = decoder.decode(data);
    return true;
}

bool readTextFileUtf8(const char* path, std::string& text)
{
    QString read;
    bool ok = readTextFile(QString::fromUtf8(path), read);
    text = read.toStdString();
    return ok;
}

int readNumberList(const QString& path, std::vector<double>& values)
{
    values.clear();
    QString text;
    if (!readTextFile(path, text))
        return 0;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    values.reserve(lines.size());
    for (const QString& line : lines) {
        double value = 0.0;
        if (!parseDouble(line, value))
            value = 0.0;
        values.push_back(value);
    }
    return static_cast<int>(values.size());
}

int readPointPairs(const QString& path, std::vector<double>& xs, std::vector<double>& ys)
{
    xs.clear();
    ys.clear();
    QString text;
    if (!readTextFile(path, text))
        return 0;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    xs.reserve(lines.size());
    ys.reserve(lines.size());
    for (const QString& rawLine : lines) {
        QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() < 2)
            continue;
        double x = 0.0;
        double y = 0.0;
        // Both numbers must convert before either is stored, which keeps xs and ys equally long.
        // "3,4,5" gives the pair 3, 4; further parts are ignored.
        if (parseDouble(parts[0].trimmed(), x) && parseDouble(parts[1].trimmed(), y)) {
            xs.push_back(x);
            ys.push_back(y);
        }
    }
    return static_cast<int>(xs.size());
}

int readConsoleLine(char* buffer)
{
    int count = 0;
    int c = 0;
    // At most 80 characters are stored, leaving index 80 for the NUL. The rest of a longer line
    // stays in standard input for the next call.
    while (count < 80) {
        c = std::getchar();
        if (c == EOF || c == '\n')
            break;
        buffer[count++] = static_cast<char>(c);
    }
    buffer[count] = '\0';
    // A blank line ending in CR LF leaves a lone CR, which is turned into an empty string.
    if (count == 1 && buffer[0] == '\r')
        buffer[0] = '\0';
    return c;
}

bool readBinaryFile(const char* path, std::string& data)
{
    std::ifstream stream(path, std::ios::in | std::ios::binary);
    if (!stream.is_open())
        throw IOException(std::string("ERROR: Could not open file: ") + path + " for reading.");
    data.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return true;
}

void writeTextFile(const QString& path, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    saveBytes(path, QByteArray(kByteOrderMark), bytes.constData(), bytes.size(), failOpenForWriting);
}

void writeTextFileUtf8(const char* path, const std::string& text)
{
    writeTextFile(QString::fromUtf8(path), QString::fromStdString(text));
}

void writeTextFileUtf8(const std::string& path, const std::string& text)
{
    writeTextFileUtf8(path.c_str(), text);
}

void saveTextFile(const QString& path, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    saveBytes(path, QByteArray(kByteOrderMark), bytes.constData(), bytes.size(), failSave);
}

void writeUtf8File(const char* path, const std::string& text)
{
    // The bytes go out as they are, without the detour through QString that would replace
    // malformed UTF-8 sequences.
    saveBytes(QString::fromUtf8(path), QByteArray(kByteOrderMark), text.data(), qint64(text.size()),
        failOpenForWriting);
}

void writeBinaryFile(const char* path, const std::string& data)
{
    saveBytes(QString::fromUtf8(path), QByteArray(), data.data(), qint64(data.size()), failOpenForWriting);
}

} // namespace IO
