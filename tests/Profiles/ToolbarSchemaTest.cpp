/*
 * Tests toolbar layouts on three levels: one ToolbarSchema going to XML and back, a
 * ToolbarSchemaManager that holds built-in and user layouts by name, and an editor with a combo
 * box and a save dialog. The manager and editor tests start from kDefaults, and codes() turns a
 * table into plain numbers that can be compared. The merge flag and the installed dialog runner
 * are shared beyond a single object, so scoped objects set them and put them back when they go.
 */
#include "Profiles/ToolbarSchema.h"

#include "Profiles/ActionID.h"
#include "Profiles/SchemaEditorBase.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ProfilesTest::MergeScope;

namespace {

// OneLine is current although Standard comes first and is the default name the manager test sets,
// so a test can tell that the current attribute was honoured. The separator of width 4 is expected
// to read as a spacer.
const char* const kDefaults = R"(<ToolbarSchemaTable current="OneLine">
  <ToolbarSchema name="Standard" readOnly="true" isDefault="true">
    <Toolbars><Toolbar>
      <Row0><Tool id="ID_FILE_OPEN" type="0" showIcon="true"/><Separator/><Tool id="ID_TOOLS_PLAY"/></Row0>
      <Row1><Tool id="IDC_INPUTVOLUME"/></Row1>
    </Toolbar></Toolbars>
  </ToolbarSchema>
  <ToolbarSchema name="OneLine" readOnly="true" isDefault="true">
    <Toolbars><Toolbar>
      <Row0><Tool id="ID_TOOLS_PLAY"/><Separator width="4"/><Tool id="ID_HELP"/></Row0>
    </Toolbar></Toolbars>
  </ToolbarSchema>
</ToolbarSchemaTable>)";

// Keeps one inner vector per row, so a comparison also catches a lost, merged or empty row, not
// just a wrong command.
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

// Reads into a new schema, so anything the text leaves out shows the value a schema has at
// construction.
ToolbarSchema readSchema(const std::string& text)
{
    const XmlDocument document = XmlDocument::parse(text.data(), text.size());
    ToolbarSchema schema;
    schema.readFromElement(document.root());
    return schema;
}

TEST(ToolbarSchemaTest, SchemaRoundTripsWithItsFlags)
{
    ToolbarSchema schema;
    // The rows differ in length and content, so swapped or joined rows would not compare equal.
    schema.table.rows = { { ToolbarElement(ActionID::ID_FILE_SAVE), ToolbarElement(ActionID::Spacer) },
        { ToolbarElement(ActionID::IDC_MASTERVOLUME) } };
    schema.readOnly = true;

    std::string text;
    schema.saveToText(text, false);
    const XmlDocument document = XmlDocument::parse(text.data(), text.size());
    const XmlElement root = document.root();
    EXPECT_EQ(root.name(), "ToolbarSchema");
    EXPECT_EQ(root.attribute("readOnly").value(), "true");
    EXPECT_EQ(root.attribute("isDefault").value(), "false");
    EXPECT_EQ(root.firstChild("Toolbars").firstChild("Toolbar").children("Row").size(), 2u);

    const ToolbarSchema back = readSchema(text);
    EXPECT_EQ(codes(back.table), codes(schema.table));
    EXPECT_TRUE(back.readOnly);
    EXPECT_FALSE(back.isDefault);
}

TEST(ToolbarSchemaTest, MissingPartsReadAsEmpty)
{
    // The second argument is the length of the text: "<ToolbarSchema/>" has 16 characters.
    const XmlDocument document = XmlDocument::parse("<ToolbarSchema/>", 16);
    ToolbarSchema schema;
    schema.table.rows = { { ToolbarElement(ActionID::ID_FILE_NEW) } };
    schema.isDefault = true;
    // Absence works differently for the two members: without a Toolbars child the rows are
    // cleared, while a flag without its attribute keeps the value it had, here true.
    schema.readFromElement(document.root());
    EXPECT_TRUE(schema.table.rows.empty());
    EXPECT_TRUE(schema.isDefault);
    // "yes" does not count as true, so the flag of a new schema stays false.
    EXPECT_FALSE(readSchema(R"(<ToolbarSchema isDefault="yes"/>)").isDefault);
}

TEST(ToolbarSchemaTest, ManagerKeepsBuiltInsAndWritesOnlyTheUsersLayouts)
{
    ToolbarSchemaManager manager;
    manager.setDefaultName("Standard");
    ASSERT_TRUE(manager.loadFromText(kDefaults));
    ASSERT_NE(manager.current(), nullptr);
    EXPECT_EQ(manager.currentName(), "OneLine");
    EXPECT_EQ(codes(manager.current()->table),
        (std::vector<std::vector<int>> { { ActionID::ID_TOOLS_PLAY, ActionID::Spacer, ActionID::ID_HELP } }));
    EXPECT_EQ(manager.builtInNames(), (std::vector<std::string> { "Standard", "OneLine" }));

    {
        // With the merge flag set, the second load adds to the built-ins already held. The block
        // ends the scope before the manager called reread loads its text, so that load runs with
        // the earlier flag.
        MergeScope merge;
        ASSERT_TRUE(manager.loadFromText(R"(<ToolbarSchemaTable releaseVersion="7" current="Mine">
            <ToolbarSchema name="Mine" readOnly="false" isDefault="false">
              <Toolbars><Toolbar><Row><Tool id="ID_FILE_NEW"/></Row></Toolbar></Toolbars>
            </ToolbarSchema>
            <ToolbarSchema name="Standard" readOnly="true" isDefault="true"><Toolbars/></ToolbarSchema>
          </ToolbarSchemaTable>)"));
    }
    EXPECT_EQ(manager.currentName(), "Mine");
    // The merged text also offered a Standard without rows. Finding two rows here shows that the
    // built-in layout was kept.
    EXPECT_EQ(manager.schemas().at("Standard").table.rows.size(), 2u);

    std::string text;
    manager.saveToText(text, false);
    const XmlDocument document = XmlDocument::parse(text.data(), text.size());
    const std::vector<XmlElement> written = document.root().children("ToolbarSchema");
    // Of the three layouts held, Standard and OneLine are left out because they are built in; Mine
    // is the only one written.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].attribute("name").value(), "Mine");
    EXPECT_EQ(document.root().attribute("current").value(), "Mine");

    // This manager never sees kDefaults, so Mine can only come from the written text.
    ToolbarSchemaManager reread;
    ASSERT_TRUE(reread.loadFromText(text.c_str()));
    EXPECT_EQ(codes(reread.schemas().at("Mine").table),
        (std::vector<std::vector<int>> { { ActionID::ID_FILE_NEW } }));
}

TEST(ToolbarSchemaTest, AnEmptyTableGivesAReadOnlyEmptyStandard)
{
    ToolbarSchemaManager manager;
    manager.setDefaultName("Standard");
    // With no entry and no current attribute, the manager makes up an empty layout under its
    // default name, so current() is still not null.
    ASSERT_TRUE(manager.loadFromText("<ToolbarSchemaTable/>"));
    ASSERT_NE(manager.current(), nullptr);
    EXPECT_EQ(manager.currentName(), "Standard");
    EXPECT_TRUE(manager.current()->readOnly);
    EXPECT_TRUE(manager.current()->table.rows.empty());
    EXPECT_EQ(ToolbarSchema::globalManager().defaultName(), "Standard");
}

// The editor of a kind without descriptions and categories.
class ToolbarEditor : public QWidget,
                      public SchemaEditorBase<ToolbarSchema, QComboBox, ToolbarSchemaManager> {
public:
    using SchemaEditorBase::SchemaEditorBase;
    // The row count is enough to tell the layouts apart: OneLine has one row, Standard two.
    void applySchema(const ToolbarSchema& schema) override { appliedRows = schema.table.rows.size(); }
    void schemaApplied() override { }

    size_t appliedRows = 0;
};

// Takes the place of the save dialog for as long as it lives: run() keeps a copy of the request
// and returns the prepared answer at once. The answer has to be filled in before the editor saves.
class ScriptedSaveDialog : public SaveSchemaDialogRunner {
public:
    ScriptedSaveDialog() { install(this); }
    ~ScriptedSaveDialog() override { install(nullptr); }
    Result run(const Request& request) override
    {
        requests.push_back(request);
        return answer;
    }

    std::vector<Request> requests;
    Result answer;
};

TEST(ToolbarSchemaTest, EditorListsLayoutsFlatAndSavesCopies)
{
    ToolbarSchemaManager global;
    global.loadFromText(kDefaults);
    ToolbarEditor editor(global);
    editor.reload(true);
    ASSERT_EQ(editor.comboBox()->count(), 2);
    // The list does not follow the order of kDefaults, where Standard stands first.
    EXPECT_EQ(editor.comboBox()->itemText(0), "OneLine");
    EXPECT_EQ(editor.comboBox()->currentText(), "OneLine");
    EXPECT_EQ(editor.appliedRows, 1u);

    ScriptedSaveDialog dialog;
    dialog.answer
        = { true, "OneLine1", "ignored", "ignored", false, false, SaveSchemaDialogRunner::Action::Copy };
    ToolbarSchema edited = *editor.manager().current();
    // The extra row makes the edited layout differ from the stored OneLine, so two rows under
    // OneLine1 prove that the edited version was saved.
    edited.table.rows.push_back({ ToolbarElement(ActionID::ID_FILE_NEW) });
    // The result is false although the copy is stored, as the checks on OneLine1 show, so false
    // does not mean here that nothing was saved.
    EXPECT_FALSE(editor.saveCurrent(edited, false));
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].name, "OneLine1");
    EXPECT_EQ(dialog.requests[0].description, "");

    // The export writes the edited layout as the only entry of a table.
    XmlDocument exported("ToolbarSchemaTable");
    XmlElement table = exported.root();
    // The writer runs after saveCurrent has returned, so whatever it uses must outlive that call.
    // It also takes the entry name from its argument and not from the request.
    dialog.requests[0].writeSchema(table, "Exported");
    ASSERT_EQ(table.children("ToolbarSchema").size(), 1u);
    EXPECT_EQ(table.firstChild("ToolbarSchema").attribute("name").value(), "Exported");

    const ToolbarSchema& saved = editor.manager().schemas().at("OneLine1");
    EXPECT_EQ(saved.table.rows.size(), 2u);
    // The copy comes from a read-only built-in layout, but must lose both flags, or it would be
    // held back when the user's layouts are written.
    EXPECT_FALSE(saved.readOnly || saved.isDefault);
    EXPECT_EQ(editor.comboBox()->count(), 3);
}

} // namespace
