/*
 * Checks where a lane header puts its name label and buttons, which button a point hits, and which
 * role, name and tool tip a lane gets. The layout tests build their input with facts(), pass it to
 * LaneHeaderLayout::compute and compare the rectangles with square(), so both helpers must keep to
 * the same 15-pixel button and margin of 3. The name tests build a channel with channelOf() and
 * hand it to LaneNames. The tests share no state, so each one stands alone.
 */
#include "Views/Time/Lanes/LaneHeaderLayout.h"
#include "Views/Time/Lanes/LaneNames.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <gtest/gtest.h>

namespace {

// S = 15: margin 3, gap 1, half 7.
LaneHeaderFacts facts(int lane, int lanes, bool multiChannel, int tracks, int visibleTracks,
    bool firstChannel, int nameWidth, int width = 400)
{
    LaneHeaderFacts f;
    f.width = width;
    f.laneIndex = lane;
    f.laneCount = lanes;
    f.channelOfMultiChannelTrack = multiChannel;
    f.trackCount = tracks;
    f.visibleTrackCount = visibleTracks;
    // Derived from the two counts so that it cannot contradict them: 2 tracks with 1 visible give
    // true, 2 with 2 give false.
    f.someTrackHidden = visibleTracks < tracks;
    f.firstChannelOfTrack = firstChannel;
    f.maxNameWidth = nameWidth;
    f.buttonSize = 15;
    return f;
}

// A QRect made from two points includes both corners, so left to left + 14 and 3 to 17 are 15
// pixels each way: square(382) covers columns 382 to 396.
QRect square(int left)
{
    return QRect(QPoint(left, 3), QPoint(left + 14, 17));
}

// With the roles left at their default the format decides the expected lane role; roles that are
// set win over the format, as in the "roles decide" case.
LaneChannel channelOf(int count, int format, int channel, ChannelRoles roles = ChannelRoles())
{
    LaneChannel lane;
    lane.hasTrack = true;
    lane.channelCount = count;
    lane.channelFormat = format;
    lane.channel = channel;
    lane.roles = roles;
    return lane;
}

} // namespace

TEST(LaneHeaderLayout, ButtonSizeIsOdd)
{
    EXPECT_EQ(LaneHeaderLayout::buttonSizeFor(1.0), 15);
    // 15 * 2 is 30, an even number, so 31 is expected; at 1.5 the 22.5 becomes 23. An odd size has
    // a middle pixel, with 7 on either side of it for 15.
    EXPECT_EQ(LaneHeaderLayout::buttonSizeFor(2.0), 31);
    EXPECT_EQ(LaneHeaderLayout::buttonSizeFor(1.5), 23);
}

TEST(LaneHeaderLayout, OneChannelOneTrackHasNoControls)
{
    const LaneHeaderLayout layout = LaneHeaderLayout::compute(facts(0, 1, false, 1, 1, true, 80));
    EXPECT_FALSE(layout.hasAnyButton());
    EXPECT_FALSE(layout.hasNameLabel);
    EXPECT_TRUE(layout.infoRect.isEmpty());
    // Steps of 5 are shorter than a 15-pixel button, so no button on this row could slip between
    // two probes.
    for (int x = 0; x < 400; x += 5)
        EXPECT_EQ(layout.buttonAt(QPoint(x, 10)), NoLaneHeaderButton);
}

TEST(LaneHeaderLayout, FirstLaneOfAStereoTrack)
{
    // r = 397: more options at 382..396, e = 381 - 7 = 374; name space 374 - 3 - 38 = 333.
    const LaneHeaderLayout layout = LaneHeaderLayout::compute(facts(0, 2, true, 1, 1, true, 60));
    ASSERT_TRUE(layout.hasMoreOptionsButton);
    EXPECT_EQ(layout.moreOptionsRect, square(382));
    EXPECT_FALSE(layout.hasShowHiddenButton);
    ASSERT_TRUE(layout.hasNameLabel);
    // The 60 pixels fit into the 333 available, so the label gets its full width, columns 3 to 62.
    EXPECT_EQ(layout.nameRect, QRect(QPoint(3, 3), QPoint(62, 17)));
    ASSERT_TRUE(layout.hasListenButtons);
    // Seven free columns, 63 to 69, follow the name; the second button starts 15 + 1 further on,
    // at 86.
    EXPECT_EQ(layout.listenRect, square(70));
    EXPECT_EQ(layout.listenAloneRect, square(86));
    EXPECT_FALSE(layout.hasHideButton) << "one visible track";
    // The second button ends at 100 and seven more free columns put the start at 108; the end is
    // the last column before e = 374.
    EXPECT_EQ(layout.infoRect, QRect(QPoint(108, 3), QPoint(373, 17)));

    EXPECT_EQ(layout.buttonAt(QPoint(70, 3)), ListenAndAnalyseButton);
    EXPECT_EQ(layout.buttonAt(QPoint(84, 17)), ListenAndAnalyseButton);
    EXPECT_EQ(layout.buttonAt(QPoint(85, 10)), NoLaneHeaderButton) << "the gap";
    EXPECT_EQ(layout.buttonAt(QPoint(90, 10)), ListenAloneButton);
    EXPECT_EQ(layout.buttonAt(QPoint(390, 10)), MoreOptionsButton);
    EXPECT_EQ(layout.buttonAt(QPoint(390, 18)), NoLaneHeaderButton) << "below the buttons";
}

TEST(LaneHeaderLayout, ButtonsByLaneAndTracks)
{
    // The last four fields are the expected buttons. In these cases only lane 0 has the
    // more-options button, and the show-hidden one as well if a track is hidden. Listening needs
    // more than one lane, and hiding needs two visible tracks and the lane of the track's first
    // channel.
    struct Case {
        const char* name;
        LaneHeaderFacts facts;
        bool moreOptions, showHidden, listen, hide;
    };
    const Case cases[] = {
        { "second lane: no lane-0 buttons", facts(1, 2, true, 1, 1, false, 60), false, false, true, false },
        { "two tracks, first channel", facts(0, 2, false, 2, 2, true, 60), true, false, true, true },
        { "two tracks, second track's lane", facts(1, 2, false, 2, 2, true, 60), false, false, true, true },
        { "hidden track on lane 0", facts(0, 1, false, 2, 1, true, 60), true, true, false, false },
        { "hidden track on lane 1", facts(1, 2, false, 2, 1, true, 60), false, false, true, false },
        { "second channel of a track", facts(1, 4, true, 2, 2, false, 60), false, false, true, false },
        { "no lane", facts(-1, 2, false, 2, 2, false, 60), false, false, false, false },
    };
    for (const Case& c : cases) {
        const LaneHeaderLayout layout = LaneHeaderLayout::compute(c.facts);
        EXPECT_EQ(layout.hasMoreOptionsButton, c.moreOptions) << c.name;
        EXPECT_EQ(layout.hasShowHiddenButton, c.showHidden) << c.name;
        EXPECT_EQ(layout.hasListenButtons, c.listen) << c.name;
        EXPECT_EQ(layout.hasHideButton, c.hide) << c.name;
    }
}

TEST(LaneHeaderLayout, ShowHiddenStandsLeftOfMoreOptions)
{
    const LaneHeaderLayout layout = LaneHeaderLayout::compute(facts(0, 2, false, 2, 1, true, 60));
    EXPECT_EQ(layout.moreOptionsRect, square(382));
    // One button and one gap to the left: 382 - 15 - 1 = 366.
    EXPECT_EQ(layout.showHiddenRect, square(366));
    EXPECT_EQ(layout.buttonAt(QPoint(370, 10)), ShowHiddenTracksButton);
}

TEST(LaneHeaderLayout, TooNarrowForANameKeepsTheButtonsInPlace)
{
    // Space for the name: e - 3 - 38 with e = width - 3 - 16 - 7 = 34 for width 60: below 1.
    const LaneHeaderLayout narrow = LaneHeaderLayout::compute(facts(0, 2, true, 1, 1, true, 60, 60));
    EXPECT_FALSE(narrow.hasNameLabel);
    // Without a label the listen button starts at the margin, where the name would have stood.
    EXPECT_EQ(narrow.listenRect, square(3));
    // The width is 400 again, so there is room enough; the name width of 0 alone removes the
    // label.
    const LaneHeaderLayout nameless = LaneHeaderLayout::compute(facts(0, 2, true, 1, 1, true, 0));
    EXPECT_FALSE(nameless.hasNameLabel) << "no name of any width";
    EXPECT_EQ(nameless.listenRect, square(3));
}

TEST(LaneNames, RolesAndNames)
{
    // These roles disagree with the Stereo format they are passed with below, which shows that the
    // roles are asked first.
    ChannelRoles eggRoles;
    eggRoles.resize(2);
    eggRoles.setRole(0, Egg);
    eggRoles.setRole(1, Audio);
    struct Case {
        const char* name;
        int lane;
        LaneChannel channel;
        LaneRole role;
        QString text;
    };
    const Case cases[] = {
        { "stereo left", 0, channelOf(2, Stereo, 0), LeftChannelRole, "Left Channel" },
        { "stereo right", 1, channelOf(2, Stereo, 1), RightChannelRole, "Right Channel" },
        { "EGG left", 0, channelOf(2, AudioRightEggLeft, 0), EggLaneRole, "EGG" },
        { "audio right", 1, channelOf(2, AudioRightEggLeft, 1), AudioLaneRole, "Audio" },
        { "audio left", 0, channelOf(2, AudioLeftEggRight, 0), AudioLaneRole, "Audio" },
        { "third of four", 2, channelOf(4, Stereo, 2), NumberedChannelRole, "Channel 3" },
        { "four channels mono", 2, channelOf(4, Mono, 2), NoLaneRole, "" },
        { "one channel", 0, channelOf(1, Stereo, 0), NoLaneRole, "" },
        { "roles decide", 0, channelOf(2, Stereo, 0, eggRoles), EggLaneRole, "EGG" },
        { "no lane", -1, channelOf(2, Stereo, 0), NoLaneRole, "" },
        { "no track", 0, LaneChannel(), NoLaneRole, "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaneNames::laneRole(c.lane, c.channel), c.role) << c.name;
        // With 1 as the third argument the track name "Take" stays out of the text, even where the
        // lane has no role and the name is empty.
        EXPECT_EQ(LaneNames::laneName(c.lane, c.channel, 1, QStringLiteral("Take")), c.text) << c.name;
    }
}

TEST(LaneNames, SecondTrackAddsTheTrackName)
{
    EXPECT_EQ(LaneNames::laneName(2, channelOf(2, Stereo, 0), 2, QStringLiteral("Take 2")),
        QStringLiteral("Left Channel - Take 2"));
    // A single mono channel has no role name, so the track name stands alone, without the " - ".
    EXPECT_EQ(
        LaneNames::laneName(1, channelOf(1, Mono, 0), 2, QStringLiteral("Take 2")), QStringLiteral("Take 2"));
    EXPECT_EQ(LaneNames::toolTip(ListenAndAnalyseButton, true),
        QStringLiteral("Listen to and analyze this channel"));
    EXPECT_EQ(LaneNames::toolTip(ListenAloneButton, false), QStringLiteral("Listen to this track alone"));
    EXPECT_TRUE(LaneNames::toolTip(NoLaneHeaderButton, false).isEmpty());
}
