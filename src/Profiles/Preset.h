#pragma once

#include "Core/Xml/SchemaBase.h"

#include <string>

// A named, stored copy of one display record: the entry attributes of a list
// item beside the record. The name is the key under which its table holds it.
//
// Threads: main thread only.
template <class T> class Preset : public SchemaBase {
public:
    Preset() = default;
    ~Preset() override = default;

    // The entry attributes, then the record from its defaults: attributes the
    // element lacks take T's defaults, merging or not.
    void readFromElement(const XmlElement& element) override
    {
        SchemaBase::readFromElement(element);
        record = T();
        record.readFromElement(element);
    }

    // The entry attributes, then the record's attributes and children; no "name".
    void writeToElement(XmlElement& element) const override
    {
        SchemaBase::writeToElement(element);
        record.writeToElement(element);
    }

    std::string elementName() const override { return record.elementName(); }

    T record;
};
