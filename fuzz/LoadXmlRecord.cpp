// Loads arbitrary bytes as XML text into a small record and writes it back.
#include "Core/Xml/InvalidXMLException.h"
#include "Core/Xml/LoadableFromXML.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The record has one attribute of each typed kind and a repeated child element, so that a single
// document reaches the conversions and the walk over children. The entry point loads the input
// into one record, saves that record if it loaded, and loads the saved text into a second one.
class FuzzRecord : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override
    {
        getAttributeInt(number, element.attribute("number"));
        getAttributeDouble(value, element.attribute("value"));
        getAttributeFloat(ratio, element.attribute("ratio"));
        getAttributeBool(flag, element.attribute("flag"));
        getAttributeString(text, element.attribute("text"));
        // Children are taken in document order and duplicates are kept. A child with another name
        // refuses the document, though the items before it are already in the list.
        for (const XmlElement& child : element.children()) {
            if (child.name() != "Item")
                throw InvalidXMLException(child, InvalidXMLException::UnexpectedElement, child.text());
            items.push_back(child.attribute("v").value());
        }
    }
    void writeToElement(XmlElement& element) const override
    {
        setAttributeInt(element.getOrCreateAttribute("number"), number);
        setAttributeDouble(element.getOrCreateAttribute("value"), value);
        setAttributeFloat(element.getOrCreateAttribute("ratio"), ratio);
        setAttributeBool(element.getOrCreateAttribute("flag"), flag);
        setAttributeIfNotEmpty(element, "text", text);
        // An item gets its element even when its string is empty, so the number of items is kept.
        for (const std::string& item : items)
            element.appendChild("Item").setAttribute("v", item);
    }
    std::string elementName() const override { return "FuzzRecord"; }

    int number = 0;
    double value = 0.0;
    float ratio = 0.0f;
    bool flag = false;
    std::string text;
    std::vector<std::string> items;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzRecord record;
    // Malformed input is expected to end in one of these two exceptions; any other type leaves the
    // function and counts as a failure.
    try {
        // The length is passed along because the input may contain NUL bytes.
        if (record.loadFromText(text.data(), nullptr, text.size())) {
            std::string saved;
            record.saveToText(saved);
            FuzzRecord again;
            again.loadFromText(saved.c_str());
        }
    } catch (const NMException&) {
    } catch (const XmlParseError&) {
    }
    return 0;
}
