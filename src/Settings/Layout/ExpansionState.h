#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Options {

// Which branches of each property tree were open, and how far it was scrolled, keyed
// by the tree's name; stored as the element "ExpansionState2". Main thread only.
class ExpansionState : public LoadableFromXML {
public:
    class Node : public LoadableFromXML {
    public:
        // Item indexes from the settings file or a tree beyond this are ignored, so that
        // a damaged file cannot make the list allocate without bound.
        static constexpr int kMaxItems = 1 << 16;

        void readFromElement(const XmlElement& element) override;
        void writeToElement(XmlElement& element) const override;
        std::string elementName() const override { return "Node"; }

        // 1 open, 0 closed, -1 when the item has no remembered value.
        int getValue(int index) const;
        // Grows the list with open entries to reach the index; negative indexes and
        // those from kMaxItems on are ignored.
        void setValue(int index, int value);

        std::vector<int32_t> values;
        int32_t scrollPos = 0;

    private:
        int32_t* entry(long index);
    };

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "ExpansionState2"; }

    // The node of the tree, created empty when there is none.
    Node& node(const std::string& treeName);
    // The node of the tree, or a shared empty node; creates nothing.
    const Node& find(const std::string& treeName) const;

    std::map<std::string, Node> nodes;
};

} // namespace Options
