#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A settings or profile document made of parts. Each registered part is a
// LoadableFromXML that reads and writes one child of the root, named by its
// elementName. The profile remembers which parts the held document contains,
// applies the document to the parts and stores the parts into the document,
// always in ascending byte order of the element names. Children that no part
// claims stay in the document untouched.
//
// The profile owns its document; parts registered by plain pointer are not
// owned, parts registered by shared pointer are shared with their owners.
//
// Threads: main thread only.
class Profile : public LoadableFromXML {
public:
    static constexpr const char* kRootName = "TonalrixSurveyor";

    // With applyOnRead, reading the profile from an element also applies every
    // registered part.
    explicit Profile(bool applyOnRead = false);
    // Copies the texts, the mask, the descriptions and the registry; the
    // document only when cloneDocument is set. The copy does not apply on read.
    Profile(const Profile& other, bool cloneDocument = false);
    // As the copy constructor, always cloning the document; applyOnRead stays.
    Profile& operator=(const Profile& other);
    ~Profile() override;

    // Registry. A part whose elementName is empty is not registered.
    void addElement(LoadableFromXML* part);
    void adoptElement(std::shared_ptr<LoadableFromXML> part);
    // Removes the entry of the part's element name when it refers to this part.
    void removeElement(LoadableFromXML* part);
    // The entry keeps its name and presence and loses its part.
    void removeElement(const std::string& elementName);
    // The held document has a child of that name.
    bool hasData(const std::string& elementName) const;
    bool isRegistered(const std::string& elementName) const;
    // The names of the root's element children in document order.
    std::vector<std::string> getElementNames() const;

    // Parses the text and reads its root (expectedRoot, or by default
    // "TonalrixSurveyor" or "Profile"). Returns true; failures are exceptions:
    // XmlParseError for malformed text, InvalidXMLException for a newer
    // release (NewerVersion) or another root (UnexpectedElement). A refused
    // text leaves the held document and the fields as they were.
    bool loadFromText(const char* text, const char* expectedRoot = nullptr, size_t length = 0) override;
    void readFromElement(const XmlElement& element) override;
    // Takes the element as the held document (a copy unless it is the held
    // root), reads the root's texts and the presence of parts, and with apply
    // lets each part read its child in document order.
    void loadObjectsFromXML(const XmlElement& element, bool apply);

    // Lets the registered parts (all, or those present) read their children.
    void applyProfileToObjects(bool all);
    // Lets this profile's parts read the children of another profile's document.
    void applyOtherProfileToObjects(const Profile& other);
    // Copies the element at a path of names joined by "." from another
    // profile's document into this one, replacing the first of that name.
    bool copySubProfile(const Profile& other, const std::string& path);

    // Writes the registered writable parts (all, or those present) into the
    // held document, or into a fresh one.
    void saveObjectsToProfile(bool all, bool freshDocument);
    // Sets the root attributes (releaseVersion and build when stampVersion)
    // and serialises the document; out stays unchanged without a document.
    void saveToXMLString(std::string& out, bool stampVersion);
    // Copies the held root's content into another element; parts are not stored.
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    // Deep copy of source: into a new child of target named like source, or,
    // without asNewChild, into target itself. Attributes of the same name are
    // overwritten; text is trimmed.
    static void copyChildElement(const XmlElement& source, XmlElement& target, bool asNewChild);

    bool hasDocument() const { return m_document != nullptr; }
    const XmlDocument* document() const { return m_document.get(); }
    bool applyOnRead() const { return m_applyOnRead; }

    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& displayName() const { return m_displayName; }
    const std::string& category() const { return m_category; }
    void setCategory(const std::string& category) { m_category = category; }
    const std::string& description() const { return m_description; }
    void setDescription(const std::string& description) { m_description = description; }
    const std::string& tag() const { return m_tag; }
    void setTag(const std::string& tag) { m_tag = tag; }
    int64_t included() const { return m_included; }
    void setIncluded(int64_t included) { m_included = included; }
    const std::vector<std::string>& contentDescriptions() const { return m_contentDescriptions; }
    void setContentDescriptions(const std::vector<std::string>& descriptions)
    {
        m_contentDescriptions = descriptions;
    }

private:
    struct Entry {
        LoadableFromXML* part = nullptr;
        bool present = false;
    };

    void storeIntoRoot(XmlElement& root, bool all);
    static std::unique_ptr<XmlDocument> cloneDocument(const XmlDocument* document);

    std::unique_ptr<XmlDocument> m_document;
    std::string m_name;
    std::string m_displayName;
    std::string m_category;
    std::string m_description;
    std::string m_tag;
    int64_t m_included = 0;
    std::vector<std::string> m_contentDescriptions;
    std::map<std::string, Entry> m_parts;
    std::vector<std::shared_ptr<LoadableFromXML>> m_ownedParts;
    bool m_applyOnRead = false;
};
