#pragma once

#include "Profiles/ImportSchemaItems.h"
#include "ToneGenerator/Window/ProfileFiles/ProfileImportResult.h"
#include "ToneGenerator/Window/ProfileFiles/SaveSelectedSchemaItems.h"

#include <QString>

// Reads generator profile files into a profile list: each profile whose
// content is new is added (a taken name gets the list's next free name), each
// one already listed is skipped.
//
// Threads: main thread only. The list is not owned and outlives the importer.
class SoundGeneratorProfileImporter : public ImportSchemaItems<ToneGeneratorProfileList> {
public:
    explicit SoundGeneratorProfileImporter(ToneGeneratorProfileList& list);

    // Imports one file into the result. A file that fails to load (NMException)
    // gives one error line and a log line; profiles it added before failing stay
    // in the list and are counted. Other exceptions pass on.
    void importFile(const QString& path, ProfileImportResult& result);

private:
    ToneGeneratorProfileList& m_list;
};
