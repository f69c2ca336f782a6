/*
 * Presents the miscellaneous settings as grid rows and writes the edited ones back.
 * fillProperties() creates the rows from the engine's options and records their starting values in
 * m_shown. applyToOptions() compares rows with that record, so an untouched row normally leaves
 * its setting alone even if it changed elsewhere; then it takes the current values as the new
 * record. Two rows are commands rather than settings, and OnPropertyChanged() diverts them. The
 * cache folder's size is measured on a pool thread and returns to the main thread as a signal.
 */
#include "Dialogs/Customize/Advanced/CustomizeOtherOptionsCtrl.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Customize/Advanced/AdvancedSettingsHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Logging/EngineLogLevel.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// How long a chosen cache command stays visible before its row returns to the first entry.
constexpr int kCommandResetMs = 250;

// Language indexes in the order of the row's names: the system's language, English, then
// the others alphabetically by their English names.
constexpr int kLanguageOrder[] = { 0, 1, 14, 11, 5, 2, 10, 9, 7, 3, 8, 6, 4, 15, 12, 13 };

// Turns a stored value into a row position. Language 14 is third in kLanguageOrder, so it gives 2;
// a value not in the list gives the fallback, which is a position and not a value.
int positionOf(const std::vector<int>& list, int value, int fallback)
{
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? fallback : static_cast<int>(it - list.begin());
}

// Checks a row position before it is used as a subscript for the way back from position to stored
// value.
bool inList(const std::vector<int>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size());
}

} // namespace

CustomizeOtherOptionsCtrl::CustomizeOtherOptionsCtrl(QWidget* parent)
    : CustomizeUIPropertyCtrl(parent)
{
    // The size job reports through the control's own signal, and this handler puts the result into
    // the row's label.
    connect(this, &CustomizeOtherOptionsCtrl::updatedCacheFolderSize, this,
        &CustomizeOtherOptionsCtrl::onUpdatedCacheFolderSize);
}

// A size job may still be running here; its guarded pointer then reads null and the result is
// dropped.
CustomizeOtherOptionsCtrl::~CustomizeOtherOptionsCtrl() = default;

// The position in this list is the stored toolbar icon size, so the order must not change.
QStringList CustomizeOtherOptionsCtrl::getUISizeNames()
{
    return { tr("Extra Small"), tr("Small"), tr("Normal"), tr("Large"), tr("Extra Large") };
}

// The position is stored as the default file format, for example 1 for Flac. A further entry would
// also need the 0 to 3 check in applyLanguageAndEncoderRows() widened.
QStringList CustomizeOtherOptionsCtrl::getAudioFileTypeNames()
{
    return { QCoreApplication::translate("TrevalonGraphView", "Wav - uncompressed (*.wav)"),
        QCoreApplication::translate("TrevalonGraphView", "Flac - lossless compression (*.flac)"),
        QCoreApplication::translate("TrevalonGraphView", "MP3 - lossy compression (*.mp3)"),
        QCoreApplication::translate("TrevalonGraphView", "Ogg - lossy compression (*.ogg *.oga)") };
}

// The map runs from property to creation number, so the reverse lookup is a linear search. An
// unknown number gives null.
QtVariantProperty* CustomizeOtherOptionsCtrl::propertyAt(int order) const
{
    for (auto it = m_propertyOrder.cbegin(); it != m_propertyOrder.cend(); ++it)
        if (it.value() == order)
            return m_manager->variantProperty(it.key());
    return nullptr;
}

// Row creation. Every group and row takes the next creation-order number.

QtVariantProperty* CustomizeOtherOptionsCtrl::addGroup(QtProperty* parent, StringTable::StringID textId)
{
    return AddGroup(parent, textId);
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addGroup(QtProperty* parent, const QString& label)
{
    return AddGroup(parent, label);
}

// Records the value read back from the row, not the one passed in, so that any adjustment by the
// property manager does not look like an edit later.
QtVariantProperty* CustomizeOtherOptionsCtrl::noteShown(QtVariantProperty* row)
{
    if (row)
        m_shown.insert(row, row->value());
    return row;
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addBoolProperty(
    QtProperty* group, StringTable::StringID textId, bool value)
{
    return addBoolProperty(group, text(textId), value);
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addBoolProperty(
    QtProperty* group, const QString& label, bool value)
{
    QtVariantProperty* row = attach(group, m_manager->addProperty(QMetaType::Bool, label));
    row->setValue(value);
    RegisterProperty(row);
    return noteShown(row);
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addIntProperty(
    QtProperty* group, StringTable::StringID textId, int value, int minimum, int maximum)
{
    return addIntProperty(group, text(textId), value, minimum, maximum);
}

// With a range of 0 to 25, a stored 40 shows as 25 while m_shown keeps 40. The two differ, so the
// next apply writes 25 even without an edit.
QtVariantProperty* CustomizeOtherOptionsCtrl::addIntProperty(
    QtProperty* group, const QString& label, int value, int minimum, int maximum)
{
    QtVariantProperty* row = attach(group, m_manager->addProperty(QMetaType::Int, label));
    // The range comes after the value, so that a stored value outside it shows clamped.
    row->setValue(value);
    row->setAttribute(QStringLiteral("minimum"), minimum);
    row->setAttribute(QStringLiteral("maximum"), maximum);
    RegisterProperty(row);
    // Measured against the stored value, so that a clamped one is repaired by the next apply.
    m_shown.insert(row, value);
    return row;
}

// Sets no range, so the recorded value is simply the one the row shows.
QtVariantProperty* CustomizeOtherOptionsCtrl::addIntProperty(
    QtProperty* group, const QString& label, int value)
{
    QtVariantProperty* row = attach(group, m_manager->addProperty(QMetaType::Int, label));
    row->setValue(value);
    RegisterProperty(row);
    return noteShown(row);
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addDoubleProperty(
    QtProperty* group, StringTable::StringID textId, double value)
{
    return addDoubleProperty(group, text(textId), value);
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addDoubleProperty(
    QtProperty* group, const QString& label, double value)
{
    QtVariantProperty* row = attach(group, m_manager->addProperty(QMetaType::Double, label));
    row->setValue(value);
    RegisterProperty(row);
    return noteShown(row);
}

QtVariantProperty* CustomizeOtherOptionsCtrl::addEnumProperty(
    QtProperty* group, const QString& label, const QStringList& names, int index)
{
    QtVariantProperty* row
        = attach(group, m_manager->addProperty(QtVariantPropertyManager::enumTypeId(), label));
    // The names go in before the index, because the enum manager checks an index against the names
    // it has.
    row->setAttribute(QStringLiteral("enumNames"), names);
    row->setValue(index);
    RegisterProperty(row);
    return noteShown(row);
}

// Filling.

void CustomizeOtherOptionsCtrl::resetRowPointers()
{
    // A new row member belongs in this list. One left out would keep pointing at a row from before
    // clearGrid(), and the null checks in changed() and setShown() would not catch it.
    for (QtVariantProperty** row : {
             &m_appearance,
             &m_language,
             &m_reopenLastSession,
             &m_reopenAtLastTimeRange,
             &m_numCachedFiles,
             &m_cacheFolder,
             &m_logLevel,
             &m_defaultFileType,
             &m_mp3Quality,
             &m_timelineOnTop,
             &m_verticalScaleLabels,
             &m_scaleUnitsOnly,
             &m_secondaryTimeScales,
             &m_initialTimeRange,
             &m_fixedTimelineRange,
             &m_initialSliders,
             &m_scrollMode,
             &m_orientationButtons,
             &m_decibelLines,
             &m_normalizedRange,
             &m_toolbarsFloatable,
             &m_toolbarIconSize,
             &m_contextMenuTitles,
             &m_insertSilence,
             &m_autoStartRecording,
             &m_clearRecording,
             &m_closeWithoutConfirmation,
             &m_autoPasteWeblinks,
             &m_showExportedFiles,
             &m_saveExportProfile,
             &m_showPlaybackCursor,
             &m_vowelChartGroup,
             &m_vowelShowToolbar,
             &m_vowelShowMatrix,
             &m_vowelHarmonicVowels,
             &m_vowelNoteNames,
             &m_vowelScaleMode,
             &m_vowelLockAspect,
             &m_vowelPlay,
             &m_vowelF1Min,
             &m_vowelF1Max,
             &m_vowelF2Min,
             &m_vowelF2Max,
             &m_vowelChartReset,
             &m_audioBackend,
             &m_listAppSources,
             &m_recordingLatency,
             &m_playbackLatency,
             &m_fadeDuration,
             &m_disableSleep,
             &m_filterSize,
             &m_generatorRate,
             &m_generatorLatency,
             &m_enableLevelMeter,
             &m_levelMeterRange,
             &m_levelMeterUpdates,
             &m_peakHistory,
             &m_showVideoOnRecord,
             &m_hardwareDecoding,
             &m_highlightCachedFrames,
         })
        *row = nullptr;
}

void CustomizeOtherOptionsCtrl::fillProperties()
{
    // Held for the whole fill, so that setting the command rows is not mistaken for the user
    // choosing a command.
    UpdatingGuard updating(*this);
    clearGrid();
    resetRowPointers();
    // The record is keyed by row address, so old entries must go: a new row could be given the
    // address of an old one and inherit its value.
    m_shown.clear();
    m_languageOrder.clear();
    m_mp3PresetModes.clear();

    // The order of the fill calls is the order in which the groups are created.
    fillInterfaceRows();
    m_cacheFolderPath = AppEngine::current()->getCacheFiles().cacheFolder();
    // The job starts before the cache row exists, which works because its result is queued to the
    // main thread and arrives after this fill has returned. Without an existing folder the row
    // keeps its plain label.
    if (!m_cacheFolderPath.isEmpty() && QFile::exists(m_cacheFolderPath))
        startCacheFolderSizeJob();
    fillSystemRows();
    fillDisplayRows();
    fillRecordingRows();
    fillVowelChartRows();
    fillAudioRows();
    fillMeterAndVideoRows();
}

void CustomizeOtherOptionsCtrl::fillInterfaceRows()
{
    const Options::KalventGraphOptions& options = AppEngine::current()->getOptions();
    AdvancedSettingsHost* host = AdvancedSettingsHost::installed();

    QtVariantProperty* group = addGroup(nullptr, tr("User Interface"));
    m_appearance = addEnumProperty(
        group, tr("Appearance"), { tr("Follow System"), tr("Light"), tr("Dark") }, options.iconTheme);

    QString label = tr("Language");
    // A user who cannot read the current language still finds the row.
    if (label != QLatin1String("Language"))
        label += QStringLiteral(" / Switch language");
    // Links row positions to language indexes for both directions: position 2 stands for language
    // 14, here and again when the choice is applied.
    m_languageOrder.assign(std::begin(kLanguageOrder), std::end(kLanguageOrder));
    QStringList names;
    for (int language : m_languageOrder)
        names << (host ? host->languageName(language) : QString());
    // An unknown language, or no host, selects position 0, the system's language.
    m_language
        = addEnumProperty(group, label, names, positionOf(m_languageOrder, host ? host->language() : 0, 0));
}

void CustomizeOtherOptionsCtrl::fillSystemRows()
{
    const Options::KalventGraphOptions& options = AppEngine::current()->getOptions();

    QtVariantProperty* system = addGroup(nullptr, StringTable::System);
    m_reopenLastSession
        = addBoolProperty(system, StringTable::ReopenLastSessionAtStartup, options.reopenLastSession);
    // The tooltip is attached separately because the row helpers take only a label and a value.
    m_reopenAtLastTimeRange
        = addBoolProperty(system, tr("Reopen files at their last time range"), options.reopenAtLastTimeRange);
    m_reopenAtLastTimeRange->setToolTip(
        tr("Unchecked: files open at the initial time range. Video zoom and pan are always remembered."));
    m_numCachedFiles = addIntProperty(
        system, StringTable::NumberOfUncompressedFilesTo, options.numCachedConvertedFiles, 0, 25);
    // Entry 0 is just a prompt; the others are commands that runCacheCommand() tells apart by
    // position.
    m_cacheFolder = addEnumProperty(system, tr("Cache Folder"),
        { tr("Select command"), tr("Clear Cache Folder"), tr("Show in Finder") }, 0);
    // A command row holds no setting, so it is left out of the record that apply compares and
    // renews.
    m_shown.remove(m_cacheFolder);
    // The level comes from the running logger rather than the options, and the row's position is
    // the level number.
    m_logLevel = addEnumProperty(system, tr("Logging Level"),
        { tr("None"), tr("Errors"), tr("Warnings"), tr("Messages"), tr("Debug"), tr("Debug + Graphics"),
            tr("Debug + Audio"), tr("Debug + Gestures"), tr("Debug + Everything") },
        Logger::getInstance()->level.load());

    QtVariantProperty* encoders = addGroup(nullptr, tr("Encoders"));
    m_defaultFileType = addEnumProperty(
        encoders, tr("Default File Type"), getAudioFileTypeNames(), options.defaultFileFormat);
    // The stored modes in the order of the names, best quality first: mode 3 selects position 1,
    // "Extreme". An unknown mode falls back to position 2, "Standard".
    m_mp3PresetModes = { 4, 3, 2, 1 };
    m_mp3Quality = addEnumProperty(encoders, tr("MP3 Compression Quality"),
        { tr("Insane (320kbps)"), tr("Extreme (200-240kbps)"), tr("Standard (170-210kbps)"),
            tr("Medium (150-180kbps)") },
        positionOf(m_mp3PresetModes, options.mp3PresetMode, 2));
}

void CustomizeOtherOptionsCtrl::fillDisplayRows()
{
    const Options::KalventGraphOptions& options = AppEngine::current()->getOptions();
    const Options::WindowLayout& layout = options.windowLayout;

    QtVariantProperty* display = addGroup(nullptr, StringTable::Display);
    m_timelineOnTop = addBoolProperty(display, StringTable::ShowTimelineOnTop, layout.timeRulerOnTop);
    QtVariantProperty* scales = addGroup(display, StringTable::Scales);
    m_verticalScaleLabels
        = addBoolProperty(scales, StringTable::UseVerticalScaleLabels, layout.useVerticalScaleText);
    m_scaleUnitsOnly = addBoolProperty(scales, StringTable::ShowOnlyScaleUnitsSuch, layout.hideScaleLabels);
    // Derived from a bit test on the window visibility rather than a bool field, so apply uses a
    // setter for it instead of writeBool().
    m_secondaryTimeScales
        = addBoolProperty(scales, tr("Show all secondary time scales (for Waveform, EGG, Vibrato)"),
            (layout.windowVisibility & Options::WindowLayout::AllSecondaryTimeScalesBit) != 0);
    m_initialTimeRange = addIntProperty(
        display, text(StringTable::InitialTimeRangeInSeconds), options.initialTimeRangeSeconds, 1, 60);
    // Stored in seconds but shown in minutes: 90 seconds appear as 1.5, and apply multiplies by 60
    // again.
    m_fixedTimelineRange = addDoubleProperty(
        display, StringTable::FixedTimelineRangeInMinutes, options.getFixedTimelineRangeSeconds() / 60.0);
    m_initialSliders = addIntProperty(
        display, text(StringTable::InitialNumberOfNoteSliders), options.initialNumSliders, 0, 12);
    m_scrollMode = addEnumProperty(
        display, tr("Spectrogram Scroll Mode"), { tr("Scrolling"), tr("Paging") }, options.scrollType);
    m_orientationButtons = addBoolProperty(
        display, tr("Show Spectrogram Orientation Buttons"), options.showSpectrogramOrientation);
    m_decibelLines = addDoubleProperty(
        display, StringTable::DecibelDistanceForBackgroundLines, options.drawDecibelLines);
    m_normalizedRange = addDoubleProperty(
        display, StringTable::DecibelRangeOfNormalizedSpectrum, options.analyzerData.normalizedSpectrumRange);
    m_toolbarsFloatable = addBoolProperty(display, tr("Toolbars are floatable"), options.toolbarsFloatable);
    m_toolbarIconSize
        = addEnumProperty(display, tr("Toolbar Icon Size"), getUISizeNames(), options.toolbarIconSize);
    m_contextMenuTitles
        = addBoolProperty(display, tr("Show context menu titles"), options.showContextMenuTitles);
}

// Changes.

void CustomizeOtherOptionsCtrl::OnPropertyChanged(QtProperty* property, const QVariant& value)
{
    // The second test stops a null property from matching a row that has not been created. Command
    // rows return before the base handler, so choosing one is not passed on as an edit.
    if (property == m_cacheFolder && m_cacheFolder) {
        // The command may show a message, whose event loop must not run while the row's editor
        // is still delivering its choice: the editor may close and go meanwhile.
        if (!m_updating)
            QMetaObject::invokeMethod(
                this, [this, index = value.toInt()] { runCacheCommand(index); }, Qt::QueuedConnection);
        return;
    }
    // Unlike the cache commands, this one runs directly instead of being queued.
    if (property == m_vowelChartReset && m_vowelChartReset) {
        if (!m_updating)
            runVowelChartCommand(value.toInt());
        return;
    }
    // The latency rows follow the chosen backend at once, before anything is applied; the edit
    // itself still goes on to the base handler.
    if (property == m_audioBackend && m_audioBackend)
        updateLatencyVisibility();
    CustomizeUIPropertyCtrl::OnPropertyChanged(property, value);
}

// The cache folder.

void CustomizeOtherOptionsCtrl::runCacheCommand(int index)
{
    // Position 2 shows the folder and 1 empties it. Position 0 does nothing but schedule the reset
    // below.
    if (index == 2) {
        // Makes sure the folder is there before something is created in it or shown.
        IO::makePath(m_cacheFolderPath);
        AdvancedSettingsHost* host = AdvancedSettingsHost::installed();
        // A file inside the folder makes the file manager open the folder itself.
        QTemporaryFile inside(m_cacheFolderPath);
        // If the temporary file cannot be opened, the folder's path is passed instead. The file is
        // removed when it goes out of scope, after the host's call has returned.
        if (host)
            host->revealInFileManager(inside.open() ? inside.fileName() : m_cacheFolderPath);
    } else if (index == 1) {
        AppEngine::current()->clearCache();
        // Started after the clearing, so that it measures what is left. The message below runs an
        // event loop, so the label can update while the message is open.
        startCacheFolderSizeJob();
        QMessageBox::information(this, QStringLiteral("Tonaspect Video"),
            tr("Cache folder was emptied (some files that are in use may remain)."), QMessageBox::Ok);
    }
    // The control is the timer's context object, so the reset is cancelled if the control is
    // destroyed first.
    QTimer::singleShot(kCommandResetMs, this, &CustomizeOtherOptionsCtrl::resetCacheManagementEntry);
}

void CustomizeOtherOptionsCtrl::resetCacheManagementEntry()
{
    if (!m_cacheFolder)
        return;
    // Without the guard, putting the prompt back would count as choosing another command.
    UpdatingGuard updating(*this);
    m_cacheFolder->setValue(0);
}

void CustomizeOtherOptionsCtrl::resetMarkerHistoryEntry() { }

void CustomizeOtherOptionsCtrl::startCacheFolderSizeJob()
{
    // The job keeps its own copy of the path and reaches the control only on the main thread,
    // through a guard that is empty once the control is gone.
    const QString path = m_cacheFolderPath;
    QPointer<CustomizeOtherOptionsCtrl> guard(this);
    // Walking a large folder can take long, so it must not hold up the main thread.
    QThreadPool::globalInstance()->start([path, guard] {
        const qint64 size = IO::folderSize(path);
        // The call is addressed to the application object because the control may be gone by now.
        // With no application left, the result is dropped.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [guard, size] {
                    // The check and the emit both run on the main thread, where widgets are
                    // destroyed, so the control cannot vanish between them.
                    if (guard)
                        emit guard->updatedCacheFolderSize(size);
                },
                Qt::QueuedConnection);
    });
}

void CustomizeOtherOptionsCtrl::onUpdatedCacheFolderSize(qint64 folderSize)
{
    // A result can arrive when the grid has no cache row; it is then ignored.
    if (!m_cacheFolder)
        return;
    const QString size = folderSize < 1 ? tr("empty") : IO::formatByteSize(folderSize);
    // Changes only the row's label, for example to "Cache Folder (empty)"; its value and the
    // record in m_shown are not touched.
    m_cacheFolder->setPropertyName(tr("Cache Folder (%1)").arg(size));
}

// Writing back.

bool CustomizeOtherOptionsCtrl::changed(const QtVariantProperty* row) const
{
    // A row that was never created counts as unchanged, which lets the write helpers take null
    // rows.
    if (!row)
        return false;
    // A row without a recorded value counts as changed, so its value would be written.
    const auto it = m_shown.constFind(row);
    return it == m_shown.cend() || it.value() != row->value();
}

// Leaves the field alone unless the row differs from its record. If another window has changed the
// option since the fill, a row the user did not touch does not put the old value back.
void CustomizeOtherOptionsCtrl::writeBool(const QtVariantProperty* row, bool& field) const
{
    if (changed(row))
        field = row->value().toBool();
}

void CustomizeOtherOptionsCtrl::writeInt(const QtVariantProperty* row, int& field) const
{
    if (changed(row))
        field = row->value().toInt();
}

void CustomizeOtherOptionsCtrl::writeDouble(const QtVariantProperty* row, double& field) const
{
    if (changed(row))
        field = row->value().toDouble();
}

// Moves the row and its record together, so that a refresh from the options is not written back as
// an edit by the next apply.
void CustomizeOtherOptionsCtrl::setShown(QtVariantProperty* row, const QVariant& value)
{
    if (!row)
        return;
    row->setValue(value);
    m_shown.insert(row, row->value());
}

void CustomizeOtherOptionsCtrl::applyToOptions()
{
    AppEngine& engine = *AppEngine::current();
    Options::KalventGraphOptions& options = engine.getOptions();
    Options::WindowLayout& layout = options.windowLayout;
    AdvancedSettingsHost* host = AdvancedSettingsHost::installed();

    writeBool(m_verticalScaleLabels, layout.useVerticalScaleText);
    writeBool(m_scaleUnitsOnly, layout.hideScaleLabels);
    // The setter changes the visibility of all the secondary scales together, so it is called only
    // for a real edit: an untouched row must not override scales set one by one.
    if (changed(m_secondaryTimeScales))
        layout.setAllSecondaryTimeScalesVisible(m_secondaryTimeScales->value().toBool());
    writeBool(m_timelineOnTop, layout.timeRulerOnTop);

    writeBool(m_reopenLastSession, options.reopenLastSession);
    writeInt(m_numCachedFiles, options.numCachedConvertedFiles);

    writeBool(m_enableLevelMeter, options.enableLevelMeter);
    writeBool(m_showVideoOnRecord, options.autoShowVideoOnRecord);
    // The host is told in the same step, after the option holds the new value, so the decoders
    // follow without a restart of the page.
    if (changed(m_hardwareDecoding)) {
        options.videoHardwareDecoding = m_hardwareDecoding->value().toBool();
        if (host)
            host->setHardwareVideoDecoding(options.videoHardwareDecoding);
    }
    writeBool(m_highlightCachedFrames, options.highlightCachedVideoFrames);
    writeInt(m_levelMeterRange, options.levelMeterRange);
    if (changed(m_levelMeterUpdates))
        options.setLevelMeterUpdateFreq(m_levelMeterUpdates->value().toInt());
    writeInt(m_peakHistory, options.levelPeakHistorySecs);

    // Takes effect through the logging helper; no option field is written here.
    if (changed(m_logLevel))
        EngineLogLevel::apply(m_logLevel->value().toInt());
    writeBool(m_showPlaybackCursor, options.showPlaybackCursor);
    writeInt(m_initialTimeRange, options.initialTimeRangeSeconds);
    writeBool(m_reopenAtLastTimeRange, options.reopenAtLastTimeRange);
    // Minutes back to seconds, 1.5 giving 90. Skipping an untouched row also spares the stored
    // value a rounding trip through the division by 60.
    if (changed(m_fixedTimelineRange))
        options.fixedTimelineRangeSeconds = m_fixedTimelineRange->value().toDouble() * 60.0;
    writeInt(m_initialSliders, options.initialNumSliders);
    writeInt(m_scrollMode, options.scrollType);

    writeDouble(m_insertSilence, options.insertSilenceAfterTake);
    writeBool(m_autoStartRecording, options.autoStartRecording);
    writeInt(m_clearRecording, options.clearRecordingTimeS);
    writeBool(m_closeWithoutConfirmation, options.closeFilesWithoutConfirmation);
    writeBool(m_autoPasteWeblinks, options.autoPasteWeblinks);
    writeBool(m_showExportedFiles, options.showExportedFilesInExplorer);
    writeBool(m_saveExportProfile, options.saveExportProfile);

    applyDisplayRows();
    applyVowelChartRows();
    applyDeviceRows();
    applyLanguageAndEncoderRows();

    // Must come last, because the helpers above still compare with the old record. Afterwards the
    // current values are the record, so applying again finds no changed rows.
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it)
        it.value() = m_manager->value(it.key());
}

void CustomizeOtherOptionsCtrl::applyDisplayRows()
{
    Options::KalventGraphOptions& options = AppEngine::current()->getOptions();
    AdvancedSettingsHost* host = AdvancedSettingsHost::installed();

    if (changed(m_orientationButtons)) {
        const bool show = m_orientationButtons->value().toBool();
        // A second comparison, with the option itself: if it already has this value, set from
        // elsewhere, the host's actions need no update.
        if (show != options.showSpectrogramOrientation) {
            options.showSpectrogramOrientation = show;
            if (host)
                host->updateSpectrogramOrientationActions();
        }
    }
    writeDouble(m_decibelLines, options.drawDecibelLines);
    if (changed(m_normalizedRange))
        options.analyzerData.setNormalizedSpectrumRange(m_normalizedRange->value().toDouble());

    // Both old values are taken before writing, so a change to either or both leads to a single
    // toolbar rebuild.
    const bool floatableBefore = options.toolbarsFloatable;
    const int iconSizeBefore = options.toolbarIconSize;
    writeBool(m_toolbarsFloatable, options.toolbarsFloatable);
    writeInt(m_toolbarIconSize, options.toolbarIconSize);
    if ((options.toolbarsFloatable != floatableBefore || options.toolbarIconSize != iconSizeBefore) && host)
        host->rebuildToolbars();

    if (changed(m_appearance)) {
        const int theme = m_appearance->value().toInt();
        if (theme != options.iconTheme) {
            // Stored before the two calls below, which are given no theme as an argument.
            options.iconTheme = theme;
            applyColorSchemeSetting();
            applyAppearanceChange();
        }
    }
    if (changed(m_contextMenuTitles)) {
        const bool titles = m_contextMenuTitles->value().toBool();
        // The menus are rebuilt only when the option really changes, and after it has been stored.
        if (titles != options.showContextMenuTitles) {
            options.showContextMenuTitles = titles;
            if (host)
                host->recreateMenus();
        }
    }
}

void CustomizeOtherOptionsCtrl::applyLanguageAndEncoderRows()
{
    AppEngine& engine = *AppEngine::current();
    Options::KalventGraphOptions& options = engine.getOptions();
    DeviceOptionsManager& devices = engine.getDeviceOptions();
    AdvancedSettingsHost* host = AdvancedSettingsHost::installed();

    if (changed(m_defaultFileType)) {
        const int index = m_defaultFileType->value().toInt();
        // Accepts just the four positions of getAudioFileTypeNames(); any other leaves the stored
        // format as it was.
        if (index >= 0 && index <= 3)
            options.defaultFileFormat = index;
    }
    // Written even when unchanged: a stored mode without a name shows as "Standard" and is
    // stored as that.
    if (m_mp3Quality) {
        // For a stored mode of 7 the row shows position 2, and this writes m_mp3PresetModes[2],
        // which is 2.
        const int index = m_mp3Quality->value().toInt();
        if (inList(m_mp3PresetModes, index))
            options.mp3PresetMode = m_mp3PresetModes[static_cast<size_t>(index)];
    }
    // The host owns the language setting, so without one the choice is not kept anywhere.
    if (changed(m_language) && host) {
        const int index = m_language->value().toInt();
        if (inList(m_languageOrder, index)) {
            const int language = m_languageOrder[static_cast<size_t>(index)];
            // Compared with the host's current language, so that choosing the language already in
            // force does not apply it again.
            if (language != host->language())
                host->setLanguage(language);
        }
    }
    // The field is set before the engine is notified, so that its handling of the change finds the
    // new value.
    if (changed(m_listAppSources)) {
        const bool list = m_listAppSources->value().toBool();
        if (list != devices.listCoreAudioTapAppSources) {
            devices.listCoreAudioTapAppSources = list;
            engine.onDeviceChange(true);
        }
    }
    if (changed(m_audioBackend)) {
        const int api = m_audioBackend->value().toInt();
        // Bounds the position before it is used as a recording API number, and skips the engine
        // notification when that API is already active.
        if (api >= 0 && api < DeviceOptionsManager::recordingApiCount
            && api != static_cast<int>(devices.audioRecordingAPI)) {
            devices.setRecordingAPI(api);
            engine.onDeviceChange(true);
        }
    }
}

// Refreshing.

void CustomizeOtherOptionsCtrl::updateFromOptions()
{
    AppEngine& engine = *AppEngine::current();
    const Options::KalventGraphOptions& options = engine.getOptions();
    // Silences the control's own signals during the refresh. Only the rows set below are touched;
    // an edit waiting in one of them is replaced by the stored value.
    const bool wasBlocked = blockSignals(true);
    // A refreshed value that differs reaches OnPropertyChanged like an edit: the manager's
    // signals are not blocked.
    setShown(m_toolbarsFloatable, options.toolbarsFloatable);
    setShown(m_toolbarIconSize, options.toolbarIconSize);
    setShown(m_appearance, options.iconTheme);
    // This value is an index kept by the device options, not a rate from the general options.
    // setShown() ignores the row if it was not created.
    setShown(m_generatorRate, engine.getDeviceOptions().getWaveGeneratorSampleRateIndex());
    // Restores the earlier state instead of simply unblocking, so that a caller who had already
    // blocked the signals keeps them blocked.
    blockSignals(wasBlocked);
}
