#pragma once

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

// Reading what the program leaves, with the system's Python (whose sqlite3 and wave modules the
// worlds' packages bring).
namespace DatabaseRows {

// Runs a script with the arguments; its standard output, or nothing when it failed (the reason in
// error).
std::optional<std::string> runPython(const char* script, const QStringList& arguments, std::string& error);

// The rows of a query with its parameters, read-only, one line per row with the values separated by
// blanks. Only the ordinary tables can be read: the full-text tables use the program's own tokenizer.
std::optional<std::string> query(const std::filesystem::path& database, const std::string& sql,
    const QStringList& parameters, std::string& error);

} // namespace DatabaseRows
