/*
 * Keeps a settings file as an XML document in memory and moves data between it and the registered
 * parts, matched by child element name. Input from loadFromText or readFromElement ends in
 * loadObjectsFromXML, which fills the root fields, marks which names are present and, if asked,
 * passes each child to its part; applyProfileToObjects can do that last step later. For output,
 * saveObjectsToProfile must run before saveToXMLString, because the latter adds only the root
 * fields and does not ask the parts. The release version of the last file read is a static shared
 * between profiles.
 */
#include "Profiles/Profile.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/InvalidXMLException.h"
#include "Core/Text/UiTextProvider.h"
#include "Profiles/SettingsSchema.h"

#include <cstring>

namespace {

constexpr const char* kRootTexts[] = { "name", "tag", "category", "description", "included" };

std::string translated(const std::string& text)
{
    return text.empty() ? text : UiTextProvider::translateContent(text);
}

// Blanks inside the text stay: "  a b\n" has its first kept character at 2 and its last at 4, so
// three characters, "a b", are returned.
std::string trimmed(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> names;
    size_t start = 0;
    // The bound includes path.size() so that the last name is taken too; start then becomes size +
    // 1 and ends the loop. Empty names are dropped: "a..b." gives "a" and "b".
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string::npos)
            dot = path.size();
        if (dot > start)
            names.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return names;
}

} // namespace

Profile::Profile(bool applyOnRead)
    : m_applyOnRead(applyOnRead)
{
}

// The copy points at the same part objects as the source, so applying either profile writes into
// the same settings. Without the document it still takes over the present flags, so hasData
// answers as the source does while getElementNames returns nothing.
Profile::Profile(const Profile& other, bool cloneDocument)
    : LoadableFromXML(other)
    , m_document(cloneDocument ? Profile::cloneDocument(other.m_document.get()) : nullptr)
    , m_name(other.m_name)
    , m_category(other.m_category)
    , m_description(other.m_description)
    , m_tag(other.m_tag)
    , m_included(other.m_included)
    , m_contentDescriptions(other.m_contentDescriptions)
    , m_parts(other.m_parts)
    , m_ownedParts(other.m_ownedParts)
{
}

Profile& Profile::operator=(const Profile& other)
{
    if (this == &other)
        return *this;
    m_document = cloneDocument(other.m_document.get());
    m_name = other.m_name;
    m_category = other.m_category;
    m_description = other.m_description;
    m_tag = other.m_tag;
    m_included = other.m_included;
    m_contentDescriptions = other.m_contentDescriptions;
    m_parts = other.m_parts;
    m_ownedParts = other.m_ownedParts;
    return *this;
}

Profile::~Profile() = default;

void Profile::addElement(LoadableFromXML* part)
{
    if (!part)
        return;
    const std::string key = part->elementName();
    // Only the pointer is replaced. A present flag set by an earlier read survives, so a part
    // registered after the read can still be filled by applyProfileToObjects.
    if (!key.empty())
        m_parts[key].part = part;
}

void Profile::adoptElement(std::shared_ptr<LoadableFromXML> part)
{
    if (!part)
        return;
    // Registration comes first because the move below empties the pointer.
    addElement(part.get());
    m_ownedParts.push_back(std::move(part));
}

void Profile::removeElement(LoadableFromXML* part)
{
    if (!part)
        return;
    auto it = m_parts.find(part->elementName());
    // A part whose entry has since been taken over by another part of the same name must not
    // unregister its successor.
    if (it != m_parts.end() && it->second.part == part)
        m_parts.erase(it);
}

// Unlike removal by pointer, this keeps the entry and its present flag, so hasData still reports
// the element of the document.
void Profile::removeElement(const std::string& elementName)
{
    auto it = m_parts.find(elementName);
    if (it != m_parts.end())
        it->second.part = nullptr;
}

bool Profile::hasData(const std::string& elementName) const
{
    auto it = m_parts.find(elementName);
    return it != m_parts.end() && it->second.present;
}

bool Profile::isRegistered(const std::string& elementName) const
{
    auto it = m_parts.find(elementName);
    return it != m_parts.end() && it->second.part;
}

std::vector<std::string> Profile::getElementNames() const
{
    std::vector<std::string> names;
    if (m_document) {
        for (const XmlElement& child : m_document->root().children())
            names.push_back(child.name());
    }
    return names;
}

bool Profile::loadFromText(const char* text, const char* expectedRoot, size_t length)
{
    CLocaleGuard guard;
    if (length == 0)
        length = text ? std::strlen(text) : 0;
    XmlDocument parsed = XmlDocument::parse(text ? text : "", length);
    const XmlElement root = parsed.root();

    // A file without the attribute counts as written by the current release. The value is set
    // before any part is read.
    s_fileReleaseVersion = kReleaseVersion;
    const XmlAttribute version = root.attribute("releaseVersion");
    if (!version.isEmpty()) {
        getAttributeInt(s_fileReleaseVersion, version);
        if (s_fileReleaseVersion > kReleaseVersion)
            throw InvalidXMLException(
                root, InvalidXMLException::NewerVersion, std::to_string(s_fileReleaseVersion));
    }
    const std::string rootName = root.name();
    // Without an expected root, both the profile's own root name and "Profile" are accepted.
    const bool accepted
        = expectedRoot ? rootName == expectedRoot : rootName == kRootName || rootName == "Profile";
    if (!accepted)
        throw InvalidXMLException(root, InvalidXMLException::UnexpectedElement, "");

    // Only a text that passed both checks replaces the held document: a
    // refused file leaves the profile exactly as it was.
    m_document = std::make_unique<XmlDocument>(std::move(parsed));
    // The element passed is the held document's own root, so no second copy is made.
    loadObjectsFromXML(m_document->root(), m_applyOnRead);
    return true;
}

void Profile::readFromElement(const XmlElement& element)
{
    loadObjectsFromXML(element, m_applyOnRead);
}

void Profile::loadObjectsFromXML(const XmlElement& element, bool apply)
{
    CLocaleGuard guard;
    // An element from elsewhere is copied in full before the old document is released, since it
    // may itself belong to that document.
    if (!m_document || element != m_document->root()) {
        // A missing element gives an empty document of the profile's own root.
        auto copy = std::make_unique<XmlDocument>(element ? element.name() : std::string(kRootName));
        XmlElement copyRoot = copy->root();
        copyChildElement(element, copyRoot, false);
        m_document = std::move(copy);
    }
    XmlElement root = m_document->root();

    m_name = root.attribute("name").value();
    // m_name keeps the untranslated text, which saveToXMLString writes back.
    m_displayName = translated(m_name);
    m_tag = root.attribute("tag").value();
    m_category = translated(root.attribute("category").value());
    m_description = translated(root.attribute("description").value());
    getAttributeLongLong(m_included, root.attribute("included"));
    // A document written after a read carries the root texts, empty or not.
    for (const char* attribute : kRootTexts) {
        if (!root.attribute(attribute))
            root.setAttribute(attribute, "");
    }
    SettingsSchema::loadContentDescriptionFromXML(root, m_contentDescriptions);

    // Flags of the previous document must not outlive it; the registrations stay.
    for (auto& [key, entry] : m_parts)
        entry.present = false;
    for (const XmlElement& child : root.children()) {
        // An element no part is registered for gets an entry with a null part, so hasData knows it
        // and a part can be added later.
        Entry& entry = m_parts[child.name()];
        entry.present = true;
        if (apply && entry.part)
            entry.part->readFromElement(child);
    }
}

void Profile::applyProfileToObjects(bool all)
{
    if (!m_document)
        return;
    CLocaleGuard guard;
    // Another profile may have been loaded since, so the shared value is taken from this document
    // again.
    s_fileReleaseVersion = readReleaseVersion(*m_document);
    const XmlElement root = m_document->root();
    for (const auto& [key, entry] : m_parts) {
        // A child added by copySubProfile or a save after the last read has no present flag yet,
        // so only all reaches it. A part without a child in the document keeps its values.
        if (!(all || entry.present) || !entry.part)
            continue;
        const XmlElement child = root.firstChild(key);
        if (child)
            entry.part->readFromElement(child);
    }
}

// Fills this profile's parts from the other's document; this profile's own document and flags do
// not change.
void Profile::applyOtherProfileToObjects(const Profile& other)
{
    if (!other.m_document)
        return;
    CLocaleGuard guard;
    const XmlElement otherRoot = other.m_document->root();
    for (const auto& [key, entry] : m_parts) {
        if (!entry.part)
            continue;
        auto found = other.m_parts.find(key);
        if (found != other.m_parts.end() && found->second.present)
            entry.part->readFromElement(otherRoot.firstChild(key));
    }
}

bool Profile::copySubProfile(const Profile& other, const std::string& path)
{
    if (&other == this) {
        // The source element would be removed before it is copied.
        const Profile source(other, true);
        // The clone is a different object, so this second call takes the ordinary path.
        return copySubProfile(source, path);
    }
    if (!other.m_document)
        return false;
    if (!m_document)
        m_document = std::make_unique<XmlDocument>(other.m_document->root().name());
    const std::vector<std::string> names = splitPath(path);
    if (names.empty())
        return false;

    XmlElement source = other.m_document->root();
    XmlElement target = m_document->root();
    // Walks all names but the last, creating missing parents in the target: for "A.B.C" it
    // descends through A and B, and C is replaced below.
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        source = source.firstChild(names[i]);
        target = target.getOrCreateChild(names[i]);
    }
    const XmlElement sourceChild = source.firstChild(names.back());
    if (!sourceChild)
        return false;
    target.removeChild(target.firstChild(names.back()));
    copyChildElement(sourceChild, target, true);
    return true;
}

void Profile::saveObjectsToProfile(bool all, bool freshDocument)
{
    // Without a fresh document, children that no part writes stay as they were read, so unknown
    // elements survive a load and save.
    if (freshDocument || !m_document)
        m_document = std::make_unique<XmlDocument>(kRootName);
    XmlElement root = m_document->root();
    storeIntoRoot(root, all);
}

void Profile::storeIntoRoot(XmlElement& root, bool all)
{
    CLocaleGuard guard;
    for (const auto& [key, entry] : m_parts) {
        // The element of a part that is not writable, such as a preset table, is left in the
        // document untouched.
        if (!(all || entry.present) || !entry.part || !entry.part->isWritable())
            continue;
        // The old element goes first so that its attributes and children do not mix with what the
        // part writes now.
        root.removeChild(root.firstChild(key));
        XmlElement child = root.getOrCreateChild(key);
        entry.part->writeToElement(child);
    }
}

void Profile::saveToXMLString(std::string& out, bool stampVersion)
{
    if (!m_document)
        return;
    CLocaleGuard guard;
    XmlElement root = m_document->root();
    // Without the stamp, the document keeps the version attributes it was read with.
    if (stampVersion) {
        setAttributeInt(root.getOrCreateAttribute("releaseVersion"), kReleaseVersion);
        setAttributeInt(root.getOrCreateAttribute("build"), kBuildNumber);
    }
    setAttributeIfNotEmpty(root, "name", m_name);
    setAttributeIfNotEmpty(root, "tag", m_tag);
    setAttributeIfNotEmpty(root, "category", m_category);
    setAttributeIfNotEmpty(root, "description", m_description);
    if (m_included != 0)
        setAttributeLongLong(root.getOrCreateAttribute("included"), m_included);
    SettingsSchema::saveContentDescriptionToXML(m_contentDescriptions, root);
    out = m_document->toText();
}

void Profile::writeToElement(XmlElement& element) const
{
    if (!m_document || !element)
        return;
    const XmlElement root = m_document->root();
    // Copying the root onto itself would append children to the very list being walked.
    if (element != root)
        copyChildElement(root, element, false);
}

std::string Profile::elementName() const
{
    return kRootName;
}

void Profile::copyChildElement(const XmlElement& source, XmlElement& target, bool asNewChild)
{
    // Without a new child the source is merged into target: equal attributes are overwritten,
    // children are appended and the target keeps its name.
    XmlElement receiver = asNewChild ? target.appendChild(source.name()) : target;
    for (const XmlAttribute& attribute : source.attributes())
        receiver.setAttribute(attribute.name(), attribute.value());
    for (const XmlElement& child : source.children())
        copyChildElement(child, receiver, true);
    // Trimming drops the line breaks and indentation around child elements, so they do not become
    // text of the copy.
    const std::string text = trimmed(source.text());
    if (!text.empty())
        receiver.setText(text);
}

std::unique_ptr<XmlDocument> Profile::cloneDocument(const XmlDocument* document)
{
    if (!document)
        return nullptr;
    const XmlElement root = document->root();
    // The new document already has a root, so the old root's attributes, children and text are
    // carried over one by one; the text stays untrimmed here.
    auto clone = std::make_unique<XmlDocument>(root.name());
    XmlElement cloneRoot = clone->root();
    for (const XmlAttribute& attribute : root.attributes())
        cloneRoot.setAttribute(attribute.name(), attribute.value());
    for (const XmlElement& child : root.children())
        cloneRoot.appendCopy(child);
    if (!root.text().empty())
        cloneRoot.setText(root.text());
    return clone;
}
