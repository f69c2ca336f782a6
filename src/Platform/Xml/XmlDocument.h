#pragma once

// Thin layer over pugixml: documents, element and attribute handles, parsing
// with line, position and byte offset of each element, and the indented
// text form. Handles are cheap values that stay valid while their document
// lives. A null handle stands for an absent element or attribute: lookups on
// it give null handles and writes to it do nothing.
//
// Threads: a document and its handles belong to one thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
struct xml_attribute_struct;
}

namespace Xml {

struct TextPositions;

// Thrown by Document::parse for malformed text. The line counts from 1, the
// position is the byte index within that line (from 0), the offset is the
// byte index in the whole text.
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& message, uint32_t line, uint32_t position, uint32_t offset);

    uint32_t line = 0;
    uint32_t position = 0;
    uint32_t offset = 0;
};

class Attribute {
public:
    Attribute() = default;

    bool isNull() const { return m_attribute == nullptr; }
    explicit operator bool() const { return !isNull(); }

    std::string name() const;
    bool isEmpty() const;
    std::string value() const;
    // The value's bytes, valid until the attribute changes; "" for null.
    const char* valueCStr() const;
    void setValue(std::string_view value);

private:
    friend class Element;
    explicit Attribute(pugi::xml_attribute_struct* attribute)
        : m_attribute(attribute)
    {
    }
    pugi::xml_attribute_struct* m_attribute = nullptr;
};

class Element {
public:
    Element() = default;

    bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return !isNull(); }

    std::string name() const;

    // Where the parser found the element's start tag; 0 for elements that
    // were created rather than parsed.
    uint32_t line() const;
    uint32_t position() const;
    uint32_t offset() const;

    std::vector<Element> children() const;
    std::vector<Element> children(std::string_view name) const;
    Element firstChild(std::string_view name) const;
    Element getOrCreateChild(std::string_view name);
    Element appendChild(std::string_view name);
    // Appends a deep copy of another element (of any document).
    Element appendCopy(const Element& source);
    bool removeChild(const Element& child);
    void removeChildren();

    Attribute attribute(std::string_view name) const;
    Attribute getOrCreateAttribute(std::string_view name);
    std::vector<Attribute> attributes() const;
    void setAttribute(std::string_view name, std::string_view value);
    bool removeAttribute(std::string_view name);

    // The element's character data, and replacing it.
    std::string text() const;
    void setText(std::string_view text);

    // The element and everything in it, indented as Document::toText does,
    // without the declaration.
    std::string toText() const;

    bool operator==(const Element& other) const { return m_node == other.m_node; }

private:
    friend class Document;
    Element(pugi::xml_node_struct* node, const TextPositions* positions)
        : m_node(node)
        , m_positions(positions)
    {
    }
    Element wrap(pugi::xml_node_struct* node) const { return Element(node, m_positions); }
    bool parsedOffset(uint32_t& at) const;

    pugi::xml_node_struct* m_node = nullptr;
    const TextPositions* m_positions = nullptr;
};

class Document {
public:
    // An empty document without a root element.
    Document();
    // A document whose root element has the given name.
    explicit Document(std::string_view rootName);
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Parses length bytes of UTF-8 text; throws ParseError, also for elements nested more than
    // kMaxDepth levels deep (the root is level 1).
    static Document parse(const char* text, size_t length);
    static constexpr int kMaxDepth = 256;

    // The root element; null when there is none.
    Element root() const;

    // The declaration and a line break, then one element per line, indented
    // by two blanks per level, attributes in the order they were set.
    std::string toText() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
    std::unique_ptr<TextPositions> m_positions;
};

} // namespace Xml
