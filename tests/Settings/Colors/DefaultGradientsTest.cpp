/*
 * Loads the default settings resource, reads the gradients of its colour table into models and
 * compares them with fixed expectations. The fixture parses the resource anew for each test and
 * fills three members that the tests share: the names in document order, the raw slider counts and
 * the models by name. Checks go either to a model directly or to the 256 colours it renders, where
 * brightness and variation can be measured. A gradient added, renamed or moved in the settings
 * needs the same change in the table of expectations.
 */
#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/XmlElement.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorTable.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace {

struct Expected {
    const char* name;
    size_t points; // 0: a generator
    int linked;
};

// The named gradients of the default settings in their order, with their control points and
// linked colours.
const Expected kGradients[] = {
    { "Black and White", 12, 0 },
    { "Black on White Background", 3, 11 },
    { "Black on White Background 2", 2, 11 },
    { "Blue-Dark Orange", 12, 6 },
    { "Dark Orange", 5, 0 },
    { "Blue-Green", 14, 0 },
    { "Blue-Orange", 12, 0 },
    { "Brown-Blue", 12, 0 },
    { "Cherry", 3, 0 },
    { "Speech", 15, 5 },
    { "Fire", 3, 0 },
    { "Grey-Blue", 8, 0 },
    { "Lumina", 6, 0 },
    { "Jet", 26, 0 },
    { "CMRMap", 26, 0 },
    { "Inferno", 26, 0 },
    { "Viridis", 26, 0 },
    { "Plasma", 26, 0 },
    { "Magma", 26, 0 },
    { "Rainbow", 5, 0 },
    { "Rainbow2", 15, 0 },
    { "Lumina2", 21, 0 },
    { "Sinebow", 0, 0 },
    { "Spectral", 11, 6 },
    { "Spectral2", 10, 0 },
    { "Standard", 5, 0 },
    { "Temperature", 12, 0 },
    { "Temperature2", 14, 0 },
    { "Temperature3", 10, 0 },
    { "Temperature4", 7, 0 },
    { "Tonaspect", 13, 0 },
    { "Tonaspect Video", 5, 0 },
};

// Red sits in the lowest byte, green in the second and blue in the third; the top byte is ignored.
// The weights sum to 1, so the result runs from 0 to 255: 0xFFFFFF gives 255 and pure green
// 0x00FF00 gives about 182.4.
double luminance(uint32_t word)
{
    return 0.2126 * (word & 255) + 0.7152 * ((word >> 8) & 255) + 0.0722 * ((word >> 16) & 255);
}

class DefaultGradientsTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString text;
        ASSERT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
        // A named copy declared before the document, so the buffer behind c_str() outlives the
        // parsed tree.
        const std::string bytes = text.toStdString();
        const XmlDocument doc = XmlDocument::parse(bytes.c_str(), bytes.size());
        const XmlElement table = doc.root().firstChild("ColorGradientTable");
        ASSERT_FALSE(table.isNull());
        // Must exist before the loop, as it stays in force until SetUp returns and so spans every
        // readFromElement call.
        CLocaleGuard guard;
        for (const XmlElement& element : table.children("ColorGradient")) {
            const std::string name = element.attribute("name").value();
            m_order.push_back(name);
            // Counted in the XML rather than in the model, so that points added while reading can
            // be told from stored ones.
            m_sliderElements[name] = element.firstChild("Sliders").children("Slider").size();
            // A repeated name would be read into the model already present; the duplicate still
            // shows in m_order.
            m_models.try_emplace(name, false).first->second.readFromElement(element);
        }
    }

    // The lookup table of 256 entries that the views sample.
    std::vector<uint32_t> lookup(const std::string& name)
    {
        ColorGradientTable table(256, 0);
        // at() throws for an unknown name, which fails the test instead of rendering an empty
        // model.
        m_models.at(name).fillTable(table, 0, 0.0f);
        return table.entries;
    }

    std::vector<std::string> m_order;
    std::map<std::string, size_t> m_sliderElements;
    std::map<std::string, ColorGradientModel> m_models;
};

} // namespace

TEST_F(DefaultGradientsTest, EveryNamedGradientLoadsWithItsCounts)
{
    std::vector<std::string> expectedOrder;
    for (const Expected& e : kGradients)
        expectedOrder.push_back(e.name);
    // Comparing whole vectors catches a missing, extra, repeated or reordered name at once.
    EXPECT_EQ(m_order, expectedOrder);

    for (const Expected& e : kGradients) {
        const ColorGradientModel& model = m_models.at(e.name);
        EXPECT_TRUE(model.readOnly) << e.name;
        EXPECT_TRUE(model.isDefault) << e.name;
        EXPECT_EQ(model.useGenerator, e.points == 0) << e.name;
        // Every stored point counts: none added by the reader for a missing end.
        EXPECT_EQ(m_sliderElements.at(e.name), e.points) << e.name;
        // For a generator only the absence of stored sliders is checked, not what sliders()
        // returns.
        if (e.points > 0)
            EXPECT_EQ(model.sliders().size(), e.points) << e.name;
        int linked = 0;
        for (int id = 0; id < ColorTable::numEntries; ++id)
            linked += model.linkedColors.isSet(id) ? 1 : 0;
        EXPECT_EQ(linked, e.linked) << e.name;

        const std::vector<uint32_t> entries = lookup(e.name);
        ASSERT_EQ(entries.size(), 256u) << e.name;
        bool varies = false;
        // The mask leaves the top byte out. Comparing with the first entry is enough, since
        // entries that all equal it are equal to each other.
        for (const uint32_t word : entries)
            varies = varies || (word & 0xFFFFFF) != (entries.front() & 0xFFFFFF);
        EXPECT_TRUE(varies) << e.name;
    }
}

TEST_F(DefaultGradientsTest, GradientsNamedForABrightnessRampAreMonotone)
{
    // +1: brighter toward 1; -1: darker toward 1.
    const std::map<std::string, int> ramps {
        { "Black and White", 1 },
        { "Black on White Background", -1 },
        { "Black on White Background 2", -1 },
        { "Dark Orange", 1 },
        { "Cherry", 1 },
        { "Fire", 1 },
        { "Lumina", 1 },
        { "Lumina2", 1 },
        { "Temperature2", 1 },
    };
    for (const auto& [name, direction] : ramps) {
        const std::vector<uint32_t> entries = lookup(name);
        for (size_t i = 1; i < entries.size(); ++i) {
            // The direction turns falling ramps into rising ones. The tolerance absorbs byte
            // rounding: green dropping by one level costs 0.7152 and passes, green and blue
            // dropping together cost 0.7874 and fail.
            const double step = direction * (luminance(entries[i]) - luminance(entries[i - 1]));
            ASSERT_GE(step, -0.75) << name << " at entry " << i;
        }
        // A flat gradient would pass the step check, so the ends must also lie more than 200 of
        // the 255 levels apart.
        EXPECT_GT(direction * (luminance(entries.back()) - luminance(entries.front())), 200.0) << name;
    }
    for (const uint32_t word : lookup("Black and White")) {
        EXPECT_EQ(word & 255, (word >> 8) & 255);
        EXPECT_EQ(word & 255, (word >> 16) & 255);
    }
}

TEST_F(DefaultGradientsTest, WhiteBackgroundGradientsLinkDarkLinesOnWhite)
{
    for (const char* name : { "Black on White Background", "Black on White Background 2", "Speech" }) {
        const ColorTable::ColorTableInstance& linked = m_models.at(name).linkedColors;
        ASSERT_TRUE(linked.isSet(ColorTable::Background)) << name;
        EXPECT_EQ(linked.color(ColorTable::Background) & 0xFFFFFF, 0xFFFFFFu) << name;
        ASSERT_TRUE(linked.isSet(ColorTable::PitchLine)) << name;
        EXPECT_LT(luminance(linked.color(ColorTable::PitchLine)), 128.0) << name;
        EXPECT_LT(luminance(linked.color(ColorTable::NormalLine)), 128.0) << name;
    }
}
