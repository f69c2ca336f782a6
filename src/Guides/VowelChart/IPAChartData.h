#pragma once

// A vowel chart profile: a set of vowels, each an IPA symbol at a pair of formant frequencies
// (F1, F2 in Hz), with its description and category as read (untranslated) and as shown, and the
// read-only and built-in flags. The profile's name is the key of the list that holds it. Stored
// as the element "IPAChart" with one child per vowel.
//
// Threads: main thread only.

#include "Core/Xml/LoadableFromXML.h"

#include <QString>

#include <string>
#include <vector>

class IPAChartData : public LoadableFromXML {
public:
    struct Vowel {
        QString symbol;
        float f1 = 0.0f;
        float f2 = 0.0f;
        bool operator==(const Vowel&) const = default;
    };

    IPAChartData() = default;
    IPAChartData(const IPAChartData&) = default;
    IPAChartData& operator=(const IPAChartData&) = default;
    ~IPAChartData() override = default;

    void readFromElement(const XmlElement& element) override;
    // Writes the untranslated texts, so that a translated session stores what it read.
    void writeToElement(XmlElement& element) const override;
    // Each profile of the profile list is one element "IPAChart".
    std::string elementName() const override { return "IPAChart"; }

    // The shown texts again from the untranslated ones (after a language change); empty
    // untranslated texts leave the shown ones.
    void translateTexts();

    std::string description;
    std::string category;
    std::string untranslatedDescription;
    std::string untranslatedCategory;
    std::vector<Vowel> vowels;
    bool readOnly = false;
    bool isDefault = false;
};
