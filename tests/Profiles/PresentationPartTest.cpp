/*
 * Checks that PresentationPart carries one group of a record's settings to and from XML and leaves
 * the others alone. The part is given a record and a pointer to the member function that reads the
 * group; writing goes through the record itself. A real option set shows which values travel, and
 * a stub record shows the calls made and that exceptions pass through.
 */
#include "Profiles/ProfileProxies/PresentationPart.h"

#include "Core/Log/NMException.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Options::KalventGraphOptions;

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.data(), text.size());
}

TEST(PresentationPartTest, CarriesTheDisplayGroupOfTheOptionSetOnly)
{
    KalventGraphOptions options(false);
    ProfileProxies::PresentationPart<KalventGraphOptions> part(
        options, &KalventGraphOptions::readDisplayGroupMerged);
    EXPECT_EQ(part.elementName(), "Options");
    options.drawAmbitus = false;
    options.minSelectionSizePx = 9;

    XmlDocument doc("Options");
    XmlElement root = doc.root();
    part.writeToElement(root);
    EXPECT_EQ(root.attribute("drawAmbitus").value(), "false");
    // Changed to 9 above, yet absent, because it lies outside the display group.
    EXPECT_TRUE(root.attribute("minSelectionSizePx").isNull());

    // Read back over other values: what the element carries is laid over the
    // record, the rest stays, and the merge flag is as before.
    options.drawAmbitus = true;
    options.sliderTransparencyValue = 33;
    const XmlDocument partial = parse(R"(<Options drawAmbitus="false" minSelectionSizePx="4" />)");
    // Both starting values are tried because the reader has to put back what it found; simply
    // clearing the flag would pass the first round and fail the second.
    for (bool mergeBefore : { false, true }) {
        LoadableFromXML::s_mergeFlag = mergeBefore;
        part.readFromElement(partial.root());
        EXPECT_EQ(LoadableFromXML::s_mergeFlag, mergeBefore);
    }
    // The last round leaves the shared flag set, which would affect later tests.
    LoadableFromXML::s_mergeFlag = false;
    EXPECT_FALSE(options.drawAmbitus);
    EXPECT_EQ(options.sliderTransparencyValue, 33);
    // The element says 4, but the group's reader ignores it.
    EXPECT_EQ(options.minSelectionSizePx, 9);
}

// A grouped record whose presentation reader fails.
struct FailingRecord {
    void readPresentation(const XmlElement&)
    {
        // Counted before the throw, so the test can tell that this reader was the one called.
        ++reads;
        throw NMException("unreadable");
    }
    void writeGroups(XmlElement&, int mask) const { writtenMask = mask; }
    std::string elementName() const { return "ImageExport"; }

    int reads = 0;
    // Mutable because writeGroups is const and still has to record its mask.
    mutable int writtenMask = 0;
};

TEST(PresentationPartTest, ReadsThroughTheRecordsPresentationReaderAndPassesItsFailureOn)
{
    FailingRecord record;
    ProfileProxies::PresentationPart<FailingRecord> part(record, &FailingRecord::readPresentation);
    EXPECT_EQ(part.elementName(), "ImageExport");
    XmlDocument doc = parse("<ImageExport />");
    EXPECT_THROW(part.readFromElement(doc.root()), NMException);
    EXPECT_EQ(record.reads, 1);
    XmlElement root = doc.root();
    part.writeToElement(root);
    EXPECT_EQ(record.writtenMask, 1);
}

} // namespace
