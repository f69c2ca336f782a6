// The program's real boxes of the document questions, answered by clicks and keys.
#include "MainWindow/Documents/MessageBoxPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs answer on the modal box that ask opens; the box's buttons and texts are noted first.
struct ModalBox {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString title;
    QString text;
    bool seen = false;

    void answerWith(const std::function<void(QMessageBox&)>& answer)
    {
        // The question blocks in the box's own event loop, and this zero timer fires there.
        // answerWith must therefore be called before the question is asked, and this object must
        // outlive the box because the timer writes into it.
        QTimer::singleShot(0, [this, answer] {
            // If another widget is modal, nothing is noted and seen stays false, which the test
            // checks.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            // Everything is copied before the answer runs, because the answer closes the box.
            buttons = box->standardButtons();
            defaultButton = box->standardButton(box->defaultButton());
            title = box->windowTitle();
            text = box->text();
            answer(*box);
        });
    }
};

// Clicks the box's button; a box without it is closed, unanswered.
std::function<void(QMessageBox&)> click(QMessageBox::StandardButton which)
{
    return [which](QMessageBox& box) {
        // The question returns only after the box has closed, so a missing button must not leave
        // it open.
        if (QAbstractButton* button = box.button(which))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box.reject();
    };
}

TEST(MessageBoxPrompts, TheSaveQuestionAsksYesNoAndCancelWithYesTheDefault)
{
    using Answer = DocumentPrompts::SaveAnswer;
    // The two key cases send the key to the box and not to a button: Return must reach the
    // default, Yes, and Escape must count as Cancel.
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        Answer expected;
    } cases[] = {
        { "Yes", click(QMessageBox::Yes), Answer::Save },
        { "No", click(QMessageBox::No), Answer::Discard },
        { "Cancel", click(QMessageBox::Cancel), Answer::Cancel },
        { "Return takes the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
            Answer::Save },
        { "Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Answer::Cancel },
    };
    MessageBoxPrompts prompts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case keeps an earlier box's seen flag and texts from standing
        // in for this one.
        ModalBox box;
        box.answerWith(c.answer);
        // Runs the box to its end: by the time it returns, the timer has noted the box and given
        // the answer.
        EXPECT_EQ(prompts.askSaveChanges(nullptr, QStringLiteral("take.wav")), c.expected);
        ASSERT_TRUE(box.seen);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
        EXPECT_EQ(box.title, QStringLiteral("Save Changes?"));
        EXPECT_EQ(box.text, QStringLiteral("Do you want to save the changes made to take.wav?"));
    }
}

} // namespace
