/*
 * Produces names that are not yet taken: numbered file names, temporary names, random folders and
 * UUIDs. The numbered search takes a path apart with one shared pattern and counts upwards until
 * no file has the name. Random folders draw their names from randomString and rely on the creation
 * itself to show whether a name was free. The UUID functions convert between Qt's UUID type, text
 * and 16 raw bytes.
 */
#include "Core/Files/UniqueNames.h"

#include "Core/Files/FileOperations.h"
#include "Core/Math/MTRand.h"
#include "Core/Files/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUuid>

#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The terminating NUL is not part of the alphabet, which leaves 62 characters.
constexpr uint32_t kAlphabetSize = sizeof kAlphabet - 1;

// Groups: 1 stem (a date yyyy-mm-dd kept in it), 2 date, 3 number with its
// optional "_", 4 digits, 5 extension.
const QRegularExpression& numberedNamePattern()
{
    // The lookbehind stops digits after a digit, ".", "," or "-" from being taken as the number.
    // "shot7.png" and "shot_7.png" both give stem "shot" and number 7, while "take-3.wav" keeps
    // "take-3" as its stem and has no number.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(.*?(\d{4}-\d{2}-\d{2})?)((?:_|(?<![\d.,\-]))(\d+))?(\.\w+)$)"));
    return pattern;
}

QString candidateName(const QString& stem, int64_t number, const QString& extension)
{
    return stem + QLatin1Char('_') + QString::number(number) + extension;
}

} // namespace

namespace IO {

QString nextFreeFileName(const QString& path)
{
    if (!fileExists(path))
        return path;
    const QRegularExpressionMatch match = numberedNamePattern().match(path);
    if (!match.hasMatch())
        return path;
    const QString stem = match.captured(1);
    const QString extension = match.captured(5);
    bool ok = false;
    const int number = match.captured(4).toInt(&ok, 10);
    // A missing number, or one too large for int, counts as 0. The sum is made in 64 bits so that
    // 2147483647 can still be raised. "shot_3.png" tries "shot_4.png" first, then "shot_5.png";
    // "shot_007.png" goes on with "shot_8.png", as leading zeros are lost.
    int64_t k = (ok ? number : 0) + int64_t(1);
    QString candidate = candidateName(stem, k, extension);
    while (fileExists(candidate))
        candidate = candidateName(stem, ++k, extension);
    return candidate;
}

std::string nextFreeFileName(const std::string& path)
{
    return nextFreeFileName(QString::fromStdString(path)).toStdString();
}

void makeTempFileName(QString& name, const QString& templateName, QString* fileNameOnly)
{
    QTemporaryFile file(templateName);
    const bool created = file.open();
    // The name is known only after open() and is read while the object lives, since its destructor
    // deletes the file.
    name = created ? QFileInfo(file.fileName()).absoluteFilePath() : QString();
    if (fileNameOnly != nullptr)
        *fileNameOnly = created ? QFileInfo(file.fileName()).fileName() : QString();
}

std::string makeTempFilePath(const char* templateName)
{
    const QString base
        = templateName != nullptr ? QString::fromUtf8(templateName) : QString::fromStdString(tempFolder());
    QString name;
    makeTempFileName(name, base);
    return toForwardSlashes(name).toStdString();
}

QString makeTempFilePath()
{
    return QString::fromStdString(makeTempFilePath(nullptr));
}

std::string randomString(int length)
{
    MTRand random;
    std::string text;
    if (length <= 0)
        return text;
    text.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        // The mask gives 0 to 63, and 62 and 63 are drawn again, so the 62 characters are equally
        // likely. Taking the remainder by 62 instead would make "A" and "B" come up twice as
        // often.
        uint32_t index = random.randInt() & 63u;
        while (index >= kAlphabetSize)
            index = random.randInt() & 63u;
        text += kAlphabet[index];
    }
    return text;
}

void makeRandomFolder(std::string& path, const char* baseFolder)
{
    const std::string base = withTrailingSlash(std::string(baseFolder != nullptr ? baseFolder : ""));
    // mkdir below makes a single level, so what lies above the new folder has to exist first.
    createParentFolder(base.c_str());
    // Made and tested in one step: a folder that another store or instance made in the meantime
    // is never handed out twice. Only a name that is taken is drawn again; any other failure
    // leaves the caller to find the folder missing.
    std::string candidate = base + randomString(10);
    while (!QDir().mkdir(QString::fromStdString(candidate)) && fileExists(candidate))
        candidate = base + randomString(10);
    path = candidate + '/';
}

std::string makeUuidString()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toStdString();
}

void makeUuidBytes(uint8_t bytes[16])
{
    const QByteArray rfc = QUuid::createUuid().toRfc4122();
    std::memcpy(bytes, rfc.constData(), 16);
}

void uuidBytesToString(std::string& text, const uint8_t bytes[16])
{
    // The explicit length keeps zero bytes inside the UUID from ending the array early.
    const QByteArray rfc(reinterpret_cast<const char*>(bytes), 16);
    text = QUuid::fromRfc4122(rfc).toString(QUuid::WithBraces).toStdString();
}

} // namespace IO
