#pragma once

#include <cstdint>

// The built-in entry table of the user-interface colour table, by entry
// number.
namespace ColorTableEntries {

enum Flag : uint32_t { Group = 1, Width = 2, Switch = 4, Alpha = 8 };

struct Entry {
    const char* xmlName;
    const char* displayName; // nullptr: the XML name, untranslated
    uint32_t flags;
    const char* defaultValue; // as written in XML; nullptr for group headings
    float defaultWidth;
    bool customizable;
};

constexpr int count = 106;

const Entry& entry(int id);

} // namespace ColorTableEntries
