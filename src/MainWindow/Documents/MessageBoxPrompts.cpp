/*
 * Puts the document prompts on Qt's message boxes and file dialogs. Questions, file choices and
 * critical errors hold the caller until the user answers, and a dismissed file dialog gives an
 * empty path or list. Plain warnings and information return at once and leave a box that deletes
 * itself. Nothing is kept between calls, so the answer is all the caller gets.
 */
#include "MainWindow/Documents/MessageBoxPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

struct Texts {
    // Puts the texts in the "MainWindow" translation context, where tr() calls of the main window
    // look theirs up too.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

DocumentPrompts::SaveAnswer MessageBoxPrompts::askSaveChanges(QWidget* parent, const QString& documentName)
{
    const auto answer = QMessageBox::question(parent, Texts::tr("Save Changes?"),
        Texts::tr("Do you want to save the changes made to %1?").arg(documentName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Save;
    // Whatever is neither Yes nor No, such as Escape, counts as Cancel, so changes are not
    // discarded by accident.
    return answer == QMessageBox::No ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

QString MessageBoxPrompts::askSavePath(QWidget* parent, const QString& title, const QString& suggestedPath,
    const QString& filter, const QString& selectedFilter)
{
    // Qt writes the filter the user picks back through the pointer, so it needs a copy that can
    // change; the pick itself is not passed on.
    QString selected = selectedFilter;
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter, &selected);
}

QStringList MessageBoxPrompts::askOpenFiles(
    QWidget* parent, const QString& title, const QString& startFolder, const QString& filter, QString& folder)
{
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // On cancel the folder argument keeps the caller's value; it is set only along with a list of
    // files.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    folder = dialog.directory().absolutePath();
    QStringList paths;
    for (const QUrl& url : dialog.selectedUrls())
        paths << url.toLocalFile();
    return paths;
}

QString MessageBoxPrompts::askOpenFile(
    QWidget* parent, const QString& title, const QString& startFolder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}

void MessageBoxPrompts::showWarning(QWidget* parent, const QString& title, const QString& text)
{
    // Not modal, so that a batch of files goes on while the box stands.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // Nobody keeps the pointer, so the box must delete itself when closed; its parent deletes it
    // if it goes first.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool MessageBoxPrompts::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    // No is the default button, so that pressing Enter by habit does not agree to a replacement.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MessageBoxPrompts::showInformation(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, as showWarning does, so the caller must not count on the text having been
    // read.
    box->setModal(false);
    box->show();
}

void MessageBoxPrompts::showCritical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

// Waits for the answer, unlike showInformation, and gives true only for the extra button; OK or
// closing the box gives false.
bool MessageBoxPrompts::showInformationWithAction(
    QWidget* parent, const QString& title, const QString& text, const QString& actionText)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    QPushButton* action = box.addButton(actionText, QMessageBox::ActionRole);
    box.exec();
    return box.clickedButton() == action;
}
