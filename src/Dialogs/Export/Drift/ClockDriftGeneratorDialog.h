#pragma once

#include "Video/Drift/ClockDriftGeneratorBase.h"

#include <QDialog>
#include <QString>

class NumericEditWidget;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Collects the parameters of a clock-drift reference (a clock-face clip with one tick per frame
// and a click track whose seconds each have their own pitch), shows the frame count, size and
// generation-time estimates and the file names, and runs the generator under the progress
// dialog. Accepted only after a successful generation; generatedFilePath() is then the clip, or
// the click track without video. Modal; main thread only. The output folder is remembered.
class ClockDriftGeneratorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClockDriftGeneratorDialog(QWidget* parent);
    ~ClockDriftGeneratorDialog() override;

    QString generatedFilePath() const { return m_generatedFilePath; }
    ClockDriftParameters currentParams() const;

    // "8 s", "6.1 min", "11.1 h".
    static QString formatDurationEstimate(double seconds);

    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void restoreSettings();
    void saveSettings();
    void updateEstimates();
    void browseFolder();
    void generate();
    void setElidedText(QLabel* label, const QString& text);

    QString m_generatedFilePath;
    QString m_videoFileNameText;
    QString m_audioFileNameText;

    QComboBox* m_duration = nullptr;
    QGroupBox* m_videoGroup = nullptr;
    QComboBox* m_resolution = nullptr;
    QComboBox* m_frameRate = nullptr;
    QComboBox* m_codec = nullptr;
    NumericEditWidget* m_videoStart = nullptr;
    QGroupBox* m_audioGroup = nullptr;
    QLabel* m_audioFormatLabel = nullptr;
    NumericEditWidget* m_audioStart = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLabel* m_videoFileNameLabel = nullptr;
    QLabel* m_videoFileName = nullptr;
    QLabel* m_audioFileNameLabel = nullptr;
    QLabel* m_audioFileName = nullptr;
    QLabel* m_frames = nullptr;
    QLabel* m_fileSize = nullptr;
    QLabel* m_generationTime = nullptr;
    QLabel* m_estimateNote = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
