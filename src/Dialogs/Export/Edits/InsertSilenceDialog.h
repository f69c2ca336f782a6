#pragma once

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;
class SessionHandle;

// Asks for a duration and inserts that much silence at the playback cursor as one undoable edit.
// It starts from the option "insertSilenceLength" and stores the new duration there. Modal; main
// thread only; the document is not owned and must outlive the dialog.
class InsertSilenceDialog : public QDialog {
    Q_OBJECT
public:
    InsertSilenceDialog(SessionHandle* document, QWidget* parent);

private slots:
    void onAccepted();

private:
    SessionHandle* m_document;
    QDateTime m_base;
    QDateTimeEdit* m_duration = nullptr;
};
