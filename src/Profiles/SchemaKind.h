#pragma once

#include <string>

// What SchemaManager needs to know of a record type beyond its XML reading
// and writing. Every kind specializes SchemaKind<T> with
//   static constexpr const char* tableElement;  // the list's element
//   static constexpr const char* entryElement;  // the element of one entry
//   static constexpr bool dropsInvisible;       // entries read with isVisible false are dropped
// and derives from SchemaKindDefaults<T> when its record carries the members
// readOnly, isDefault (and, where used, isVisible and category), overriding
// what differs.
template <class T> struct SchemaKind;

template <class T> struct SchemaKindDefaults {
    // Only the voice-range kind replaces the current entry in place.
    static constexpr bool storesInCurrent = false;

    // A record to read into; records without a default constructor override it.
    static T make() { return T(); }
    static bool isReadOnly(const T& record) { return record.readOnly; }
    static void setReadOnly(T& record, bool value) { record.readOnly = value; }
    static bool isBuiltIn(const T& record) { return record.isDefault; }
    static void setBuiltIn(T& record, bool value) { record.isDefault = value; }
    static bool isVisible(const T& record) { return record.isVisible; }
    static std::string category(const T& record) { return record.category; }
    // The built-in defaults of the fall-back entry.
    static void resetToDefaults(T& record) { record = T(); }
    // The record's shown texts again from those it read, after a change of the interface
    // language.
    static void translateTexts(T& record) { record.translateTexts(); }
};
