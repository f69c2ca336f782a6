#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QToolButton;

// Asks where to write a MIDI file of the document's pitch and what goes into it (the fundamental
// alone or with its overtones, rounded to piano notes or not). Stores both choices in the
// engine's option set on Save and hands the file name to the caller, who writes the file.
// Modal; main thread only.
class ExportMidiFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportMidiFileDialog(QWidget* parent);

    // With forward slashes.
    QString fileName() const;

public slots:
    void onBrowse();

private:
    void updateSaveButton();
    void storeOptions();

    int m_mode = 0;
    QLineEdit* m_fileNameEdit = nullptr;
    QToolButton* m_browse = nullptr;
    QComboBox* m_options = nullptr;
    QCheckBox* m_roundToPianoNotes = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
