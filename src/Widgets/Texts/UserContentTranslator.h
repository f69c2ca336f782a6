#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>

// Translates the English names of built-in content for display, through the
// installed Qt translators in the context "UserContentTranslator", and records
// every name asked for with the answer given.
//
// Threads: main thread only (lookups write the record).
class UserContentTranslator : public QObject {
    Q_OBJECT

public:
    UserContentTranslator();

    // The translation of the name, or the name itself; while the settings merge
    // flag is set, the name unchanged and nothing recorded.
    std::string translate(const std::string& name);
    // Adds one pair unless the translation equals the source.
    void addTranslation(const QString& source, const QString& translation);
    void addBuiltInTranslations();
    // Empties the dictionary and fills it again; the record stays.
    void reload();
    // Writes the record as UTF-8 CSV with a byte-order mark, one
    // "name","answer" line per name in byte order, whole or not at all; a file
    // that cannot be written is skipped silently.
    void writeQueriedCsv(const char* fileName) const;

    const std::map<std::string, std::string>& dictionary() const { return m_dictionary; }
    const std::map<std::string, std::string>& queriedNames() const { return m_queried; }

private:
    std::map<std::string, std::string> m_dictionary;
    std::map<std::string, std::string> m_queried;
};
