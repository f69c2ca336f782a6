/*
 * Tests how a ToolbarTable is read from XML, written back and turned into toolbars through a
 * ToolbarBuilder. Single items come first, then whole tables, then the calls a builder receives.
 * Reading accepts several toolbars and numbered row names, while writing gives one toolbar with
 * plain Row elements, so the tests compare codes after a second read and compacted text after a
 * write.
 */
#include "Profiles/ToolbarTable.h"

#include "Profiles/ActionID.h"
#include "Profiles/ToolbarBuilder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.data(), text.size());
}

// The element's text without the line breaks and indents between tags.
std::string compact(const XmlElement& element)
{
    // Blanks are dropped only from a '>' up to the next other character, so blanks inside a tag
    // survive and attributes stay apart.
    std::string text;
    bool betweenTags = false;
    for (char c : element.toText()) {
        if (betweenTags && std::isspace(static_cast<unsigned char>(c)))
            continue;
        // Removes the blank some writers put before the slash, so "<Spacer />" and "<Spacer/>"
        // compare equal.
        if (c == '/' && text.ends_with(' '))
            text.pop_back();
        text += c;
        betweenTags = c == '>';
    }
    return text;
}

// Gives one inner vector per row, so row borders count in a comparison as well as the codes.
std::vector<std::vector<int>> codes(const ToolbarTable& table)
{
    std::vector<std::vector<int>> result;
    for (const ToolbarTable::Row& row : table.rows) {
        std::vector<int>& out = result.emplace_back();
        for (const ToolbarElement& item : row)
            out.push_back(item.code());
    }
    return result;
}

// The document is gone when this returns, so the table must hold its own data and not refer to the
// XML.
ToolbarTable readTable(const std::string& toolbarsText)
{
    const XmlDocument document = parse(toolbarsText);
    ToolbarTable table;
    table.readFromElement(document.root());
    return table;
}

struct ItemCase {
    const char* element;
    bool accepted;
    int code;
};

// Refused items must end with NoCommand. Ids are matched with their case, and a real-looking id
// such as ID_EDIT_LOCKSELECTION can still be refused. The width of a separator decides its kind: 0
// or none stays a Separator, 2 becomes a Spacer.
const ItemCase kItemCases[] = {
    { R"(<Tool id="ID_TOOLS_PLAY" type="1" showIcon="true"/>)", true, ActionID::ID_TOOLS_PLAY },
    { R"(<Tool id="IDC_INPUTVOLUME"/>)", true, ActionID::IDC_INPUTVOLUME },
    { R"(<Tool id="ID_EDIT_LOCKSELECTION"/>)", false, ActionID::NoCommand },
    { R"(<Tool id="id_tools_play"/>)", false, ActionID::NoCommand },
    { R"(<Tool/>)", false, ActionID::NoCommand },
    { R"(<Separator/>)", true, ActionID::Separator },
    { R"(<Separator width="0"/>)", true, ActionID::Separator },
    { R"(<Separator width="2"/>)", true, ActionID::Spacer },
    { R"(<Spacer/>)", true, ActionID::Spacer },
    { R"(<Button id="ID_TOOLS_PLAY"/>)", false, ActionID::NoCommand },
};

TEST(ToolbarTableTest, ReadsEachKindOfItem)
{
    for (const ItemCase& c : kItemCases) {
        SCOPED_TRACE(c.element);
        const XmlDocument document = parse(c.element);
        // A new item for each case keeps the code of an accepted one from showing up in a refused
        // one.
        ToolbarElement item;
        EXPECT_EQ(item.readFromElementChecked(document.root()), c.accepted);
        EXPECT_EQ(item.code(), c.code);
    }
}

TEST(ToolbarTableTest, WritesItemsByCode)
{
    struct Case {
        int code;
        const char* written;
    };
    // NoCommand is written as a Tool without an id, which the reader refuses, so such an item does
    // not survive a round trip.
    const Case cases[] = {
        { ActionID::ID_FILE_NEW, R"(<Row><Tool id="ID_FILE_NEW"/></Row>)" },
        { ActionID::IDC_PLAYBACK_SPEED, R"(<Row><Tool id="IDC_PLAYBACK_SPEED"/></Row>)" },
        { ActionID::Separator, "<Row><Separator/></Row>" },
        { ActionID::Spacer, "<Row><Spacer/></Row>" },
        { ActionID::NoCommand, "<Row><Tool/></Row>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        XmlDocument document("Row");
        XmlElement row = document.root();
        ToolbarElement(c.code).writeToElement(row);
        EXPECT_EQ(compact(row), c.written);
    }
}

TEST(ToolbarTableTest, ReadsEveryToolbarAndRowAndWritesThemAsOne)
{
    // Row0, Rows and Row are read because their names begin with Row; Ro and Line do not, and
    // Other is no Toolbar. Row1 holds only a refused id and Row2 nothing, so neither leaves a row.
    // The loose text between two items is skipped. Three rows remain, one from the first toolbar
    // before the refused names and one after, and the last from the second toolbar.
    const ToolbarTable table = readTable(R"(<Toolbars>
        <Toolbar>
          <Row0><Tool id="ID_FILE_NEW" type="0" showIcon="true"/><Separator width="2"/></Row0>
          <Ro><Tool id="ID_FILE_OPEN"/></Ro>
          <Rows><Tool id="ID_TOOLS_PLAY"/></Rows>
        </Toolbar>
        <Other><Row><Tool id="ID_FILE_SAVE"/></Row></Other>
        <Toolbar>
          <Line><Tool id="ID_FILE_CLOSE"/></Line>
          <Row1><Tool id="ID_EDIT_LOCKSELECTION"/></Row1>
          <Row><Separator/>text<Tool id="IDC_INPUTVOLUME"/></Row>
          <Row2/>
        </Toolbar>
      </Toolbars>)");
    EXPECT_EQ(codes(table),
        (std::vector<std::vector<int>> { { ActionID::ID_FILE_NEW, ActionID::Spacer },
            { ActionID::ID_TOOLS_PLAY }, { ActionID::Separator, ActionID::IDC_INPUTVOLUME } }));

    XmlDocument document("Toolbars");
    XmlElement root = document.root();
    table.writeToElement(root);
    EXPECT_EQ(compact(root),
        R"(<Toolbars><Toolbar><Row><Tool id="ID_FILE_NEW"/><Spacer/></Row>)"
        R"(<Row><Tool id="ID_TOOLS_PLAY"/></Row>)"
        R"(<Row><Separator/><Tool id="IDC_INPUTVOLUME"/></Row></Toolbar></Toolbars>)");
    // Joining the toolbars and dropping the numbers from the row names must not change the codes
    // or their order.
    EXPECT_EQ(codes(readTable(root.toText())), codes(table));
}

TEST(ToolbarTableTest, AnEmptyTableWritesOneEmptyToolbar)
{
    // One text has no toolbar at all, the other a toolbar whose only row is empty; both must give
    // a table without rows.
    for (const char* text : { "<Toolbars/>", "<Toolbars><Toolbar><Row/></Toolbar></Toolbars>" }) {
        SCOPED_TRACE(text);
        const ToolbarTable table = readTable(text);
        EXPECT_TRUE(table.rows.empty());
        XmlDocument document("Toolbars");
        XmlElement root = document.root();
        table.writeToElement(root);
        EXPECT_EQ(compact(root), "<Toolbars><Toolbar/></Toolbars>");
    }
}

// Records the calls as text: "|" a toolbar ("||" on a new line), "-" a
// separator, "~" a spacer, the number of a command.
class RecordingBuilder : public ToolbarBuilder {
public:
    // The new-line mark starts with a blank and each item ends with one, which is why the expected
    // text has two blanks before "||".
    void beginToolbar(bool startsNewLine) override { calls += startsNewLine ? " || " : "| "; }
    void addSeparator() override { calls += "- "; }
    void addSpacer() override { calls += "~ "; }
    void addCommand(int id) override { calls += std::to_string(id) + " "; }

    std::string calls;
};

TEST(ToolbarTableTest, BuildsOneToolbarPerNonEmptyRow)
{
    ToolbarTable table;
    // The empty first row is skipped and does not count as a toolbar, so the next row is the one
    // that does not start a new line. NoCommand leaves no trace between the separator and 380.
    // ID_FILE_NEW appears as 0, so zero is a valid command number and must not be taken for "no
    // command". A row with just a separator still gets its toolbar.
    table.rows = {
        {},
        { ToolbarElement(ActionID::ID_TOOLS_PLAY), ToolbarElement(ActionID::Separator),
            ToolbarElement(ActionID::NoCommand), ToolbarElement(ActionID::IDC_INPUTVOLUME) },
        { ToolbarElement(ActionID::Spacer), ToolbarElement(ActionID::ID_FILE_NEW) },
        { ToolbarElement(ActionID::Separator) },
    };
    RecordingBuilder builder;
    table.buildToolbars(builder);
    EXPECT_EQ(builder.calls, "| 123 - 380  || ~ 0  || - ");
}

} // namespace
