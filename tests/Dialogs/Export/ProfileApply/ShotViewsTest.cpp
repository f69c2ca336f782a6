// The Views record of export profiles as XML: what is written and left out, what reading keeps,
// drops and defaults, and the look-ups over its panes and media.
#include "Dialogs/Export/ProfileApply/ShotViews.h"

#include "Core/Xml/XmlElement.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

// The view gets values other than zero so that a field lost on the way through XML would show. The
// hover position is left at its default for the tests to set.
Views::Pane pane(int32_t media, int32_t viewIndex, int32_t tabs = 1)
{
    Views::Pane entry;
    entry.media = media;
    entry.viewIndex = viewIndex;
    entry.tabs = tabs;
    entry.view.capturedAt = 1700000000000;
    entry.view.timelineStartSec = 0.5;
    entry.view.timelineEndSec = 2.0;
    entry.view.framesPerPixel = 64;
    entry.view.timePixels = 800;
    return entry;
}

// The reason only matters when reproducible is false. The display name is the bare file name,
// without the /tmp folder.
MediaReference media(int32_t id, const char* name, bool reproducible, const char* reason = "")
{
    MediaReference entry;
    entry.id = id;
    entry.kind = MediaReference::File;
    entry.path = std::string("/tmp/") + name;
    entry.displayName = QString::fromUtf8(name);
    entry.reproducible = reproducible;
    entry.reason = QString::fromUtf8(reason);
    return entry;
}

TEST(ShotViews, TwoPanesRoundTripWithTheirSplitMediaAndViews)
{
    Views views;
    // The number 2 is stored as the word "vertical" and has to come back as 2.
    views.tiling = 2;
    views.activePane = 1;
    views.visibleMarkerTypes = 5;
    views.media = { media(1, "a.wav", true) };
    views.panes = { pane(1, 0, 3), pane(1, 1) };
    views.panes[1].view.hoverSec = 1.25;

    XmlDocument document("Views");
    XmlElement root = document.root();
    views.writeToElement(root);
    EXPECT_EQ(root.attribute("tiling").value(), "vertical");
    EXPECT_EQ(root.attribute("activePane").value(), "1");
    const std::vector<XmlElement> paneElements = root.children("Pane");
    ASSERT_EQ(paneElements.size(), 2u);
    // A reader has to take a missing viewIndex as 0, which is why leaving it out loses nothing.
    EXPECT_TRUE(paneElements[0].firstChild("View").attribute("viewIndex").isNull())
        << "viewIndex 0 is left out";
    EXPECT_EQ(paneElements[1].firstChild("View").attribute("viewIndex").value(), "1");

    Views read;
    read.readFromElement(root);
    EXPECT_EQ(read.tiling, 2u);
    EXPECT_EQ(read.activePane, 1);
    EXPECT_EQ(read.visibleMarkerTypes, 5u);
    ASSERT_EQ(read.media.size(), 1u);
    EXPECT_EQ(read.media[0].displayName, QStringLiteral("a.wav"));
    ASSERT_EQ(read.panes.size(), 2u);
    EXPECT_EQ(read.panes[0].tabs, 3);
    EXPECT_EQ(read.panes[1].viewIndex, 1);
    EXPECT_EQ(read.panes[1].view.framesPerPixel, 64);
    EXPECT_EQ(read.panes[1].view.timePixels, 800);
    EXPECT_DOUBLE_EQ(read.panes[1].view.hoverSec, 1.25);
    EXPECT_DOUBLE_EQ(read.panes[1].view.timelineEndSec, 2.0);
    // No nested views were set, so reading must not invent one.
    EXPECT_TRUE(read.panes[1].view.views.empty());
}

TEST(ShotViews, OnePaneLeavesOutTheSplit)
{
    Views views;
    views.tiling = 1;
    views.activePane = 0;
    // With a single pane there is nothing to split or to choose between, so both attributes are
    // dropped. The two zero values checked below are written all the same, so zero alone is no
    // reason to leave an attribute out.
    views.panes = { pane(1, 0) };
    XmlDocument document("Views");
    XmlElement root = document.root();
    views.writeToElement(root);
    EXPECT_TRUE(root.attribute("tiling").isNull());
    EXPECT_TRUE(root.attribute("activePane").isNull());
    EXPECT_EQ(root.attribute("visibleMarkerTypes").value(), "0");
    EXPECT_EQ(root.attribute("activeAnalysisTab").value(), "0");
}

TEST(ShotViews, ReadingDropsPanesWithoutAViewAndDefaultsTheHoverCursor)
{
    // The first pane has no View and is dropped together with its tabs value of 2. The second is
    // kept and falls back to one tab. The marker value is the largest unsigned 32-bit number,
    // which a signed read would not hold.
    XmlDocument document = parse(R"(<Views tiling="vertical" activePane="3" visibleMarkerTypes="4294967295">
        <Pane tabs="2"/>
        <Pane><View media="2" framesPerPixel="10"/></Pane>
        <Other/>
    </Views>)");
    Views views;
    views.readFromElement(document.root());
    EXPECT_EQ(views.tiling, 0u) << "one pane is no split";
    // Reading does not check the index against the single pane that is left. Code that needs a
    // valid pane should go through activePaneView, which clamps.
    EXPECT_EQ(views.activePane, 3) << "kept as read";
    EXPECT_EQ(views.visibleMarkerTypes, 4294967295u);
    ASSERT_EQ(views.panes.size(), 1u);
    EXPECT_EQ(views.panes[0].tabs, 1);
    EXPECT_EQ(views.panes[0].media, 2);
    EXPECT_EQ(views.panes[0].view.framesPerPixel, 10);
    EXPECT_EQ(views.panes[0].view.timePixels, 0);
    // Zero would be a real position on the timeline, so a missing hover cursor is read as -1.
    EXPECT_DOUBLE_EQ(views.panes[0].view.hoverSec, -1.0);

    // Two panes make a split possible here, so the capital V is the only reason for the 0.
    XmlDocument other = parse(R"(<Views tiling="Vertical"><Pane><View/></Pane><Pane><View/></Pane></Views>)");
    // The same object is read a second time: the result is 2 panes and not 3, so reading replaces
    // the old panes instead of adding to them.
    views.readFromElement(other.root());
    EXPECT_EQ(views.tiling, 0u) << "only the exact word counts";
    EXPECT_EQ(views.panes.size(), 2u);
}

TEST(ShotViews, TheActivePaneIsClampedAndNegativeMeansTheFirst)
{
    Views views;
    // Without panes there is nothing to clamp to, so callers must be ready for null.
    EXPECT_EQ(views.activePaneView(), nullptr);
    views.panes = { pane(1, 0), pane(2, 0), pane(3, 0) };
    struct Case {
        int32_t active;
        int32_t media;
    };
    // With three panes, 7 is clamped to index 2, whose media is 3, and -1 becomes index 0, whose
    // media is 1. Index 1 is in range and gives media 2.
    for (const Case c : { Case { 7, 3 }, Case { -1, 1 }, Case { 1, 2 } }) {
        views.activePane = c.active;
        ASSERT_NE(views.activePaneView(), nullptr);
        EXPECT_EQ(views.activePaneView()->media, c.media) << c.active;
    }
}

TEST(ShotViews, MediaReproducibilityNamesTheFirstFailure)
{
    Views views;
    QString reason;
    // An empty list counts as reproducible, as nothing in it can fail.
    EXPECT_TRUE(views.mediaReproducible(&reason));
    // With a single media the reason stands alone. With two, the display name is put in front,
    // giving "b.wav: no file on disk", so that the reader knows which one is meant.
    views.media = { media(1, "take.wav", false, "unsaved changes") };
    EXPECT_FALSE(views.mediaReproducible(&reason));
    EXPECT_EQ(reason, QStringLiteral("unsaved changes"));
    views.media = { media(1, "a.wav", true), media(2, "b.wav", false, "no file on disk") };
    EXPECT_FALSE(views.mediaReproducible(&reason));
    EXPECT_EQ(reason, QStringLiteral("b.wav: no file on disk"));
    // The reason is optional, so a caller that needs only the answer may pass null.
    EXPECT_FALSE(views.mediaReproducible(nullptr));
    // The look-up goes by id and not by position: id 2 is at index 1 here.
    EXPECT_EQ(views.findMedia(2)->displayName, QStringLiteral("b.wav"));
    EXPECT_EQ(views.findMedia(3), nullptr);
}

} // namespace
