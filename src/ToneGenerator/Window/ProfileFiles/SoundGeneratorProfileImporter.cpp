#include "ToneGenerator/Window/ProfileFiles/SoundGeneratorProfileImporter.h"

#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Profiles/Profile.h"

#include <QFileInfo>

#include <set>

SoundGeneratorProfileImporter::SoundGeneratorProfileImporter(ToneGeneratorProfileList& list)
    : ImportSchemaItems(list)
    , m_list(list)
{
}

void SoundGeneratorProfileImporter::importFile(const QString& path, ProfileImportResult& result)
{
    // An empty file holds no profiles; it is no error.
    if (QFileInfo(path).size() == 0)
        return;
    std::set<std::string> before;
    for (const auto& entry : m_list.schemas())
        before.insert(entry.first);
    // The added profiles are found by name, so that the names they were stored
    // under are reported, also when the file fails half way.
    const auto collectAdded = [&] {
        std::vector<std::string> added;
        for (const auto& entry : m_list.schemas()) {
            if (!before.contains(entry.first))
                added.push_back(entry.first);
        }
        result.importedNames.insert(result.importedNames.end(), added.begin(), added.end());
        result.imported += int(added.size());
    };

    Profile profile(true);
    profile.addElement(this);
    try {
        profile.loadFromFilePath(path.toUtf8());
    } catch (const NMException& error) {
        collectAdded();
        const QString message = QString::fromStdString(error.message);
        result.errors << QStringLiteral("File '%1': %2").arg(path, message);
        logMessageQString(QStringLiteral("Import error for file '%1': %2").arg(path, message));
        return;
    }
    collectAdded();
    result.skipped += int(skippedNames().size());
}
