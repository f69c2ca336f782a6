/*
 * Copies the environment and window parts of an export profile between their fields and the
 * attributes of an XML element. In each class readFromElement and writeToElement mirror each
 * other, attribute by attribute. Strings are set directly on the element, while numbers and flags
 * go through typed helpers that work on an attribute made by getOrCreateAttribute.
 */
#include "Dialogs/Export/Profiles/ExportProfileElements.h"

void ExportEnvironmentElement::readFromElement(const XmlElement& element)
{
    // Each attribute name must match the one in writeToElement letter for letter; a name changed
    // on one side alone would lose that value between writing and reading.
    getAttributeQString(language, element.attribute("language"));
    getAttributeQString(theme, element.attribute("theme"));
    getAttributeDouble(uiScaleFactor, element.attribute("uiScaleFactor"));
    getAttributeQString(platform, element.attribute("platform"));
    getAttributeQString(app, element.attribute("app"));
    getAttributeQString(version, element.attribute("version"));
    getAttributeInt(screenWidth, element.attribute("screenWidth"));
    getAttributeInt(screenHeight, element.attribute("screenHeight"));
}

void ExportEnvironmentElement::writeToElement(XmlElement& element) const
{
    // toStdString gives UTF-8, so text beyond ASCII keeps its characters on the way into the
    // element.
    element.setAttribute("language", language.toStdString());
    element.setAttribute("theme", theme.toStdString());
    setAttributeDouble(element.getOrCreateAttribute("uiScaleFactor"), uiScaleFactor);
    element.setAttribute("platform", platform.toStdString());
    element.setAttribute("app", app.toStdString());
    element.setAttribute("version", version.toStdString());
    setAttributeInt(element.getOrCreateAttribute("screenWidth"), screenWidth);
    setAttributeInt(element.getOrCreateAttribute("screenHeight"), screenHeight);
}

void ExportWindowElement::readFromElement(const XmlElement& element)
{
    // The size is taken as read, without a range check, so a zero or negative value reaches the
    // user of this element.
    getAttributeInt(captureWidth, element.attribute("captureWidth"));
    getAttributeInt(captureHeight, element.attribute("captureHeight"));
    getAttributeBool(includeMenu, element.attribute("includeMenu"));
    getAttributeDouble(devicePixelRatio, element.attribute("devicePixelRatio"));
    getAttributeBool(maximized, element.attribute("maximized"));
    getAttributeBool(fullScreen, element.attribute("fullScreen"));
}

void ExportWindowElement::writeToElement(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("captureWidth"), captureWidth);
    setAttributeInt(element.getOrCreateAttribute("captureHeight"), captureHeight);
    setAttributeBool(element.getOrCreateAttribute("includeMenu"), includeMenu);
    setAttributeDouble(element.getOrCreateAttribute("devicePixelRatio"), devicePixelRatio);
    setAttributeBool(element.getOrCreateAttribute("maximized"), maximized);
    setAttributeBool(element.getOrCreateAttribute("fullScreen"), fullScreen);
}
