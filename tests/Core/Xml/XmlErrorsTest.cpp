/*
 * Checks how XML errors become readable messages. An exception built from an element and a code
 * fills the element's name and then a detail into a message template, and remembers where the
 * element stood. That position later lets addXmlErrorContext put the file name, the place and the
 * source line in front of the message. Errors from the parser itself take a separate path through
 * makeXmlParsingError.
 */
#include "Core/Xml/XmlErrors.h"
#include "Core/Files/IOException.h"
#include "Core/Xml/InvalidXMLException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.data(), text.size());
}

} // namespace

TEST(NMException, WhatReturnsTheReplacedMessage)
{
    NMException exception("first");
    EXPECT_STREQ(exception.what(), "first");
    // The message may be replaced after construction, so what() must return the current text and
    // not one fixed by the constructor.
    exception.message = "second";
    EXPECT_STREQ(exception.what(), "second");
}

TEST(NMException, IOExceptionCaughtAsBaseShowsItsOwnMessage)
{
    try {
        throw IOException("ERROR: Could not open file: x for reading.");
    } catch (const NMException& exception) {
        EXPECT_STREQ(exception.what(), "ERROR: Could not open file: x for reading.");
    }
    IOException original("copied");
    IOException copy(original);
    EXPECT_STREQ(copy.what(), "copied");
}

// One row of the message table: the element's name, the numeric code, the detail and the complete
// text expected.
struct TableCase {
    const char* element;
    int code;
    const char* detail;
    const char* message;
};

class InvalidXMLExceptionTable : public testing::TestWithParam<TableCase> { };

TEST_P(InvalidXMLExceptionTable, FillsElementThenDetail)
{
    const TableCase& c = GetParam();
    XmlDocument document(c.element);
    // The code is a plain number in the table so that values without a template can be tried; 42
    // must give an empty message.
    InvalidXMLException exception(document.root(), static_cast<InvalidXMLException::Code>(c.code), c.detail);
    EXPECT_EQ(exception.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Codes, InvalidXMLExceptionTable,
    testing::Values(TableCase { "Slider", 0, "", "<Slider> is unexpected in this context" },
        TableCase { "A", 6, "B", "<A> cannot be a child of <B> in this context." },
        TableCase { "R", 10, "9",
            "The file you are trying to load was created with a version of the program that is more "
            "recent than yours." },
        TableCase { "Font", 4, "Bold", "The Font type 'Bold' is unknown" },
        TableCase { "E", 8, "size",
            "XML Validation Error: The attribute with the name \"size\" is not defined as a child of <E>." },
        TableCase { "E", 7, "X", "XML Validation Error: The element <X> is not defined in the XML schema." },
        // The element's name carries a "%s" that the detail then replaces.
        TableCase { "a%sb", 3, "Z", "Element <aZb> can only occur once in this context" },
        TableCase { "E", 42, "x", "" }),
    [](const testing::TestParamInfo<TableCase>& info) {
        // Test names have to be unique within the suite, so the row index is added in case two
        // rows share a code.
        return "code" + std::to_string(info.param.code) + "_" + std::to_string(info.index);
    });

TEST(XmlErrors, OnlyTheFirstElementPlaceholderIsReplaced)
{
    XmlDocument document("Node");
    InvalidXMLException exception;
    // The detail brings its own %e, which must survive as plain text because the element's name
    // has already been filled in.
    formatXmlError(exception, document.root(), 0, " near %e");
    EXPECT_EQ(exception.message, "<Node> is unexpected in this context near %e");
}

TEST(XmlErrors, ExceptionTakesThePositionOfTheElement)
{
    XmlDocument document = parse("<Root>\n  <Child/>\n</Root>");
    InvalidXMLException exception(
        document.root().firstChild("Child"), InvalidXMLException::UnexpectedElement, "");
    EXPECT_EQ(exception.line, 2u);
    EXPECT_EQ(exception.position, 2u);
    // The line counts from 1, position and offset from 0. "<Root>" and its line feed take 7
    // characters and the indentation 2, so the child starts at offset 9.
    EXPECT_EQ(exception.offset, 9u);
}

struct SourceLineCase {
    const char* name;
    std::string text;
    uint32_t position;
    uint32_t offset;
    std::string expected;
};

TEST(XmlErrors, SourceLine)
{
    const std::string first22 = "0123456789012345678901";
    const std::string longLast(100, 'x');
    // The line starts at offset minus position, here 25 - 2 = 23, just behind the 22 digits and
    // their line feed. A negative start becomes 0, and a start at or beyond the end gives nothing.
    // The result stops at the next line feed or after 80 characters. The search for that line feed
    // begins after the first character, so a start on a line feed yields "\ncd".
    const SourceLineCase cases[] = {
        { "second line", first22 + "\nsecond line\nthird", 2, 25, "second line" },
        { "last line without line feed", "a\n" + longLast, 5, 7, longLast.substr(0, 80) },
        { "offset below position", "first\nsecond", 9, 3, "first" },
        { "start on a line feed", "ab\n\ncd", 0, 3, "\ncd" },
        { "start beyond the text", "abc", 0, 10, "" },
        { "start at the end", "abc", 0, 3, "" },
    };
    for (const SourceLineCase& c : cases)
        EXPECT_EQ(xmlSourceLine(c.text, c.position, c.offset), c.expected) << c.name;
}

TEST(XmlErrors, ParsingErrorNamesFileLinePositionAndSourceLine)
{
    const std::string text = "<Root>\n  <A>\n  </B>\n</Root>";
    try {
        parse(text);
        FAIL() << "no parse error";
    } catch (const XmlParseError& error) {
        InvalidXMLException exception = makeXmlParsingError(error, "/x/settings.tsy", text);
        // The column is taken from the parser's error, so the test fixes the line but not the
        // exact column.
        std::string expectedStart = "XML Parsing Error in file '/x/settings.tsy' at line 3, position "
            + std::to_string(error.position) + ":\n  </B>\n";
        EXPECT_EQ(exception.message.substr(0, expectedStart.size()), expectedStart);
        EXPECT_EQ(exception.message.substr(expectedStart.size()), error.what());
        // The place of a parse error goes into the message alone; the numeric fields stay 0
        // because no element is involved.
        EXPECT_EQ(exception.line, 0u);
        EXPECT_EQ(exception.offset, 0u);
    }
}

TEST(XmlErrors, ContextIsPutBeforeTheMessage)
{
    const std::string text = "<Root>\n  <Ok/>\n  <Slider/>\n</Root>";
    XmlDocument document = parse(text);
    InvalidXMLException exception(
        document.root().firstChild("Slider"), InvalidXMLException::UnexpectedElement, "");
    // The context is put in front of the existing message in place, using the position stored when
    // the exception was created.
    addXmlErrorContext(exception, "a.tsy", text);
    EXPECT_EQ(exception.message,
        "Error in file 'a.tsy' at line 3, position 2:\n  <Slider/>\n"
        "<Slider> is unexpected in this context");
    EXPECT_STREQ(exception.what(), exception.message.c_str());
}
