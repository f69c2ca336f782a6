#include "Profiles/ProfileProxies/PresetChanges.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ProfileProxies;

namespace {

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

TEST(PresetChanges, SchemeAttributesAreTheSixEntryAttributes)
{
    for (const char* name : { "name", "category", "description", "readOnly", "isDefault", "isVisible" })
        EXPECT_TRUE(PresetChanges::isSchemeAttribute(name)) << name;
    EXPECT_FALSE(PresetChanges::isSchemeAttribute("value"));
    EXPECT_FALSE(PresetChanges::isSchemeAttribute("Name"));
}

TEST(PresetChanges, CollectCountsChangedAndMissingContentAttributesOnly)
{
    XmlDocument preset = parse(R"(<R name="A" a="1" b="2" keep="1"/>)");
    XmlDocument live = parse(R"(<R name="B" category="X" a="1" b="3" c="4" keep="9"/>)");
    XmlDocument changes("Changes");
    XmlElement root = changes.root();
    EXPECT_EQ(PresetChanges::collect(preset.root(), live.root(), root, { "keep" }), 2);
    EXPECT_EQ(root.attribute("b").value(), "3");
    EXPECT_EQ(root.attribute("c").value(), "4");
    EXPECT_FALSE(root.attribute("a"));
    EXPECT_FALSE(root.attribute("name"));
    EXPECT_FALSE(root.attribute("keep"));
    EXPECT_FALSE(root.firstChild("Children"));
}

TEST(PresetChanges, DifferentChildrenCountOnceAndAreCopiedWhole)
{
    XmlDocument preset = parse(R"(<R><P x="1"/><Q/></R>)");
    XmlDocument live = parse(R"(<R><P x="2"/><Q/></R>)");
    XmlDocument changes("Changes");
    XmlElement root = changes.root();
    EXPECT_EQ(PresetChanges::collect(preset.root(), live.root(), root, {}), 1);
    const XmlElement children = root.firstChild("Children");
    ASSERT_TRUE(children);
    ASSERT_EQ(children.children().size(), 2u);
    EXPECT_EQ(children.children()[0].attribute("x").value(), "2");
}

TEST(PresetChanges, ApplySetsAttributesAndReplacesChildren)
{
    XmlDocument target = parse(R"(<R a="1" b="2"><Old/></R>)");
    XmlDocument changes = parse(R"(<Changes b="5"><Children><New n="1"/><New n="2"/></Children></Changes>)");
    XmlElement root = target.root();
    PresetChanges::apply(changes.root(), root);
    EXPECT_EQ(root.attribute("a").value(), "1");
    EXPECT_EQ(root.attribute("b").value(), "5");
    ASSERT_EQ(root.children().size(), 2u);
    EXPECT_EQ(root.children()[1].name(), "New");

    PresetChanges::apply(XmlElement(), root);
    EXPECT_EQ(root.children().size(), 2u);
}

TEST(PresetChanges, CopyWithoutSchemeAttributesDropsEntryAttributes)
{
    XmlDocument source = parse(R"(<R name="A" readOnly="true" v="3"><C/></R>)");
    XmlDocument target("R");
    XmlElement root = target.root();
    PresetChanges::copyWithoutSchemeAttributes(source.root(), root);
    EXPECT_FALSE(root.attribute("name"));
    EXPECT_FALSE(root.attribute("readOnly"));
    EXPECT_EQ(root.attribute("v").value(), "3");
    EXPECT_TRUE(root.firstChild("C"));
}

TEST(PresetChanges, ReplaceChildrenIntoNullTargetDoesNothing)
{
    XmlDocument source = parse(R"(<R><C/></R>)");
    XmlElement none;
    replaceChildren(source.root(), none);
    EXPECT_TRUE(none.isNull());
}

} // namespace
