#include "Profiles/FontTable.h"

#include <QFont>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kFactor = 4.0 / 3.0;

FontTable::FontTableInstance readTable(const std::string& fontsText)
{
    const XmlDocument document = XmlDocument::parse(fontsText.data(), fontsText.size());
    FontTable::FontTableInstance table;
    table.readFromElement(document.root());
    return table;
}

std::vector<XmlElement> writtenFonts(const FontTable::FontTableInstance& table, XmlDocument& document)
{
    document = XmlDocument("Fonts");
    XmlElement root = document.root();
    table.writeToElement(root);
    return root.children();
}

TEST(FontTableTest, DefaultsAreGivenInPoints)
{
    struct Case {
        int index;
        const char* face;
        double size;
        bool bold;
    };
    const Case cases[] = {
        { FontTable::SliderLabels, "ZiriduvoVovoVeraz3", 12.0, false },
        { FontTable::Scales, "Arial", 8 * kFactor, false },
        { FontTable::StaffView, "Verdana", 24.0, false },
        { FontTable::TextDisplay, "ZiriduvoVovoVeraz3", 16.0, true },
        { FontTable::VowelChart, "Doulos SIL", 16 * kFactor, false },
        { FontTable::StatisticsPanel, ".AppleSystemUIFont", 13.0, false },
        { FontTable::EggDisplay, "Arial", 12.0, false },
    };
    const FontTable::FontTableInstance table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const FontData& font = table.fonts[size_t(c.index)];
        EXPECT_EQ(font.face, c.face);
        EXPECT_DOUBLE_EQ(font.size, c.size);
        EXPECT_EQ(font.bold, c.bold);
    }
}

TEST(FontTableTest, ReadsStoredEntriesAndConvertsSizesNotWrittenForMacOs)
{
    struct Case {
        const char* fonts;
        int index;
        const char* face;
        double size;
        bool bold;
    };
    const FontData defaults[] = { FontTable::FontTableInstance().fonts[FontTable::Markers],
        FontTable::FontTableInstance().fonts[FontTable::EggDisplay] };
    const Case cases[] = {
        { R"(<Font name="Scales" face="Arial" size="8"/>)", FontTable::Scales, "Arial", 8 * kFactor, false },
        { R"(<Font name="Scales" face="Arial" size="8" os="osx"/>)", FontTable::Scales, "Arial", 8.0, false },
        { R"(<Font name="Scales" face="Arial" size="8" os="win"/>)", FontTable::Scales, "Arial", 8 * kFactor,
            false },
        { R"(<Font name="Piano" face="Courier" size="11.5" bold="true" os="osx"/>)", FontTable::Piano,
            "Courier", 11.5, true },
        { R"(<Font name="Piano" size="big" os="osx"/>)", FontTable::Piano, "Arial", 0.0, false },
        // A Font without a name goes on with the entry before it.
        { R"(<Font name="Piano" face="A" os="osx"/><Font size="30" os="osx"/>)", FontTable::Piano, "A", 30.0,
            false },
        { R"(<Font name="Markers" face="Courier" size="20"/>)", FontTable::Markers, defaults[0].face.c_str(),
            defaults[0].size, false },
        { R"(<Font name="EGG Display" face="Courier" size="20"/>)", FontTable::EggDisplay,
            defaults[1].face.c_str(), defaults[1].size, false },
        { R"(<Typeface name="Scales" face="Courier" size="20"/>)", FontTable::Scales, "Arial", 8 * kFactor,
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fonts);
        const FontTable::FontTableInstance table = readTable(std::string("<Fonts>") + c.fonts + "</Fonts>");
        const FontData& font = table.fonts[size_t(c.index)];
        EXPECT_EQ(font.face, c.face);
        EXPECT_DOUBLE_EQ(font.size, c.size);
        EXPECT_EQ(font.bold, c.bold);
    }
}

TEST(FontTableTest, ReadingStartsFromTheDefaults)
{
    FontTable::FontTableInstance table;
    table.fonts[FontTable::Scales].face = "Courier";
    const XmlDocument document = XmlDocument::parse("<Fonts/>", 8);
    table.readFromElement(document.root());
    EXPECT_EQ(table.fonts[FontTable::Scales].face, "Arial");
}

TEST(FontTableTest, WritesOnlyStoredEntriesThatDifferFromTheirDefaults)
{
    FontTable::FontTableInstance table;
    XmlDocument document;
    EXPECT_TRUE(writtenFonts(table, document).empty());

    table.fonts[FontTable::Scales].size += 0.0005;
    table.fonts[FontTable::Markers].face = "Courier";
    table.fonts[FontTable::StatisticsPanel].size = 40;
    EXPECT_TRUE(writtenFonts(table, document).empty());

    table.fonts[FontTable::TextDisplay] = { "Courier", 15.25, false };
    const std::vector<XmlElement> fonts = writtenFonts(table, document);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].name(), "Font");
    EXPECT_EQ(fonts[0].attribute("name").value(), "Text Display");
    EXPECT_EQ(fonts[0].attribute("face").value(), "Courier");
    EXPECT_EQ(fonts[0].attribute("size").value(), "15.25");
    EXPECT_EQ(fonts[0].attribute("bold").value(), "false");
    EXPECT_EQ(fonts[0].attribute("os").value(), "osx");

    const FontTable::FontTableInstance back = readTable(document.root().toText());
    EXPECT_DOUBLE_EQ(back.fonts[FontTable::TextDisplay].size, 15.25);
    EXPECT_FALSE(back.fonts[FontTable::TextDisplay].bold);
}

class FixedNotation : public FontTable::NotationSource {
public:
    explicit FixedNotation(int notation)
        : m_notation(notation)
    {
        FontTable::setNotationSource(this);
    }
    ~FixedNotation() override { FontTable::setNotationSource(nullptr); }
    int notation() const override { return m_notation; }

private:
    int m_notation;
};

TEST(FontTableTest, MusicFaceFallsBackWithoutAccidentals)
{
    struct Case {
        int notation;
        int index;
        const char* face;
    };
    const Case cases[] = {
        { 0, FontTable::SliderLabels, "Arial" },
        { 1, FontTable::SliderLabels, "ZiriduvoVovoVeraz3" },
        { 0, FontTable::TextDisplay, "Arial" },
        { 2, FontTable::TextDisplay, "ZiriduvoVovoVeraz3" },
        { 0, FontTable::VowelChart, "Doulos SIL" },
    };
    const FontTable::FontTableInstance table;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notation << " " << c.index);
        FixedNotation notation(c.notation);
        const FontData font = FontTable::FontTableInstance::getFontNotationSafe(table, c.index);
        EXPECT_EQ(font.face, c.face);
        EXPECT_DOUBLE_EQ(font.size, table.fonts[size_t(c.index)].size);
        EXPECT_EQ(font.bold, table.fonts[size_t(c.index)].bold);
    }
    // Without a converter the notation is 1.
    EXPECT_EQ(FontTable::FontTableInstance::getFontNotationSafe(table, 0).face, "ZiriduvoVovoVeraz3");
}

TEST(FontTableTest, DisplayNamesCoverTheEntriesOnly)
{
    EXPECT_EQ(FontTable::getFontDisplayName(FontTable::Scales), "Scales");
    EXPECT_EQ(FontTable::getFontDisplayName(FontTable::EggDisplay), "EGG Display");
    EXPECT_EQ(FontTable::getFontDisplayName(11), "");
    EXPECT_EQ(FontTable::getFontDisplayName(-1), "");
}

TEST(FontTableTest, SetFontTakesFaceSizeAndWeight)
{
    struct Case {
        int weight;
        bool bold;
    };
    for (const Case& c :
        { Case { 400, false }, Case { 500, false }, Case { 600, true }, Case { 700, true } }) {
        SCOPED_TRACE(c.weight);
        FontTable::FontTableInstance table;
        QFont font(QStringLiteral("Courier"));
        font.setPointSizeF(17.5);
        font.setWeight(QFont::Weight(c.weight));
        FontTable::FontTableInstance::setFont(table, FontTable::Piano, font);
        EXPECT_EQ(table.fonts[FontTable::Piano].face, "Courier");
        EXPECT_DOUBLE_EQ(table.fonts[FontTable::Piano].size, 17.5);
        EXPECT_EQ(table.fonts[FontTable::Piano].bold, c.bold);
    }
    FontTable::FontTableInstance table;
    FontTable::FontTableInstance::setFontSize(table, FontTable::StaffView, 9);
    EXPECT_DOUBLE_EQ(table.fonts[FontTable::StaffView].size, 9.0);
    EXPECT_EQ(table.fonts[FontTable::StaffView].face, "Verdana");
}

} // namespace
