/*
 * Keeps the name lists that go with a table's entries: shown names, hidden and unhidden names, and
 * the category order. Reading translates the names on the way in and also keeps the categories'
 * source texts, from which a language change translates them afresh. Writing puts out the current
 * name and the two name sets, but no categories.
 */
#include "Profiles/SchemaManagerBase.h"

#include "Core/Text/UiTextProvider.h"

#include <charconv>
#include <cstdint>

namespace {

// Every attribute value of a child element, in document order.
std::vector<std::string> values(const XmlElement& table, const char* childName)
{
    std::vector<std::string> found;
    for (const XmlAttribute& attribute : table.firstChild(childName).attributes())
        found.push_back(attribute.value());
    return found;
}

std::vector<std::string> translated(std::vector<std::string> texts)
{
    for (std::string& text : texts)
        text = UiTextProvider::translateContent(text);
    return texts;
}

void writeNameSet(XmlElement& table, const char* childName, const std::set<std::string>& names)
{
    if (names.empty())
        return;
    XmlElement child = table.appendChild(childName);
    // Attribute names within one element must differ, hence h0, h1 and so on; values() ignores
    // them and takes only the values.
    int index = 0;
    for (const std::string& name : names)
        child.setAttribute("h" + std::to_string(index++), name);
}

} // namespace

bool SchemaManagerBase::s_keepBuiltIns = false;

SchemaManagerBase::BuiltInsKept::BuiltInsKept()
    : m_previous(s_keepBuiltIns)
{
    // The destructor puts the previous value back, so the end of a nested scope leaves the flag
    // set for the outer one.
    s_keepBuiltIns = true;
}

SchemaManagerBase::BuiltInsKept::~BuiltInsKept()
{
    s_keepBuiltIns = m_previous;
}

SchemaManagerBase::~SchemaManagerBase() = default;

std::string SchemaManagerBase::displayName(const std::string& name) const
{
    auto it = m_displayNames.find(name);
    return it == m_displayNames.end() ? name : it->second;
}

void SchemaManagerBase::clearNameLists()
{
    // m_unhiddenNames is left alone, so names unhidden by an earlier read still count in the next
    // one.
    m_displayNames.clear();
    m_hiddenNames.clear();
    m_categoryOrder.clear();
    m_categoryAtEnd.clear();
    m_sourceCategoryOrder.clear();
    m_sourceCategoryAtEnd.clear();
    m_builtInNames.clear();
}

void SchemaManagerBase::readNameLists(const XmlElement& table)
{
    for (std::string& name : translated(values(table, "Hidden")))
        m_hiddenNames.insert(std::move(name));
    for (std::string& name : translated(values(table, "Unhidden")))
        m_unhiddenNames.insert(std::move(name));
    // Runs after both sets are filled: a name in both ends up shown, whichever table brought it.
    for (const std::string& name : m_unhiddenNames)
        m_hiddenNames.erase(name);
    for (std::string& category : values(table, "CategoryOrder")) {
        m_categoryOrder.push_back(UiTextProvider::translateContent(category));
        m_sourceCategoryOrder.push_back(std::move(category));
    }
    // A merged table adds to the category order but leaves the category at the end as it was.
    if (!s_mergeFlag) {
        XmlAttribute atEnd = table.attribute("categoryAtEnd");
        if (atEnd) {
            m_sourceCategoryAtEnd = atEnd.value();
            m_categoryAtEnd = UiTextProvider::translateContent(m_sourceCategoryAtEnd);
        }
    }
}

void SchemaManagerBase::retranslateCategoryNames()
{
    m_categoryOrder = translated(m_sourceCategoryOrder);
    if (!m_sourceCategoryAtEnd.empty())
        m_categoryAtEnd = UiTextProvider::translateContent(m_sourceCategoryAtEnd);
}

void SchemaManagerBase::writeNameLists(XmlElement& table) const
{
    table.setAttribute("current", m_currentName);
    writeNameSet(table, "Hidden", m_hiddenNames);
    writeNameSet(table, "Unhidden", m_unhiddenNames);
}

std::string SchemaManagerBase::makeUniqueName(
    const std::string& base, const std::function<bool(const std::string&)>& isTaken)
{
    if (!isTaken(base))
        return base;
    size_t digitsStart = base.size();
    while (digitsStart > 0 && base[digitsStart - 1] >= '0' && base[digitsStart - 1] <= '9')
        --digitsStart;
    const std::string prefix = base.substr(0, digitsStart);
    // Decimal, also with leading zeros: "Take 08" is 8. A run too long for
    // the type counts from 0.
    int64_t number = 0;
    const char* digits = base.data() + digitsStart;
    const char* end = base.data() + base.size();
    // Without digits from_chars fails and number stays 0, so "Standard" goes on to "Standard1".
    // INT64_MAX is turned away because the increment below would overflow. "Take 08" gives 8, and
    // the first candidate is "Take 9", without the zero.
    if (std::from_chars(digits, end, number).ec != std::errc() || number == INT64_MAX)
        number = 0;
    std::string candidate;
    do {
        ++number;
        candidate = prefix + std::to_string(number);
    } while (isTaken(candidate));
    return candidate;
}
