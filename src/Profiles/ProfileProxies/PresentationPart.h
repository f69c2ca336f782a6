#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <concepts>
#include <string>

namespace ProfileProxies {

// A record whose attributes fall into groups chosen by a bit mask; group 1 is
// its presentation: the option set's display group, the image export options'
// capture settings.
template <class T>
concept GroupedRecord = requires(const T& constRecord, XmlElement& element)
{
    constRecord.writeGroups(element, 1);
    {
        constRecord.elementName()
        } -> std::convertible_to<std::string>;
};

// The presentation group of a live record as a profile part: reading goes to the
// record's presentation reader, which lays the element's group-1 attributes over
// the record's other values (Options::KalventGraphOptions::readDisplayGroupMerged,
// Options::ImageExportOptions::readPresentation); writing stores group 1 only.
// Stored under the record's own element name.
//
// Threads: main thread only. The record belongs to the engine and outlives the part.
template <GroupedRecord T> class PresentationPart : public LoadableFromXML {
public:
    static constexpr int kPresentationGroup = 1;
    using Reader = void (T::*)(const XmlElement&);

    PresentationPart(T& record, Reader readPresentation)
        : m_record(&record)
        , m_read(readPresentation)
    {
    }
    ~PresentationPart() override = default;

    void readFromElement(const XmlElement& element) override { (m_record->*m_read)(element); }

    void writeToElement(XmlElement& element) const override
    {
        m_record->writeGroups(element, kPresentationGroup);
    }

    std::string elementName() const override { return m_record->elementName(); }

private:
    T* m_record;
    Reader m_read;
};

} // namespace ProfileProxies
