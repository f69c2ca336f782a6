/*
 * Tests the save dialog's choice of action, its fields and its export, mostly without a user
 * present. Modal steps are answered by zero-delay timers queued before the blocking call, which
 * then fire inside the modal event loop. The export tests replace the file chooser with a double
 * that returns a prepared path, and receive the dialog's output through the two callbacks of an
 * ExportTarget. The last test goes through the runner, which turns a request into a dialog and the
 * dialog's fields into a result.
 */
#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"

#include "Core/Xml/XmlElement.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialogRunnerQt.h"
#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"
#include "Profiles/FontAndColorSchema.h"
#include "TestSupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Installs itself for its own lifetime, so no native file dialog opens while it exists. An empty
// answer, which is also the initial state, stands for a cancelled chooser. Both lists grow by one
// at each call, so equal indexes belong to the same call.
class ChooserDouble : public SchemaExportFileChooser {
public:
    ChooserDouble() { install(this); }
    ~ChooserDouble() override { install(nullptr); }
    QString getSaveFileName(QWidget*, const QString&, const QString& proposedPath, const QString& filter) override
    {
        proposed.append(proposedPath);
        filters.append(filter);
        return answer;
    }
    QString answer;
    QStringList proposed;
    QStringList filters;
};

// Fixes the name to "Entry" and the description to "About it", which the tests compare against.
// Categories, target and list are passed as pointers, so the caller keeps ownership of them.
std::unique_ptr<SaveSchemaDialog> makeDialog(bool offerOverwrite, bool allowRename, bool showDetails,
    const std::string& category = "Mine", const std::vector<std::string>* categories = nullptr,
    const SaveSchemaDialog::ExportTarget* target = nullptr, const SchemaManagerBase* list = nullptr)
{
    return std::make_unique<SaveSchemaDialog>("Entry", "About it", category, offerOverwrite, allowRename,
        showDetails, false, nullptr, list, target, categories, nullptr);
}

// Accepts or answers the message box that the next step opens.
void closeNextMessageBox(QString* text)
{
    // Has to be queued before the step that opens the box, because that step does not return until
    // the box closes. The timer fires once, and the text stays empty if no message box is active
    // then. The string must still exist at that moment.
    QTimer::singleShot(0, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
        }
    });
}

// With renaming not allowed there is nothing to choose, so the action group is hidden, yet Copy is
// checked and reported. The checks use isHidden() because isVisible() is false for every child of
// a dialog not yet shown.
TEST(SaveSchemaDialog, WithoutRenamingCopyIsChosenAndSaveAccepts)
{
    auto dialog = makeDialog(false, false, true);
    EXPECT_TRUE(dialog->saveActionGroup()->isHidden());
    EXPECT_TRUE(dialog->copyButton()->isChecked());
    EXPECT_EQ(dialog->saveAction(), SaveSchemaDialog::Copy);
    EXPECT_TRUE(dialog->overwriteBox()->isHidden());
    EXPECT_FALSE(dialog->overwriteExisting());
    EXPECT_TRUE(dialog->exportButton()->isHidden());
    EXPECT_TRUE(dialog->titleLabel()->isHidden());
    EXPECT_EQ(dialog->windowTitle(), "Save Profile");
    // The whole name is selected at the start, so typing replaces it.
    EXPECT_EQ(dialog->nameEdit()->selectedText(), "Entry");

    // Queued first, since exec() blocks until the dialog closes.
    QTimer::singleShot(0, [&] { dialog->buttonBox()->button(QDialogButtonBox::Save)->click(); });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
}

TEST(SaveSchemaDialog, RenamingStartsWithRenameAndTheRadioButtonsSetTheAction)
{
    auto dialog = makeDialog(true, true, true);
    EXPECT_EQ(dialog->saveAction(), SaveSchemaDialog::Rename);
    EXPECT_TRUE(dialog->overwriteExisting());
    dialog->show();
    QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->saveAction(), SaveSchemaDialog::Copy);
    QTest::mouseClick(dialog->renameButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->saveAction(), SaveSchemaDialog::Rename);
    dialog->setRenaming(true);
    EXPECT_EQ(dialog->windowTitle(), "Create New Profile");
    dialog->setRenaming(false);
    EXPECT_EQ(dialog->windowTitle(), "Rename / Copy Profile");
}

TEST(SaveSchemaDialog, SaveWithoutAnActionWarnsAndStaysOpen)
{
    auto dialog = makeDialog(false, true, true);
    dialog->show();
    for (QRadioButton* button : { dialog->renameButton(), dialog->copyButton() }) {
        // An auto-exclusive radio button cannot be unchecked by setChecked(false) while it is the
        // checked one of its group, so exclusivity is turned off to reach the state without an
        // action.
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    QString warning;
    closeNextMessageBox(&warning);
    dialog->buttonBox()->button(QDialogButtonBox::Save)->click();
    EXPECT_EQ(warning, "Please select a Save Action before trying to save the new profile.");
    EXPECT_TRUE(dialog->isVisible());
    // Rejected is also the initial result of a QDialog, so this shows that accept() was never
    // called.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// The comparison is case-sensitive: "Beta" selects row 1 of the two given, while "beta" and
// "Gamma" are each appended as a third entry and selected at row 2.
TEST(SaveSchemaDialog, CategoryIsSelectedAndAppendedOnlyWhenMissing)
{
    const std::vector<std::string> categories { "Alpha", "Beta" };
    struct Case {
        std::string category;
        int count;
        int row;
    };
    for (const Case& c : { Case { "Beta", 2, 1 }, Case { "beta", 3, 2 }, Case { "Gamma", 3, 2 } }) {
        auto dialog = makeDialog(false, true, true, c.category, &categories);
        EXPECT_EQ(dialog->categoryBox()->count(), c.count) << c.category;
        EXPECT_EQ(dialog->categoryBox()->currentIndex(), c.row) << c.category;
        EXPECT_EQ(dialog->category(), c.category);
    }
}

// The description and category passed in are not filled into the hidden fields, so both stay empty
// here although makeDialog supplies "About it" and "Mine".
TEST(SaveSchemaDialog, WithoutDetailsOnlyTheNameAndActionsShow)
{
    auto dialog = makeDialog(false, true, false);
    EXPECT_TRUE(dialog->descriptionEdit()->isHidden());
    EXPECT_TRUE(dialog->categoryBox()->isHidden());
    EXPECT_TRUE(dialog->descriptionEdit()->text().isEmpty());
    EXPECT_EQ(dialog->categoryBox()->count(), 0);
    EXPECT_FALSE(dialog->saveActionGroup()->isHidden());
    EXPECT_FALSE(dialog->nameEdit()->isHidden());
}

// Supplies a list with one entry, "Mine", and a target whose callbacks write that entry's content
// under the name the dialog gives and record the texts as "description|category".
class ExportTest : public ::testing::Test {
protected:
    ExportTest()
    {
        // The last export folder is kept in the settings beyond a single dialog. It is removed
        // before and after each test, so that no proposed path depends on an earlier run.
        QSettings().remove("SaveSchemaDialog-lastDir");
        std::string name = "Mine";
        list.addSchema(name, FontAndColorSchema(), false);
        target.writeSchema = [this](XmlElement& table, const std::string& entryName) {
            list.writeSchema(table, entryName, *list.current());
        };
        target.setTexts = [this](const std::string& description, const std::string& category) {
            texts.push_back(description + "|" + category);
        };
    }
    ~ExportTest() override { QSettings().remove("SaveSchemaDialog-lastDir"); }

    TestSupport::TempDir dir;
    FontAndColorSchemaManager list;
    SaveSchemaDialog::ExportTarget target;
    std::vector<std::string> texts;
    ChooserDouble chooser;
};

TEST_F(ExportTest, WritesOneEntryIntoAProfileAndProposesTheLastFolderNextTime)
{
    auto dialog = makeDialog(false, true, true, "Mine", nullptr, &target, &list);
    ASSERT_FALSE(dialog->exportButton()->isHidden());
    dialog->nameEdit()->setText("Exported");
    dialog->descriptionEdit()->setText("Described");
    const QString path = QString::fromStdString(dir.file("out.tqxp").string());
    chooser.answer = path;
    dialog->exportButton()->click();

    ASSERT_EQ(chooser.proposed.size(), 1);
    // No folder is remembered yet, so the proposal is the bare name from the name field, without
    // an extension.
    EXPECT_EQ(chooser.proposed[0], "Exported");
    EXPECT_EQ(chooser.filters[0], "Tonaspect Video Settings (*.tqxp);;All Files (*.*)");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Described|Mine");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 byte order mark, which is skipped before parsing.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const XmlDocument document = XmlDocument::parse(bytes.constData() + 3, size_t(bytes.size() - 3));
    XmlElement root = document.root();
    EXPECT_EQ(root.name(), "TonalrixSurveyor");
    XmlElement table = root.firstChild("FontAndColorTable");
    ASSERT_TRUE(bool(table));
    const std::vector<XmlElement> entries = table.children("FontAndColorSchema");
    ASSERT_EQ(entries.size(), 1u);
    // The entry carries the name typed in the dialog, not "Mine" from the list.
    EXPECT_EQ(entries[0].attribute("name").value(), "Exported");

    chooser.answer.clear(); // cancelled: nothing written, nothing changed
    dialog->exportButton()->click();
    ASSERT_EQ(chooser.proposed.size(), 2);
    // The folder of the first export is now put before the name. The proposal is made before the
    // chooser answers, so it is recorded even though this export is cancelled.
    EXPECT_EQ(chooser.proposed[1], QString::fromStdString(dir.file("Exported").string()));
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_TRUE(dialog->result() == QDialog::Rejected);
}

TEST_F(ExportTest, AnUnwritableFileIsReportedAndTheDialogStaysOpen)
{
    auto dialog = makeDialog(false, true, true, "Mine", nullptr, &target, &list);
    dialog->show();
    QFile blocker(QString::fromStdString(dir.file("file").string()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Uses a regular file as if it were a folder, so opening the path fails whatever permissions
    // the test runs with.
    chooser.answer = QString::fromStdString(dir.file("file").string()) + "/inside.tqxp";
    QString warning;
    closeNextMessageBox(&warning);
    dialog->exportButton()->click();
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(texts.size(), 1u); // written before the failure, and kept
}

TEST(SaveSchemaDialogRunnerQt, AnswersWithTheDialogsFields)
{
    SaveSchemaDialogRunnerQt runner;
    SaveSchemaDialogRunner::Request request;
    request.name = "Take 2";
    request.description = "d";
    request.category = "c";
    request.renaming = false;
    request.title = "Rename / Copy Profile";
    // Runs inside the modal loop of runner.run(). It edits only the name, so the result must show
    // the new name beside the request's unchanged description and category. With renaming false
    // the action comes back as Copy.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<SaveSchemaDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Rename / Copy Profile");
        EXPECT_TRUE(dialog->exportButton()->isHidden());
        dialog->nameEdit()->setText("Take 3");
        dialog->buttonBox()->button(QDialogButtonBox::Save)->click();
    });
    const SaveSchemaDialogRunner::Result result = runner.run(request);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.name, "Take 3");
    EXPECT_EQ(result.description, "d");
    EXPECT_EQ(result.category, "c");
    EXPECT_EQ(result.action, SaveSchemaDialogRunner::Action::Copy);
}

} // namespace
