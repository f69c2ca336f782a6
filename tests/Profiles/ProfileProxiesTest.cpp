/*
 * Exercises the proxies that stand between XML elements and either the running engine or a set of
 * graph options. Most tests parse or build a small element, pass it to a proxy, and then inspect
 * what arrived on the other side. FakeEngine plays the engine: tests set its public fields to
 * steer the answers, and its counters, lists and optional range record the calls. One longer test
 * carries two proxies through a captured settings profile, its text form, and a second engine and
 * option set.
 */
#include "Profiles/ProfileEngineAccess.h"
#include "Profiles/ProfileProxies/AuxWindowLayoutProxy.h"
#include "Profiles/ProfileProxies/CursorSettings.h"
#include "Profiles/ProfileProxies/InnerWindowLayout.h"
#include "Profiles/ProfileProxies/RulerLayout.h"
#include "Profiles/ProfileProxies/SliderLayout.h"
#include "Profiles/ProfileProxies/SliderSettings.h"
#include "Profiles/ProfileProxies/TimeZoom.h"
#include "Profiles/SettingsSchema.h"

#include "Core/Ui/SearchHistoryData.h"
#include "Settings/Layout/AuxWindowLayout.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <utility>

using namespace ProfileProxies;

namespace {

// Measures the text with strlen, so it must be null-terminated and anything after an embedded null
// would be ignored.
XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

// The engine as the proxies see it, recording what they ask of it.
class FakeEngine : public ProfileEngineAccess {
public:
    bool hasMainApp() const override { return mainApp; }
    void restoreAuxWindowLayout(const Options::AuxWindowLayout&) override { ++restoredLayouts; }
    // Counts the request without filling anything in, so a test learns that the proxy asked but
    // not what a real layout would contain.
    void fillAuxWindowLayout(Options::AuxWindowLayout&) const override { ++filledLayouts; }

    // One attribute stands for the whole group of label settings. That is enough to show that the
    // proxy passes its own element on to the engine in both directions.
    void readSliderLabelSettings(const XmlElement& element) override
    {
        labelSettings = element.attribute("showNoteName").value();
    }
    void writeSliderLabelSettings(XmlElement& element) const override
    {
        element.setAttribute("showNoteName", labelSettings);
    }
    bool noteSliderMode() const override { return noteSliders; }
    void setNoteSliderMode(bool on) override { noteSliders = on; }
    void readSliderElement(const XmlElement&, SliderPart part) override { readParts.push_back(part); }
    void writeSliderElement(XmlElement&, SliderPart part) const override { writtenParts.push_back(part); }

    bool hasActiveSession() const override { return activeSession; }
    double visibleTimeRangeSeconds() const override { return visibleSeconds; }
    double secondsPerFrame() const override { return frameSeconds; }
    // Rounds down to a multiple of ten, so 1000 stays 1000 while 1007 would become 1000. The frame
    // counts in these tests are already multiples of ten and pass through unchanged.
    int adjustVisibleFrameCount(int frames) const override { return frames - frames % 10; }
    int playbackCursorFrame() const override { return cursor; }
    void fitFrameRange(int start, int end) override { fitted = std::make_pair(start, end); }
    void updateViews() override { ++viewUpdates; }

    bool mainApp = false;
    int restoredLayouts = 0;
    // Mutable because the engine's fill call is const, yet the fake has to count it. The list of
    // written parts is mutable for the same reason.
    mutable int filledLayouts = 0;
    std::string labelSettings;
    // Starts as true so that a test can tell a mode switched off by the proxy from one that was
    // left alone.
    bool noteSliders = true;
    std::vector<SliderPart> readParts;
    mutable std::vector<SliderPart> writtenParts;
    bool activeSession = true;
    double visibleSeconds = 2.5;
    double frameSeconds = 0.01;
    int cursor = 5000;
    // Stays empty until fitFrameRange is called, which lets a test tell "no zoom requested" from a
    // zoom to some range.
    std::optional<std::pair<int, int>> fitted;
    int viewUpdates = 0;
};

TEST(TimeZoom, RangeIsCentredOnThePlaybackCursor)
{
    FakeEngine engine;
    TimeZoom proxy(engine);
    XmlDocument document = parse(R"(<TimeZoom desiredTimeRange="10.0"/>)");
    proxy.readFromElement(document.root());
    // 1000 frames, adjusted to 1000 by the view, half 500 on each side.
    ASSERT_TRUE(engine.fitted);
    // The range of 10.0 s divided by 0.01 s per frame gives the 1000 frames, and the cursor is at
    // 5000, so the ends are 5000 - 500 and 5000 + 500.
    EXPECT_EQ(*engine.fitted, std::make_pair(4500, 5500));
    EXPECT_EQ(engine.viewUpdates, 1);
}

// A read that cannot produce a usable frame range must leave the view's range alone, but it still
// has to trigger exactly one view update.
TEST(TimeZoom, NothingToZoomStillUpdatesTheViews)
{
    struct Case {
        const char* element;
        bool activeSession;
        double frameSeconds;
    };
    // The first three cases have a range that is zero, negative or absent. The next has no
    // session, and the fifth has a frame length of zero, by which the range cannot be divided. In
    // the last, 1e300 / 0.01 gives about 1e302 frames, far beyond what an int can hold, so the
    // size must be checked before any conversion.
    const Case cases[] = {
        { R"(<TimeZoom desiredTimeRange="0"/>)", true, 0.01 },
        { R"(<TimeZoom desiredTimeRange="-3"/>)", true, 0.01 },
        { R"(<TimeZoom/>)", true, 0.01 },
        { R"(<TimeZoom desiredTimeRange="10"/>)", false, 0.01 },
        { R"(<TimeZoom desiredTimeRange="10"/>)", true, 0.0 },
        { R"(<TimeZoom desiredTimeRange="1e300"/>)", true, 0.01 },
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, so that the update count starts at zero and no fitted
        // range is carried over.
        FakeEngine engine;
        engine.activeSession = c.activeSession;
        engine.frameSeconds = c.frameSeconds;
        TimeZoom proxy(engine);
        XmlDocument document = parse(c.element);
        proxy.readFromElement(document.root());
        EXPECT_FALSE(engine.fitted) << c.element;
        EXPECT_EQ(engine.viewUpdates, 1) << c.element;
    }
}

TEST(TimeZoom, WritesTheVisibleRangeOrOneSecondWithoutADocument)
{
    FakeEngine engine;
    TimeZoom proxy(engine);
    XmlDocument written("TimeZoom");
    XmlElement root = written.root();
    proxy.writeToElement(root);
    EXPECT_EQ(root.attribute("desiredTimeRange").value(), "2.5");
    EXPECT_EQ(proxy.valueSummary(), "2.5s");

    // The fake still reports 2.5 visible seconds, so the 1.0 below can only come from the proxy's
    // own fall-back. Writing to the same root again also shows that the attribute is replaced.
    engine.activeSession = false;
    proxy.writeToElement(root);
    EXPECT_EQ(root.attribute("desiredTimeRange").value(), "1.0");
    EXPECT_EQ(proxy.valueSummary(), "1.0s");
}

TEST(TimeZoom, CapturedIntoASettingsProfileWithItsSummaryAndAppliedInAnotherWindow)
{
    FakeEngine source;
    source.visibleSeconds = 4.0;
    Options::KalventGraphOptions sourceOptions(false);
    sourceOptions.analyzerDisplayMode = 3;
    SettingsSchema captured;
    // The mask has one bit per element index, so both captured elements are switched on by
    // shifting 1 by their index.
    captured.included = (1 << SettingsSchema::TimeZoom) | (1 << SettingsSchema::InnerWindowLayout);
    TimeZoom sourceZoom(source);
    InnerWindowLayout sourceLayout(sourceOptions);
    captured.addElementToProfile(SettingsSchema::TimeZoom, &sourceZoom);
    captured.addElementToProfile(SettingsSchema::InnerWindowLayout, &sourceLayout);
    // Both proxies must be added before this call, since it is what makes them write. The
    // description checked next is the time zoom's value summary, 4.0 visible seconds shown as
    // "4.0s".
    captured.writeObjectsToProfile(nullptr);
    EXPECT_EQ(captured.getContentDescription(SettingsSchema::TimeZoom), "4.0s");
    EXPECT_EQ(captured.getCategory(), "Time Zoom+Inner Window Layout");

    std::string text;
    // From here on the text is the only link between the capturing and the applying side, so
    // anything that arrives in the target has survived serialisation.
    captured.saveToText(text);
    SettingsSchema stored;
    ASSERT_TRUE(stored.loadFromText(text.c_str()));

    FakeEngine target;
    target.cursor = 1000;
    Options::KalventGraphOptions targetOptions(false);
    TimeZoom targetZoom(target);
    InnerWindowLayout targetLayout(targetOptions);
    // The second argument clones the document. The target's proxies are registered in this copy,
    // which keeps pointers to local objects out of the stored settings profile.
    Profile copy(stored.profile, true);
    stored.addElementToProfile(SettingsSchema::TimeZoom, &targetZoom, &copy);
    stored.addElementToProfile(SettingsSchema::InnerWindowLayout, &targetLayout, &copy);
    copy.applyProfileToObjects(true);
    ASSERT_TRUE(target.fitted);
    // 4.0 s at 0.01 s per frame is 400 frames, so 200 lie on either side of the cursor at 1000.
    EXPECT_EQ(*target.fitted, std::make_pair(800, 1200));
    EXPECT_EQ(targetOptions.analyzerDisplayMode, 3u);
    // Applying never changes the settings profile.
    EXPECT_EQ(stored.tag, captured.tag);
}

// The fake starts with note sliders on, so the two false cases prove that the proxy actively
// switches the mode off. The value "yes" does not count as true, and an unusable mode does not
// stop the label settings from being read.
TEST(SliderSettings, TemporalSetsTheSliderModeAndIsFalseWhenMissing)
{
    const std::pair<const char*, bool> cases[] = {
        { R"(<SliderSettings showNoteName="true" temporal="true"/>)", true },
        { R"(<SliderSettings showNoteName="true" temporal="yes"/>)", false },
        { R"(<SliderSettings showNoteName="true"/>)", false },
    };
    for (const auto& [text, mode] : cases) {
        FakeEngine engine;
        SliderSettings proxy(engine);
        XmlDocument document = parse(text);
        proxy.readFromElement(document.root());
        EXPECT_EQ(engine.noteSliders, mode) << text;
        EXPECT_EQ(engine.labelSettings, "true");
    }
}

TEST(SliderSettings, WritesTheLabelSettingsAndTheMode)
{
    FakeEngine engine;
    engine.labelSettings = "false";
    SliderSettings proxy(engine);
    XmlDocument written("SliderSettings");
    XmlElement root = written.root();
    proxy.writeToElement(root);
    EXPECT_EQ(root.attribute("showNoteName").value(), "false");
    // Comes from the fake's initial slider mode, which this test leaves at true.
    EXPECT_EQ(root.attribute("temporal").value(), "true");
}

// Both proxies get the same element, named "X" after neither of them, so the part they pass to the
// engine is all that tells them apart. The lists also fix the order of calls and show that a read
// causes no write.
TEST(SliderAndRulerLayout, EachTouchesOnlyItsPartOfTheSliderData)
{
    FakeEngine engine;
    SliderLayout sliders(engine);
    RulerLayout rulers(engine);
    XmlDocument document("X");
    XmlElement root = document.root();
    sliders.readFromElement(root);
    rulers.readFromElement(root);
    rulers.writeToElement(root);
    using Part = ProfileEngineAccess::SliderPart;
    EXPECT_EQ(engine.readParts, (std::vector<Part> { Part::Sliders, Part::Rulers }));
    EXPECT_EQ(engine.writtenParts, (std::vector<Part> { Part::Rulers }));
}

// The first half runs without a main application, the second switches it on and repeats the same
// write and read on the same proxy. The proxy must therefore ask the engine at every call and not
// remember the answer from its construction.
TEST(AuxWindowLayoutProxy, WithoutApplicationObjectWritesAnEmptyElementAndRestoresNothing)
{
    FakeEngine engine;
    AuxWindowLayoutProxy proxy(engine);
    XmlDocument written("AuxWindowLayout");
    XmlElement root = written.root();
    proxy.writeToElement(root);
    EXPECT_TRUE(root.children().empty());
    EXPECT_TRUE(root.attributes().empty());
    proxy.readFromElement(root);
    EXPECT_EQ(engine.restoredLayouts, 0);

    engine.mainApp = true;
    proxy.writeToElement(root);
    // The count covers both writes, so a value of 1 also proves that the earlier write did not ask
    // the engine for a layout.
    EXPECT_EQ(engine.filledLayouts, 1);
    EXPECT_TRUE(root.firstChild("AuxWindowLayout2"));
    proxy.readFromElement(root);
    EXPECT_EQ(engine.restoredLayouts, 1);
}

TEST(InnerWindowLayout, DisplayModeOutOfRangeAndMissingMarkerTypesKeepTheCurrentValues)
{
    struct Case {
        const char* element;
        unsigned mode;
        uint32_t markerTypes;
    };
    // Each case starts from mode 1 and marker types 5. Mode 3 is accepted, while 4 and -1 are out
    // of range and leave 1 in place. A missing attribute also keeps the old value, so 5 remains
    // wherever visibleMarkerTypes is absent.
    const Case cases[] = {
        // No analyzer pane at all goes through the pane rule: the spectrogram pane.
        { R"(<InnerWindowLayout analyzerDisplayMode="0" visibleMarkerTypes="2"/>)", 2, 2 },
        { R"(<InnerWindowLayout analyzerDisplayMode="3"/>)", 3, 5 },
        { R"(<InnerWindowLayout analyzerDisplayMode="4"/>)", 1, 5 },
        { R"(<InnerWindowLayout analyzerDisplayMode="-1"/>)", 1, 5 },
        { R"(<InnerWindowLayout/>)", 1, 5 },
    };
    for (const Case& c : cases) {
        Options::KalventGraphOptions options(false);
        options.analyzerDisplayMode = 1;
        options.searchTerms().types = 5;
        InnerWindowLayout proxy(options);
        XmlDocument document = parse(c.element);
        proxy.readFromElement(document.root());
        EXPECT_EQ(options.analyzerDisplayMode, c.mode) << c.element;
        EXPECT_EQ(options.searchTerms().types, c.markerTypes) << c.element;
    }
}

// The proxies are temporaries that work directly on the options they are given, so nothing is
// carried from writing to reading except the element.
TEST(InnerWindowLayout, WrittenLayoutReadsBackIntoAnotherOptionSet)
{
    Options::KalventGraphOptions source(false);
    source.analyzerDisplayMode = 3;
    source.searchTerms().types = 1;
    source.windowLayout.maxStaffWidth = 250;
    XmlDocument written("InnerWindowLayout");
    XmlElement root = written.root();
    InnerWindowLayout(source).writeToElement(root);
    EXPECT_TRUE(root.firstChild("Layout"));

    Options::KalventGraphOptions target(false);
    InnerWindowLayout(target).readFromElement(root);
    EXPECT_EQ(target.analyzerDisplayMode, 3u);
    EXPECT_EQ(target.searchTerms().types, 1u);
    EXPECT_EQ(target.windowLayout.maxStaffWidth, 250);
}

TEST(CursorSettings, SelectionLockTravelsThroughTheElement)
{
    Options::KalventGraphOptions source(false);
    // Flips the flag away from its initial value. Without this, a freshly built target would
    // already match and the test would pass even if nothing were read.
    source.lockSelection2 = !source.lockSelection2;
    XmlDocument written("CursorSettings");
    XmlElement root = written.root();
    CursorSettings(source).writeToElement(root);
    EXPECT_TRUE(root.attribute("lockSelection2"));

    Options::KalventGraphOptions target(false);
    CursorSettings(target).readFromElement(root);
    EXPECT_EQ(target.lockSelection2, source.lockSelection2);
}

} // namespace
