// The mono-to-stereo chooser over real open documents.
#include "Dialogs/Export/Edits/CombineMonoToStereoDialog.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include <sndfile.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

class CombineMonoToStereoDialogTest : public SessionTest {
protected:
    // The rate is passed as the frame count as well, so every tone lasts one second whatever its
    // rate.
    SessionHandle* openTone(const char* name, int channels, int rate)
    {
        const auto path = temp.file(name);
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, rate, rate);
        return open(path);
    }
    static QComboBox* combo(CombineMonoToStereoDialog& dialog, const char* name)
    {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    // The rate is kept under a role of its own beside the title, so itemText() does not contain
    // it.
    static QString secondaryText(QComboBox* box) { return box->currentData(Qt::UserRole + 104).toString(); }
    static void ok(CombineMonoToStereoDialog& dialog)
    {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
};

TEST_F(CombineMonoToStereoDialogTest, ListsOnlyMonoDocumentsInTitleOrder)
{
    // Opened as b, stereo, a, c, so a list in opening order would fail the checks below.
    SessionHandle* b = openTone("b.wav", 1, 8000);
    openTone("stereo.wav", 2, 8000);
    SessionHandle* a = openTone("a.wav", 1, 8000);
    SessionHandle* c = openTone("c.wav", 1, 16000);
    EXPECT_EQ(CombineMonoToStereoDialog::eligibleFileCount(), 3);

    CombineMonoToStereoDialog dialog(nullptr);
    QComboBox* left = combo(dialog, "m_leftFile");
    QComboBox* right = combo(dialog, "m_rightFile");
    ASSERT_EQ(left->count(), 3);
    EXPECT_EQ(left->itemText(0), a->windowTitle());
    EXPECT_EQ(left->itemText(1), b->windowTitle());
    EXPECT_EQ(left->itemText(2), c->windowTitle());
    // The choosers start on the first and second entries, so two different files are preselected
    // when there are enough.
    EXPECT_EQ(left->currentText(), a->windowTitle());
    EXPECT_EQ(right->currentText(), b->windowTitle());
    // Entry 2 is c.wav, the one file at 16000 Hz, which sets up the mismatch with a.wav at 8000
    // Hz.
    right->setCurrentIndex(2);
    EXPECT_EQ(secondaryText(right), QStringLiteral("16000 Hz"));

    // Differing rates are refused and the dialog stays open.
    MessageBoxAnswerer answerer;
    ok(dialog);
    EXPECT_EQ(answerer.texts, QStringList { "Please select files with the same sampling rate." });
    EXPECT_EQ(answerer.titles, QStringList { "Tonaspect Video" });
    // Rejected is also the value result() has before a dialog ends, so this shows that the click
    // did not accept.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The window ids stay 0 until the choice is accepted.
    EXPECT_EQ(dialog.leftWindowId(), 0);

    // The same dialog goes on after the refusal: with b.wav both sides are at 8000 Hz and OK
    // accepts.
    right->setCurrentIndex(1);
    ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.leftWindowId(), a->windowId());
    EXPECT_EQ(dialog.rightWindowId(), b->windowId());
}

TEST_F(CombineMonoToStereoDialogTest, OneDocumentForBothChannelsIsAccepted)
{
    SessionHandle* a = openTone("a.wav", 1, 8000);
    openTone("b.wav", 1, 8000);
    CombineMonoToStereoDialog dialog(nullptr);
    // Moves the right side from its preselected b.wav to a.wav, which the left side already has.
    combo(dialog, "m_rightFile")->setCurrentIndex(0);
    ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.leftWindowId(), a->windowId());
    EXPECT_EQ(dialog.rightWindowId(), a->windowId());
}

} // namespace
