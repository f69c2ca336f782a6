#pragma once

#include "Analysis/Updates/FreqViewRangeListener.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Dialogs/Export/Base/RecentItemList.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QRect>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <memory>

class ClickableLabel;
class ExportFileNamesController;
class ExportFrameRateController;
class ExportRangeController;
class ExportTarget;
class ImageFormatController;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class SettingsCheckBox;
namespace Options {
class ImageExportOptions;
}

// The modeless tool window of the image export and, in its video mode, of the view video
// export: the area (the whole main window or chosen views) and its pixel size, the output file,
// the format or the video settings. It edits the engine's live ImageExportOptions and leaves the
// capture to the host's export commands. At most one exists; it deletes itself when closed.
// Threads: main thread only. The followed document (ExportTarget) is not owned; the dialog
// listens to at most one document's range notifications and leaves it on destruction.
class ExportImageDialog : public ModelessDialog, public AppEngineListener, public FreqViewRangeListener {
    Q_OBJECT
public:
    // The view rows: window-table view identifier and its bit of sourceWindows.
    struct ViewRow {
        int viewId;
        const char* name;
        int bit;
    };

    ExportImageDialog(QWidget* parent, bool videoMode);
    ~ExportImageDialog() override;

    static ExportImageDialog* instance();
    static void showDialog(bool videoMode);

    // now false: the keyboard-shortcut set-up.
    void exportImage(bool now);
    void updateAreaAndSize();
    bool videoMode() const { return m_videoMode; }
    QSize areaSize() const { return m_areaSize; }
    bool resizeTracking() const { return m_resizeTimer.isActive(); }
    uint32_t checkedViewMask() const;

    // AppEngineListener.
    void onSessionClosing(FileSession* session) override;
    void onActiveSessionChanged(FileSession* session) override;
    void onFileOpened(FileSession* session) override;
    void onChannelRolesChanged(FileSession* session) override;
    void onSelectionChanged(FileSession* session) override;
    void onDataModified(FileSession* session) override;
    // FreqViewRangeListener.
    void freqViewRangeChanged(const FrameRange& frames, const TimeRange& times) override;
    // The row follows the visible range only, not the pointer.
    void hoverCursorMoved(int32_t, double) override { }

public slots:
    void done(int result) override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void applyTexts();
    void loadControls();
    void fillViewList(uint32_t bits);
    void applyMode();
    void updateFileTypes();
    void storeAreaChoice();
    void storeOptions();
    bool canExport();
    void relayout();
    void showCheckedViews();
    bool viewShown(int viewId) const;
    bool requestViewResize(int width, int height);
    void stopResizeTracking();
    void followTarget(ExportTarget* target);
    void setListenedTarget(ExportTarget* target);
    ExportTarget* currentTarget() const;
    void refreshVideoRange();

    void onExportNowClicked();
    void onViewItemChanged();
    void onShortcutButtonClicked();
    void onSetSizeClicked();
    void onCheckAllClicked();
    void onCheckNoneClicked();
    void onResizeTimer();

    bool m_videoMode;
    ExportTarget* m_target = nullptr;
    RecentItemList m_imageFolderHistory { QStringLiteral("exportImageOutputFolder"), 10 };
    RecentItemList m_videoFolderHistory { QStringLiteral("exportVideoOutputFolder"), 10 };
    QRect m_exportArea;
    QSize m_areaSize { -1, -1 };
    Options::ImageExportOptions* m_record = nullptr;
    std::unique_ptr<ExportFileNamesController> m_fileNames;
    std::unique_ptr<ExportRangeController> m_rangeController;
    std::unique_ptr<ExportFrameRateController> m_frameRateController;
    std::unique_ptr<ImageFormatController> m_formatController;
    ExportTarget* m_listenedTarget = nullptr;
    QTimer m_rangeRefreshTimer;
    QTimer m_resizeTimer;
    QSize m_resizeTarget { -1, -1 };
    uint32_t m_resizeViewMask = 0;
    QRect m_lastMeasuredArea;
    int m_stableTicks = 0;
    int m_resizeAttempts = 0;
    int m_resizeTicksLeft = 40;

    QGroupBox* m_areaGroup = nullptr;
    QRadioButton* m_exportEntireWindow = nullptr;
    QCheckBox* m_includeMenu = nullptr;
    QRadioButton* m_exportSelectedViews = nullptr;
    QListWidget* m_viewList = nullptr;
    ClickableLabel* m_checkAll = nullptr;
    ClickableLabel* m_checkNone = nullptr;
    QLineEdit* m_sizeField = nullptr;
    QPushButton* m_setSize = nullptr;
    QGroupBox* m_outputGroup = nullptr;
    QComboBox* m_outputFolder = nullptr;
    QPushButton* m_selectFolder = nullptr;
    QCheckBox* m_useRecordingFolder = nullptr;
    SettingsCheckBox* m_openDestFolder = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_selectFileName = nullptr;
    QCheckBox* m_useFileName = nullptr;
    QGroupBox* m_rangeGroup = nullptr;
    QButtonGroup* m_rangeButtons = nullptr;
    QRadioButton* m_selectedRange = nullptr;
    QRadioButton* m_visibleRange = nullptr;
    QRadioButton* m_entireRange = nullptr;
    QLabel* m_selectedRangeLabel = nullptr;
    QLabel* m_visibleRangeLabel = nullptr;
    QLabel* m_entireRangeLabel = nullptr;
    QGroupBox* m_frameRateGroup = nullptr;
    QRadioButton* m_frameRateSource = nullptr;
    QLabel* m_sourceFrameRateLabel = nullptr;
    QRadioButton* m_frameRateCustom = nullptr;
    QComboBox* m_frameRateCombo = nullptr;
    QGroupBox* m_videoSettingsGroup = nullptr;
    QComboBox* m_videoQuality = nullptr;
    QGroupBox* m_formatGroup = nullptr;
    QComboBox* m_formatCombo = nullptr;
    QLabel* m_qualityLabel = nullptr;
    QComboBox* m_qualityCombo = nullptr;
    SettingsCheckBox* m_keepOpen = nullptr;
    QPushButton* m_exportNow = nullptr;
    QPushButton* m_exportWithHotkey = nullptr;
    QPushButton* m_help = nullptr;
};
