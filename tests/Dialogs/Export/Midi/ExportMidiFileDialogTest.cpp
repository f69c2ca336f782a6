// The MIDI export dialog with the save chooser answered in the test, over the engine's options.
#include "Dialogs/Export/Midi/ExportMidiFileDialog.h"

#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Replaces the save chooser, so no window waits for a user. The replacement is static and captures
// the fixture, so the destructor must remove it before the members it uses are gone.
class ExportMidiFileDialogTest : public SessionTest {
protected:
    ExportMidiFileDialogTest()
    {
        // The folder in which a chooser starts while no name has been chosen.
        engine.getOptions().defaultRecordingFolder = "/tmp/recordings";
        ExportFileNamesController::setSaveFileChooserForTesting(
            [this](QWidget*, const QString& caption, const QString& start, const QString& filter, QString*,
                QFileDialog::Options) {
                // Every opening is recorded and takes the next queued answer. An empty queue
                // returns an empty name, which is what a cancelled chooser gives.
                starts << start;
                EXPECT_EQ(caption, QStringLiteral("Save"));
                EXPECT_EQ(filter, QStringLiteral("MIDI Files (*.mid);;All Files (*.*)"));
                return answers.isEmpty() ? QString() : answers.takeFirst();
            });
    }
    ~ExportMidiFileDialogTest() override { ExportFileNamesController::setSaveFileChooserForTesting(nullptr); }

    // The dialog is taken to have one button box with a Save button in it.
    static QPushButton* save(ExportMidiFileDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
    }

    QStringList starts;
    QStringList answers;
};

TEST_F(ExportMidiFileDialogTest, TheChooserOpensAtOnceAndAgainAtTheChosenName)
{
    ExportMidiFileDialog dialog(nullptr);
    // The dialog opens its chooser from the event loop, not in its constructor, so events must run
    // before an opening can be seen.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // No answer was queued, so this first chooser counts as cancelled and there is no name to save
    // to.
    ASSERT_EQ(starts, QStringList { "/tmp/recordings" });
    EXPECT_TRUE(dialog.fileName().isEmpty());
    EXPECT_FALSE(save(dialog)->isEnabled());

    // The mixed separators must come out as plain slashes in the dialog's file name.
    answers << QStringLiteral("/music\\take.mid");
    dialog.findChild<QToolButton*>(QStringLiteral("fileNameBrowse"))->click();
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/music/take.mid"));
    EXPECT_TRUE(save(dialog)->isEnabled());
    // A cancelled chooser keeps the name.
    dialog.onBrowse();
    EXPECT_EQ(starts.last(), QStringLiteral("/music/take.mid"));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/music/take.mid"));
}

TEST_F(ExportMidiFileDialogTest, SaveStoresTheChoicesAndCancelDoesNot)
{
    Options::KalventGraphOptions& options = engine.getOptions();
    // The cancelled round comes first: the saved round must run last, because the dialog after the
    // loop expects the choices it stored.
    for (const bool confirm : { false, true }) {
        SCOPED_TRACE(confirm);
        // Both options are reset so that a stored choice differs from the starting state.
        options.midiExport = 0;
        options.midiExportRoundToPianoNotes = false;
        // Queued before the dialog is built, for the chooser that opens by itself. Without a name,
        // Save would stay disabled and the click below would do nothing.
        answers << QStringLiteral("/tmp/take.mid");
        ExportMidiFileDialog dialog(nullptr);
        QCoreApplication::processEvents();
        dialog.findChild<QComboBox*>(QStringLiteral("m_optionsList"))->setCurrentIndex(1);
        dialog.findChild<QCheckBox*>(QStringLiteral("m_roundToPianoNotesButton"))->setChecked(true);
        if (confirm)
            save(dialog)->click();
        else
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(options.midiExport, confirm ? 1 : 0);
        EXPECT_EQ(options.midiExportRoundToPianoNotes, confirm);
    }
    // The stored choices are the next dialog's.
    ExportMidiFileDialog dialog(nullptr);
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("m_optionsList"))->currentIndex(), 1);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("m_roundToPianoNotesButton"))->isChecked());
}

} // namespace
