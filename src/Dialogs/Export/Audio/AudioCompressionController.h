#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
namespace Options {
class AudioExportOptions;
}

// Drives the "Format" group of the audio export: the format combo and the rows below it whose
// caption and entries follow the format (bit depth, MP3 quality, bitrate, FLAC compression). It
// edits the dialog's record directly. Main thread only; widgets and record belong to the dialog.
class AudioCompressionController : public QObject {
    Q_OBJECT
public:
    AudioCompressionController(QObject* parent, QComboBox* formatCombo, QLabel* optionLabel, QComboBox* optionCombo,
        QLabel* secondLabel, QComboBox* secondCombo, Options::AudioExportOptions* record);

    void init();
    void rebuildOptions();
    int currentFormat() const;
    // Switches to the format of a typed extension; false when unknown or already current.
    bool selectFormatForExtension(const QString& extension);

signals:
    void formatChanged(int format);

private:
    void onFormatIndexChanged(int index);
    void onOptionIndexChanged(int index);
    void onCompressionIndexChanged(int index);

    QComboBox* m_formatCombo;
    QLabel* m_optionLabel;
    QComboBox* m_optionCombo;
    QLabel* m_secondLabel;
    QComboBox* m_secondCombo;
    Options::AudioExportOptions* m_record;
};
