// Vowel chart profiles: their XML form, the reading rules, the texts as shown and as stored, and
// the 17 built-in profiles of the compiled-in default settings.
#include "Guides/VowelChart/IPAChartData.h"
#include "Core/Files/TextFiles.h"
#include "Core/Text/UiTextProvider.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Profiles/Profile.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The profile to fill comes in by value, so a caller can pass one that already holds values and
// see which of them survive when the XML leaves an attribute out. Without it, reading starts from
// a default profile.
IPAChartData readProfile(const std::string& text, IPAChartData profile = IPAChartData())
{
    // The guard stays until the function returns, so it covers the parsing as well as the
    // conversion of numbers such as "1240.5" in readFromElement.
    CLocaleGuard guard;
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    profile.readFromElement(doc.root());
    return profile;
}

// The profile is written onto the root element itself, not into a child, so the text can go
// straight back into readProfile for a round trip.
std::string writeProfile(const IPAChartData& profile)
{
    CLocaleGuard guard;
    XmlDocument doc("IPAChart");
    XmlElement root = doc.root();
    profile.writeToElement(root);
    return doc.toText();
}

// German texts for two built-in names, as the string table gives them.
class GermanTexts : public UiTextProvider {
public:
    QString getString(int) const override { return QString(); }
    // Only a whole, exact match is translated. Any other text comes back unchanged, which is how a
    // user's own texts pass through.
    std::string translateContentName(const std::string& text) const override
    {
        static const std::map<std::string, std::string> table
            = { { "German vowels", "Deutsche Vokale" }, { "after Ludmoss", "nach Ludmoss" } };
        const auto it = table.find(text);
        return it == table.end() ? text : it->second;
    }
};

// Puts the German texts in force for each test. The installed pointer refers to a member of the
// fixture, so TearDown must put the earlier provider back before the fixture is destroyed.
class WithGermanTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the install replaces it. Tests may install other providers in between;
        // TearDown still returns to this one.
        previous = UiTextProvider::installed();
        UiTextProvider::install(&german);
    }
    void TearDown() override { UiTextProvider::install(previous); }

    GermanTexts german;
    UiTextProvider* previous = nullptr;
};

TEST(IPAChartDataXml, ReadsVowelsAndFlagsByTheRules)
{
    IPAChartData earlier;
    // Set to true, unlike a fresh profile's value, so that an absent isDefault attribute can be
    // told apart from one that resets the flag.
    earlier.isDefault = true;
    // The children mix elements with a comment and bare text. Each element gives a vowel whatever
    // its tag, so Other counts too and the result is three vowels; the comment and the text give
    // none.
    const IPAChartData p = readProfile(R"(<IPAChart category="Mine" readOnly="True">
        <Vowel c="iː" f1="263" f2="2171"/>
        <!-- a comment -->
        text
        <Other c="a" f2="1240.5"/>
        <Vowel f1="300"/>
    </IPAChart>)",
        earlier);
    EXPECT_FALSE(p.readOnly); // only exactly "true" is true
    EXPECT_TRUE(p.isDefault); // absent: kept
    EXPECT_EQ(p.untranslatedCategory, "Mine");
    EXPECT_EQ(p.description, "");
    ASSERT_EQ(p.vowels.size(), 3u);
    EXPECT_EQ(p.vowels[0], (IPAChartData::Vowel { QStringLiteral("iː"), 263.0f, 2171.0f }));
    // Missing attributes turn into zero or an empty symbol and do not drop the vowel: this one has
    // no f1, so it reads as 0 and 1240.5.
    EXPECT_EQ(p.vowels[1], (IPAChartData::Vowel { QStringLiteral("a"), 0.0f, 1240.5f }));
    EXPECT_EQ(p.vowels[2], (IPAChartData::Vowel { QString(), 300.0f, 0.0f }));

    EXPECT_FALSE(readProfile(R"(<IPAChart readOnly="1"/>)").readOnly);
    EXPECT_TRUE(readProfile(R"(<IPAChart readOnly="true"/>)").readOnly);
}

TEST(IPAChartDataXml, WritesBothFlagsAndFloatsWithADecimal)
{
    IPAChartData p;
    p.untranslatedDescription = p.description = "d";
    // One whole number and one with nine significant digits, which is enough to identify a float.
    // The first shows the forced decimal, the second whether precision survives the round trip
    // below.
    p.vowels = { { QStringLiteral("ɛ"), 263.0f, 221.491486f } };
    const std::string text = writeProfile(p);
    EXPECT_NE(text.find(R"(readOnly="false")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(isDefault="false")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(f1="263.0")"), std::string::npos) << text;
    const IPAChartData back = readProfile(text);
    EXPECT_EQ(back.vowels, p.vowels);
    EXPECT_EQ(back.untranslatedDescription, "d");

    // A profile without vowels must still give a document that can be read back.
    IPAChartData empty;
    const IPAChartData none = readProfile(writeProfile(empty));
    EXPECT_TRUE(none.vowels.empty());
}

TEST_F(WithGermanTexts, ShowsTranslatedTextsButStoresTheUntranslatedOnes)
{
    const IPAChartData p
        = readProfile(R"(<IPAChart description="after Ludmoss" category="German vowels" readOnly="true"/>)");
    EXPECT_EQ(p.category, "Deutsche Vokale");
    EXPECT_EQ(p.description, "nach Ludmoss");
    // A session in German writes what it read, so the next read translates it again.
    const std::string text = writeProfile(p);
    // These two checks on the text carry the test. Had the German text been stored, the read below
    // would still show "Deutsche Vokale", because a text without a table entry is returned as it
    // is, but no other language could be shown from it.
    EXPECT_NE(text.find(R"(category="German vowels")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(description="after Ludmoss")"), std::string::npos) << text;
    EXPECT_EQ(readProfile(text).category, "Deutsche Vokale");
}

TEST_F(WithGermanTexts, TranslatesAgainAfterALanguageChange)
{
    // With no provider installed, the texts are read as they stand, so the later change to German
    // is visible.
    UiTextProvider::install(nullptr);
    IPAChartData builtIn = readProfile(R"(<IPAChart description="after Ludmoss" category="German vowels"/>)");
    IPAChartData own = readProfile(R"(<IPAChart description="my own vowels"/>)");
    // Only the shown category is set; the XML had none, so the untranslated one is empty. A
    // translation that copied the empty text would wipe out "shown".
    own.category = "shown";
    EXPECT_EQ(builtIn.category, "German vowels");
    UiTextProvider::install(&german);
    builtIn.translateTexts();
    own.translateTexts();
    EXPECT_EQ(builtIn.category, "Deutsche Vokale");
    EXPECT_EQ(own.description, "my own vowels");
    EXPECT_EQ(own.category, "shown"); // an empty untranslated text leaves the shown one
}

TEST(IPAChartDefaults, TheDefaultSettingsCarryTheSeventeenProfiles)
{
    QString text;
    ASSERT_TRUE(IO::readTextFile(QStringLiteral(":/res/DefaultSettings.tsy"), text));
    const std::string utf8 = text.toStdString();
    // Declared before the profile that is given its address, so it is destroyed after it.
    IPAChartSchemaManager list;
    Profile profile;
    {
        CLocaleGuard guard;
        profile.addElement(&list);
        ASSERT_TRUE(profile.loadFromText(utf8.c_str()));
        profile.applyProfileToObjects(true);
    }
    // Some names have a hyphen and others an en dash. The lookup compares the strings exactly, so
    // the two cannot be swapped.
    const std::map<std::string, size_t> counts = { { "de - male", 16 }, { "de - female", 16 },
        { "de – Ludmoss", 15 }, { "de – Brenkel", 14 }, { "no vowels", 0 }, { "experimental – Tovin", 28 },
        { "us - male", 12 }, { "us - female", 12 }, { "us - children", 12 }, { "it - Vardello", 7 },
        { "ja - female", 5 }, { "fr – Carvey", 11 }, { "fr – Bellaune-Tormis", 11 }, { "fr – Duclerc", 11 },
        { "fr – Lam Quoc Vien", 11 }, { "se – Ekvall", 17 }, { "us – Prestbury", 7 } };
    // Equal sizes, together with every name being found below, rule out any extra profile.
    ASSERT_EQ(list.schemas().size(), counts.size());
    for (const auto& [name, count] : counts) {
        const auto it = list.schemas().find(name);
        ASSERT_NE(it, list.schemas().end()) << name;
        EXPECT_EQ(it->second.vowels.size(), count) << name;
        EXPECT_TRUE(it->second.readOnly && it->second.isDefault) << name;
    }
    EXPECT_EQ(list.currentName(), "it - Vardello");
    EXPECT_EQ(list.categoryAtEnd(), "Special");
    const IPAChartData& tovin = list.schemas().at("experimental – Tovin");
    EXPECT_EQ(tovin.vowels.front(), (IPAChartData::Vowel { QStringLiteral("i"), 221.491486f, 2587.033691f }));
    EXPECT_EQ(tovin.untranslatedCategory, "Special");
    const IPAChartData& vardello = list.schemas().at("it - Vardello");
    EXPECT_EQ(vardello.untranslatedDescription, "after Olvando Vardello");
    EXPECT_EQ(vardello.vowels.back(), (IPAChartData::Vowel { QStringLiteral("a"), 765.0f, 1240.0f }));
    EXPECT_EQ(list.schemas().at("us - male").vowels[2].symbol, QStringLiteral("U"));

    // Only the user's own profiles go into the user's file: an edited copy of a built-in one.
    IPAChartData edited = vardello;
    // The copy is separate from the list's entry, so the built-in profile stays as it was. With
    // both flags cleared it counts as the user's own.
    edited.readOnly = edited.isDefault = false;
    edited.vowels[0].f1 = 320.0f;
    std::string name = "it - Vardello1";
    ASSERT_TRUE(list.addSchema(name, edited, false));
    CLocaleGuard guard;
    XmlDocument doc("IPAChartTable");
    XmlElement root = doc.root();
    list.writeToElement(root);
    const std::vector<XmlElement> written = root.children("IPAChart");
    // The list now holds eighteen profiles, and the seventeen built-in ones are left out.
    ASSERT_EQ(written.size(), 1u) << doc.toText();
    EXPECT_EQ(written[0].attribute("name").value(), "it - Vardello1");
    EXPECT_EQ(written[0].children("Vowel")[0].attribute("f1").value(), "320.0");
}

TEST_F(WithGermanTexts, TheListRetranslatesItsProfiles)
{
    UiTextProvider::install(nullptr);
    IPAChartSchemaManager list;
    {
        CLocaleGuard guard;
        // Profile "a" has only a category and "b" only a description, so each shows the
        // retranslation of one text by itself.
        const std::string text = R"(<IPAChartTable current="b"><IPAChart name="a" category="German vowels"/>
            <IPAChart name="b" description="after Ludmoss"/></IPAChartTable>)";
        XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
        list.readFromElement(doc.root());
    }
    UiTextProvider::install(&german);
    list.retranslateNames();
    EXPECT_EQ(list.schemas().at("a").category, "Deutsche Vokale");
    EXPECT_EQ(list.schemas().at("b").description, "nach Ludmoss");
    EXPECT_EQ(list.currentName(), "b");
}

} // namespace
