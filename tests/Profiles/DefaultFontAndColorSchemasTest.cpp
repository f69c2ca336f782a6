// The built-in fonts-and-colours schemas of the compiled-in default settings, and a user's settings
// file read over them.
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/Profile.h"

#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Settings/Colors/ColorTableEntries.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using ProfilesTest::MergeScope;

namespace {

using Id = ColorTable::Id;

// What a view draws over a background: each pair must stay apart to be seen.
struct Contrast {
    Id background;
    Id foreground;
};

// Shared by the test for White Background and the one for all schemas, so a pair added here is
// checked in both. The list is built on the first call and kept.
const std::vector<Contrast>& drawnPairs()
{
    static const std::vector<Contrast> pairs {
        { ColorTable::Background, ColorTable::SpectrumLine },
        { ColorTable::Background, ColorTable::PitchLine },
        { ColorTable::Background, ColorTable::NormalLine },
        { ColorTable::Background, ColorTable::SelectionLine },
        { ColorTable::Background, ColorTable::PlaybackPositionLine },
        { ColorTable::Background, ColorTable::RulerLine },
        { ColorTable::Background, ColorTable::PeaksLine },
        { ColorTable::ScaleBackground, ColorTable::ScaleFont },
        { ColorTable::ScaleBackground, ColorTable::ScaleTicks },
        { ColorTable::WaveformBackground, ColorTable::OszillogramLine },
        { ColorTable::WaveformBackground, ColorTable::WaveViewMinMax },
        { ColorTable::TimeRulerBackground, ColorTable::TimeRulerMinMax },
        { ColorTable::VowelChartBackground, ColorTable::CursorLine },
        { ColorTable::ShortTermAudioEggBackground, ColorTable::EggAndAudioLine },
        { ColorTable::EggHistoryBackground, ColorTable::CqHistoryLine },
    };
    return pairs;
}

// The largest difference of the two colours in one channel.
int channelDistance(const QColor& a, const QColor& b)
{
    // For example, 102030 against white differs by 239 in red, 223 in green and 207 in blue, so
    // the result is 239. One channel that differs strongly is enough.
    return std::max(
        { std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()) });
}

// How light the colour looks, 0 to 255.
double luminance(const QColor& color)
{
    // The weights add up to 1, which keeps the result within 0 to 255. Green counts most and blue
    // least: full green gives about 182, full red 54 and full blue 18, so pure green would be too
    // light for a line on white.
    return 0.2126 * color.red() + 0.7152 * color.green() + 0.0722 * color.blue();
}

// Turns an entry number into its name in the settings XML, so that a failure message says which
// colour is meant.
std::string nameOf(int id)
{
    return ColorTableEntries::entry(id).xmlName;
}

// The schema list as the program reads it at start-up: the built-in defaults, then (when given)
// the user's file over them.
struct LoadedSchemas {
    // The default name is set and the list registered before the text is loaded and applied. The
    // checks are EXPECT_ because googletest's ASSERT_ returns from the function, which a
    // constructor does not allow.
    LoadedSchemas()
    {
        QString text;
        EXPECT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
        CLocaleGuard guard;
        list.setDefaultName("Standard");
        profile.addElement(&list);
        // The temporary string lives until the end of the full expression, so its pointer stays
        // valid for the whole call.
        EXPECT_TRUE(profile.loadFromText(text.toStdString().c_str()));
        profile.applyProfileToObjects(true);
    }

    // Loads into the same profile and list as the constructor, so the built-in schemas are already
    // there when the user's text arrives. Both guards stay alive over loading and applying.
    // Applying passes false here, where the defaults pass true.
    void readUserFile(const std::string& text)
    {
        CLocaleGuard guard;
        MergeScope merge;
        ASSERT_TRUE(profile.loadFromText(text.c_str()));
        profile.applyProfileToObjects(false);
    }

    // Keeps the order in which the list is walked. The expected names in the tests are
    // alphabetical, so that order is part of what they check.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& [name, schema] : list.schemas())
            found.push_back(name);
        return found;
    }

    const FontAndColorSchema& schema(const std::string& name) const { return list.schemas().at(name); }

    // The list is declared before the profile so that it is destroyed after it; the profile was
    // given the list's address.
    FontAndColorSchemaManager list;
    Profile profile;
};

class DefaultFontAndColorSchemas : public testing::Test {
protected:
    const FontAndColorSchema& schema(const std::string& name) const { return loaded.schema(name); }

    // Googletest builds a new fixture for each test, so each one starts from freshly loaded
    // defaults.
    LoadedSchemas loaded;
};

TEST_F(DefaultFontAndColorSchemas, ThreeReadOnlyBuiltInsWithStandardCurrent)
{
    const std::vector<std::string> expected { "Standard", "Tonaspect Video", "White Background" };
    EXPECT_EQ(loaded.names(), expected);
    std::vector<std::string> builtIn = loaded.list.builtInNames();
    // No order is promised for the built-in names, so they are sorted before the comparison with
    // the alphabetical list.
    std::sort(builtIn.begin(), builtIn.end());
    EXPECT_EQ(builtIn, expected);
    EXPECT_EQ(loaded.list.currentName(), "Standard");
    // A default-constructed font table serves as the reference, so the expected fonts follow the
    // program's defaults instead of being repeated here.
    const FontTable::FontTableInstance defaultFonts;
    for (const std::string& name : expected) {
        EXPECT_TRUE(schema(name).readOnly) << name;
        EXPECT_TRUE(schema(name).isDefault) << name;
        // No "Fonts" child: every schema takes the default fonts.
        for (int entry = 0; entry < FontTable::NumFonts; ++entry) {
            EXPECT_EQ(schema(name).fonts.fonts[entry].face, defaultFonts.fonts[entry].face)
                << name << " " << entry;
            EXPECT_DOUBLE_EQ(schema(name).fonts.fonts[entry].size, defaultFonts.fonts[entry].size) << name;
        }
    }
}

TEST_F(DefaultFontAndColorSchemas, StandardHoldsTheDefaultColoursAndBecomesTheStandardTable)
{
    const ColorTable::ColorTableInstance& defaults = ColorTable::defaultInstance();
    // Taken from a static function and not from the loaded list, so the shared standard table is
    // checked as well as the schema itself.
    const ColorTable::ColorTableInstance& standard = FontAndColorSchema::standardColorTable();
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        // Entries flagged as groups are left out; the remaining ones must match in colour, and in
        // the standard table in line width too.
        if (ColorTableEntries::entry(id).flags & ColorTableEntries::Group)
            continue;
        EXPECT_EQ(schema("Standard").colors.color(id), defaults.color(id)) << nameOf(id);
        EXPECT_EQ(standard.color(id), defaults.color(id)) << nameOf(id);
        EXPECT_FLOAT_EQ(standard.lineWidth(id), defaults.lineWidth(id)) << nameOf(id);
    }
    // The other two are looks of their own.
    for (const char* name : { "White Background", "Tonaspect Video" })
        EXPECT_NE(schema(name).colors.color(ColorTable::Background), defaults.color(ColorTable::Background))
            << name;
}

TEST_F(DefaultFontAndColorSchemas, WhiteBackgroundDrawsDarkOnLight)
{
    const ColorTable::ColorTableInstance& colors = schema("White Background").colors;
    for (const Contrast& pair : drawnPairs()) {
        const std::string what = nameOf(pair.foreground) + " on " + nameOf(pair.background);
        // At least 220 behind and at most 110 in front keeps every pair 110 or more apart in
        // lightness, and fixes which of the two is the light one.
        EXPECT_GE(luminance(colors.getQColor(pair.background)), 220) << what;
        EXPECT_LE(luminance(colors.getQColor(pair.foreground)), 110) << what;
    }
}

TEST_F(DefaultFontAndColorSchemas, EverySchemaKeepsItsLinesApartFromTheirBackgrounds)
{
    for (const auto& [name, entry] : loaded.list.schemas()) {
        for (const Contrast& pair : drawnPairs()) {
            // This must hold for dark and light schemas alike, so only the distance counts and not
            // which colour is lighter. 100 out of 255 in a single channel will do.
            EXPECT_GE(channelDistance(
                          entry.colors.getQColor(pair.background), entry.colors.getQColor(pair.foreground)),
                100)
                << name << ": " << nameOf(pair.foreground) << " on " << nameOf(pair.background);
        }
    }
}

// Users' files: those of earlier builds, which had no schemas to write, and one with a schema of
// the user's own.
TEST(DefaultFontAndColorSchemasUnderAUserFile, TheBuiltInsStay)
{
    // One user file and the state expected after reading it: names in the order of the list,
    // current as the name selected in the end. The label what only appears in failure messages.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        std::string current;
    };
    // Opens the root element without closing it; each case appends its content and the end tag.
    const std::string head = "<TonalrixSurveyor releaseVersion=\"7\">";
    const std::string own
        = "<FontAndColorSchema name=\"Mine\" readOnly=\"false\" isDefault=\"false\">"
          "<Colors><Color name=\"Background\" value=\"102030\" /></Colors></FontAndColorSchema>";
    const std::vector<Case> cases {
        { "no table", head + "<Options /></TonalrixSurveyor>",
            { "Standard", "Tonaspect Video", "White Background" }, "Standard" },
        { "an empty table", head + "<FontAndColorTable current=\"\" /></TonalrixSurveyor>",
            { "Standard", "Tonaspect Video", "White Background" }, "Standard" },
        { "a built-in chosen", head + "<FontAndColorTable current=\"White Background\" /></TonalrixSurveyor>",
            { "Standard", "Tonaspect Video", "White Background" }, "White Background" },
        { "a schema of the user's",
            head + "<FontAndColorTable current=\"Mine\">" + own + "</FontAndColorTable></TonalrixSurveyor>",
            { "Mine", "Standard", "Tonaspect Video", "White Background" }, "Mine" },
        { "a built-in the file marks as built in",
            head
                + "<FontAndColorTable current=\"Standard\"><FontAndColorSchema name=\"Standard\" "
                  "readOnly=\"true\" "
                  "isDefault=\"true\"><Colors><Color name=\"Background\" value=\"FFFFFF\" /></Colors>"
                  "</FontAndColorSchema></FontAndColorTable></TonalrixSurveyor>",
            { "Standard", "Tonaspect Video", "White Background" }, "Standard" },
    };
    // The last case stores FFFFFF as the background of Standard and marks the schema as built in.
    // The default colour must win over it, so this value is the reference for all cases.
    const uint32_t standardBackground = ColorTable::defaultInstance().color(ColorTable::Background);
    for (const Case& c : cases) {
        // A fresh set of defaults for each case, so that nothing from one user file carries over
        // into the next.
        LoadedSchemas user;
        // A failed ASSERT_ inside readUserFile() only leaves that function; the wrapper ends the
        // test here too, before the half-read state is compared.
        ASSERT_NO_FATAL_FAILURE(user.readUserFile(c.text)) << c.what;
        EXPECT_EQ(user.names(), c.names) << c.what;
        EXPECT_EQ(user.list.currentName(), c.current) << c.what;
        EXPECT_EQ(user.schema("Standard").colors.color(ColorTable::Background), standardBackground) << c.what;
        EXPECT_TRUE(user.schema("White Background").readOnly && user.schema("White Background").isDefault)
            << c.what;

        // Written back, the file holds the user's own schemas only.
        XmlDocument written("FontAndColorTable");
        XmlElement root = written.root();
        user.list.writeToElement(root);
        std::vector<std::string> stored;
        for (const XmlElement& entry : root.children("FontAndColorSchema"))
            stored.push_back(entry.attribute("name").value());
        // Three schemas are built in, so a list of 4 means that the case added Mine. A case with
        // more schemas of the user's own would need another condition here.
        EXPECT_EQ(
            stored, c.names.size() == 4 ? std::vector<std::string> { "Mine" } : std::vector<std::string> {})
            << c.what;
        // The selection is written even when it names a built-in schema, which itself is not
        // stored: choosing White Background leaves no schema elements but keeps its name.
        EXPECT_EQ(root.attribute("current").value(), c.current) << c.what;
    }
}

} // namespace
