/*
 * Checks the slider data in its two modes, pinned sliders that divide the view and timeline notes
 * placed in seconds, and its passage through XML. The count in use is kept apart from the list of
 * records, so the tests look at both. Round trips go through the text loader, as a file would, and
 * compare what comes back with what was set. Other tests follow the displayed range into the
 * sliders' extents, which are fractions of the view, or edit the lines through the access
 * interface that the edit commands use.
 */
#include "Core/Xml/LoadableFromXML.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

using SliderTests::Note;
using SliderTests::placeNotes;

namespace {

// Through the text loader, which sets the release version the slider reader goes by.
SliderData loaded(const std::string& text)
{
    SliderData data;
    // EXPECT and not ASSERT, because a fatal check returns without a value and so does not compile
    // in a function that returns one.
    EXPECT_TRUE(data.loadFromText(text.c_str()));
    return data;
}

SliderData reloaded(const SliderData& data)
{
    std::string text;
    data.saveToText(text);
    return loaded(text);
}

std::string twelveDefaultSliders()
{
    std::string text = R"(<TonalrixSurveyor releaseVersion="2"><SliderData numSliders="1" showNoteName="true">)"
                       "<Sliders>";
    // The records give no begin or end, so the reader has to place them, and there are more of
    // them than the numSliders of 1 puts in use.
    for (int i = 0; i < 12; ++i)
        text += R"(<Slider fundamental="220" numOvertones="0"/>)";
    return text + "</Sliders></SliderData></TonalrixSurveyor>";
}

} // namespace

TEST(SliderData, StartsEmptyWithDefaultOptions)
{
    const SliderData data;
    EXPECT_TRUE(data.sliders.empty());
    EXPECT_EQ(data.numSliders, 0);
    EXPECT_EQ(data.maxSliders, 16);
    EXPECT_TRUE(data.options.labelsOn);
    EXPECT_TRUE(data.options.showNoteName);
    EXPECT_FALSE(data.options.showFrequency);
    EXPECT_TRUE(data.options.playBottomLabels);
    EXPECT_TRUE(data.options.showSliders);
    EXPECT_EQ(data.currentSlider, -1);
    EXPECT_EQ(data.elementName(), "SliderData");
}

TEST(SliderData, PinnedCountIsCappedAndHiddenRecordsSurvive)
{
    SliderData data;
    data.setNumSliders(20, false);
    // A request above maxSliders is cut to 16 rather than refused.
    EXPECT_EQ(data.numSliders, 16);
    ASSERT_EQ(data.sliders.size(), 16u);
    data.sliders[3].frequency = 333.0f;
    data.sliders[4].frequency = 444.0f;
    // Only the count falls. The records behind it keep their frequencies, which come back when the
    // count rises to 5 below.
    data.setNumSliders(3, false);
    EXPECT_EQ(data.numSliders, 3);
    EXPECT_EQ(data.sliders.size(), 16u);
    data.setNumSliders(5, false);
    EXPECT_FLOAT_EQ(data.sliders[3].frequency, 333.0f);
    EXPECT_FLOAT_EQ(data.sliders[4].frequency, 444.0f);
    // Slider 4 fills the slot from 4 to 5, the last of five, so its extent ends at 5 / 5 = 1, the
    // right edge of the view.
    EXPECT_FLOAT_EQ(data.sliders[4].begin, 4.0f);
    EXPECT_FLOAT_EQ(data.sliders[4].extentEnd, 1.0f);
}

TEST(SliderData, ReadsDefaultSettingsElementWithOneSliderInUse)
{
    const SliderData data = loaded(twelveDefaultSliders());
    ASSERT_EQ(data.sliders.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].frequency, 220.0f);
        // Record i is given the slot from i to i + 1, whether or not it is in use.
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].begin, float(i));
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].end, float(i + 1));
    }
    EXPECT_EQ(data.numSliders, 1);
    // The view spans the sliders in use, not the twelve records: one slot from 0 to 1, so a width
    // of 1 centred on 0.5.
    EXPECT_DOUBLE_EQ(data.displayMapping.width, 1.0);
    EXPECT_DOUBLE_EQ(data.displayMapping.centre, 0.5);
    EXPECT_FLOAT_EQ(data.sliders[0].extentStart, 0.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].extentEnd, 1.0f);
}

TEST(SliderData, ListReaderFillsSlotsAndDropsEmptySpans)
{
    const SliderData data = loaded(R"(<SliderData temporal="true"><Notes>)"
                                   R"(<Note f="100"/><Other/><Note f="200" b="5" e="5"/><Note f="300"/>)"
                                   R"(<Note f="400" b="1.5" e="1.8"/></Notes></SliderData>)");
    // Four notes are read and the one at 200 Hz, which begins and ends at 5, is dropped. The rest
    // are sorted by begin, which puts 400 Hz ahead of 300 Hz.
    ASSERT_EQ(data.sliders.size(), 3u);
    EXPECT_FLOAT_EQ(data.sliders[0].begin, 0.0f);
    // A missing end is taken from the next begin in sorted order, here the 1.5 of the 400 Hz note.
    EXPECT_FLOAT_EQ(data.sliders[0].end, 1.5f);
    EXPECT_FLOAT_EQ(data.sliders[1].frequency, 400.0f);
    EXPECT_FLOAT_EQ(data.sliders[2].frequency, 300.0f);
    // A missing begin is the element's place in the list. The 300 Hz note is the fourth element,
    // counting the foreign one, and so begins at 3.
    EXPECT_FLOAT_EQ(data.sliders[2].begin, 3.0f);
    // Its end is the next record's begin, although that record is then dropped.
    EXPECT_FLOAT_EQ(data.sliders[2].end, 5.0f);
    EXPECT_EQ(data.numSliders, 3);
    EXPECT_TRUE(data.temporal);
}

TEST(SliderData, MarksLinesWithinATenthOfAHertzInRuns)
{
    struct Case {
        std::vector<float> frequencies;
        std::vector<bool> matching;
    };
    // A run is measured from its first line. In the second case 100.15 is within a tenth of 100.08
    // but 0.15 away from 100, so it stays unmarked.
    const Case cases[] = {
        { { 100.0f, 100.05f }, { true, true } },
        { { 100.0f, 100.08f, 100.15f }, { true, true, false } },
        { { 100.0f, 100.2f }, { false, false } },
    };
    for (const Case& c : cases) {
        SliderData data;
        SliderTests::pinSliders(data, c.frequencies);
        for (size_t i = 0; i < c.frequencies.size(); ++i)
            EXPECT_EQ(data.sliders[i].overtoneLines[0].matching, c.matching[i]) << c.frequencies.size() << " " << i;
    }
}

TEST(SliderData, PinnedDisplayRangeIsStoredButNotApplied)
{
    SliderData data;
    data.setNumSliders(2, false);
    const SliderDisplayMapping before = data.displayMapping;
    // With the last argument false, the range is only remembered, and the result says that the
    // view did not change.
    EXPECT_FALSE(data.setDisplayRange(3.0, 9.0, nullptr, false));
    EXPECT_DOUBLE_EQ(data.displayFrom, 3.0);
    EXPECT_DOUBLE_EQ(data.displayTo, 9.0);
    EXPECT_DOUBLE_EQ(data.displayMapping.width, before.width);
    EXPECT_FLOAT_EQ(data.sliders[1].extentEnd, 1.0f);
}

TEST(SliderData, TimelineVisibilityIncludesSlidersReachingIntoTheRange)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 0.5f, 100.0f }, { 1.0f, 3.0f, 200.0f }, { 4.0f, 6.0f, 300.0f } });
    const std::pair<int, int> pixels { 0, 300 };
    EXPECT_TRUE(data.setDisplayRange(2.0, 5.0, &pixels, false));
    EXPECT_EQ(data.firstVisible, 1);
    // One past the last visible slider. The first slider ends at 0.5, before the range, while the
    // other two reach into it from either side.
    EXPECT_EQ(data.endVisible, 3);
    // Extents are not clamped to the view: the slider begins at 1, the range at 2 and it is 3
    // seconds long, so (1 - 2) / 3 = -1/3.
    EXPECT_NEAR(data.sliders[1].extentStart, -1.0 / 3.0, 1e-6);
    // The same range a second time changes nothing and returns false.
    EXPECT_FALSE(data.setDisplayRange(2.0, 5.0, &pixels, false));
}

TEST(SliderData, TimelineWritingLeavesParkedSlidersOut)
{
    SliderData data;
    data.setNumSliders(2, false);
    data.setDisplayRange(0.0, 4.0, nullptr, true);
    // Switching modes parks the pinned sliders instead of deleting them, which the next check
    // makes sure of, so that there is something to leave out of the file.
    data.setNoteSliderMode(true);
    ASSERT_FALSE(data.parkedSliders.empty());

    XmlDocument document("SliderData");
    XmlElement root = document.root();
    data.writeToElement(root);
    EXPECT_TRUE(root.firstChild("Sliders").isNull());
    ASSERT_FALSE(root.firstChild("Notes").isNull());
    EXPECT_EQ(root.attribute("temporal").value(), "true");
    const std::vector<XmlElement> notes = root.firstChild("Notes").children("Note");
    ASSERT_EQ(notes.size(), 2u);
    // Adjacent notes leave out the end that the next begin gives.
    EXPECT_TRUE(notes[0].attribute("e").isNull());
    // The last note has no successor to give its end, so it has to be written.
    EXPECT_FALSE(notes[1].attribute("e").isNull());

    const SliderData reread = reloaded(data);
    EXPECT_TRUE(reread.parkedSliders.empty());
    ASSERT_EQ(reread.sliders.size(), 2u);
    EXPECT_FLOAT_EQ(reread.sliders[0].begin, 0.0f);
    EXPECT_FLOAT_EQ(reread.sliders[0].end, 1.0f);
    EXPECT_FLOAT_EQ(reread.sliders[1].end, 2.0f);
}

TEST(SliderData, PinnedRoundTripKeepsOptionsRecordsAndFileFormat)
{
    SliderData data;
    data.options.showFrequency = true;
    data.options.hideMiddleLabels = true;
    data.name = "Layout";
    data.setNumSliders(3, false);
    data.sliders[1].frequency = 330.0f;
    data.sliders[1].setNumOvertones(4);
    // Puts the third slider out of use. The file has to hold its record all the same, so three
    // records and a count of 2 are expected back.
    data.setNumSliders(2, false);
    data.rulers.addFreeRuler(500.0f);
    data.fileFormatData.mirrored = 1;

    const SliderData reread = reloaded(data);
    EXPECT_TRUE(reread.options.showFrequency);
    EXPECT_TRUE(reread.options.hideMiddleLabels);
    EXPECT_EQ(reread.name, "Layout");
    EXPECT_EQ(reread.numSliders, 2);
    ASSERT_EQ(reread.sliders.size(), 3u);
    EXPECT_FLOAT_EQ(reread.sliders[1].frequency, 330.0f);
    EXPECT_EQ(reread.sliders[1].numOvertones, 4);
    ASSERT_EQ(reread.rulers.freeRulers.size(), 1u);
    EXPECT_EQ(reread.fileFormatData.mirrored, 1);
}

TEST(SliderData, EditCommandAccessCutsAndReopensTimelineSpans)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 4.0f, 100.0f } });
    SliderDataAccess& access = data;
    access.insertLineCopy(0);
    // The copy and its original share the span 0 to 4 at first. Shortening one from each side cuts
    // out 1 to 3.
    access.setLineRange(0, 0.0f, 1.0f);
    access.setLineRange(1, 3.0f, 4.0f);
    // Has to follow the single line edits: the count and the state derived from the lines are read
    // after it.
    access.linesChanged();
    EXPECT_EQ(data.numSliders, 2);
    EXPECT_EQ(access.lineCount(), 2);
    EXPECT_FLOAT_EQ(access.lineBegin(1), 3.0f);
    EXPECT_DOUBLE_EQ(data.lastActiveEntrySeconds(), 4.0);
    EXPECT_TRUE(data.hasNoteSequence());

    std::unique_ptr<SliderSnapshot> snapshot = access.takeSnapshot();
    access.removeLine(0);
    access.linesChanged();
    EXPECT_EQ(data.numSliders, 1);
    // Brings back the removed line with the cut span, so the first slider ends at 1 again and not
    // at the 4 it began with.
    access.restoreSnapshot(*snapshot);
    EXPECT_EQ(data.numSliders, 2);
    EXPECT_FLOAT_EQ(data.sliders[0].end, 1.0f);
}

TEST(SliderData, SettingsLoadSwitchesModeAndLayoutFilesSkipTheFileFormat)
{
    SliderData source;
    source.setNumSliders(3, false);
    source.sliders[2].frequency = 500.0f;
    source.fileFormatData.mirrored = 1;
    std::string text;
    SliderData::LayoutFileProxy(source).saveToText(text);
    EXPECT_EQ(text.find("FileFormat"), std::string::npos);

    SliderData target;
    // The target starts as a timeline, so the load also has to turn it back to pinned sliders.
    placeNotes(target, { { 0.0f, 1.0f, 100.0f } });
    SliderData::LoadSettingsProxy proxy(target, true);
    ASSERT_TRUE(proxy.loadFromText(text.c_str()));
    EXPECT_FALSE(target.temporal);
    EXPECT_EQ(target.numSliders, 3);
    EXPECT_FLOAT_EQ(target.sliders[2].frequency, 500.0f);
    // Still the value of new slider data: the file held no format, and the source's 1 must not get
    // through.
    EXPECT_EQ(target.fileFormatData.mirrored, -1);
}

// Pinned sliders are stored in units of the view; a list read without any sliders leaves the view
// one unit wide, so that a slider inserted over a part of the displayed seconds keeps its place
// in the file it is saved to.
TEST(SliderData, ASliderInsertedIntoAnEmptyPinnedListReadKeepsItsPlace)
{
    const struct {
        // Names the case in failure messages, through the scoped trace below.
        const char* what;
        SliderData (*make)();
    } cases[] = {
        { "a new slider data", [] { return SliderData(); } },
        { "an empty pinned list read",
            [] { return loaded(R"(<SliderData temporal="false" numSliders="0"><Sliders/></SliderData>)"); } },
        { "a saved empty slider data read", [] { return reloaded(SliderData()); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SliderData data = c.make();
        ASSERT_FALSE(data.temporal);
        const std::pair<int, int> pixels { 0, 400 };
        data.setDisplayRange(0.0, 4.0, &pixels, false);
        // The displayed range is 4 seconds long, so 0.5 / 4 = 0.125 and 2.5 / 4 = 0.625.
        ASSERT_TRUE(data.insertSlider(0, 0.5, 2.5, 220.0f));
        ASSERT_EQ(data.numSliders, 1);
        EXPECT_FLOAT_EQ(data.sliders[0].extentStart, 0.125f);
        EXPECT_FLOAT_EQ(data.sliders[0].extentEnd, 0.625f);
        // In a view one unit wide the stored position equals the extent. With another width the
        // two would differ, and the slider would move when read back.
        EXPECT_FLOAT_EQ(data.sliders[0].begin, 0.125f);
        EXPECT_FLOAT_EQ(data.sliders[0].end, 0.625f);

        // The reader works the extents out from the saved positions, so equal values here show
        // that the view is again one unit wide.
        const SliderData again = reloaded(data);
        ASSERT_EQ(again.numSliders, 1);
        EXPECT_FLOAT_EQ(again.sliders[0].extentStart, 0.125f);
        EXPECT_FLOAT_EQ(again.sliders[0].extentEnd, 0.625f);
    }
}
