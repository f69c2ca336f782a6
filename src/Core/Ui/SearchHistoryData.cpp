#include "Core/Ui/SearchHistoryData.h"

#include <algorithm>

namespace {

uint32_t withScope(uint32_t flags, int kind)
{
    return (flags & ~SearchHistoryData::kScopeBits) | SearchHistoryData::scopeFlag(kind);
}

} // namespace

void SearchHistoryData::Term::setScope(int kind)
{
    flags = withScope(flags, kind);
}

void SearchHistoryData::readFromElement(const XmlElement& element)
{
    getAttributeUInt(flags, element.attribute("flags"));
    getAttributeUInt(types, element.attribute("types"));
    terms.clear();
    for (const XmlElement& child : element.children("Term")) {
        Term term;
        getAttributeString(term.text, child.attribute("term"));
        getAttributeUInt(term.flags, child.attribute("flags"));
        terms.push_back(std::move(term));
    }
}

void SearchHistoryData::writeToElement(XmlElement& element) const
{
    setAttributeUInt(element.getOrCreateAttribute("flags"), flags);
    setAttributeUInt(element.getOrCreateAttribute("types"), types);
    for (const Term& term : terms) {
        XmlElement child = element.appendChild("Term");
        child.setAttribute("term", term.text);
        setAttributeUInt(child.getOrCreateAttribute("flags"), term.flags);
    }
}

bool SearchHistoryData::isKindShown(int kind) const
{
    const uint32_t bit = kindBit(kind);
    return bit == 0 || (types & bit) != 0;
}

void SearchHistoryData::toggleAllKinds()
{
    setKindBits(kKindBits, !anyKindShown());
}

void SearchHistoryData::setKindBits(uint32_t mask, bool on)
{
    types = on ? types | mask : types & ~mask;
}

uint32_t SearchHistoryData::kindBit(int kind)
{
    switch (kind) {
    case 0:
        return 1;
    case 1:
        return 4;
    case 5:
        return 2;
    default:
        return 0;
    }
}

uint32_t SearchHistoryData::scopeFlag(int kind)
{
    return kind == 0 ? 4 : kind == 1 ? 8 : 0;
}

void SearchHistoryData::setScope(int kind)
{
    flags = withScope(flags, kind);
}

uint32_t SearchHistoryData::matchMode(uint32_t flags, std::string_view text)
{
    return text.empty() ? 0 : flags & (kMarkerTexts | kFileNames);
}

SearchHistoryData::Term* SearchHistoryData::findTerm(std::string_view text)
{
    const auto found
        = std::find_if(terms.begin(), terms.end(), [text](const Term& term) { return term.text == text; });
    return found == terms.end() ? nullptr : &*found;
}

void SearchHistoryData::addTerm(const std::string& text, uint32_t searchFlags)
{
    const Term added { text, withScope(searchFlags, 0) };
    if (!terms.empty()) {
        const std::string& last = terms.back().text;
        const size_t common = std::min(last.size(), text.size());
        if (last.compare(0, common, text, 0, common) == 0) {
            terms.back() = added;
            return;
        }
    }
    if (Term* existing = findTerm(text)) {
        existing->flags = added.flags;
        return;
    }
    if (terms.size() >= kMaxTerms)
        terms.erase(
            terms.begin(), terms.begin() + static_cast<std::ptrdiff_t>(terms.size() - (kMaxTerms - 1)));
    terms.push_back(added);
}
