// Imports arbitrary bytes as a generator profile file into a list that holds
// one profile, and checks that the import's counts agree with the list.
#include "ToneGenerator/Window/ProfileFiles/ProfileImportResult.h"
#include "ToneGenerator/Window/ProfileFiles/SoundGeneratorProfileImporter.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Runs one import into a list that starts with the single entry "Existing", then compares the
// importer's own result with the list's real contents. Any disagreement aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.tqxp"));
    {
        // The inner block ends the QFile's life, which flushes and closes it before the importer
        // opens the same path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    ToneGeneratorProfileList list;
    std::string name = "Existing";
    list.addSchema(name, Options::ToneGeneratorOptions(), false);
    SoundGeneratorProfileImporter importer(list);
    ProfileImportResult result;
    importer.importFile(path, result);

    if (result.imported != int(result.importedNames.size()))
        std::abort();
    // Three imported names must give a list of four; a name that replaced an entry instead of
    // adding one would leave it shorter.
    if (list.schemas().size() != size_t(1 + result.imported) || !list.schemas().contains("Existing"))
        std::abort();
    // An imported entry must be an ordinary one, neither read-only nor the default.
    for (const std::string& added : result.importedNames) {
        const auto found = list.schemas().find(added);
        if (found == list.schemas().end() || found->second.readOnly || found->second.isDefault)
            std::abort();
    }
    importReportText(result);
    return 0;
}
