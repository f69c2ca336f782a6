// The rows of the recording, web link, export, cursor, vowel chart, audio, filter, sound
// generator, level meter and video groups (creation-order numbers 28 to 73).

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Dialogs/Customize/Advanced/AdvancedSettingsHost.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherOptionsCtrl.h"
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCommandResetMs = 250;
constexpr int kFilterSizeCount = 7;

// Half away from zero.
int roundedFrequency(double hertz)
{
    return static_cast<int>(hertz + (hertz < 0.0 ? -0.5 : 0.5));
}

// The position of size among 1024 * 2^i; 2 (4096) when it is none of them.
int filterSizeIndex(int size)
{
    for (int i = 0; i < kFilterSizeCount; ++i)
        if (size == (1024 << i))
            return i;
    return 2;
}

} // namespace

void CustomizeOtherOptionsCtrl::fillRecordingRows()
{
    const Options::KalventGraphOptions& options = AppEngine::current()->getOptions();

    QtVariantProperty* recording = addGroup(nullptr, StringTable::Recording);
    m_insertSilence = addDoubleProperty(
        recording, StringTable::InsertSilenceAfterEachTake, options.insertSilenceAfterTake);
    m_autoStartRecording = addBoolProperty(
        recording, StringTable::AutomaticallyStartRecordingWhenProgram, options.autoStartRecording);
    m_clearRecording = addIntProperty(
        recording, tr("Clear recording after this many seconds"), options.clearRecordingTimeS);
    m_closeWithoutConfirmation = addBoolProperty(
        recording, tr("Close unsaved files without confirmation"), options.closeFilesWithoutConfirmation);

    QtVariantProperty* weblinks = addGroup(nullptr, tr("Open Web Links"));
    m_autoPasteWeblinks = addBoolProperty(
        weblinks, tr("Auto paste weblinks when opening web link dialog"), options.autoPasteWeblinks);

    QtVariantProperty* exports = addGroup(nullptr, tr("File Export"));
    m_showExportedFiles
        = addBoolProperty(exports, tr("Show exported files in Finder"), options.showExportedFilesInExplorer);
    m_saveExportProfile = addBoolProperty(exports,
        tr("Save an export profile (.tqshot) next to exported images, videos and data (experimental)"),
        options.saveExportProfile);

    QtVariantProperty* cursors = addGroup(nullptr, StringTable::CursorLines);
    m_showPlaybackCursor
        = addBoolProperty(cursors, StringTable::ShowPlaybackCursorLine, options.getShowPlaybackCursor());
}

void CustomizeOtherOptionsCtrl::fillVowelChartRows()
{
    const Options::KalventGraphOptions& options = AppEngine::current()->getOptions();

    m_vowelChartGroup = addGroup(nullptr, StringTable::VowelChart);
    QtVariantProperty* group = m_vowelChartGroup;
    m_vowelShowToolbar
        = addBoolProperty(group, tr("Show Vowel Chart Toolbar"), options.vowelChartShowControlPanel);
    m_vowelShowMatrix
        = addBoolProperty(group, tr("Show Harmonic Matrix"), options.vowelChartShowResonanceMatrix);
    m_vowelHarmonicVowels
        = addBoolProperty(group, tr("Show Harmonic Vowels"), options.vowelChartHarmonicVowels);
    m_vowelNoteNames
        = addBoolProperty(group, tr("Show note names for f1/f2"), options.vowelChartShowNoteNames);
    m_vowelScaleMode = addEnumProperty(
        group, tr("Scale Mode"), { tr("linear"), tr("logarithmic") }, options.vowelChartIsLog ? 1 : 0);
    m_vowelLockAspect = addBoolProperty(group, tr("Lock aspect ratio"), options.vowelChartLockAspectRatio);
    m_vowelPlay = addBoolProperty(group, tr("Play Vowels"), options.vowelChartPlayVowels);
    // Truncated toward zero, as the rows show whole hertz.
    m_vowelF1Min
        = addIntProperty(group, StringTable::FR1MinHz, static_cast<int>(options.vowelChartF1Min), 1, 10000);
    m_vowelF1Max
        = addIntProperty(group, StringTable::FR1MaxHz, static_cast<int>(options.vowelChartF1Max), 1, 10000);
    m_vowelF2Min
        = addIntProperty(group, StringTable::FR2MinHz, static_cast<int>(options.vowelChartF2Min), 1, 10000);
    m_vowelF2Max
        = addIntProperty(group, StringTable::FR2MaxHz, static_cast<int>(options.vowelChartF2Max), 1, 10000);
    // The command's own text, apart from the row's texts (lupdate takes a tr() after a
    // QCoreApplication::translate() in one expression for the latter's context).
    const QString resetZoom = QCoreApplication::translate("MainWindow_Actions", "Reset Zoom");
    m_vowelChartReset = addEnumProperty(
        group, tr("Reset"), { tr("Select command"), resetZoom, tr("Reset to Defaults") }, 0);
    m_shown.remove(m_vowelChartReset);
}

void CustomizeOtherOptionsCtrl::fillAudioRows()
{
    AppEngine& engine = *AppEngine::current();
    const Options::KalventGraphOptions& options = engine.getOptions();
    const DeviceOptionsManager& devices = engine.getDeviceOptions();

    QtVariantProperty* audio = addGroup(nullptr, StringTable::AudioPerformance);
    QStringList backends { tr("Backend P"), tr("Backend R") };
    // The device options know two further backends; a stored one is shown by its own name, so
    // that the row neither hides nor replaces it.
    const int api = static_cast<int>(devices.audioRecordingAPI);
    for (int extra = 2; extra <= api && extra < DeviceOptionsManager::recordingApiCount; ++extra)
        backends << DeviceOptionsManager::apiName(extra);
    m_audioBackend = addEnumProperty(audio, tr("Audio Backend"), backends, api);
    m_listAppSources
        = addBoolProperty(audio, tr("List per-app audio sources"), devices.listCoreAudioTapAppSources);
    m_recordingLatency
        = addIntProperty(audio, StringTable::RecordingLatencyMs, devices.inputLatencyOSX, 1, 400);
    updateLatencyVisibility();
    m_playbackLatency
        = addIntProperty(audio, StringTable::FilePlaybackLatencyMs, devices.outputLatency, 1, 400);
    m_fadeDuration
        = addIntProperty(audio, StringTable::FadeInOutDurationMs, options.fadeInOutTimeMs2, 0, 500);
    m_disableSleep = addBoolProperty(
        audio, tr("Disable sleep for recording and playback"), options.disableSleepWhileRecording);

    QtVariantProperty* filters = addGroup(nullptr, tr("Frequency Filters"));
    QStringList sizes;
    for (int i = 0; i < kFilterSizeCount; ++i)
        sizes << QString::number(1024 << i);
    m_filterSize
        = addEnumProperty(filters, tr("Filter Size"), sizes, filterSizeIndex(options.frequencyFilterSize));

    QtVariantProperty* generator = addGroup(nullptr, StringTable::SoundGenerator);
    QStringList rates;
    for (int rate : DeviceOptionsManager::getStandardSampleRates())
        rates << QString::number(rate);
    m_generatorRate
        = addEnumProperty(generator, tr("Sampling Rate"), rates, devices.getWaveGeneratorSampleRateIndex());
    m_generatorLatency
        = addIntProperty(generator, StringTable::PlaybackLatencyMs, devices.waveGeneratorLatency, 1, 400);
}

void CustomizeOtherOptionsCtrl::fillMeterAndVideoRows()
{
    const Options::KalventGraphOptions& options = AppEngine::current()->getOptions();

    QtVariantProperty* meter = addGroup(nullptr, StringTable::InputLevelMeter);
    m_enableLevelMeter = addBoolProperty(meter, StringTable::EnableMonitoring, options.enableLevelMeter);
    m_levelMeterRange
        = addIntProperty(meter, StringTable::DisplayedRangeInDB, options.levelMeterRange, 1, 100);
    m_levelMeterUpdates
        = addIntProperty(meter, StringTable::MaxUpdatesPerSecond, options.levelMeterUpdateFreq, 1, 10);
    m_peakHistory
        = addIntProperty(meter, StringTable::PeakHistorySeconds, options.levelPeakHistorySecs, 1, 60);

    QtVariantProperty* video = addGroup(nullptr, tr("Video"));
    m_showVideoOnRecord
        = addBoolProperty(video, tr("Show video view when recording"), options.autoShowVideoOnRecord);
    m_hardwareDecoding
        = addBoolProperty(video, tr("Use hardware video decoding"), options.videoHardwareDecoding);
    m_highlightCachedFrames = addBoolProperty(
        video, tr("Highlight cached frames in filmstrips"), options.highlightCachedVideoFrames);
    m_highlightCachedFrames->setToolTip(tr(
        "Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips."));
}

void CustomizeOtherOptionsCtrl::updateLatencyVisibility()
{
    if (!m_audioBackend || !m_recordingLatency)
        return;
    const bool visible = m_audioBackend->value().toInt() != 1;
    for (QtBrowserItem* item : items(m_recordingLatency))
        setItemVisible(item, visible);
}

void CustomizeOtherOptionsCtrl::scrollToVowelChartOptions()
{
    QTimer::singleShot(0, this, &CustomizeOtherOptionsCtrl::onScrollToVowelChartOptions);
}

void CustomizeOtherOptionsCtrl::onScrollToVowelChartOptions()
{
    if (!m_vowelChartGroup)
        return;
    if (QtBrowserItem* item = topLevelItem(m_vowelChartGroup))
        scrollToItemAtTop(item);
}

void CustomizeOtherOptionsCtrl::runVowelChartCommand(int index)
{
    if (index >= 1)
        resetVowelChartProperties(index == 2);
    QTimer::singleShot(kCommandResetMs, this, [this] {
        if (!m_vowelChartReset)
            return;
        UpdatingGuard updating(*this);
        m_vowelChartReset->setValue(0);
    });
}

void CustomizeOtherOptionsCtrl::resetVowelChartProperties(bool all)
{
    Options::KalventGraphOptions defaults(false);
    if (AdvancedSettingsHost* host = AdvancedSettingsHost::installed())
        host->loadDefaultOptions(defaults);
    const std::pair<QtVariantProperty*, double> ranges[]
        = { { m_vowelF1Min, defaults.vowelChartF1Min }, { m_vowelF1Max, defaults.vowelChartF1Max },
              { m_vowelF2Min, defaults.vowelChartF2Min }, { m_vowelF2Max, defaults.vowelChartF2Max } };
    for (const auto& [row, hertz] : ranges)
        if (row)
            row->setValue(roundedFrequency(hertz));
    if (!all)
        return;
    const std::pair<QtVariantProperty*, QVariant> display[] = {
        { m_vowelShowToolbar, defaults.vowelChartShowControlPanel },
        { m_vowelShowMatrix, defaults.vowelChartShowResonanceMatrix },
        { m_vowelHarmonicVowels, defaults.vowelChartHarmonicVowels },
        { m_vowelNoteNames, defaults.vowelChartShowNoteNames },
        { m_vowelScaleMode, defaults.vowelChartIsLog ? 1 : 0 },
        { m_vowelLockAspect, defaults.vowelChartLockAspectRatio },
        { m_vowelPlay, defaults.vowelChartPlayVowels },
    };
    for (const auto& [row, value] : display)
        if (row)
            row->setValue(value);
}

void CustomizeOtherOptionsCtrl::applyVowelChartRows()
{
    Options::KalventGraphOptions& options = AppEngine::current()->getOptions();
    if (m_vowelF1Min && m_vowelF1Max && m_vowelF2Min && m_vowelF2Max) {
        // Each pair is written together, smaller first: a minimum above its maximum swaps. A
        // pair left alone keeps what the vowel chart itself stored (its zoom).
        if (changed(m_vowelF1Min) || changed(m_vowelF1Max)) {
            const int a = m_vowelF1Min->value().toInt();
            const int b = m_vowelF1Max->value().toInt();
            options.vowelChartF1Min = std::min(a, b);
            options.vowelChartF1Max = std::max(a, b);
        }
        if (changed(m_vowelF2Min) || changed(m_vowelF2Max)) {
            const int a = m_vowelF2Min->value().toInt();
            const int b = m_vowelF2Max->value().toInt();
            options.vowelChartF2Min = std::min(a, b);
            options.vowelChartF2Max = std::max(a, b);
        }
    }
    writeBool(m_vowelShowToolbar, options.vowelChartShowControlPanel);
    writeBool(m_vowelShowMatrix, options.vowelChartShowResonanceMatrix);
    writeBool(m_vowelHarmonicVowels, options.vowelChartHarmonicVowels);
    writeBool(m_vowelNoteNames, options.vowelChartShowNoteNames);
    if (changed(m_vowelScaleMode))
        options.vowelChartIsLog = m_vowelScaleMode->value().toInt() == 1;
    writeBool(m_vowelLockAspect, options.vowelChartLockAspectRatio);
    writeBool(m_vowelPlay, options.vowelChartPlayVowels);
}

void CustomizeOtherOptionsCtrl::applyDeviceRows()
{
    AppEngine& engine = *AppEngine::current();
    Options::KalventGraphOptions& options = engine.getOptions();
    DeviceOptionsManager& devices = engine.getDeviceOptions();

    writeInt(m_recordingLatency, devices.inputLatencyOSX);
    writeInt(m_playbackLatency, devices.outputLatency);
    if (changed(m_generatorRate))
        devices.setWaveGeneratorSampleRateIndex(m_generatorRate->value().toInt());
    writeInt(m_generatorLatency, devices.waveGeneratorLatency);
    if (changed(m_filterSize)) {
        const int size = 1 << (std::clamp(m_filterSize->value().toInt(), 0, kFilterSizeCount - 1) + 10);
        if (size != options.frequencyFilterSize) {
            options.setFrequencyFilterSize(size);
            if (FileSession* session = engine.getActiveSession())
                session->commitChangesAndUpdateViews();
            // Each document's filter follows its filter listener, which rebuilds it for the size.
            engine.notifyFiltersChanged();
        }
    }
    writeInt(m_fadeDuration, options.fadeInOutTimeMs2);
    writeBool(m_disableSleep, options.disableSleepWhileRecording);
}
