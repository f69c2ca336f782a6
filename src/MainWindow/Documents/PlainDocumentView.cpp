/*
 * Shows a document's title and length in a centred label and carries its save and close decisions.
 * queryClose ends in save, and save and saveFile both end in writeTo, which writes the file and
 * refreshes the label. A false result travels back up that chain, so a cancelled prompt or a
 * failed write also refuses the close.
 */
#include "MainWindow/Documents/PlainDocumentView.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>


PlainDocumentView::PlainDocumentView(SessionHandle& session, DocumentPrompts& prompts, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_prompts(prompts)
    , m_label(new QLabel(this))
{
    m_label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    updateTitle();
}

void PlainDocumentView::updateTitle()
{
    m_title = m_session.windowTitle();
    // Frames times the duration of one frame: 96000 frames of 1/48000 s show as 2.00 s.
    const double seconds = m_session.endFrame() * m_session.frameDuration();
    m_label->setText(QStringLiteral("%1\n%2 s").arg(m_title).arg(seconds, 0, 'f', 2));
}

bool PlainDocumentView::isModified() const
{
    return m_session.isModified();
}

bool PlainDocumentView::queryClose()
{
    AppEngine* engine = AppEngine::current();
    // This option wins over the modified check below, so unsaved changes bring no question.
    if (engine && engine->implementation() && engine->getOptions().closeFilesWithoutConfirmation)
        return true;
    // While another window shows the document, closing this one loses nothing.
    if (m_session.windowCount() > 1 || !m_session.isModified())
        return true;
    return save(false, true);
}

bool PlainDocumentView::save(bool saveAs, bool askFirst)
{
    if (askFirst) {
        const DocumentPrompts::SaveAnswer answer = m_prompts.askSaveChanges(this, m_session.displayName());
        if (answer == DocumentPrompts::SaveAnswer::Cancel)
            return false;
        // Discard counts as success although nothing is written, which lets queryClose go on.
        if (answer == DocumentPrompts::SaveAnswer::Discard)
            return true;
    }
    QString path = m_session.windowFilePath();
    if (saveAs || path.isEmpty()) {
        // A document without a file is offered its display name, such as "Take 1" as "Take 1.wav".
        const QString suggested = path.isEmpty() ? m_session.displayName() + QStringLiteral(".wav") : path;
        path = m_prompts.askSavePath(this, tr("Save As"), suggested,
            tr("Audio Files (*.wav *.flac *.ogg *.opus *.mp3)"));
        if (path.isEmpty())
            return false;
    }
    return writeTo(path);
}

bool PlainDocumentView::saveFile()
{
    const QString path = m_session.windowFilePath();
    // Without a file the path must be asked for, but the save question is skipped.
    return path.isEmpty() ? save(true, false) : writeTo(path);
}

bool PlainDocumentView::writeTo(const QString& path)
{
    // The document saves itself: recording and playback stop, the view travels in the file, and
    // the document becomes that file.
    if (!m_session.saveFile(path.toStdString(), nullptr, true)) {
        m_prompts.showWarning(this, tr("Save Error"), tr("There was an error saving the file: %1").arg(path));
        return false;
    }
    updateTitle();
    return true;
}
