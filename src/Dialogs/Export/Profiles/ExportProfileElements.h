#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QString>

#include <cstdint>

// The "Environment" element of an export profile: where the picture was taken.
class ExportEnvironmentElement : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Environment"; }

    QString language;
    QString theme; // "dark" or "light"
    QString platform;
    QString app;
    QString version;
    double uiScaleFactor = 1.0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

// The "Window" element of an export profile: the main window's capture size and state. A size
// of 0 or less is not applied.
class ExportWindowElement : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Window"; }

    int32_t captureWidth = 0;
    int32_t captureHeight = 0;
    bool includeMenu = true;
    double devicePixelRatio = 1.0;
    bool maximized = false;
    bool fullScreen = false;
};
