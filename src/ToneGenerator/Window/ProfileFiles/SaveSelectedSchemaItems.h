#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "ToneGenerator/Window/ToneGeneratorProfileList.h"

#include <QString>

#include <string>
#include <vector>

// The profile-file part that writes the named generator profiles of a list,
// in the order given; names the list lacks are passed by.
//
// Threads: main thread only. The list is not owned and outlives the part.
class SaveSelectedSchemaItems : public LoadableFromXML {
public:
    SaveSelectedSchemaItems(const ToneGeneratorProfileList& list, std::vector<std::string> names);
    ~SaveSelectedSchemaItems() override;

    // Only written: a file of chosen profiles is read back through the import.
    void readFromElement(const XmlElement&) override { }
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    // Writes a profile file holding only this part. The file is replaced
    // whole or not at all; throws IOException.
    void saveProfileFile(const QString& path) const;

private:
    const ToneGeneratorProfileList& m_list;
    std::vector<std::string> m_names;
};
