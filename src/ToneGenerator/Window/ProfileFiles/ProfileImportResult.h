#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The outcome of one import action over one or more profile files.
struct ProfileImportResult {
    int imported = 0; // profiles added to the list
    int skipped = 0; // profiles left out because an equal one was listed
    // The names the added profiles were stored under, file after file, each
    // file's in list order.
    std::vector<std::string> importedNames;
    QStringList errors; // one line per file whose reading failed
};

// The HTML report of an import: what was added, what was skipped and the
// error lines. Names and error lines are escaped.
QString importReportText(const ProfileImportResult& result);
