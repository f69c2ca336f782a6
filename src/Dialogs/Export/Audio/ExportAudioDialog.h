#pragma once

#include "Dialogs/Export/Base/ExportDialogBase.h"
#include "Dialogs/Export/Base/RecentItemList.h"
#include "Settings/Export/AudioExportOptions.h"

#include <QPointer>

class AudioCompressionController;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The "Export Audio" window: the document's audio, edited (as Save writes it) or as heard, over
// the selected, visible or entire range, in one of seven formats. At most one exists. An export
// never writes its target in place: it goes through a temporary file beside it, renamed once
// complete (see ExportFileReplacement); only the whole edited recording over its own file is the
// document's Save. Threads: main thread only; deletes itself when closed.
class ExportAudioDialog : public ExportDialogBase {
    Q_OBJECT
public:
    explicit ExportAudioDialog(QWidget* parent = nullptr);
    ~ExportAudioDialog() override;

    // Raises the open dialog or creates one over the host's main window; nothing without an
    // active document. Returns the dialog shown, or null.
    static ExportAudioDialog* showDialog();
    static ExportAudioDialog* instance() { return s_instance; }
    static QString audioFileFilter();

    const Options::AudioExportOptions& options() const { return m_options; }
    AudioCompressionController* compression() const { return m_compression; }

protected:
    bool doExport() override;
    bool canExport() override;
    void storeOptions() override;
    QString missingFolderMessage() const override;
    int exportTimeRange() const override { return m_options.range; }
    void setExportTimeRange(int range) override { m_options.range = range; }

private:
    void buildForm();
    void onFormatChanged(int format);
    void fixHeight();

    static ExportAudioDialog* s_instance;

    Options::AudioExportOptions m_options;
    RecentItemList m_folderHistory;
    ExportFileNamesController* m_fileNamesController = nullptr;
    AudioCompressionController* m_compression = nullptr;

    QRadioButton* m_editedRadio = nullptr;
    QRadioButton* m_whatYouHearRadio = nullptr;
    QComboBox* m_formatCombo = nullptr;
    QLabel* m_qualityLabel = nullptr;
    QComboBox* m_qualityCombo = nullptr;
    QLabel* m_qualityLabel2 = nullptr;
    QComboBox* m_qualityCombo2 = nullptr;
    SettingsCheckBox* m_keepOpen = nullptr;
    QPushButton* m_exportNow = nullptr;
    QPushButton* m_help = nullptr;
};
