/*
 * Tests the gradient model in its three roles: reading and writing XML, sampling colours, and
 * editing control points with the mouse. Small helpers turn text into a model and back, so many
 * tests compare positions, packed colour words or whole XML texts. Sampling with colorAt works on
 * segments that fillTable builds, so a test fills a table after changing points or interpolation
 * and before it samples. The editing tests share a fixture with three points and known handle
 * rectangles. The merge flag is process-wide state, which a guard object restores.
 */
#include "Settings/Colors/ColorGradientModel.h"

#include "Settings/Colors/ColorGradientTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Slider = ColorGradientModel::Slider;

// Colour words hold red in the lowest byte, then green, then blue, so 0x0000FF is red and 0x00FFFF
// is yellow. The decimal color attributes below use the same layout: 65280 is green and 16711680
// is blue.
constexpr uint32_t kGreen = 0x00FF00, kYellow = 0x00FFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.c_str(), text.size());
}

void read(ColorGradientModel& model, const std::string& text)
{
    XmlDocument doc = parse(text);
    model.readFromElement(doc.root());
}

std::string write(const ColorGradientModel& model)
{
    XmlDocument doc(model.elementName());
    XmlElement root = doc.root();
    model.writeToElement(root);
    return doc.toText();
}

// Positions come in list order, which differs from ascending order once a point has been added or
// dragged.
std::vector<float> positions(const ColorGradientModel& model)
{
    std::vector<float> result;
    for (const Slider& s : model.sliders())
        result.push_back(s.position);
    return result;
}

uint32_t word(const Slider& s)
{
    return colorWordFromRgbF(s.red, s.green, s.blue);
}

// Builds the segments by a fill, as the views do before sampling.
void buildSegments(ColorGradientModel& model)
{
    // Two entries without a fade-out part are enough, as the table is thrown away and just the
    // segments left in the model matter.
    ColorGradientTable table(2, 0);
    model.fillTable(table, 0, 0.0f);
}

// Sets the process-wide merge flag for one scope and puts the old value back in the destructor, so
// a test that leaves early does not change how later tests read XML.
class MergeFlag {
public:
    explicit MergeFlag(bool on)
        : m_saved(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = on;
    }
    ~MergeFlag() { LoadableFromXML::s_mergeFlag = m_saved; }

private:
    bool m_saved;
};

TEST(ColorGradientModelTest, ReadingAddsMissingEndPoints)
{
    ColorGradientModel model(false);
    // An element without points still yields a usable gradient: black at 0 and white at 1.
    read(model, "<ColorGradient/>");
    ASSERT_EQ(positions(model), (std::vector<float> { 0.0f, 1.0f }));
    EXPECT_EQ(word(model.sliders().front()), 0u);
    EXPECT_EQ(word(model.sliders().back()), 0xFFFFFFu);

    read(model, "<ColorGradient><Sliders><Slider pos=\"0.5\" color=\"255\"/></Sliders></ColorGradient>");
    ASSERT_EQ(positions(model), (std::vector<float> { 0.0f, 0.5f, 1.0f }));
    EXPECT_EQ(word(*std::next(model.sliders().begin())), kRed);
}

TEST(ColorGradientModelTest, ReadingSortsStablyAndPrefersTheColourWord)
{
    ColorGradientModel model(false);
    // The points are out of order on purpose. Sorting must keep the two at 0.5 in document order
    // (red 0.2 before 0.4), the element with another tag is skipped, and at position 0 the word
    // 255 wins over r="0.5".
    read(model,
        "<ColorGradient><Sliders>"
        "<Slider pos=\"1.0\" color=\"\" r=\"1\"/>"
        "<Slider pos=\"0.5\" r=\"0.2\"/>"
        "<Other pos=\"0.7\"/>"
        "<Slider pos=\"0.0\" color=\"255\" r=\"0.5\"/>"
        "<Slider pos=\"0.5\" r=\"0.4\" g=\"0.6\"/>"
        "</Sliders></ColorGradient>");
    ASSERT_EQ(positions(model), (std::vector<float> { 0.0f, 0.5f, 0.5f, 1.0f }));
    auto it = model.sliders().begin();
    EXPECT_EQ(word(*it), kRed);
    EXPECT_FLOAT_EQ((++it)->red, 0.2f);
    EXPECT_FLOAT_EQ((++it)->red, 0.4f);
    EXPECT_FLOAT_EQ(it->green, 0.6f);
    EXPECT_FLOAT_EQ(it->blue, 0.0f);
    EXPECT_FLOAT_EQ((++it)->red, 1.0f); // an empty colour word counts as absent
}

TEST(ColorGradientModelTest, InterpolationAttributeRule)
{
    const struct {
        const char* attribute;
        uint32_t expected;
    } cases[] = { { "interpolateColors=\"true\"", 1 }, { "interpolateColors=\"false\"", 0 },
        { "interpolateColors=\"2\"", 2 }, { "interpolateColors=\"7\"", 1 }, { "interpolateColors=\"-1\"", 1 },
        { "", 1 } };
    for (const auto& c : cases) {
        ColorGradientModel model(false);
        // Starts from 2 so that an expected 1 proves that reading set the value, even where the
        // attribute is missing. Numbers outside 0 to 2, such as 7 and -1, also end as 1.
        model.interpolateColors = 2;
        read(model, std::string("<ColorGradient ") + c.attribute + "/>");
        EXPECT_EQ(model.interpolateColors, c.expected) << c.attribute;
    }
}

TEST(ColorGradientModelTest, GeneratorAttributeRuleFollowsTheMergeFlag)
{
    const struct {
        const char* attribute;
        bool merge;
        uint32_t expected;
    } cases[] = { { "generator=\"1\"", false, 1 }, { "generator=\"5\"", false, 0 }, { "", false, 0 },
        { "", true, 1 }, { "generator=\"0\"", true, 0 } };
    for (const auto& c : cases) {
        MergeFlag flag(c.merge);
        ColorGradientModel model(false);
        // Starts from 1 to tell keeping from resetting: without the attribute the value survives
        // when merging and falls to 0 otherwise. An attribute that is present decides in both
        // modes, and the unknown 5 becomes 0.
        model.generator = 1;
        read(model, std::string("<ColorGradient ") + c.attribute + "/>");
        EXPECT_EQ(model.generator, c.expected) << c.attribute << " merge " << c.merge;
    }
}

TEST(ColorGradientModelTest, WritesTheBuiltInDefaultWithoutOptionalAttributes)
{
    ColorGradientModel model(true);
    EXPECT_TRUE(model.readOnly);
    EXPECT_TRUE(model.isDefault);
    EXPECT_FALSE(model.isWritable());
    XmlDocument doc(model.elementName());
    XmlElement root = doc.root();
    model.writeToElement(root);
    const auto sliders = root.firstChild("Sliders").children("Slider");
    ASSERT_EQ(sliders.size(), 7u);
    for (const XmlElement& s : sliders) {
        EXPECT_FALSE(s.attribute("r").isNull());
        EXPECT_TRUE(s.attribute("color").isNull());
    }
    EXPECT_EQ(sliders[5].attribute("g").value(), "0.501961"); // 128 / 255
    // These attributes are left out while they have their default values, whereas
    // interpolateColors and the LinkedColors element are written even so.
    for (const char* name : { "gamma", "useGenerator", "generator", "offset", "range" })
        EXPECT_TRUE(root.attribute(name).isNull()) << name;
    EXPECT_EQ(root.attribute("interpolateColors").value(), "1");
    EXPECT_FALSE(root.firstChild("LinkedColors").isNull());
    EXPECT_TRUE(root.firstChild("LinkedColors").children().empty());
}

TEST(ColorGradientModelTest, RoundTripKeepsEveryStoredField)
{
    ColorGradientModel model(false);
    // Channels such as 0.1 are not multiples of 1/255, so they would change if the points were
    // stored as 8-bit colours.
    read(model,
        "<ColorGradient><Sliders>"
        "<Slider pos=\"0.0\" r=\"0.1\" g=\"0.2\" b=\"0.3\"/>"
        "<Slider pos=\"0.4\" r=\"0.5\" g=\"0.25\" b=\"0.75\"/>"
        "<Slider pos=\"1.0\" r=\"1\" g=\"0\" b=\"0.5\"/>"
        "</Sliders>"
        "<LinkedColors><Color name=\"Background\" value=\"FFFFFF\"/></LinkedColors>"
        "</ColorGradient>");
    model.interpolateColors = 2;
    model.useGenerator = true;
    model.generator = 1;
    model.gamma = 0.5;
    model.offset = 0.25;
    model.range = -1.0;
    const std::string text = write(model);
    EXPECT_NE(text.find("gamma=\"0.5\""), std::string::npos);

    ColorGradientModel copy(false);
    read(copy, text);
    // Comparing the texts covers each field that is written, without listing the fields here.
    EXPECT_EQ(write(copy), text);
    EXPECT_EQ(copy.linkedColors.color(ColorTable::Background), 0xFFFFFFu);
    EXPECT_EQ(copy.range, -1.0);
}

TEST(ColorGradientModelTest, ColorAtPerInterpolation)
{
    ColorGradientModel model(false);
    // Reading adds black at 0 and white at 1 around these two points. At 0.375, halfway from green
    // to yellow, red is 0.5 * 255 = 127.5, rounded to 0x80. Mode 0 does not blend and takes the
    // colour of the point ahead, here yellow.
    read(model,
        "<ColorGradient><Sliders>"
        "<Slider pos=\"0.25\" color=\"65280\"/><Slider pos=\"0.5\" color=\"65535\"/>"
        "</Sliders></ColorGradient>");
    const struct {
        uint32_t mode;
        double position;
        uint32_t expected;
    } cases[] = { { 1, 0.375, 0x00FF80 }, { 2, 0.375, 0x00FF80 }, { 0, 0.375, kYellow }, { 0, 0.5, kYellow },
        { 1, 0.5, kYellow }, { 2, 0.5, kYellow }, { 1, 0.25, kGreen } };
    for (const auto& c : cases) {
        model.setInterpolation(c.mode);
        // The segments depend on the interpolation mode, so they are built again after each
        // change.
        buildSegments(model);
        EXPECT_EQ(model.colorAt(c.position), c.expected) << c.mode << " at " << c.position;
    }
    // A position below the gradient gives 0 instead of the first point's colour.
    EXPECT_EQ(model.colorAt(-0.1), 0u);
    // An unknown mode falls back to 1.
    model.setInterpolation(3);
    EXPECT_EQ(model.interpolateColors, 1u);
}

TEST(ColorGradientModelTest, EqualControlPointsGiveTheColourAfterTheEdge)
{
    ColorGradientModel model(false);
    // Two points at 0 make a hard edge from red to blue. Position 0 must take the later one, blue,
    // in each mode, both in the filled table and in colorAt.
    read(model,
        "<ColorGradient><Sliders>"
        "<Slider pos=\"0.0\" color=\"255\"/><Slider pos=\"0.0\" color=\"16711680\"/>"
        "<Slider pos=\"1.0\" color=\"16711680\"/>"
        "</Sliders></ColorGradient>");
    for (uint32_t mode : { 0u, 1u, 2u }) {
        model.setInterpolation(mode);
        ColorGradientTable table(4, 0);
        model.fillTable(table, 0, 0.0f);
        EXPECT_EQ(table.entries[0], 0xFF000000u | kBlue) << mode;
        EXPECT_EQ(model.colorAt(0.0), kBlue) << mode;
    }
}

TEST(ColorGradientModelTest, ChannelsOutsideTheUnitRangeStayInTheirByte)
{
    ColorGradientModel model(false);
    // Both ends have the same colour, so blending plays no part. Unclamped, red 2 would become 510
    // and spill into green's byte; clamped, the channels are 0xFF, 0 and 0x80.
    read(model,
        "<ColorGradient><Sliders>"
        "<Slider pos=\"0\" r=\"2\" g=\"-1\" b=\"0.5\"/><Slider pos=\"1\" r=\"2\" g=\"-1\" b=\"0.5\"/>"
        "</Sliders></ColorGradient>");
    buildSegments(model);
    EXPECT_EQ(model.colorAt(0.5), 0x8000FFu);
}

class ColorGradientEditTest : public testing::Test {
protected:
    // Black at 0, green at 0.25, white at 1; handles stacked 10 pixels apart.
    void SetUp() override
    {
        read(model,
            "<ColorGradient><Sliders><Slider pos=\"0.25\" color=\"65280\"/></Sliders></ColorGradient>");
        int y = 0;
        // Each handle is 20 pixels high but starts 10 below the one before, so neighbours overlap:
        // the first covers 0 to 20 with its centre at 10, the second 10 to 30 with its centre at
        // 20.
        for (Slider& s : model.sliders()) {
            s.left = 0;
            s.right = 10;
            s.top = y;
            s.bottom = y + 20;
            s.center = y + 10;
            y += 10;
        }
        // New points take their colour from the gradient, so the segments must exist before a test
        // adds one.
        buildSegments(model);
    }

    // Counts in list order, not by position; the index must be below the number of points.
    Slider& at(int index) { return *std::next(model.sliders().begin(), index); }

    ColorGradientModel model { false };
};

TEST_F(ColorGradientEditTest, HitTestTakesTheNearestCentre)
{
    EXPECT_EQ(model.hitTestSlider(5, 14), &at(0)); // inside 0 and 1, nearer 0's centre 10
    EXPECT_EQ(model.hitTestSlider(5, 15), &at(0)); // a tie goes to the first
    EXPECT_EQ(model.hitTestSlider(5, 16), &at(1));
    // x = 11 lies beyond the right edge at 10, so no handle is hit.
    EXPECT_EQ(model.hitTestSlider(11, 14), nullptr);
    // With a generator the points do not define the colours, so they can be neither hit nor added.
    model.useGenerator = true;
    EXPECT_EQ(model.hitTestSlider(5, 14), nullptr);
    EXPECT_EQ(model.findOrAddSlider(500, 500, 0.5), nullptr);
}

TEST_F(ColorGradientEditTest, FindOrAddAppendsAnUnsortedPointWithTheGradientColour)
{
    // A hit returns the existing point, ignores the position 0.9 and leaves the selection alone;
    // adding a point selects it.
    EXPECT_EQ(model.findOrAddSlider(5, 14, 0.9), &at(0));
    EXPECT_EQ(model.selectedSlider(), nullptr);
    // 500, 500 is outside the handles, so a point is added at 0.125. It goes to the end of the
    // list although it belongs between 0 and 0.25, and its colour is halfway from black to green:
    // 127.5 rounds to 0x80.
    Slider* added = model.findOrAddSlider(500, 500, 0.125);
    ASSERT_EQ(added, &at(3));
    EXPECT_EQ(model.selectedSlider(), added);
    EXPECT_EQ(word(*added), 0x008000u);
}

TEST_F(ColorGradientEditTest, DraggingOntoAnEndAndBackRestoresTheEndColour)
{
    model.findOrAddSlider(500, 500, 0.5);
    model.dragSelectedSlider(0.6);
    EXPECT_FLOAT_EQ(model.selectedSlider()->position, 0.6f);
    const uint32_t dragged = word(*model.selectedSlider());

    // 1.2 is limited to 1, where an end point already sits. The two merge: the end point takes the
    // dragged colour and the selection, the dragged point leaves the list, and the end's own white
    // is remembered.
    model.dragSelectedSlider(1.2);
    ASSERT_EQ(positions(model), (std::vector<float> { 0.0f, 0.25f, 1.0f }));
    EXPECT_EQ(model.selectedSlider(), &at(2));
    EXPECT_EQ(word(at(2)), dragged);
    EXPECT_TRUE(model.hasRememberedColor());

    model.dragSelectedSlider(1.0); // an end point dragged to an end: nothing
    EXPECT_EQ(model.sliders().size(), 3u);

    // Pulling away from the end undoes the merge: the end gets its white back and a new point with
    // the dragged colour is appended.
    model.dragSelectedSlider(0.8);
    ASSERT_EQ(positions(model), (std::vector<float> { 0.0f, 0.25f, 1.0f, 0.8f }));
    EXPECT_EQ(word(at(3)), dragged);
    EXPECT_EQ(word(at(2)), 0xFFFFFFu);
    EXPECT_FALSE(model.hasRememberedColor());
}

TEST_F(ColorGradientEditTest, DraggingTheOnlyPointOntoAnEndKeepsItSelected)
{
    model.clearSliders();
    model.findOrAddSlider(500, 500, 0.5);
    // With no other point in the list there is no end to merge with, so the point itself moves to
    // the limited position 0.
    model.dragSelectedSlider(-1.0);
    ASSERT_EQ(model.sliders().size(), 1u);
    EXPECT_EQ(model.selectedSlider(), &at(0));
    EXPECT_FLOAT_EQ(at(0).position, 0.0f);
}

TEST_F(ColorGradientEditTest, DeletingMovesTheSelectionToTheNextPoint)
{
    Slider* added = model.findOrAddSlider(500, 500, 0.5);
    EXPECT_EQ(model.selectedSlider(), added);
    // The added point is last in the list, so no next point can take over the selection.
    model.deleteSelectedSlider(); // last in the list
    EXPECT_EQ(model.selectedSlider(), nullptr);
    EXPECT_EQ(model.sliders().size(), 3u);

    model.findOrAddSlider(500, 500, 0.6);
    // The point merges into the first one, which is now selected. Deleting must leave it alone, as
    // the gradient needs its ends.
    model.dragSelectedSlider(0.0); // becomes the first point
    model.deleteSelectedSlider(); // end points stay
    EXPECT_EQ(model.sliders().size(), 3u);
}

TEST_F(ColorGradientEditTest, SpacingAndReversing)
{
    model.findOrAddSlider(500, 500, 0.9);
    model.spaceSlidersEvenly();
    EXPECT_EQ(positions(model), (std::vector<float> { 0.0f, 1.0f / 3, 2.0f / 3, 1.0f }));

    std::vector<uint32_t> before;
    for (const Slider& s : model.sliders())
        before.push_back(word(s));
    // Only the colours trade places; the positions stay as they were spaced.
    model.reverseSliderColors();
    std::vector<uint32_t> after;
    for (const Slider& s : model.sliders())
        after.push_back(word(s));
    EXPECT_EQ(after, std::vector<uint32_t>(before.rbegin(), before.rend()));
    EXPECT_EQ(positions(model), (std::vector<float> { 0.0f, 1.0f / 3, 2.0f / 3, 1.0f }));
}

TEST_F(ColorGradientEditTest, CopyClearsTheEditorState)
{
    model.findOrAddSlider(500, 500, 0.5);
    // Dragging onto the end leaves both a selection and a remembered colour, so the copy has both
    // to clear. Assignment and copy construction are checked separately.
    model.dragSelectedSlider(1.0);
    ColorGradientModel copy(false);
    copy = model;
    EXPECT_EQ(copy.selectedSlider(), nullptr);
    EXPECT_FALSE(copy.hasRememberedColor());
    EXPECT_EQ(positions(copy), positions(model));
    const ColorGradientModel constructed(model);
    EXPECT_EQ(constructed.selectedSlider(), nullptr);
}

TEST(ColorGradientModelTest, SlidersFromAGeneratorTable)
{
    ColorGradientModel model(false);
    model.useGenerator = true;
    // 4096 entries less 96 for the fade-out leave 4000 for the gradient, so 16 points lie 250
    // entries apart, counted from entry 96.
    ColorGradientTable table(4096, 96);
    model.fillTable(table, 0, 0.0f);
    model.setSlidersFromTable(table, 16);
    ASSERT_EQ(model.sliders().size(), 16u);
    EXPECT_FLOAT_EQ(model.sliders().front().position, 0.0f);
    EXPECT_FLOAT_EQ(model.sliders().back().position, 1.0f);
    EXPECT_EQ(word(model.sliders().front()), table.entries[96] & 0xFFFFFF);
    EXPECT_EQ(word(*std::next(model.sliders().begin())), table.entries[96 + 250] & 0xFFFFFF); // 4000 / 16

    // More points than gradient entries: indexes stay inside the table.
    ColorGradientTable small(3, 1);
    model.fillTable(small, 0, 0.0f);
    // Only two gradient entries serve 16 points here, so several points share one; the last must
    // read entry 2 and not run past the end.
    model.setSlidersFromTable(small, 16);
    EXPECT_EQ(word(model.sliders().back()), small.entries[2] & 0xFFFFFF);
}

} // namespace

namespace {

// Points outside 0 to 1, or with numbers that cannot be written back, must not make the list grow
// at every read and write.
TEST(ColorGradientModelRange, OutOfRangePositionsReachAFixedPointAtOnce)
{
    ColorGradientModel model(false);
    read(model, R"(<ColorGradient><Sliders>
  <Slider pos="0.0" color="255"/>
  <Slider pos="0.5" color="65280"/>
  <Slider pos="1.5" color="16711680"/>
  <Slider pos="-2" color="65535"/>
  <Slider pos="nan" color="16776960"/>
  <Slider pos="inf" color="16711935"/>
  <Slider pos="0.25" r="-1" g="444444444444444444444444444444444444" b="nan"/>
</Sliders></ColorGradient>)");
    const std::string first = write(model);
    const std::vector<float> firstPositions = positions(model);
    // Comparisons with NaN are false, so these checks also catch a position that stayed NaN.
    for (float p : firstPositions) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
    EXPECT_EQ(firstPositions.back(), 1.0f);
    // Seven points were read and seven remain: the bad ones are moved into range, not dropped, and
    // no end points need adding.
    EXPECT_EQ(firstPositions.size(), 7u);
    for (const Slider& s : model.sliders()) {
        // 0.25 is exact in a float, so == finds the point. Its channels show the limits: -1 gives
        // 0, the huge number 1 and NaN 0.
        if (s.position == 0.25f) {
            EXPECT_EQ(s.red, 0.0f);
            EXPECT_EQ(s.green, 1.0f);
            EXPECT_EQ(s.blue, 0.0f);
        }
    }
    for (int round = 0; round < 3; ++round) {
        ColorGradientModel again(false);
        read(again, write(model));
        EXPECT_EQ(write(again), first) << round;
        // The next round starts from the model just read, so a small drift at each pass would add
        // up and show.
        model = again;
    }
}

} // namespace
