#include "Profiles/ProfileProxies/FontAndColorSchemeProxy.h"

#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

TEST(FontAndColorSchemeProxy, ReadingPutsTheChosenSchemaInForceAndWritingEmbedsAUserSchema)
{
    FontAndColorSchemaManager list;
    FontAndColorSchema standard;
    standard.readOnly = true;
    standard.isDefault = true;
    std::string standardName = "Standard";
    list.addSchema(standardName, standard, false);
    FontAndColorSchema dark;
    dark.colors.setQColor(ColorTable::Background, QColor(1, 2, 3));
    dark.fonts.fonts[FontTable::VowelChart] = { "Courier", 20.0, true };
    std::string darkName = "Dark";
    list.addSchema(darkName, dark, false);
    list.setCurrentName("Standard");

    Options::KalventGraphOptions options(false);
    ProfileProxies::FontAndColorSchemeProxy proxy(list, options);
    EXPECT_EQ(proxy.elementName(), "FontAndColorTable");
    XmlDocument document = parse(R"(<FontAndColorTable current="Dark"/>)");
    proxy.readFromElement(document.root());

    EXPECT_EQ(list.currentName(), "Dark");
    EXPECT_EQ(FontTable::getFont(FontTable::VowelChart).face, "Courier");
    EXPECT_EQ(ColorTable::getQColor(ColorTable::Background), QColor(1, 2, 3));

    XmlDocument written("FontAndColorTable");
    XmlElement root = written.root();
    proxy.writeToElement(root);
    EXPECT_EQ(root.attribute("current").value(), "Dark");
    EXPECT_TRUE(root.firstChild("FontAndColorSchema"));

    FontAndColorSchema().apply(options.colorGradient().linkedColors);
}

} // namespace
