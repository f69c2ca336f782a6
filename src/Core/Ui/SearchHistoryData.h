#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The earlier marker searches (oldest first) and the marker-kind filter of the views,
// stored as the element "SearchTerms". Main thread only.
class SearchHistoryData : public LoadableFromXML {
public:
    // Search flags: bit 0 marker texts, bit 1 file names and paths, bits 2 and 3 the
    // search kind (4 for kind 0, 8 for kind 1).
    static constexpr uint32_t kMarkerTexts = 1;
    static constexpr uint32_t kFileNames = 2;
    static constexpr uint32_t kScopeBits = 4 | 8;
    // Kind filter bits of types: kind 0 range, kind 1 take, kind 5 point markers.
    static constexpr uint32_t kKindBits = 7;
    static constexpr size_t kMaxTerms = 50;

    struct Term {
        std::string text; // UTF-8
        uint32_t flags = 4;

        void setScope(int kind);
    };

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "SearchTerms"; }

    // Markers of kinds other than 0, 1 and 5 are always shown.
    bool isKindShown(int kind) const;
    bool anyKindShown() const { return (types & kKindBits) != 0; }
    // Shows all three kinds when none is shown, else hides all three.
    void toggleAllKinds();
    void setKindBits(uint32_t mask, bool on);
    static uint32_t kindBit(int kind);
    static uint32_t scopeFlag(int kind);
    void setScope(int kind);
    // The text and file-name bits of flags for a non-empty search text, else 0.
    static uint32_t matchMode(uint32_t flags, std::string_view text);

    Term* findTerm(std::string_view text);
    // Records a search: typing on in the newest search replaces it, a repeated search
    // takes the new flags in its place, and at most kMaxTerms are kept.
    void addTerm(const std::string& text, uint32_t flags);

    std::vector<Term> terms;
    uint32_t flags = 4;
    uint32_t types = 7;
};
