#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QString>

#include <string>
#include <vector>

// How a view's scroll position moved over time, stored as the element
// "ScrollHistory" with one "Tick" child per tick, or written as a text table
// ("pos;time" and one line per tick). Main thread only.
class ScrollHistory : public LoadableFromXML {
public:
    struct Tick {
        int pos = 0;
        double time = 0.0;
    };

    ~ScrollHistory() override;
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "ScrollHistory"; }

    void add(int pos, double time);
    void clear();
    // Creates the file's folder and replaces the file with the text table,
    // whole or not at all; nothing is written when the file cannot be.
    void writeText(const QString& path) const;

    std::vector<Tick> ticks;
};
