#pragma once

#include "Core/Listeners/AppEngineListener.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "ToneGenerator/Window/Resonances/FilterParamEditorData.h"

#include <QWidget>

#include <memory>

class FilterParamEditor;
class NumericEditWidget;
class QAction;
class QCheckBox;
class QLabel;
class SelectedPathNodeImage;
class QPushButton;
class QTableWidget;
class QToolButton;
class ResonancePathTimeline;
class ToneGeneratorWindowHost;

namespace Options {
class ToneGeneratorOptions;
} // namespace Options

// The "Resonances" tab: whether the resonance filters are applied, the
// resonance path with the selected node's smoothness, and the filter table
// of the current node (the default node when no path node is current). Every
// table edit is written back into the preset and applied at once; engine and
// option changes made elsewhere refresh the page.
//
// Threads: main thread only. The host and the preset outlive the page; the
// page owns its model and table editor, the menu owns its actions.
class ToneGeneratorResonances : public QWidget,
                                public AppEngineListener,
                                public Options::OptionsChangeListener {
    Q_OBJECT

public:
    ToneGeneratorResonances(
        ToneGeneratorWindowHost& host, Options::ToneGeneratorOptions* options, QWidget* parent = nullptr);
    ~ToneGeneratorResonances() override;

    void refresh();
    void storeFilters();

    void onToneGeneratorChanged(int) override { refresh(); }
    void optionsChanged() override { refresh(); }

    QCheckBox* applyResonancesBox() const { return m_applyFormantFilter; }
    QTableWidget* filterTable() const { return m_filterParamsTable; }
    FilterParamEditor* filterEditor() const { return m_filterEditor.get(); }
    ResonancePathTimeline* pathTimeline() const { return m_formantPathTimeline; }
    const FilterParamEditorData& editorData() const { return m_editorData; }
    QAction* matchSpectrumAction() const { return m_matchSpectrumAction; }
    QAction* loadDefaultsAction() const { return m_loadDefaultsAction; }

signals:
    void hasChangedLayout();
    void hasChanged();

private:
    void buildForm();
    void showSelectedNode();
    void applyToEngine();
    void onSmoothnessChanged(double value);
    void onModelChanged(int model);
    void loadPitchSteps();
    void matchSpectrum();

    ToneGeneratorWindowHost& m_host;
    Options::ToneGeneratorOptions* m_options;
    FilterParamEditorData m_editorData;
    std::unique_ptr<FilterParamEditor> m_filterEditor;
    bool m_updating = false;

    QCheckBox* m_applyFormantFilter = nullptr;
    QToolButton* m_showVowelChartButtonWin = nullptr;
    QPushButton* m_showVowelChartButtonMac = nullptr;
    QLabel* m_selectedNodeLabel = nullptr;
    SelectedPathNodeImage* m_selectedNodeImage = nullptr;
    QLabel* m_selectedNodeTime = nullptr;
    NumericEditWidget* m_editSpinTransitionSmoothness = nullptr;
    QToolButton* m_applyPitchTimeStepsWin = nullptr;
    QPushButton* m_applyPitchTimeStepsMac = nullptr;
    ResonancePathTimeline* m_formantPathTimeline = nullptr;
    QCheckBox* m_showSpectralEnvelope = nullptr;
    QPushButton* m_manageCurveButton = nullptr;
    QTableWidget* m_filterParamsTable = nullptr;
    QAction* m_loadDefaultsAction = nullptr;
    QAction* m_matchSpectrumAction = nullptr;
    QAction* m_resetBandwidthsAction = nullptr;
    QAction* m_resetGainsAction = nullptr;
};
