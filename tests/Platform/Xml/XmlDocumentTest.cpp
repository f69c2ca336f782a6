/*
 * Checks how XML text becomes a Document with Element and Attribute handles, and how a document is
 * written back as text. The tests parse a text or build a Document from a root name, walk from
 * root() to children and attributes, and compare values, source positions or the result of
 * toText(). Handles refer to nodes of their document; they can be null and must keep working while
 * it is edited or moved. Malformed text has to end in Xml::ParseError, which carries the place of
 * the error.
 */
#include "Platform/Xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

using Xml::Document;
using Xml::Element;

namespace {

// Callers pass temporaries, as in parse(nested(limit)), and read the document after the string is
// gone, so a Document may not depend on the text it was parsed from.
Document parse(const std::string& text)
{
    return Document::parse(text.data(), text.size());
}

} // namespace

TEST(XmlDocument, ElementsKnowLinePositionAndOffsetOfTheirStartTag)
{
    const std::string text = "<?xml version=\"1.0\"?>\n<Root>\n  <A x=\"1\"/>\r\n\t<B/>\n</Root>";
    Document document = parse(text);
    Element root = document.root();
    Element a = root.firstChild("A");
    Element b = root.firstChild("B");

    EXPECT_EQ(root.line(), 2u);
    EXPECT_EQ(root.position(), 0u);
    EXPECT_EQ(text.substr(root.offset(), 5), "<Root");
    EXPECT_EQ(a.line(), 3u);
    EXPECT_EQ(a.position(), 2u);
    EXPECT_EQ(text.substr(a.offset(), 2), "<A");
    EXPECT_EQ(b.line(), 4u);
    EXPECT_EQ(b.position(), 1u);
    EXPECT_EQ(text.substr(b.offset(), 2), "<B");
}

TEST(XmlDocument, ParseErrorCarriesLinePositionAndOffset)
{
    const std::string text = "<Root>\n  <A>\n  </B>\n</Root>";
    try {
        parse(text);
        FAIL() << "no parse error";
    } catch (const Xml::ParseError& error) {
        EXPECT_EQ(error.line, 3u);
        // Offset less position is the start of the line: 7 characters for the first line and 6 for
        // the second give 13. Where in the line the error points is left open.
        EXPECT_EQ(error.offset - error.position, text.find("  </B>"));
        EXPECT_FALSE(std::string(error.what()).empty());
    }
}

TEST(XmlDocument, MalformedTextsAreRefused)
{
    for (const char* text : { "", "   ", "<a>", "<a></b>", "<a x=1/>", "not xml", "<a/><" }) {
        EXPECT_THROW(parse(text), Xml::ParseError) << text;
    }
}

namespace {

// levels elements, each inside the one before: the outer ones on the second line, the innermost
// on the third.
std::string nested(int levels)
{
    std::string text = "<?xml version=\"1.0\"?>\n";
    for (int i = 1; i < levels; ++i)
        text += "<P>";
    text += "\n<Q/>";
    for (int i = 1; i < levels; ++i)
        text += "</P>";
    return text;
}

} // namespace

TEST(XmlDocument, ElementsNestedBeyondTheLimitAreRefusedWhereTheyBegin)
{
    const int limit = Document::kMaxDepth;
    Document document = parse(nested(limit));
    EXPECT_EQ(document.root().name(), "P");
    for (const int levels : { limit + 1, 200000 }) {
        const std::string text = nested(levels);
        try {
            parse(text);
            ADD_FAILURE() << levels << " levels parsed";
        } catch (const Xml::ParseError& error) {
            EXPECT_NE(std::string(error.what()).find(std::to_string(limit)), std::string::npos) << error.what();
            // The innermost element, or the first of the outer ones beyond the limit.
            const bool innermost = levels == limit + 1;
            EXPECT_EQ(error.line, innermost ? 3u : 2u) << levels;
            // A P start tag is 3 characters long, so the first element too deep begins 3 * limit
            // characters after the first P.
            EXPECT_EQ(error.offset, innermost ? text.find("<Q/>") : text.find("<P>") + 3 * size_t(limit)) << levels;
        }
    }
}

TEST(XmlDocument, WritesDeclarationIndentationAndAttributesInOrderSet)
{
    Document document("Root");
    Element root = document.root();
    root.setAttribute("z", "1");
    root.setAttribute("a", "2");
    Element child = root.appendChild("Child");
    child.setAttribute("text", "a<b & \"c\"");
    child.appendChild("Leaf");
    // Setting an attribute again replaces its value in place, so z still comes before a in the
    // output.
    root.setAttribute("z", "3");

    EXPECT_EQ(document.toText(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Root z=\"3\" a=\"2\">\n"
        "  <Child text=\"a&lt;b &amp; &quot;c&quot;\">\n"
        "    <Leaf />\n"
        "  </Child>\n"
        "</Root>\n");
}

TEST(XmlDocument, WrittenTextParsesBackToTheSameValues)
{
    Document document("Root");
    Element root = document.root();
    // Standard XML readers turn a raw line break in an attribute into a space, so the writer has
    // to escape it for the value to survive.
    root.setAttribute("text", "line\nbreak & <tag> \xE2\x99\xAA");
    root.appendChild("Note").setText("5 < 6");
    std::string text = document.toText();

    Document parsed = parse(text);
    EXPECT_EQ(parsed.root().attribute("text").value(), "line\nbreak & <tag> \xE2\x99\xAA");
    EXPECT_EQ(parsed.root().firstChild("Note").text(), "5 < 6");
}

TEST(XmlDocument, NullHandlesAnswerAsAbsent)
{
    Document document = parse("<Root a=\"\"/>");
    Element root = document.root();
    Element missing = root.firstChild("Missing");

    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(missing.firstChild("X").isNull());
    EXPECT_TRUE(missing.attribute("a").isNull());
    EXPECT_TRUE(missing.children().empty());
    EXPECT_EQ(missing.line(), 0u);
    // Even the creating call gives a null attribute on a null element, and writing through that
    // has no effect.
    Xml::Attribute absent = missing.getOrCreateAttribute("a");
    EXPECT_TRUE(absent.isNull());
    absent.setValue("ignored");
    EXPECT_EQ(absent.value(), "");

    EXPECT_FALSE(root.attribute("a").isNull());
    // An attribute with an empty value is present; isNull() tells it from a missing one, whose
    // value() is empty as well.
    EXPECT_TRUE(root.attribute("a").isEmpty());
    EXPECT_TRUE(root.attribute("b").isNull());
}

TEST(XmlDocument, ChildrenAreListedInDocumentOrderAndEditable)
{
    Document document = parse("<Root><A n=\"1\"/>text<B/><!-- c --><A n=\"2\"/></Root>");
    Element root = document.root();

    std::vector<Element> all = root.children();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].name(), "B");
    std::vector<Element> as = root.children("A");
    ASSERT_EQ(as.size(), 2u);
    EXPECT_EQ(as[1].attribute("n").value(), "2");

    EXPECT_EQ(root.getOrCreateChild("B"), all[1]);
    Element c = root.getOrCreateChild("C");
    EXPECT_EQ(root.children().size(), 4u);
    EXPECT_EQ(c.line(), 0u);

    EXPECT_TRUE(root.removeChild(as[0]));
    EXPECT_EQ(root.children("A").size(), 1u);
    root.removeChildren();
    EXPECT_TRUE(root.children().empty());
}

TEST(XmlDocument, AppendCopyCopiesAcrossDocuments)
{
    Document source = parse("<S><Item k=\"v\"><Sub/></Item></S>");
    Document target("T");
    Element root = target.root();
    Element copy = root.appendCopy(source.root().firstChild("Item"));

    EXPECT_EQ(copy.attribute("k").value(), "v");
    EXPECT_FALSE(copy.firstChild("Sub").isNull());
    // An element's toText() leaves out the XML declaration, and the copy is indented to suit its
    // new parent.
    EXPECT_EQ(root.toText(), "<T>\n  <Item k=\"v\">\n    <Sub />\n  </Item>\n</T>\n");
}

TEST(XmlDocument, AttributesListedInDocumentOrder)
{
    Document document = parse("<R b=\"1\" a=\"2\" c=\"3\"/>");
    std::string names;
    for (const Xml::Attribute& attribute : document.root().attributes())
        names += attribute.name();
    EXPECT_EQ(names, "bac");
    EXPECT_TRUE(document.root().removeAttribute("a"));
    EXPECT_TRUE(document.root().attribute("a").isNull());
}

TEST(XmlDocument, MovedDocumentKeepsElementPositions)
{
    Document first = parse("<R>\n  <A/>\n</R>");
    // The handle is taken before the move and read after it, so moving a document must leave its
    // nodes and their positions reachable.
    Element a = first.root().firstChild("A");
    Document second = std::move(first);
    EXPECT_EQ(a.line(), 2u);
    EXPECT_EQ(second.root().firstChild("A").position(), 2u);
}
