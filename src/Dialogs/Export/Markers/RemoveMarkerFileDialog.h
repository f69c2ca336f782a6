#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QDialogButtonBox;
class QPushButton;

// Asks what to do with a file that leaves the list of files with markers: remove only its entry,
// or delete the file on disk as well. Hands back the choice and acts on nothing. Modal; main
// thread only.
class RemoveMarkerFileDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { Cancelled = 0, RemoveEntry = 1, DeleteFile = 2 };

    RemoveMarkerFileDialog(QWidget* parent, const QString& path);

    int choice() const { return m_choice; }

private:
    void onButtonClicked(QAbstractButton* button);

    int m_choice = Cancelled;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_removeEntryButton = nullptr;
    QPushButton* m_deleteFileButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
