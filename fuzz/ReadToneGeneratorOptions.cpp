// Reads arbitrary bytes as tone generator settings (one record, or a table of
// presets), then checks that the counts a hostile file could inflate are
// bounded, and that what was read, written and read again writes the same text.
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

using Options::ToneGeneratorOptions;

void checkBounds(const ToneGeneratorOptions& record)
{
    if (record.numHarmonics < 0 || record.numHarmonics > ToneGeneratorOptions::kMaxHarmonics)
        std::abort();
    if (record.maxHarmonicFrequency < 0 || record.maxHarmonicFrequency > ToneGeneratorOptions::kMaxHarmonicFrequency)
        std::abort();
    if (!(record.duration >= 0.0 && record.duration <= ToneGeneratorOptions::kMaxDuration))
        std::abort();
    if (!(record.clickTempo >= 0.0 && record.clickTempo <= ToneGeneratorOptions::kMaxClickTempo))
        std::abort();
    if (record.lacunarity > 1.0 && record.lacunarity < 1.001)
        std::abort();
    for (const auto& [target, noise] : record.noiseParams) {
        if (target < 0 || target > 5 || noise.numOvertones > Options::NoiseParam::kMaxOvertones)
            std::abort();
    }
    if (record.customAmplitudes.size() > ToneGeneratorOptions::kCustomAmplitudeCount)
        std::abort();
    if (record.numVisibleFilterParams < 0 || size_t(record.numVisibleFilterParams) > record.defaultNode.filters.size())
        std::abort();
}

template <class Record> std::string written(const Record& record, const char* rootName)
{
    XmlDocument doc(rootName);
    XmlElement root = doc.root();
    record.writeToElement(root);
    return doc.toText();
}

template <class Record> void checkRoundTrip(const Record& first, const char* rootName)
{
    const std::string once = written(first, rootName);
    const XmlDocument doc = XmlDocument::parse(once.data(), once.size());
    Record second;
    second.readFromElement(doc.root());
    if (written(second, rootName) != once)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XmlDocument doc;
    try {
        doc = XmlDocument::parse(reinterpret_cast<const char*>(data), size);
    } catch (const std::exception&) {
        return 0;
    }
    const XmlElement root = doc.root();
    if (root.isNull())
        return 0;
    if (root.name() == "ToneGeneratorOptionsTable") {
        ToneGeneratorPresetTable table;
        table.readFromElement(root);
        // Built-in entries are not written back with the table: each entry is checked alone.
        for (const auto& [name, record] : table.schemas()) {
            checkBounds(record);
            checkRoundTrip(record, "ToneGeneratorOptions");
        }
        return 0;
    }
    ToneGeneratorOptions record;
    record.readFromElement(root);
    checkBounds(record);
    checkRoundTrip(record, "ToneGeneratorOptions");
    return 0;
}
