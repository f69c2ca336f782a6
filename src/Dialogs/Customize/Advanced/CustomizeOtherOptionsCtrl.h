#pragma once

#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The grid of the "Advanced Settings" page: 59 settings of the whole program in 15 groups,
// made from the live settings (the option set and the device options) and written back in
// one pass by applyToOptions. Two rows are commands (the cache folder's and the vowel chart's
// "Reset"); the size of the cache folder is computed in the background and shown in a label.
// The cache folder's command runs once the row's editor has delivered the choice, since it may
// show a message.
//
// The creation order of the groups and rows is a stored format: the page keeps the expanded
// flags under it (node "Other"), so a row added anywhere but at the end shifts every saved flag
// after it.
//
// applyToOptions writes only the rows whose values changed since they were filled or last
// refreshed or written, so that settings changed elsewhere while the page is open are kept; a
// number stored outside its row's range counts as changed and is written clamped.
//
// Threads: main thread, except the folder walk of the size job, which runs on the global
// thread pool with a copy of the path and hands its result back as a queued call that is
// dropped when the control is gone.
class CustomizeOtherOptionsCtrl : public CustomizeUIPropertyCtrl {
    Q_OBJECT

public:
    explicit CustomizeOtherOptionsCtrl(QWidget* parent = nullptr);
    ~CustomizeOtherOptionsCtrl() override;

    void fillProperties();
    void applyToOptions();
    // "Toolbars are floatable", "Toolbar Icon Size", "Appearance" and "Sampling Rate" from the
    // live settings.
    void updateFromOptions();
    // Brings the group "Vowel Chart" to the top once pending events have run.
    void scrollToVowelChartOptions();
    void updateLatencyVisibility();
    // The vowel chart's compiled-in frequency ranges into their rows; with all, its display
    // rows too. The rows report like edits; no setting changes until the page applies.
    void resetVowelChartProperties(bool all);
    void startCacheFolderSizeJob();

    static QStringList getUISizeNames();
    static QStringList getAudioFileTypeNames();

    const QString& cacheFolderPath() const { return m_cacheFolderPath; }
    QtVariantProperty* cacheFolderProperty() const { return m_cacheFolder; }
    QtVariantProperty* vowelChartGroup() const { return m_vowelChartGroup; }
    QtVariantProperty* vowelChartResetProperty() const { return m_vowelChartReset; }
    QtVariantProperty* audioBackendProperty() const { return m_audioBackend; }
    QtVariantProperty* recordingLatencyProperty() const { return m_recordingLatency; }
    // The row with that creation-order number, groups included; null when none has it.
    QtVariantProperty* propertyAt(int order) const;

signals:
    void updatedCacheFolderSize(qint64 folderSize);

public slots:
    void OnPropertyChanged(QtProperty* property, const QVariant& value) override;
    void onScrollToVowelChartOptions();
    void resetCacheManagementEntry();
    void resetMarkerHistoryEntry();
    void onUpdatedCacheFolderSize(qint64 folderSize);

private:
    QtVariantProperty* addGroup(QtProperty* parent, StringTable::StringID textId);
    QtVariantProperty* addGroup(QtProperty* parent, const QString& label);
    QtVariantProperty* addBoolProperty(QtProperty* group, StringTable::StringID textId, bool value);
    QtVariantProperty* addBoolProperty(QtProperty* group, const QString& label, bool value);
    QtVariantProperty* addIntProperty(
        QtProperty* group, StringTable::StringID textId, int value, int minimum, int maximum);
    QtVariantProperty* addIntProperty(
        QtProperty* group, const QString& label, int value, int minimum, int maximum);
    QtVariantProperty* addIntProperty(QtProperty* group, const QString& label, int value);
    QtVariantProperty* addDoubleProperty(QtProperty* group, StringTable::StringID textId, double value);
    QtVariantProperty* addDoubleProperty(QtProperty* group, const QString& label, double value);
    QtVariantProperty* addEnumProperty(
        QtProperty* group, const QString& label, const QStringList& names, int index);
    // Remembers the row's value as the one shown from the settings.
    QtVariantProperty* noteShown(QtVariantProperty* row);

    // Every row pointer back to null, before the rows are made again.
    void resetRowPointers();
    void fillInterfaceRows();
    void fillSystemRows();
    void fillDisplayRows();
    void fillRecordingRows();
    void fillVowelChartRows();
    void fillAudioRows();
    void fillMeterAndVideoRows();

    // Whether the row exists and its value differs from the one last shown or written.
    bool changed(const QtVariantProperty* row) const;
    void writeBool(const QtVariantProperty* row, bool& field) const;
    void writeInt(const QtVariantProperty* row, int& field) const;
    void writeDouble(const QtVariantProperty* row, double& field) const;
    void applyDisplayRows();
    void applyVowelChartRows();
    void applyDeviceRows();
    void applyLanguageAndEncoderRows();
    void setShown(QtVariantProperty* row, const QVariant& value);

    void runCacheCommand(int index);
    void runVowelChartCommand(int index);

    QString m_cacheFolderPath;
    std::vector<int> m_languageOrder;
    std::vector<int> m_mp3PresetModes;
    // The value each row showed when it was filled, refreshed or last written.
    QHash<const QtProperty*, QVariant> m_shown;

    QtVariantProperty* m_appearance = nullptr;
    QtVariantProperty* m_language = nullptr;
    QtVariantProperty* m_reopenLastSession = nullptr;
    QtVariantProperty* m_reopenAtLastTimeRange = nullptr;
    QtVariantProperty* m_numCachedFiles = nullptr;
    QtVariantProperty* m_cacheFolder = nullptr;
    QtVariantProperty* m_logLevel = nullptr;
    QtVariantProperty* m_defaultFileType = nullptr;
    QtVariantProperty* m_mp3Quality = nullptr;
    QtVariantProperty* m_timelineOnTop = nullptr;
    QtVariantProperty* m_verticalScaleLabels = nullptr;
    QtVariantProperty* m_scaleUnitsOnly = nullptr;
    QtVariantProperty* m_secondaryTimeScales = nullptr;
    QtVariantProperty* m_initialTimeRange = nullptr;
    QtVariantProperty* m_fixedTimelineRange = nullptr;
    QtVariantProperty* m_initialSliders = nullptr;
    QtVariantProperty* m_scrollMode = nullptr;
    QtVariantProperty* m_orientationButtons = nullptr;
    QtVariantProperty* m_decibelLines = nullptr;
    QtVariantProperty* m_normalizedRange = nullptr;
    QtVariantProperty* m_toolbarsFloatable = nullptr;
    QtVariantProperty* m_toolbarIconSize = nullptr;
    QtVariantProperty* m_contextMenuTitles = nullptr;

    QtVariantProperty* m_insertSilence = nullptr;
    QtVariantProperty* m_autoStartRecording = nullptr;
    QtVariantProperty* m_clearRecording = nullptr;
    QtVariantProperty* m_closeWithoutConfirmation = nullptr;
    QtVariantProperty* m_autoPasteWeblinks = nullptr;
    QtVariantProperty* m_showExportedFiles = nullptr;
    QtVariantProperty* m_saveExportProfile = nullptr;
    QtVariantProperty* m_showPlaybackCursor = nullptr;
    QtVariantProperty* m_vowelChartGroup = nullptr;
    QtVariantProperty* m_vowelShowToolbar = nullptr;
    QtVariantProperty* m_vowelShowMatrix = nullptr;
    QtVariantProperty* m_vowelHarmonicVowels = nullptr;
    QtVariantProperty* m_vowelNoteNames = nullptr;
    QtVariantProperty* m_vowelScaleMode = nullptr;
    QtVariantProperty* m_vowelLockAspect = nullptr;
    QtVariantProperty* m_vowelPlay = nullptr;
    QtVariantProperty* m_vowelF1Min = nullptr;
    QtVariantProperty* m_vowelF1Max = nullptr;
    QtVariantProperty* m_vowelF2Min = nullptr;
    QtVariantProperty* m_vowelF2Max = nullptr;
    QtVariantProperty* m_vowelChartReset = nullptr;
    QtVariantProperty* m_audioBackend = nullptr;
    QtVariantProperty* m_listAppSources = nullptr;
    QtVariantProperty* m_recordingLatency = nullptr;
    QtVariantProperty* m_playbackLatency = nullptr;
    QtVariantProperty* m_fadeDuration = nullptr;
    QtVariantProperty* m_disableSleep = nullptr;
    QtVariantProperty* m_filterSize = nullptr;
    QtVariantProperty* m_generatorRate = nullptr;
    QtVariantProperty* m_generatorLatency = nullptr;
    QtVariantProperty* m_enableLevelMeter = nullptr;
    QtVariantProperty* m_levelMeterRange = nullptr;
    QtVariantProperty* m_levelMeterUpdates = nullptr;
    QtVariantProperty* m_peakHistory = nullptr;
    QtVariantProperty* m_showVideoOnRecord = nullptr;
    QtVariantProperty* m_hardwareDecoding = nullptr;
    QtVariantProperty* m_highlightCachedFrames = nullptr;
};
