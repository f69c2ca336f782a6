/*
 * Checks that a StringSaver carries its text through XML in an XMLContent child, line break and
 * markup characters included, and that a missing or empty child leaves the text it already holds.
 */
#include "Profiles/StringSaver.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(StringSaver, TextTravelsThroughTheContentChild)
{
    StringSaver source("Notes", "line one\nline <two> & more");
    EXPECT_EQ(source.elementName(), "Notes");
    XmlDocument written("Notes");
    XmlElement root = written.root();
    source.writeToElement(root);
    // Writing twice must reuse the child; a writer that appended would leave two and fail the
    // count.
    source.writeToElement(root);
    EXPECT_EQ(root.children("XMLContent").size(), 1u);

    const std::string text = written.toText();
    XmlDocument parsed = XmlDocument::parse(text.c_str(), text.size());
    StringSaver target("Notes");
    target.readFromElement(parsed.root());
    EXPECT_EQ(target.text(), "line one\nline <two> & more");
}

TEST(StringSaver, MissingOrEmptyContentKeepsTheText)
{
    for (const char* element : { "<Notes/>", "<Notes><XMLContent/></Notes>" }) {
        XmlDocument document = XmlDocument::parse(element, std::strlen(element));
        StringSaver saver("Notes", "kept");
        saver.readFromElement(document.root());
        EXPECT_EQ(saver.text(), "kept") << element;
    }
}

} // namespace
