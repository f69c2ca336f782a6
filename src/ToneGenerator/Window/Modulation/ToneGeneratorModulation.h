/*
 * Declares a Qt widget that edits one ToneGeneratorOptions preset through a tree of nodes and a
 * stack of settings pages. A fixed table ties a node number to its tree item, its page and whether
 * it can be checked. The widget is also a client of the modifier parameter blocks, so it takes
 * part in changes through the overridden callbacks as well as through its own controls. Outward it
 * has a single signal without arguments.
 */
#pragma once

#include "Settings/Options/ModifierParam.h"

#include <QWidget>

#include <array>

class ClickableLabel;
class NumericEditWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Options {
// A forward declaration is enough for types used here only by pointer or reference.
// ModifierParam.h has to be included in full, because its nested Client is a base class and a
// nested class cannot be declared from outside.
class GradientParam;
class ToneGeneratorOptions;
} // namespace Options

// The "Modulation" tab: the tree of the preset's 23 modifiers under the pitch
// and volume roots, with a check box per modifier that has a parameter block,
// and the settings page of the selected node (irregularity, sine wave,
// gradient, or the volume normalization). Block edits go into the preset at
// once; the normalization level and interval only through storeNormalization.
//
// Threads: main thread only. The preset outlives the page; the tree items
// belong to the tree.
class ToneGeneratorModulation : public QWidget, public Options::ModifierParam::Client {
    Q_OBJECT

public:
    // The values run from 0 to 4 without a gap, so a Page can index a five-element array such as
    // m_pageIndices. A sixth page would need a larger array.
    enum Page { NoisePage = 0, SinePage = 1, GradientPage = 2, NormalizationPage = 3, SummaryPage = 4 };

    ToneGeneratorModulation(Options::ToneGeneratorOptions* options, QWidget* parent = nullptr);

    void readFromOptions();
    void updatePitchModifiersEnabled();
    void storeNormalization();
    void onFundamentalTypeChanged();
    QString helpAnchor() const;

    void onNoiseParam(int target) override;
    void onSineWaveParam(int target) override;
    void onGradientParam(int target) override;

    // The node must lie between 0 and 22, as operator[] does not check it; -1 would turn into a
    // huge index through the cast. The result is null as long as the entry has not been given an
    // item.
    QTreeWidgetItem* itemOfNode(int node) const { return m_treeItems[size_t(node)].item; }
    QTreeWidget* tree() const { return m_noiseTarget; }
    static QString nodeDescription(int node);

signals:
    // Carries no detail, so a receiver has to read what it needs from the preset.
    void hasChanged();

private:
    // The defaults describe a node without a check box that leads to the summary page, so an entry
    // has to be filled in only where it differs, apart from its item.
    struct TreeItem {
        QTreeWidgetItem* item = nullptr;
        int page = SummaryPage;
        bool checkable = false;
    };

    void buildForm();
    QWidget* buildNoisePage();
    QWidget* buildSinePage();
    QWidget* buildGradientPage();
    QWidget* buildNormalizationPage();
    void buildTree();
    void emitChanged();
    int selectedNode() const;
    bool selectedIsGradient() const;
    Options::GradientParam* selectedGradient();
    void onNodeSelected(QTreeWidgetItem* item);
    void onItemChanged(QTreeWidgetItem* item);
    void uncheckAll();
    void onOvertonesChanged(double value);
    void onIrregularityEdited();
    void onSineWaveEdited();
    void fillGradientWidgets(const Options::GradientParam& gradient);
    void updateStepsRows();
    void onGradientTypeChanged(int index);
    void applyGradient();
    void onScaleSwitched();
    void onGradientValueEdited(int field);
    void swapFromTo();
    void updateEffectiveRange();
    void onNormalizationModeClicked();
    void onCompressionSwitched();

    // Has no initial value here, unlike the widget pointers below, so the constructor must set it
    // before anything reads it.
    Options::ToneGeneratorOptions* m_options;
    std::array<int, 5> m_pageIndices {};
    std::array<TreeItem, 23> m_treeItems {};
    bool m_updating = false;

    ClickableLabel* m_uncheckAll = nullptr;
    QTreeWidget* m_noiseTarget = nullptr;
    QLabel* m_breadCrumbLabel = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    NumericEditWidget* m_editSpinNoiseFrequency = nullptr;
    NumericEditWidget* m_editSpinNoiseAmplitude = nullptr;
    NumericEditWidget* m_editSpinNumHarmonics = nullptr;
    NumericEditWidget* m_editSpinLacunarity = nullptr;
    NumericEditWidget* m_editSpinAmplitudeDBDelta = nullptr;
    NumericEditWidget* m_editSpinSineFrequency = nullptr;
    NumericEditWidget* m_editSpinSineAmplitude = nullptr;
    QComboBox* m_gradientTypeCombo = nullptr;
    QCheckBox* m_returnToStart = nullptr;
    QRadioButton* m_linButton = nullptr;
    QRadioButton* m_logButton = nullptr;
    NumericEditWidget* m_editSpinScaleMin = nullptr;
    NumericEditWidget* m_editSpinScaleMax = nullptr;
    QPushButton* m_swapFromToButtonMac = nullptr;
    QToolButton* m_swapFromToButtonWin = nullptr;
    QLabel* m_numStepsLabel = nullptr;
    NumericEditWidget* m_editSpinNumSteps = nullptr;
    QLabel* m_stepSizeLabel = nullptr;
    NumericEditWidget* m_editSpinStepSize = nullptr;
    QLabel* m_effectiveRangeLabel = nullptr;
    QRadioButton* m_normalizeBeforeFilterButton = nullptr;
    QRadioButton* m_normalizeAfterFilterButton = nullptr;
    QRadioButton* m_dontNormalizeButton = nullptr;
    QButtonGroup* m_normalizationButtonGroup = nullptr;
    NumericEditWidget* m_targetMagnitude = nullptr;
    QCheckBox* m_compressDynamicRange = nullptr;
    NumericEditWidget* m_normalizationInterval = nullptr;
};
