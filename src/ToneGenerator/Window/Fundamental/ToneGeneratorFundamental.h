#pragma once

#include "ToneGenerator/Selection/ToneSelectionLists.h"
#include "ToneGenerator/Selection/ToneSelectionView.h"

#include <QPointer>
#include <QWidget>

class ContextMenuButton;
class FontStyleComboBox;
class FreqRangeWidgetController;
class HarmonicAmplitudeEditor;
class NumericEditWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class ToneGeneratorWindowHost;
struct ToneSelection;

namespace Options {
class ToneGeneratorOptions;
} // namespace Options

// The "Fundamental & Overtones" tab: the waveform and breath noise, the pitch
// movement between a start and an end frequency, and the number, spacing and
// loudness of the harmonics. The controls reach the preset only through
// storeToOptions, except the harmonic editor, which stores the custom
// amplitudes itself. The start frequency's note is published as the
// generator's note while the window is visible. As a view of the engine's
// tone selection it follows the focus tone of channel 0 (a key of the piano,
// a MIDI or remote-control note): that tone becomes the start frequency.
//
// Threads: main thread only. The host, its tone dispatcher and the preset
// outlive the page; the page owns its controls, its menu and the range
// controller.
class ToneGeneratorFundamental : public QWidget, public ToneSelectionView {
    Q_OBJECT

public:
    ToneGeneratorFundamental(
        ToneGeneratorWindowHost& host, Options::ToneGeneratorOptions* preset, QWidget* parent = nullptr);
    ~ToneGeneratorFundamental() override;

    void loadFromOptions();
    void storeToOptions();
    // A change of a channel's tones; a new focus tone of channel 0 (kind 1)
    // moves the start frequency to it unless it already lies on that note.
    void onTonesChanged(int channel, int kind, const ToneSelection& focusTone);
    // ToneSelectionView: the dispatcher's notification, with its focus tone of the channel.
    using ToneSelectionView::onTonesChanged;
    void onTonesChanged(ToneSelectionLists* owner, int channel, int change) override;

    QAction* resonancesAppliedAction() const { return m_resonancesApplied; }
    QAction* matchHarmonicsAction() const { return m_matchHarmonics; }
    QMenu* harmonicsMenu() const { return m_harmonicsMenu; }
    QCheckBox* addSlidersBox() const { return m_addSliders; }
    HarmonicAmplitudeEditor* harmonicEditor() const { return m_harmonicAmplitudeEditor; }
    FreqRangeWidgetController* rangeController() const { return m_range; }

signals:
    void hasChangedLayout();
    void hasChanged();
    void hasChangedFundamentalType();
    void hasChangedFundamentalFrequency();
    void hasChangedHarmonics();

protected:
    // Watches the top-level window: a page on another tab gets no hide event
    // when the window hides.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    void fillCombos();
    void connectControls();
    int currentFundamentalType() const;
    void selectFundamentalType(int type);
    void showAmplitudeDelta(int amplitudeType);
    void applyEnablingRule();
    void refreshSliderList();
    void publishGeneratorNote();
    void onWaveformTypeChanged();
    void onFundamentalTypeChanged();
    void onOvertoneNumberTypeChanged();
    void onOvertoneSpacingTypeChanged();
    void onOvertoneAmplitudeTypeChanged();
    void onValueChanged(bool layoutChanged);
    void onReturnToStartClicked();
    void onLoadFromNoteSliders();
    void onHarmonicsEdited();
    void onFrequencyRangeChanged();
    void matchHarmonicsOfCurrentSpectrum();

    ToneGeneratorWindowHost& m_host;
    // This view's identity in the tone selection; it selects nothing.
    ToneSelectionLists m_ownSelection;
    Options::ToneGeneratorOptions* m_preset;
    FreqRangeWidgetController* m_range = nullptr;
    bool m_updating = false;
    bool m_inToneChange = false;
    QPointer<QWidget> m_watchedWindow;

    QComboBox* m_waveformTypeCombo = nullptr;
    QLabel* m_breathinessLabel = nullptr;
    NumericEditWidget* m_editSpinBreathiness = nullptr;
    QSpacerItem* m_topSpacer = nullptr;
    QGroupBox* m_scaleRangeGroupBox = nullptr;
    FontStyleComboBox* m_fundamentalTypeCombo = nullptr;
    QLabel* m_smoothnessLabel = nullptr;
    NumericEditWidget* m_editSpinScaleTransition = nullptr;
    QToolButton* m_loadSliderPitchButtonWin = nullptr;
    QPushButton* m_loadSliderPitchButtonMac = nullptr;
    QTextEdit* m_sliderPitchText = nullptr;
    QCheckBox* m_returnToStart = nullptr;
    QLabel* m_fromLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    QLabel* m_noteLabel = nullptr;
    QLabel* m_frequencyLabel = nullptr;
    QComboBox* m_minNoteCombo = nullptr;
    QComboBox* m_maxNoteCombo = nullptr;
    NumericEditWidget* m_editSpinScaleMin = nullptr;
    NumericEditWidget* m_editSpinScaleMax = nullptr;
    QToolButton* m_swapFromToButtonWin = nullptr;
    QPushButton* m_swapFromToButtonMac = nullptr;
    QCheckBox* m_octavesOnly = nullptr;
    QCheckBox* m_addSliders = nullptr;
    QWidget* m_clickTrackWidget = nullptr;
    NumericEditWidget* m_clickTrackTempo = nullptr;
    NumericEditWidget* m_clickTrackBeatsPerMeasure = nullptr;
    NumericEditWidget* m_clickDuration = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QGroupBox* m_groupBoxOvertones = nullptr;
    FontStyleComboBox* m_overtoneNumberCombo = nullptr;
    NumericEditWidget* m_editSpinNumHarmonics = nullptr;
    FontStyleComboBox* m_overtoneSpacingCombo = nullptr;
    NumericEditWidget* m_editSpinLacunarity = nullptr;
    FontStyleComboBox* m_overtoneAmplitudeCombo = nullptr;
    NumericEditWidget* m_editSpinAmplitudeDBDelta = nullptr;
    HarmonicAmplitudeEditor* m_harmonicAmplitudeEditor = nullptr;
    ContextMenuButton* m_harmonicEditorContextMenuButton = nullptr;
    QMenu* m_harmonicsMenu = nullptr;
    QAction* m_matchHarmonics = nullptr;
    QAction* m_resonancesApplied = nullptr;
};
