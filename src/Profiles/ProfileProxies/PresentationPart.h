#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <concepts>
#include <string>

namespace ProfileProxies {

// A record whose attributes fall into groups chosen by a bit mask; group 1 is
// its presentation: the option set's display group, the image export options'
// capture settings.
template <class T>
concept GroupedRecord = requires(T& record, const T& constRecord, XmlElement& element)
{
    record.readGroups(element, 1);
    constRecord.writeGroups(element, 1);
    {
        constRecord.elementName()
        } -> std::convertible_to<std::string>;
};

// The presentation group of a live record as a profile part: reading lays the
// element's group-1 attributes over the record's other values, writing stores
// group 1 only. Stored under the record's own element name.
//
// Threads: main thread only. The record belongs to the engine and outlives the part.
template <GroupedRecord T> class PresentationPart : public LoadableFromXML {
public:
    static constexpr int kPresentationGroup = 1;

    explicit PresentationPart(T& record)
        : m_record(&record)
    {
    }
    ~PresentationPart() override = default;

    // Attributes the element lacks keep their values; the merge flag is put
    // back afterwards, also when the read throws.
    void readFromElement(const XmlElement& element) override
    {
        struct MergeFlagScope {
            bool previous = s_mergeFlag;
            MergeFlagScope() { s_mergeFlag = true; }
            ~MergeFlagScope() { s_mergeFlag = previous; }
        } merging;
        m_record->readGroups(element, kPresentationGroup);
    }

    void writeToElement(XmlElement& element) const override
    {
        m_record->writeGroups(element, kPresentationGroup);
    }

    std::string elementName() const override { return m_record->elementName(); }

private:
    T* m_record;
};

} // namespace ProfileProxies
