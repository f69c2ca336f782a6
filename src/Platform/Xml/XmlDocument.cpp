#include "Platform/Xml/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace Xml {

// Start offsets of the lines of a parsed text, for turning byte offsets into
// lines and positions.
struct TextPositions {
    std::vector<uint32_t> lineStarts;

    explicit TextPositions(std::string_view text)
    {
        lineStarts.push_back(0);
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n')
                lineStarts.push_back(static_cast<uint32_t>(i + 1));
        }
    }
    // Index (from 0) of the line holding the offset.
    size_t lineIndex(uint32_t offset) const
    {
        auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
        return static_cast<size_t>(it - lineStarts.begin()) - 1;
    }
};

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

constexpr unsigned kFormat = pugi::format_indent | pugi::format_no_declaration;

// The first element nested deeper than the limit, walked without recursion; null when none is.
pugi::xml_node firstTooDeep(const pugi::xml_document& document, int limit)
{
    pugi::xml_node node = document.first_child();
    int depth = 1;
    while (node) {
        if (node.type() == pugi::node_element && depth > limit)
            return node;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return {};
}

} // namespace

ParseError::ParseError(const std::string& message, uint32_t line, uint32_t position, uint32_t offset)
    : std::runtime_error(message)
    , line(line)
    , position(position)
    , offset(offset)
{
}

// Attribute

std::string Attribute::name() const
{
    return pugi::xml_attribute(m_attribute).name();
}

bool Attribute::isEmpty() const
{
    return pugi::xml_attribute(m_attribute).empty() || *pugi::xml_attribute(m_attribute).value() == '\0';
}

std::string Attribute::value() const
{
    return pugi::xml_attribute(m_attribute).value();
}

const char* Attribute::valueCStr() const
{
    return pugi::xml_attribute(m_attribute).value();
}

void Attribute::setValue(std::string_view value)
{
    if (m_attribute)
        pugi::xml_attribute(m_attribute).set_value(value.data(), value.size());
}

// Element

std::string Element::name() const
{
    return pugi::xml_node(m_node).name();
}

bool Element::parsedOffset(uint32_t& at) const
{
    if (!m_node || !m_positions)
        return false;
    // The parser records where the name starts (the tag one before); created
    // elements have no offset.
    ptrdiff_t nameOffset = pugi::xml_node(m_node).offset_debug();
    if (nameOffset < 1)
        return false;
    at = static_cast<uint32_t>(nameOffset - 1);
    return true;
}

uint32_t Element::offset() const
{
    uint32_t at = 0;
    return parsedOffset(at) ? at : 0;
}

uint32_t Element::line() const
{
    uint32_t at = 0;
    return parsedOffset(at) ? static_cast<uint32_t>(m_positions->lineIndex(at) + 1) : 0;
}

uint32_t Element::position() const
{
    uint32_t at = 0;
    return parsedOffset(at) ? at - m_positions->lineStarts[m_positions->lineIndex(at)] : 0;
}

std::vector<Element> Element::children() const
{
    std::vector<Element> result;
    for (pugi::xml_node child : pugi::xml_node(m_node).children()) {
        if (child.type() == pugi::node_element)
            result.push_back(wrap(child.internal_object()));
    }
    return result;
}

std::vector<Element> Element::children(std::string_view name) const
{
    std::vector<Element> result;
    std::string key(name);
    for (pugi::xml_node child : pugi::xml_node(m_node).children(key.c_str()))
        result.push_back(wrap(child.internal_object()));
    return result;
}

Element Element::firstChild(std::string_view name) const
{
    return wrap(pugi::xml_node(m_node).child(std::string(name).c_str()).internal_object());
}

Element Element::getOrCreateChild(std::string_view name)
{
    Element child = firstChild(name);
    return child ? child : appendChild(name);
}

Element Element::appendChild(std::string_view name)
{
    return wrap(pugi::xml_node(m_node).append_child(std::string(name).c_str()).internal_object());
}

Element Element::appendCopy(const Element& source)
{
    if (!source.m_node)
        return Element();
    return wrap(pugi::xml_node(m_node).append_copy(pugi::xml_node(source.m_node)).internal_object());
}

bool Element::removeChild(const Element& child)
{
    return child.m_node && pugi::xml_node(m_node).remove_child(pugi::xml_node(child.m_node));
}

void Element::removeChildren()
{
    pugi::xml_node node(m_node);
    for (const Element& child : children())
        node.remove_child(pugi::xml_node(child.m_node));
}

Attribute Element::attribute(std::string_view name) const
{
    return Attribute(pugi::xml_node(m_node).attribute(std::string(name).c_str()).internal_object());
}

Attribute Element::getOrCreateAttribute(std::string_view name)
{
    Attribute found = attribute(name);
    if (found || !m_node)
        return found;
    return Attribute(pugi::xml_node(m_node).append_attribute(std::string(name).c_str()).internal_object());
}

std::vector<Attribute> Element::attributes() const
{
    std::vector<Attribute> result;
    for (pugi::xml_attribute attribute : pugi::xml_node(m_node).attributes())
        result.push_back(Attribute(attribute.internal_object()));
    return result;
}

void Element::setAttribute(std::string_view name, std::string_view value)
{
    getOrCreateAttribute(name).setValue(value);
}

bool Element::removeAttribute(std::string_view name)
{
    return pugi::xml_node(m_node).remove_attribute(std::string(name).c_str());
}

std::string Element::text() const
{
    return pugi::xml_node(m_node).text().get();
}

void Element::setText(std::string_view text)
{
    if (m_node)
        pugi::xml_node(m_node).text().set(std::string(text).c_str());
}

std::string Element::toText() const
{
    StringWriter writer;
    if (m_node)
        pugi::xml_node(m_node).print(writer, "  ", kFormat, pugi::encoding_utf8);
    return writer.text;
}

// Document

Document::Document()
    : m_document(std::make_unique<pugi::xml_document>())
{
}

Document::Document(std::string_view rootName)
    : Document()
{
    m_document->append_child(std::string(rootName).c_str());
}

Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::parse(const char* text, size_t length)
{
    Document document;
    pugi::xml_parse_result result
        = document.m_document->load_buffer(text, length, pugi::parse_default, pugi::encoding_utf8);
    document.m_positions = std::make_unique<TextPositions>(std::string_view(text, length));
    if (!result) {
        uint32_t offset = static_cast<uint32_t>(std::clamp<ptrdiff_t>(result.offset, 0, ptrdiff_t(length)));
        size_t line = document.m_positions->lineIndex(offset);
        throw ParseError(result.description(), static_cast<uint32_t>(line + 1),
            offset - document.m_positions->lineStarts[line], offset);
    }
    // Readers and writers walk elements level by level; a depth no file of ours comes near
    // would otherwise run them out of stack.
    if (const pugi::xml_node deep = firstTooDeep(*document.m_document, kMaxDepth)) {
        const auto offset = static_cast<uint32_t>(std::clamp<ptrdiff_t>(deep.offset_debug() - 1, 0, ptrdiff_t(length)));
        const size_t line = document.m_positions->lineIndex(offset);
        throw ParseError("Elements nested more than " + std::to_string(kMaxDepth) + " levels deep",
            static_cast<uint32_t>(line + 1), offset - document.m_positions->lineStarts[line], offset);
    }
    return document;
}

Element Document::root() const
{
    return Element(
        m_document ? m_document->document_element().internal_object() : nullptr, m_positions.get());
}

std::string Document::toText() const
{
    StringWriter writer;
    writer.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (m_document)
        m_document->save(writer, "  ", kFormat, pugi::encoding_utf8);
    return writer.text;
}

} // namespace Xml
