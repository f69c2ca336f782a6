/*
 * Drives the profile dialog through its widgets and slots and checks the list it works on. The
 * fixture holds that list, with three ordinary profiles, a read-only one and a built-in one, and
 * the dialog's changes are read back from it. Selections are set through the tree loader, and the
 * label, buttons and check box have to follow them. Modal steps would block a test, so answers are
 * prepared first: a timer clicks the message box, and an installed runner replaces the save
 * dialog.
 */
#include "ToneGenerator/Window/Profiles/ToneGeneratorProfiles.h"

#include "../FakeToneGeneratorWindowHost.h"
#include "Profiles/SaveSchemaDialogRunner.h"
#include "ToneGenerator/Window/ProfileFiles/SaveSelectedSchemaItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Answers the next modal message box with a button and keeps its text.
class MessageBoxAnswer {
public:
    // Create this just before the call that opens the box. That call blocks, and the zero timer
    // then fires inside the box's own event loop. The object has to live until then, because the
    // timer's function writes to it. With no box open, the text stays empty.
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Read before the click, because the click closes the box.
            text = box->text();
            box->button(button)->click();
        });
    }
    QString text;
};

// Stands in for the save dialog: it accepts at once, asks for a copy under the unchanged name and
// keeps the request for the test to look at.
class CopyingRunner : public SaveSchemaDialogRunner {
public:
    Result run(const Request& request) override
    {
        seen = request;
        Result result;
        result.accepted = true;
        result.name = request.name;
        result.description = "copied";
        result.category = "Mine";
        result.action = Action::Copy;
        return result;
    }
    Request seen;
};

class ToneGeneratorProfilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : { "Bright", "Warm", "Voice 3", "Locked", "Factory" }) {
            std::string key = name;
            Options::ToneGeneratorOptions profile;
            // The list grows with each pass, so the profiles get distinct frequencies from 100 to
            // 104 Hz.
            profile.fundamentalFrom = 100.0 + list.schemas().size();
            ASSERT_TRUE(list.addSchema(key, profile, false));
        }
        // The flags are set on the stored records through the current name. This leaves "Factory"
        // as the current profile, yet a dialog opened with an empty name must still select
        // nothing.
        list.setCurrentName("Locked");
        list.current()->readOnly = true;
        list.setCurrentName("Factory");
        list.current()->isDefault = true;
    }

    std::unique_ptr<ToneGeneratorProfiles> open(const std::string& name)
    {
        return std::make_unique<ToneGeneratorProfiles>(host, list, nullptr, name);
    }

    static void select(ToneGeneratorProfiles& dialog, QList<QByteArray> names)
    {
        dialog.treeLoader().setSelectedSchemaNames(names);
    }

    // The name cell of a profile row.
    static QStandardItem* nameItem(ToneGeneratorProfiles& dialog, const QString& name)
    {
        // The search goes below the top level too, since profile rows can be nested. A name that
        // is not found gives null, which the callers assert against.
        const QList<QStandardItem*> found = dialog.treeLoader().model()->findItems(
            name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.front();
    }

    FakeToneGeneratorWindowHost host;
    ToneGeneratorProfileList list;
};

TEST_F(ToneGeneratorProfilesTest, OpensWithTheGivenProfileSelectedOrNothing)
{
    auto none = open("");
    EXPECT_EQ(none->statusLabel()->text(), "No items selected");
    EXPECT_FALSE(none->renameCopyButton()->isEnabled());
    EXPECT_FALSE(none->deleteButton()->isEnabled());
    EXPECT_FALSE(none->readOnlyBox()->isEnabled());
    EXPECT_FALSE(none->exportButton()->isEnabled());

    auto one = open("Warm");
    EXPECT_EQ(one->statusLabel()->text(), "Selected: \"Warm\"");
    EXPECT_EQ(one->selectedProfileName(), "Warm");
    // Reloading must not lose the selection.
    one->reloadTree();
    EXPECT_EQ(one->treeLoader().selectedSchemaNames(), QList<QByteArray> { "Warm" });
}

TEST_F(ToneGeneratorProfilesTest, ButtonsFollowWhatTheSelectionMayDo)
{
    struct Case {
        QList<QByteArray> names;
        bool deletable;
        bool readOnlyEditable;
        QString label;
    };
    // A built-in profile can be neither deleted nor have its read-only mark changed, while a
    // read-only one can still be unlocked. In a mixed selection one profile that allows the action
    // is enough to enable it, as "Bright" does beside "Factory".
    const Case cases[] = {
        { { "Factory" }, false, false, "Selected: \"Factory\"" },
        { { "Locked" }, false, true, "Selected: \"Locked\"" },
        { { "Bright" }, true, true, "Selected: \"Bright\"" },
        { { "Bright", "Factory" }, true, true, "2 items selected" },
    };
    auto dialog = open("");
    for (const Case& c : cases) {
        select(*dialog, c.names);
        EXPECT_EQ(dialog->statusLabel()->text(), c.label);
        EXPECT_EQ(dialog->deleteButton()->isEnabled(), c.deletable) << c.label.toStdString();
        EXPECT_EQ(dialog->readOnlyBox()->isEnabled(), c.readOnlyEditable) << c.label.toStdString();
        // Renaming and copying need exactly one profile; with two selected the profile name is
        // empty as well.
        EXPECT_EQ(dialog->renameCopyButton()->isEnabled(), c.names.size() == 1);
        EXPECT_EQ(dialog->selectedProfileName(), c.names.size() == 1 ? c.names.front().toStdString() : "");
    }
}

TEST_F(ToneGeneratorProfilesTest, RenamingInPlaceToATakenNameStoresAFreeOne)
{
    auto dialog = open("");
    QStandardItem* item = nameItem(*dialog, "Bright");
    ASSERT_NE(item, nullptr);
    // Changing the item's text stands for an edit in the tree. "Warm" is taken, so the profile is
    // stored as "Warm1", and the row's text and its name role must both follow. The item is used
    // again afterwards, so the rename has to keep the row and not rebuild it.
    item->setText("Warm");
    EXPECT_TRUE(list.schemas().contains("Warm1"));
    EXPECT_FALSE(list.schemas().contains("Bright"));
    EXPECT_EQ(item->text(), "Warm1");
    EXPECT_EQ(item->data(SchemaTreeLoaderBase::SchemaNameRole).toString(), "Warm1");

    QStandardItem* locked = nameItem(*dialog, "Locked");
    ASSERT_NE(locked, nullptr);
    // A read-only profile refuses the new name, and its row goes back to the old text.
    locked->setText("Free");
    EXPECT_TRUE(list.schemas().contains("Locked"));
    EXPECT_EQ(locked->text(), "Locked");
}

TEST_F(ToneGeneratorProfilesTest, DeletingSeveralKeepsProtectedOnesWithoutAMessage)
{
    auto dialog = open("");
    // Two of the four are protected. The question still counts the whole selection, but after Yes
    // only "Bright" and "Warm" are removed.
    select(*dialog, { "Bright", "Warm", "Factory", "Locked" });
    MessageBoxAnswer yes(QMessageBox::Yes);
    dialog->onDelete();
    EXPECT_EQ(yes.text, "Delete selected 4 profiles?");
    EXPECT_FALSE(list.schemas().contains("Bright"));
    EXPECT_FALSE(list.schemas().contains("Warm"));
    EXPECT_TRUE(list.schemas().contains("Factory"));
    EXPECT_TRUE(list.schemas().contains("Locked"));
}

TEST_F(ToneGeneratorProfilesTest, CopyingUnderItsOwnNameCountsTheNameUp)
{
    CopyingRunner runner;
    // The runner is installed globally but lives in this test, so it is taken out again before it
    // goes out of scope.
    SaveSchemaDialogRunner::install(&runner);
    auto dialog = open("");
    select(*dialog, { "Voice 3" });
    dialog->onRenameCopy();
    SaveSchemaDialogRunner::install(nullptr);

    // The request asks for renaming, but the runner answers with a copy under the same name. As
    // "Voice 3" is taken and ends in a number, that number is counted up to give "Voice 4", and
    // the selection moves to the copy.
    EXPECT_TRUE(runner.seen.renaming);
    ASSERT_TRUE(list.schemas().contains("Voice 4"));
    EXPECT_EQ(list.schemas().at("Voice 4").description, "copied");
    EXPECT_EQ(list.schemas().at("Voice 4").category, "Mine");
    EXPECT_EQ(dialog->treeLoader().selectedSchemaNames(), QList<QByteArray> { "Voice 4" });
}

TEST_F(ToneGeneratorProfilesTest, ReadOnlyClicksSpareBuiltInProfiles)
{
    auto dialog = open("");
    select(*dialog, { "Bright", "Factory" });
    // setChecked does not emit clicked, so the slot is called by hand after the box has its new
    // state.
    dialog->readOnlyBox()->setChecked(true);
    dialog->onReadOnlyClicked();
    EXPECT_TRUE(list.schemas().at("Bright").readOnly);
    EXPECT_FALSE(list.schemas().at("Factory").readOnly);
    // Both profiles stay selected, although only one was changed.
    EXPECT_EQ(dialog->treeLoader().selectedSchemaNames().size(), 2);
}

TEST_F(ToneGeneratorProfilesTest, DroppedProfileFilesImportAndOthersAreRefused)
{
    QTemporaryDir dir;
    ToneGeneratorProfileList other;
    std::string name = "Imported";
    Options::ToneGeneratorOptions profile;
    profile.fundamentalFrom = 999.0;
    other.addSchema(name, profile, false);
    // The capital letters show that the file extension is matched without regard to case.
    const QString good = dir.filePath("NEW.TQXP");
    SaveSelectedSchemaItems(other, { "Imported" }).saveProfileFile(good);
    const QString text = dir.filePath("notes.txt");
    // Opening for writing is enough to create the file; it stays empty.
    QFile(text).open(QIODevice::WriteOnly);

    auto dialog = open("");
    // Drag events only point to their mime data, so it must outlive them.
    QMimeData refused;
    refused.setUrls({ QUrl::fromLocalFile(text) });
    QDragEnterEvent refusedEnter(QPoint(5, 5), Qt::CopyAction, &refused, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &refusedEnter);
    EXPECT_FALSE(refusedEnter.isAccepted());

    QMimeData accepted;
    // One profile file among others is enough for the drag to be accepted, and the drop imports
    // just that one.
    accepted.setUrls({ QUrl::fromLocalFile(text), QUrl::fromLocalFile(good) });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &accepted, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &accepted, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &drop);
    ASSERT_TRUE(list.schemas().contains("Imported"));
    EXPECT_EQ(list.schemas().at("Imported").fundamentalFrom, 999.0);
    // The imported profile ends up selected.
    EXPECT_EQ(dialog->treeLoader().selectedSchemaNames(), QList<QByteArray> { "Imported" });
}

TEST_F(ToneGeneratorProfilesTest, AnEmptyFileReportsThatNothingWasImported)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.tqxp");
    QFile(empty).open(QIODevice::WriteOnly);
    auto dialog = open("");
    // An empty file yields neither a profile nor an error, so the dialog shows a sentence of its
    // own here.
    MessageBoxAnswer ok(QMessageBox::Ok);
    dialog->importFiles({ empty });
    EXPECT_EQ(ok.text, "No profiles were imported. The file may have been invalid or empty.");
}

} // namespace
