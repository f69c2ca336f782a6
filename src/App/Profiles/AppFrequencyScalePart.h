#pragma once

#include "Core/Xml/LoadableFromXML.h"

// The engine's frequency axis as a profile part (element "LinLog"): written from the engine's
// axis; read over a copy of it, keeping the axis's pixel length, and committed through the engine
// so that every document's frequency view follows.
// Threads: main thread only. Reaches the current engine at each call; without one it reads and
// writes nothing.
class AppFrequencyScalePart : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "LinLog"; }
};
