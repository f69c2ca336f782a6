/*
 * Stores the journal as a JSON object with a state text, "back" or "forward", and two arrays of
 * relative paths. write() replaces the file as a whole, while read() tells a missing journal from
 * an unreadable one and leaves judging the paths to ProjectFolderRecovery. The saving and the
 * recovering side both derive a kept file's second name through keptPath, so the journal does not
 * have to store it.
 */
#include "Session/Projects/ProjectSaveJournal.h"

#include "Core/Files/PartialFile.h"
#include "Core/Files/WholeFileWriter.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>

namespace {

// A journal names a few files; anything much larger is no journal of ours.
constexpr qint64 kLongestJournal = 1 << 20;

// These keys are the format on disk: after a change, a journal left by an interrupted save would
// no longer be readable.
const QString kState = QStringLiteral("state");
const QString kKept = QStringLiteral("kept");
const QString kMade = QStringLiteral("made");

QJsonArray toArray(const std::vector<std::string>& paths)
{
    QJsonArray array;
    for (const std::string& path : paths)
        array.append(QString::fromStdString(path));
    return array;
}

bool fromArray(const QJsonValue& value, std::vector<std::string>& paths)
{
    // A missing key comes as an undefined value and fails here too; an empty array passes.
    if (!value.isArray())
        return false;
    paths.clear();
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString())
            return false;
        paths.push_back(entry.toString().toStdString());
    }
    return true;
}

} // namespace

ProjectSaveJournal::Reading ProjectSaveJournal::read(const std::string& folder)
{
    QFile file(QString::fromStdString(pathIn(folder)));
    if (!file.exists())
        return Reading::Missing;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLongestJournal)
        return Reading::Unreadable;
    // Text that is no JSON gives an empty object, whose empty state is then refused below.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QString state = object.value(kState).toString();
    if (state != QStringLiteral("back") && state != QStringLiteral("forward"))
        return Reading::Unreadable;
    this->state = state == QStringLiteral("back") ? State::Back : State::Forward;
    return fromArray(object.value(kKept), kept) && fromArray(object.value(kMade), made) ? Reading::Read
                                                                                        : Reading::Unreadable;
}

bool ProjectSaveJournal::write(const std::string& folder, std::string& reason) const
{
    const QJsonObject object {
        { kState, state == State::Back ? QStringLiteral("back") : QStringLiteral("forward") },
        { kKept, toArray(kept) }, { kMade, toArray(made) }
    };
    QString why;
    if (IO::writeWholeFile(QString::fromStdString(pathIn(folder)), QJsonDocument(object).toJson(), why))
        return true;
    reason = why.toStdString();
    return false;
}

std::string ProjectSaveJournal::pathIn(const std::string& folder)
{
    return folder + "/.project.xml.journal";
}

std::string ProjectSaveJournal::keptPath(const std::string& folder, const std::string& relative)
{
    const std::filesystem::path path = std::filesystem::path(folder) / relative;
    const std::string parent = path.parent_path().string();
    // The second name lies in the same folder, as a hard link and a rename need the same file
    // system: "media/audio.wav" is kept as "media/audio.wav.previous".
    const std::string name = PartialFile::fittedName(parent, {}, path.filename().string(), ".previous");
    return name.empty() ? std::string() : parent + "/" + name;
}
