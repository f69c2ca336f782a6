/*
 * Keeps a scroll position and a list of item values for each named tree, and stores them as one
 * child element per tree. Both setValue and reading go through Node::entry, which grows the list
 * and enforces its size limit.
 */
#include "Settings/Layout/ExpansionState.h"

#include <cstdlib>

namespace Options {

// The returned pointer holds only until the list grows again.
int32_t* ExpansionState::Node::entry(long index)
{
    if (index < 0 || index >= kMaxItems)
        return nullptr;
    const auto position = static_cast<size_t>(index);
    // Gaps are filled with 1: setting index 3 in an empty list gives 1, 1, 1 and the new value.
    if (position >= values.size())
        values.resize(position + 1, 1);
    return &values[position];
}

int ExpansionState::Node::getValue(int index) const
{
    // -1 marks an item beyond the list, as distinct from the filler 1.
    if (index < 0 || static_cast<size_t>(index) >= values.size())
        return -1;
    return values[static_cast<size_t>(index)];
}

void ExpansionState::Node::setValue(int index, int value)
{
    if (int32_t* target = entry(index))
        *target = value;
}

void ExpansionState::Node::readFromElement(const XmlElement& element)
{
    values.clear();
    getAttributeInt(scrollPos, element.attribute("scrollPos"));
    for (const XmlAttribute& attribute : element.firstChild("Nodes").attributes()) {
        const std::string name = attribute.name();
        if (name.size() < 2)
            continue;
        // The index follows the name's first character, in any base strtol recognises.
        const long index = std::strtol(name.c_str() + 1, nullptr, 0);
        // Indices outside 0 to kMaxItems - 1 are skipped, so a stored name cannot force a huge
        // list.
        if (int32_t* target = entry(index))
            getAttributeInt(*target, attribute);
    }
}

void ExpansionState::Node::writeToElement(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("scrollPos"), scrollPos);
    XmlElement list = element.appendChild("Nodes");
    // Runs from the highest index down, so reading in this order sizes the list once. Three values
    // give n2, n1, n0.
    for (size_t index = values.size(); index-- > 0;)
        setAttributeInt(list.getOrCreateAttribute("n" + std::to_string(index)), values[index]);
}

void ExpansionState::readFromElement(const XmlElement& element)
{
    nodes.clear();
    for (const XmlElement& child : element.children()) {
        std::string name;
        getAttributeString(name, child.attribute("name"));
        nodes[name].readFromElement(child);
    }
}

void ExpansionState::writeToElement(XmlElement& element) const
{
    for (const auto& [name, node] : nodes) {
        XmlElement child = element.appendChild("Node");
        child.setAttribute("name", name);
        node.writeToElement(child);
    }
}

ExpansionState::Node& ExpansionState::node(const std::string& treeName)
{
    // Adds an empty node for an unknown name, unlike find.
    return nodes[treeName];
}

const ExpansionState::Node& ExpansionState::find(const std::string& treeName) const
{
    // One shared empty node lets find return a reference without adding an entry; its getValue
    // gives -1 for any index.
    static const Node empty;
    const auto found = nodes.find(treeName);
    return found == nodes.end() ? empty : found->second;
}

} // namespace Options
