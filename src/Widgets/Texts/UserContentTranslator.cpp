/*
 * Answers names from a dictionary and notes each question and answer in a second map, which can be
 * written out as CSV. The dictionary holds only names whose translation differs from the source,
 * so a miss means that the name is shown as it is.
 */
#include "Widgets/Texts/UserContentTranslator.h"

#include "Core/Files/WholeFileWriter.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Widgets/Texts/ContentNames.h"

#include <QCoreApplication>

UserContentTranslator::UserContentTranslator() = default;

std::string UserContentTranslator::translate(const std::string& name)
{
    if (LoadableFromXML::s_mergeFlag)
        return name;
    const auto found = m_dictionary.find(name);
    if (found == m_dictionary.end()) {
        // The caller gets the name back, but the record gets an empty answer, which marks the name
        // as untranslated in the CSV.
        m_queried[name] = std::string();
        return name;
    }
    m_queried[name] = found->second;
    return found->second;
}

void UserContentTranslator::addTranslation(const QString& source, const QString& translation)
{
    if (translation == source)
        return;
    m_dictionary[source.toStdString()] = translation.toStdString();
}

void UserContentTranslator::addBuiltInTranslations()
{
    for (const char* name : builtInContentNames())
        addTranslation(QString::fromUtf8(name), QCoreApplication::translate("UserContentTranslator", name));
}

void UserContentTranslator::reload()
{
    // Cleared first because addTranslation skips equal pairs: a name untranslated in the new
    // language would otherwise keep its old entry.
    m_dictionary.clear();
    addBuiltInTranslations();
}

void UserContentTranslator::writeQueriedCsv(const char* fileName) const
{
    QByteArray text("\xEF\xBB\xBF");
    for (const auto& [name, answer] : m_queried)
        text += '"' + QByteArray::fromStdString(name) + "\",\"" + QByteArray::fromStdString(answer) + "\"\n";
    QString reason;
    IO::writeWholeFile(QString::fromUtf8(fileName), text, reason);
}
