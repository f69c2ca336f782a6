/*
 * Expresses a live record as its differences from a preset and lays them over an element again.
 * The collecting step writes differing attributes, and a full copy of the children if those
 * differ, into a changes element, which the applying step later sets on a target. Attributes are
 * compared one by one, children only as a whole.
 */
#include "Profiles/ProfileProxies/PresetChanges.h"

#include <algorithm>

namespace {

// Joins the children's texts in sequence, so the same children in another order count as
// different.
std::string childrenText(const XmlElement& element)
{
    std::string text;
    for (const XmlElement& child : element.children())
        text += child.toText();
    return text;
}

} // namespace

namespace ProfileProxies::PresetChanges {

bool isSchemeAttribute(const std::string& name)
{
    static const char* const kNames[]
        = { "name", "category", "description", "readOnly", "isDefault", "isVisible" };
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
}

int collect(const XmlElement& preset, const XmlElement& live, XmlElement& changes,
    const std::vector<std::string>& skip)
{
    int count = 0;
    // Only live's attributes are walked, so one that preset alone holds is not recorded.
    for (const XmlAttribute& attribute : live.attributes()) {
        const std::string name = attribute.name();
        if (isSchemeAttribute(name) || std::find(skip.begin(), skip.end(), name) != skip.end())
            continue;
        const XmlAttribute other = preset.attribute(name);
        // The null test comes first, so an attribute missing from preset counts as a difference
        // even when live's value is empty.
        if (!other || other.value() != attribute.value()) {
            changes.setAttribute(name, attribute.value());
            ++count;
        }
    }
    if (childrenText(preset) != childrenText(live)) {
        // Created even when live has no children, so that applying the changes empties the
        // target's children too.
        XmlElement children = changes.appendChild("Children");
        for (const XmlElement& child : live.children())
            children.appendCopy(child);
        ++count;
    }
    return count;
}

void apply(const XmlElement& changes, XmlElement& target)
{
    if (!changes)
        return;
    for (const XmlAttribute& attribute : changes.attributes())
        target.setAttribute(attribute.name(), attribute.value());
    const XmlElement children = changes.firstChild("Children");
    if (children)
        replaceChildren(children, target);
}

void copyWithoutSchemeAttributes(const XmlElement& source, XmlElement& target)
{
    for (const XmlAttribute& attribute : source.attributes()) {
        const std::string name = attribute.name();
        // The target keeps its own list-entry attributes, such as its name.
        if (!isSchemeAttribute(name))
            target.setAttribute(name, attribute.value());
    }
    replaceChildren(source, target);
}

} // namespace ProfileProxies::PresetChanges

namespace ProfileProxies {

void replaceChildren(const XmlElement& source, XmlElement& target)
{
    // The old children go before source is read, so source and target must not be the same
    // element.
    target.removeChildren();
    if (!target)
        return;
    for (const XmlElement& child : source.children())
        target.appendCopy(child);
}

} // namespace ProfileProxies
