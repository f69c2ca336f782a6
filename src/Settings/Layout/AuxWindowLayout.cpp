/*
 * Carries the two layout texts between QString members and UTF-8 attributes of one XML element,
 * without decoding or checking their content.
 */
#include "Settings/Layout/AuxWindowLayout.h"

namespace Options {

void AuxWindowLayout::readFromElement(const XmlElement& element)
{
    geometry = QString::fromStdString(element.attribute("geometry").value());
    stateData = QString::fromStdString(element.attribute("stateData").value());
}

void AuxWindowLayout::writeToElement(XmlElement& element) const
{
    element.setAttribute("geometry", geometry.toStdString());
    element.setAttribute("stateData", stateData.toStdString());
}

} // namespace Options
