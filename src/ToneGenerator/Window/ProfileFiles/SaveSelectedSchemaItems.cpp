/*
 * Exports chosen profiles by acting as the one element of a temporary Profile. The list does the
 * XML work for the stored names, Profile turns the element into text, and the text is then written
 * to disk in one go.
 */
#include "ToneGenerator/Window/ProfileFiles/SaveSelectedSchemaItems.h"

#include "Core/Files/IOException.h"
#include "Core/Files/WholeFileWriter.h"
#include "Profiles/Profile.h"

#include <QDir>
#include <QFileInfo>

SaveSelectedSchemaItems::SaveSelectedSchemaItems(const ToneGeneratorProfileList& list, std::vector<std::string> names)
    : m_list(list)
    , m_names(std::move(names))
{
}

SaveSelectedSchemaItems::~SaveSelectedSchemaItems() = default;

void SaveSelectedSchemaItems::writeToElement(XmlElement& element) const
{
    m_list.writeSelectedSchemas(element, m_names);
}

std::string SaveSelectedSchemaItems::elementName() const
{
    return m_list.elementName();
}

void SaveSelectedSchemaItems::saveProfileFile(const QString& path) const
{
    Profile profile;
    // The cast is needed because this method is const while the element is handed over as a
    // non-const pointer.
    profile.addElement(const_cast<SaveSelectedSchemaItems*>(this));
    profile.saveObjectsToProfile(true, true);
    std::string text;
    profile.saveToXMLString(text, true);

    // Written beside the target and renamed over it, so a failed export never
    // leaves a truncated file in place of an earlier one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    // The three leading bytes are the UTF-8 byte order mark, put before the XML text.
    if (!IO::writeWholeFile(path, QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(text), reason))
        throw IOException::writeFailed(path, reason);
}
