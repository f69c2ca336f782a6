#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QString>

namespace Options {

// The arrangement of the main window's dockable side windows, carried between the
// main window and a settings profile as the element "AuxWindowLayout2". stateData is
// the Base64 text of the window's saved state; geometry is only carried. Main thread.
class AuxWindowLayout : public LoadableFromXML {
public:
    // Both texts are replaced; an absent attribute reads as the empty text.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "AuxWindowLayout2"; }

    QString geometry;
    QString stateData;
};

} // namespace Options
