#pragma once

#include "Dialogs/Export/Base/ExportDialogBase.h"
#include "Dialogs/Export/Base/RecentItemList.h"
#include "Settings/Export/VideoExportOptions.h"

class ExportFrameRateController;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The "Export Video" window: the document's video with its audio as an MP4 file, at a chosen
// size, quality and frame rate, over the selected, visible or entire range. At most one exists.
// The file is written through a temporary file beside it and renamed once complete. Threads:
// main thread only; deletes itself when closed.
class ExportVideoDialog : public ExportDialogBase {
    Q_OBJECT
public:
    explicit ExportVideoDialog(QWidget* parent = nullptr);
    ~ExportVideoDialog() override;

    // Raises the open dialog or creates one; nothing without an active document.
    static ExportVideoDialog* showDialog();
    static ExportVideoDialog* instance() { return s_instance; }

    const Options::VideoExportOptions& options() const { return m_options; }

protected:
    bool doExport() override;
    void storeOptions() override;
    void targetChanged() override;
    QString missingFolderMessage() const override;
    int exportTimeRange() const override { return m_options.range; }
    void setExportTimeRange(int range) override { m_options.range = range; }

private:
    void buildForm();
    void populateControls();
    void updateEnabledStates();
    void refreshSourceLabel();

    static ExportVideoDialog* s_instance;

    Options::VideoExportOptions m_options;
    RecentItemList m_folderHistory;
    ExportFileNamesController* m_fileNamesController = nullptr;
    ExportFrameRateController* m_frameRateController = nullptr;

    QRadioButton* m_editedRadio = nullptr;
    QRadioButton* m_whatYouHearRadio = nullptr;
    QComboBox* m_resolutionCombo = nullptr;
    QLabel* m_customSizeLabel = nullptr;
    QSpinBox* m_customWidth = nullptr;
    QLabel* m_customTimes = nullptr;
    QSpinBox* m_customHeight = nullptr;
    QToolButton* m_swapDimensions = nullptr;
    QComboBox* m_qualityCombo = nullptr;
    QRadioButton* m_frameRateSource = nullptr;
    QLabel* m_sourceFrameRateLabel = nullptr;
    QRadioButton* m_frameRateCustom = nullptr;
    QComboBox* m_frameRateCombo = nullptr;
    QCheckBox* m_includeAudio = nullptr;
    QLabel* m_audioCodecLabel = nullptr;
    QComboBox* m_audioCodecCombo = nullptr;
    QLabel* m_audioBitrateLabel = nullptr;
    QComboBox* m_audioBitrateCombo = nullptr;
    SettingsCheckBox* m_keepOpen = nullptr;
    QPushButton* m_exportNow = nullptr;
    QPushButton* m_help = nullptr;
};
