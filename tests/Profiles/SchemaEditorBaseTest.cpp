/*
 * Runs an editor on a combo box and checks the rows it lists, the records it applies and what
 * saving, renaming and deleting do to its list. The fixture loads built-in defaults into a
 * manager; the editor works on a copy of it, fills the combo box on reload and hands the chosen
 * record to applySchema on select. Choosing a row therefore takes two steps: set the index, then
 * call select. Modal dialogs would block the run, so a scripted runner answers the save dialog and
 * a timer clicks the button of the question box.
 */
#include "Profiles/SchemaEditorBase.h"

#include "TestRecords.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace ProfilesTest;

namespace {

using ToneManager = SchemaManager<Tone, IsCategorized, TranslateNames>;
using ChartManager = SchemaManager<Chart, IsNotCategorized, TranslateNames>;

// Built-ins "Zeta" and "Alpha" in category A (in that file order), "Gamma" in
// C, "Omega" in Special, and a writable "Beta" in C; the order names A and B
// first and Special last.
const char* const kToneDefaults = R"(<ToneTable current="Beta" categoryAtEnd="Special">
  <Tone name="Omega" value="5" category="Special" readOnly="true" isDefault="true"/>
  <Tone name="Zeta" value="1" category="A" readOnly="true" isDefault="true"/>
  <Tone name="Gamma" value="3" category="C" readOnly="true" isDefault="true"/>
  <Tone name="Alpha" value="2" category="A" readOnly="true" isDefault="true"/>
  <Tone name="Beta" value="4" category="C"/>
  <CategoryOrder w0="A" w1="B"/>
</ToneTable>)";

// Answers the save dialog from a script and keeps the requests.
class ScriptedSaveDialog : public SaveSchemaDialogRunner {
public:
    // Has to exist before the editor asks for a name; the fixture holds it as a member, so it is
    // in place for the whole test.
    ScriptedSaveDialog() { install(this); }
    // Takes the pointer back, so that nothing can call this object after its test has ended.
    ~ScriptedSaveDialog() override { install(nullptr); }

    Result run(const Request& request) override
    {
        // Stored as a copy, because the tests look at it long after the call has returned.
        requests.push_back(request);
        return answer;
    }

    std::vector<Request> requests;
    // Stays the same for each request until a test sets another one.
    Result answer;
};

// Turns the callbacks of the editor into values a test can compare, without doing anything with
// the record itself.
template <class Record, class Manager>
class RecordingEditor : public QWidget, public SchemaEditorBase<Record, QComboBox, Manager> {
public:
    explicit RecordingEditor(const Manager& manager)
        : SchemaEditorBase<Record, QComboBox, Manager>(manager)
    {
    }

    void applySchema(const Record& record) override { applied.push_back(record.value); }
    void schemaApplied() override { ++appliedNotices; }
    void noSchemaSelected() override { ++noSelectionNotices; }

    // One value per applySchema call, in call order: size() tells how often a record was applied
    // and back() which one came last.
    std::vector<int> applied;
    int appliedNotices = 0;
    int noSelectionNotices = 0;
};

using ToneEditor = RecordingEditor<Tone, ToneManager>;
using ChartEditor = RecordingEditor<Chart, ChartManager>;

// Texts are taken as displayed. Under a category header an entry starts with two spaces, and the
// expected rows have to include them.
std::vector<QString> rowTexts(const QComboBox& combo)
{
    std::vector<QString> texts;
    for (int row = 0; row < combo.count(); ++row)
        texts.push_back(combo.itemText(row));
    return texts;
}

// Clicks the given button of the next question box as soon as one is shown.
class QuestionAnswerer {
public:
    // Must be created before the call that asks. That call blocks in the event loop of the modal
    // box, where the timer still fires and can click.
    explicit QuestionAnswerer(QMessageBox::StandardButton button)
    {
        // Capturing this is fine for as long as the connection lasts: the sender m_poll is a
        // member, so the connection ends with the object.
        QObject::connect(&m_poll, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Nothing shown yet, or some other modal window; the timer repeats and looks again 10
            // ms later.
            if (!box)
                return;
            asked = true;
            // One object answers one box. A second question needs a new QuestionAnswerer.
            m_poll.stop();
            box->button(button)->click();
        });
        m_poll.start(10);
    }

    // Remains false when no box came up, which is how a test proves that the user was not asked.
    bool asked = false;

private:
    QTimer m_poll;
};

class SchemaEditorBaseTest : public testing::Test {
protected:
    SchemaEditorBaseTest()
    {
        // Set before loading, because a full read that finds no entries names its fallback entry
        // after it.
        global.setDefaultName("Standard");
        global.loadFromText(kToneDefaults);
    }

    // The filter is set before reload builds the rows. reload(true) also applies the current
    // record, so an editor from here starts with one value in applied.
    std::unique_ptr<ToneEditor> makeEditor(bool showHidden = true)
    {
        auto editor = std::make_unique<ToneEditor>(global);
        editor->setShowHidden(showHidden);
        editor->reload(true);
        return editor;
    }
    // findText compares the whole text, so entries need their indent ("  Beta") and headers must
    // not have one ("Special"). A text that is not found gives index -1, which clears the
    // selection.
    void choose(ToneEditor& editor, const QString& text, bool force = false)
    {
        editor.comboBox()->setCurrentIndex(editor.comboBox()->findText(text));
        editor.select(force);
    }

    // Source of the editor's copy. What the editor saves or deletes does not show up here.
    ToneManager global;
    ScriptedSaveDialog dialog;
};

TEST_F(SchemaEditorBaseTest, GroupsEntriesUnderCategoriesInOrder)
{
    auto editor = makeEditor();
    const QComboBox& combo = *editor->comboBox();
    // B has no entries; Special comes last; built-ins keep the file's order.
    EXPECT_EQ(rowTexts(combo),
        (std::vector<QString> { "A", "  Zeta", "  Alpha", "C", "  Gamma", "  Beta", "Special", "  Omega" }));
    EXPECT_EQ(editor->categoryList(), (std::vector<std::string> { "A", "C", "Special" }));

    // Row 0 is the header "A", marked by its roles and in italics; row 1 is the built-in "Zeta",
    // in bold, whose EntryName role holds the name without the indent.
    EXPECT_TRUE(combo.itemData(0, SchemaComboRoles::CategoryHeader).toBool());
    EXPECT_TRUE(combo.itemData(0, SchemaComboRoles::NotSelectable).toBool());
    EXPECT_TRUE(combo.itemData(0, Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(combo.itemData(1, SchemaComboRoles::EntryName).toString(), "Zeta");
    EXPECT_EQ(combo.itemData(1, Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    // Row 5 is "  Beta", a writable entry, which gets no font of its own.
    EXPECT_FALSE(combo.itemData(5, Qt::FontRole).isValid());

    EXPECT_EQ(combo.currentText(), "  Beta");
    // "Beta" is the current entry of the table and has the value 4; the reload applied it exactly
    // once.
    EXPECT_EQ(editor->applied, (std::vector<int> { 4 }));
    EXPECT_EQ(editor->appliedNotices, 1);
}

TEST_F(SchemaEditorBaseTest, UserEntriesFollowBuiltInsSortedByDisplayName)
{
    {
        // Under this scope the load adds to the defaults. A plain load would replace them.
        MergeScope merge;
        global.loadFromText(R"(<ToneTable releaseVersion="7" current="Beta">
            <Tone name="b mine" value="7" category="A"/><Tone name="a mine" value="6" category="A"/>
        </ToneTable>)");
    }
    auto editor = makeEditor();
    std::vector<QString> texts = rowTexts(*editor->comboBox());
    // Keeps the rows of category A only: the header, two built-ins and two user entries. The file
    // gives "b mine" first, so the order a, b comes from sorting.
    texts.resize(5);
    EXPECT_EQ(texts, (std::vector<QString> { "A", "  Zeta", "  Alpha", "  a mine", "  b mine" }));
}

TEST_F(SchemaEditorBaseTest, HiddenCategoriesAndEntriesAreListedOnlyWhenShown)
{
    // One set holds names of categories and of entries. "C" takes Gamma and Beta with it, "Omega"
    // empties Special so that its header goes too, and "Alpha" leaves Zeta as the only entry of A.
    global.hiddenNames() = { "C", "Omega", "Alpha" };
    struct Case {
        bool showHidden;
        std::vector<QString> rows;
    };
    const Case cases[] = {
        { false, { "A", "  Zeta" } },
        { true, { "A", "  Zeta", "  Alpha", "C", "  Gamma", "  Beta", "Special", "  Omega" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showHidden);
        auto editor = makeEditor(c.showHidden);
        EXPECT_EQ(rowTexts(*editor->comboBox()), c.rows);
    }
}

TEST_F(SchemaEditorBaseTest, ChoosingAHeaderSelectsTheEntryBelow)
{
    auto editor = makeEditor();
    // The header is row 6. select moves on to row 7, "  Omega", since a header has no record to
    // apply.
    choose(*editor, "Special");
    EXPECT_EQ(editor->comboBox()->currentText(), "  Omega");
    EXPECT_EQ(editor->manager().currentName(), "Omega");
    EXPECT_EQ(editor->applied.back(), 5);
}

TEST_F(SchemaEditorBaseTest, AppliesOnlyChangesUnlessForcedOrAfterSaving)
{
    auto editor = makeEditor();
    ASSERT_EQ(editor->applied.size(), 1u);
    choose(*editor, "  Beta");
    EXPECT_EQ(editor->applied.size(), 1u);
    // Choosing the current entry again applied nothing, so the count stayed at 1. With force the
    // same choice counts, giving 2, and the change to Gamma gives 3.
    choose(*editor, "  Beta", true);
    EXPECT_EQ(editor->applied.size(), 2u);
    choose(*editor, "  Gamma");
    EXPECT_EQ(editor->applied.size(), 3u);

    dialog.answer = { true, "Gamma1", "", "C", false, false, SaveSchemaDialogRunner::Action::Copy };
    Tone record = editor->manager().schemas().at("Gamma");
    editor->saveCurrent(record, false);
    // Taken after the save, so that the check below covers only the choice that follows.
    const size_t afterSave = editor->applied.size();
    // Gamma1 is already current after the save, yet choosing it without force applies it once
    // more.
    choose(*editor, "  Gamma1");
    EXPECT_EQ(editor->applied.size(), afterSave + 1);
}

TEST_F(SchemaEditorBaseTest, ControlsFollowTheEntryFlags)
{
    // Built by hand instead of by makeEditor, because the controls have to be set before the
    // reload that fills them.
    ToneEditor editor(global);
    QCheckBox readOnly;
    QPushButton remove;
    QPushButton renameCopy;
    QComboBox categories;
    // The null entries are controls this test does without; the categories box gets A, C and
    // Special, but not the empty B.
    editor.setControls({ &remove, &renameCopy, &readOnly, nullptr, nullptr, nullptr, &categories });
    int toggled = 0;
    // Counts toggled signals, which code connected to the box would take for a click by the user.
    QObject::connect(&readOnly, &QCheckBox::toggled, [&toggled] { ++toggled; });
    editor.reload(true);
    EXPECT_EQ(categories.count(), 3);

    struct Case {
        const char* row;
        bool deleteEnabled;
        bool readOnlyEnabled;
        bool readOnlyChecked;
    };
    // Beta is writable, so it can be deleted and its box can be ticked. Zeta is a read-only
    // built-in, so the box shows the tick but is locked. Renaming or copying is possible for both.
    const Case cases[] = { { "  Beta", true, true, false }, { "  Zeta", false, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        editor.comboBox()->setCurrentIndex(editor.comboBox()->findText(c.row));
        editor.select(false);
        EXPECT_TRUE(renameCopy.isEnabled());
        EXPECT_EQ(remove.isEnabled(), c.deleteEnabled);
        EXPECT_EQ(readOnly.isEnabled(), c.readOnlyEnabled);
        EXPECT_EQ(readOnly.isChecked(), c.readOnlyChecked);
    }
    // The box changed to ticked for Zeta without sending the signal.
    EXPECT_EQ(toggled, 0);

    // Index -1 means no row at all: the editor reports noSchemaSelected instead of applying a
    // record.
    editor.comboBox()->setCurrentIndex(-1);
    editor.select(false);
    EXPECT_FALSE(renameCopy.isEnabled());
    EXPECT_EQ(editor.noSelectionNotices, 1);
}

TEST_F(SchemaEditorBaseTest, SavingOverABuiltInStoresAUniqueVariant)
{
    auto editor = makeEditor();
    choose(*editor, "  Zeta");
    Tone record = editor->manager().schemas().at("Zeta");
    record.value = 100;
    // After the first flag come the name, the description and the category the user entered.
    dialog.answer = { true, "Zeta1", "my words", "Mine", false, true, SaveSchemaDialogRunner::Action::Copy };

    // False does not mean that nothing was stored: the entry is added here, and a cancelled save
    // returns false as well.
    EXPECT_FALSE(editor->saveCurrent(record, false));
    ASSERT_EQ(dialog.requests.size(), 1u);
    const SaveSchemaDialogRunner::Request& request = dialog.requests[0];
    // Zeta is protected, so the dialog is offered a free variant of its name along with its
    // category, and overwriting is ruled out.
    EXPECT_EQ(request.name, "Zeta1");
    EXPECT_EQ(request.category, "A");
    EXPECT_FALSE(request.overwriteAllowed);
    EXPECT_FALSE(request.renaming);
    EXPECT_EQ(request.parent, editor.get());
    EXPECT_EQ(request.categories, (std::vector<std::string> { "A", "C", "Special" }));
    ASSERT_TRUE(request.writeSchema);

    const ToneManager& copy = editor->manager();
    EXPECT_EQ(copy.schemas().at("Zeta").value, 1);
    EXPECT_TRUE(copy.schemas().at("Zeta").isDefault);
    const Tone& saved = copy.schemas().at("Zeta1");
    EXPECT_EQ(saved.value, 100);
    // The record came from Zeta with both flags set. Saving clears them, otherwise the user could
    // not edit the new entry.
    EXPECT_FALSE(saved.readOnly || saved.isDefault);
    EXPECT_EQ(saved.description, "my words");
    // "Mine" was not among the categories offered; the user may enter a new one.
    EXPECT_EQ(saved.sourceCategory, "Mine");
    EXPECT_EQ(copy.currentName(), "Zeta1");
    EXPECT_NE(editor->comboBox()->findText("  Zeta1"), -1);
    // The global manager changes only when the owner assigns the copy back.
    EXPECT_FALSE(global.schemas().contains("Zeta1"));
}

TEST_F(SchemaEditorBaseTest, SavingOverAWritableEntryReplacesIt)
{
    auto editor = makeEditor();
    Tone record = editor->manager().schemas().at("Beta");
    record.value = 44;
    dialog.answer = { true, "Beta", "new text", "C", true, true, SaveSchemaDialogRunner::Action::Copy };

    EXPECT_TRUE(editor->saveCurrent(record, true));
    EXPECT_TRUE(dialog.requests.at(0).overwriteAllowed);
    EXPECT_TRUE(dialog.requests.at(0).vowelChartOption);
    // Still five entries: the writable Beta was replaced and no "Beta1" was added.
    EXPECT_EQ(editor->manager().schemas().size(), 5u);
    EXPECT_EQ(editor->manager().schemas().at("Beta").value, 44);
    EXPECT_EQ(editor->manager().schemas().at("Beta").description, "new text");
}

TEST_F(SchemaEditorBaseTest, CancelledSaveChangesNothing)
{
    auto editor = makeEditor();
    // With accepted false the rest of the answer is of no account.
    dialog.answer.accepted = false;
    EXPECT_FALSE(editor->saveCurrent(editor->manager().schemas().at("Beta"), true));
    EXPECT_EQ(editor->manager().schemas().size(), 5u);
}

TEST_F(SchemaEditorBaseTest, RenamesWritableEntriesAndCopiesProtectedOnes)
{
    auto editor = makeEditor();
    // "Zeta" belongs to a built-in, so the entry ends up as "Zeta1".
    dialog.answer = { true, "Zeta", "", "C", false, false, SaveSchemaDialogRunner::Action::Rename };
    editor->renameOrCopy();
    // Another entry's name gives a unique variant; the old name goes.
    const ToneManager& manager = editor->manager();
    EXPECT_TRUE(dialog.requests.at(0).renaming);
    EXPECT_EQ(dialog.requests.at(0).name, "Beta");
    EXPECT_FALSE(manager.schemas().contains("Beta"));
    EXPECT_EQ(manager.currentName(), "Zeta1");
    // The value 4 of Beta moved along with the new name, while Zeta keeps its own value 1.
    EXPECT_EQ(manager.schemas().at("Zeta1").value, 4);
    EXPECT_EQ(manager.schemas().at("Zeta").value, 1);
    EXPECT_EQ(editor->applied.back(), 4);

    choose(*editor, "  Gamma");
    dialog.answer = { true, "Gamma copy", "", "C", false, false, SaveSchemaDialogRunner::Action::Copy };
    editor->renameOrCopy();
    // Gamma is read-only, so the same call offers a copy; the original stays and the copy is
    // writable.
    EXPECT_FALSE(dialog.requests.at(1).renaming);
    EXPECT_TRUE(manager.schemas().contains("Gamma"));
    EXPECT_EQ(manager.currentName(), "Gamma copy");
    EXPECT_FALSE(manager.schemas().at("Gamma copy").readOnly);
}

TEST_F(SchemaEditorBaseTest, DeleteAsksAndSelectsTheNeighbour)
{
    // A full read, which drops the defaults and leaves three writable entries with b in the
    // middle.
    global.loadFromText(R"(<ToneTable current="b"><Tone name="a" value="1"/><Tone name="b" value="2"/>
        <Tone name="c" value="3"/></ToneTable>)");
    auto editor = makeEditor();

    {
        // The block ends its timer before the next QuestionAnswerer starts.
        QuestionAnswerer no(QMessageBox::No);
        editor->deleteCurrent();
        EXPECT_TRUE(no.asked);
        EXPECT_EQ(editor->manager().schemas().size(), 3u);
    }
    QuestionAnswerer yes(QMessageBox::Yes);
    editor->deleteCurrent();
    EXPECT_TRUE(yes.asked);
    EXPECT_FALSE(editor->manager().schemas().contains("b"));
    // b was second, so the entry before it becomes current and is applied.
    EXPECT_EQ(editor->manager().currentName(), "a");
    EXPECT_EQ(editor->comboBox()->currentText(), "  a");
    EXPECT_EQ(editor->applied.back(), 1);

    // The last entry stays, even when the user agrees.
    for (int i = 0; i < 2; ++i) {
        // A new one for each round, as each stops after its first box. The first round deletes a
        // and leaves c; the second is asked about c but keeps it.
        QuestionAnswerer again(QMessageBox::Yes);
        editor->deleteCurrent();
        EXPECT_TRUE(again.asked);
    }
    EXPECT_EQ(editor->manager().schemas().size(), 1u);
}

TEST_F(SchemaEditorBaseTest, ProtectedEntriesAreNotOfferedForDeletion)
{
    auto editor = makeEditor();
    choose(*editor, "  Zeta");
    QuestionAnswerer yes(QMessageBox::Yes);
    // Had a box opened, the timer would have agreed to it, and both checks below would fail.
    editor->deleteCurrent();
    EXPECT_FALSE(yes.asked);
    EXPECT_EQ(editor->manager().schemas().size(), 5u);
}

TEST(SchemaEditorBaseFlatTest, ListsEntriesByDisplayNameWithoutHeaders)
{
    ChartManager global;
    // Must exist during the load, which is when a full read translates names.
    FakeTranslator translator(std::map<std::string, std::string> { { "z", "a z" } });
    global.loadFromText(R"(<ChartTable current="m"><Chart name="z" readOnly="true"/><Chart name="m"/>
        <Chart name="b" isVisible="false"/></ChartTable>)");
    // "m" is hidden and hidden entries are not shown, but as the current entry it is still listed.
    global.hiddenNames() = { "m" };
    ChartEditor editor(global);
    editor.setShowHidden(false);
    // reload(false) fills the rows and selects the current one without applying it, so applied
    // stays empty.
    editor.reload(false);
    // The displayed "a z" is what gets sorted; by plain names z would come last.
    EXPECT_EQ(rowTexts(*editor.comboBox()), (std::vector<QString> { "a z", "b", "m" }));
    EXPECT_EQ(editor.comboBox()->currentText(), "m");
    EXPECT_TRUE(editor.categoryList().empty());
    EXPECT_TRUE(editor.applied.empty());
}

} // namespace
