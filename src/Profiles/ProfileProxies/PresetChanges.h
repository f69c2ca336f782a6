#pragma once

#include "Core/Xml/XmlElement.h"

#include <string>
#include <vector>

// Element operations of preset references: the differences of a live record
// from a preset, and laying them over a preset again.
namespace ProfileProxies::PresetChanges {

// "name", "category", "description", "readOnly", "isDefault" or "isVisible":
// they describe a list entry, not its content.
bool isSchemeAttribute(const std::string& name);

// Adds to changes every content attribute of live (not skip-listed) that
// preset lacks or holds with another value, and, when the element children
// differ as text, a child "Children" with copies of live's element children.
// Returns the number of differences (the children count as one).
int collect(const XmlElement& preset, const XmlElement& live, XmlElement& changes,
    const std::vector<std::string>& skip);

// Sets the attributes of changes on target; a child "Children" replaces
// target's element children. Nothing for a null changes element.
void apply(const XmlElement& changes, XmlElement& target);

// The content attributes of source onto target; target's element children
// become copies of source's.
void copyWithoutSchemeAttributes(const XmlElement& source, XmlElement& target);

} // namespace ProfileProxies::PresetChanges

namespace ProfileProxies {

// Removes target's element children and, unless target is null, appends a
// copy of each element child of source.
void replaceChildren(const XmlElement& source, XmlElement& target);

} // namespace ProfileProxies
