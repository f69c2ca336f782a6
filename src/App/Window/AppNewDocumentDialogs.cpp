/*
 * Runs the modal dialogs for new documents and adapts file progress dialogs to two progress
 * interfaces. Each adapter holds its dialog through a QPointer, because the dialog can delete
 * itself while the work still runs; every call therefore tests the pointer first. The adapters
 * differ in ownership: a DialogProgress belongs to the caller through a unique_ptr, while an
 * EditProgress is a child of the window and deletes itself on finish().
 */
#include "App/Window/AppNewDocumentDialogs.h"

#include "Dialogs/Export/Edits/CombineMonoToStereoDialog.h"
#include "Dialogs/Export/Edits/FileFormatDialog.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// A file progress dialog of the edit kind, which deletes itself once finished.
class DialogProgress : public MainWindowNewDocumentDialogs::Progress {
public:
    DialogProgress(QWidget* window, const QString& operation)
        : m_dialog(new FileProgressDialog(FileProgressDialog::EditFile, window))
    {
        m_dialog->setWindowTitle(QCoreApplication::translate("AppNewDocumentDialogs", "Edit file"));
        m_dialog->setOperationText(operation, true);
    }
    ~DialogProgress() override
    {
        // An unfinished dialog would otherwise stay open until its window goes. After finish() the
        // dialog sees to its own deletion, so it must not be deleted here as well.
        if (m_dialog && !m_finished)
            delete m_dialog.data();
    }
    DialogProgress(const DialogProgress&) = delete;
    DialogProgress& operator=(const DialogProgress&) = delete;

    void startProgress(const QString& text, bool showPercent) override
    {
        if (m_dialog)
            m_dialog->startProgress(text, showPercent);
    }
    bool setProgress(double percent) override
    {
        // The dialog is asked first on each call, and the or keeps an earlier cancel: once false
        // has been returned, a later true from the dialog cannot revive the operation.
        if (m_dialog)
            m_cancelled = !m_dialog->reportProgress(percent) || m_cancelled;
        return !m_cancelled;
    }
    bool isCancelled() const override { return m_cancelled || (m_dialog && m_dialog->isCancelled()); }
    void finish(bool success) override
    {
        // Tells the destructor to leave the dialog alone from here on.
        m_finished = true;
        if (m_dialog)
            m_dialog->finished(success);
    }

private:
    QPointer<FileProgressDialog> m_dialog;
    bool m_cancelled = false;
    bool m_finished = false;
};

// A document edit's progress over a file progress dialog of the edit kind. The user may close the
// dialog (which deletes it) while the edit runs: the edit then counts as cancelled. It goes once
// finished, or with the window.
class EditProgress : public QObject, public WaveViewLoadListener {
public:
    // The window as QObject parent deletes this object if finish() is never called.
    EditProgress(QWidget* window, const QString& title)
        : QObject(window)
        , m_dialog(new FileProgressDialog(FileProgressDialog::EditFile, window))
    {
        m_dialog->setWindowTitle(
            title.isEmpty() ? QCoreApplication::translate("AppNewDocumentDialogs", "Edit file") : title);
    }

    void startProgressById(int textId) override
    {
        if (m_dialog)
            m_dialog->startProgressById(textId);
    }
    void startLoading(const QString& title, bool showPercent) override
    {
        if (m_dialog)
            m_dialog->startLoading(title, showPercent);
    }
    bool isCancelled() const override { return !m_dialog || m_dialog->isCancelled(); }
    bool setProgress(double value, double maximum) override
    {
        // Gives false once the dialog is gone, in line with isCancelled().
        return m_dialog && m_dialog->setProgress(value, maximum);
    }
    void setDetail(const QString& text) override
    {
        if (m_dialog)
            m_dialog->setDetail(text);
    }
    void finish(bool success) override
    {
        if (m_dialog)
            m_dialog->finish(success);
        // Deferred to the event loop, so the object survives the call that is still running on it.
        // The caller must drop its pointer after finish().
        deleteLater();
    }

private:
    QPointer<FileProgressDialog> m_dialog;
};

} // namespace

void AppNewDocumentDialogs::install()
{
    static AppNewDocumentDialogs host;
    MainWindowNewDocumentDialogs::install(&host);
}

bool AppNewDocumentDialogs::chooseMonoPair(QWidget* window, int& leftWindowId, int& rightWindowId)
{
    CombineMonoToStereoDialog dialog(window);
    // On a cancel both ids keep the values the caller passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    leftWindowId = dialog.leftWindowId();
    rightWindowId = dialog.rightWindowId();
    return true;
}

bool AppNewDocumentDialogs::chooseFormat(
    QWidget* window, SessionHandle& document, int& rate, int& channels, int& bitDepth)
{
    FileFormatDialog dialog(window, &document);
    // Accepting the dialog without a change counts as no choice, so the caller starts no
    // conversion; the three outputs are then left untouched.
    if (dialog.exec() != QDialog::Accepted || !dialog.changed())
        return false;
    rate = dialog.newSampleRate();
    channels = dialog.newChannelCount();
    bitDepth = dialog.newBitDepth();
    return true;
}

std::unique_ptr<MainWindowNewDocumentDialogs::Progress> AppNewDocumentDialogs::createFileProgress(
    QWidget* window, const QString& operation)
{
    return std::make_unique<DialogProgress>(window, operation);
}

WaveViewLoadListener* AppNewDocumentDialogs::createEditProgress(QWidget* window, const QString& title)
{
    // Ownership stays with the window and the object itself; the caller must not delete the
    // result.
    return new EditProgress(window, title);
}
