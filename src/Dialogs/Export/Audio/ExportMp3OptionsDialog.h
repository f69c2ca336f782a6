#pragma once

#include <QDialog>

class QComboBox;

// Chooses one of the eleven MP3 quality steps (the mp3Quality scale of the audio export
// choices, 0 = 320 kbit/s to 10 = 65 kbit/s) by its nominal bitrate. Application-modal; main
// thread only.
class ExportMp3OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportMp3OptionsDialog(QWidget* parent = nullptr);

    // The chosen step; a step outside 0 to 10 selects nothing new.
    int quality() const;
    void setQuality(int quality);

private:
    QComboBox* m_bitrate = nullptr;
};
