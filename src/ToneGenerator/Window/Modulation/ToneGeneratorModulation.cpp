/*
 * Edits the modifiers of pitch and volume, and the normalization, through a checkable tree beside
 * a stack of setting pages. Each tree item carries its node number; selecting one stores it as
 * selectedModifier in the options and switches the page, and the onNoiseParam, onSineWaveParam and
 * onGradientParam methods fill the fields for a target. Edits are written to the parameter of the
 * selected node, so the selection must be stored before fields change. The normalization mode,
 * level and interval wait for storeNormalization. Changes are reported by hasChanged, which
 * m_updating holds back while the settings are loaded.
 */
#include "ToneGenerator/Window/Modulation/ToneGeneratorModulation.h"

#include "Core/Text/LocaleNumberText.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "Widgets/Controls/ClickableLabel.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

using Entry = Options::ModifierTreeEntry;
using Tone = Options::ToneGeneratorOptions;

// Gives the free functions here the translation context that the QT_TRANSLATE_NOOP marks name.
// With another context the lookup would miss and the source text would be shown.
QString tr(const char* text)
{
    return QCoreApplication::translate("ToneGeneratorModulation", text);
}

// Indexed directly by node number, so the order must follow ModifierTreeEntry: index 0 is the
// pitch root and index 11 the volume root. The macro only marks the texts for extraction;
// nodeDescription translates them when they are needed.
const char* const kDescriptions[Entry::kCount] = {
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Apply modifiers to the pitch of the generated sound."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Apply <b>irregularity</b> to the <b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Apply a <b>sine wave</b> to the <b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply modifiers to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>gradient</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply <b>irregularity</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>sine wave</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply modifiers to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>gradient</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply <b>irregularity</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>sine wave</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>pitch</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "How the volume of the generated sound is normalized."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Apply a <b>gradient</b> to the <b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Apply <b>irregularity</b> to the <b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Apply a <b>sine wave</b> to the <b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply modifiers to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>gradient</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply <b>irregularity</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>sine wave</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply modifiers to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>gradient</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply <b>irregularity</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>volume</b>."),
    QT_TRANSLATE_NOOP("ToneGeneratorModulation",
        "Apply a <b>sine wave</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the "
        "<b>volume</b>."),
};

// Tells which targets are measured in cents: onNoiseParam and onSineWaveParam choose the unit of
// their amplitude field by it, and updateEffectiveRange uses it to show a percentage as Hz.
bool isFrequencyTarget(int target)
{
    return target == Options::PitchTarget || target == Options::PitchSineFrequencyTarget
        || target == Options::VolumeSineFrequencyTarget;
}

// Turns the root marker into -1, so that a loop climbing the tree can simply run while the node is
// not negative.
int parentOf(int node)
{
    const int parent = Entry::at(node).parent;
    return parent == Entry::kRootParent ? -1 : parent;
}

// Creates a field without unit, range or value; the constructor sets these with init. A null tip
// leaves the tool tip empty, for fields whose tip depends on the selected node and is set later.
// The parent widget owns the field.
NumericEditWidget* numberField(QWidget* parent, const char* name, const char* tip)
{
    auto* field = new NumericEditWidget(parent);
    field->setObjectName(QLatin1String(name));
    if (tip)
        field->setToolTip(tr(tip));
    return field;
}

double fieldValue(const NumericEditWidget* field)
{
    return field->spinBox()->value();
}

QString number(double value, int decimals)
{
    return numberLocale().toString(value, 'f', decimals);
}

// Blocks the signals of several widgets for one scope.
class Blockers {
public:
    explicit Blockers(std::initializer_list<QObject*> objects)
    {
        for (QObject* o : objects)
            m_blockers.emplace_back(o);
    }

private:
    // QSignalBlocker can be moved but not copied, and a moved-from blocker releases nothing, so
    // the vector may grow without unblocking a widget early. Destroying the vector gives each
    // widget back the blocked state it had before.
    std::vector<QSignalBlocker> m_blockers;
};

} // namespace

// The options are read here already, for start values and check marks, and the pointer is kept, so
// it must not be null and must outlive the widget. The form has to be built first because the
// remaining steps use its widgets.
ToneGeneratorModulation::ToneGeneratorModulation(Options::ToneGeneratorOptions* options, QWidget* parent)
    : QWidget(parent)
    , m_options(options)
{
    buildForm();
    m_swapFromToButtonWin->hide();
    m_swapFromToButtonMac->setAttribute(Qt::WA_MacSmallSize);
    m_swapFromToButtonMac->setIcon(createStandaloneThemedIcon(QStringLiteral("swap@2x.png")));

    QFont treeFont = m_noiseTarget->font();
    treeFont.setPointSize(12);
    m_noiseTarget->setFont(treeFont);
    // The item positions double as the gradient type: onGradientTypeChanged stores the index as
    // the type, and other methods compare it with GradientParam::Steps. Reordering the items would
    // change the meaning of stored settings.
    m_gradientTypeCombo->addItem(tr("Straight line"), 0);
    m_gradientTypeCombo->addItem(tr("Bell curve"), 1);
    m_gradientTypeCombo->addItem(tr("Steps"), 2);
    buildTree();
    QFont linkFont = m_uncheckAll->font();
    linkFont.setBold(true);
    linkFont.setPointSizeF(linkFont.pointSizeF() * 0.9);
    m_uncheckAll->setFont(linkFont);

    m_editSpinNoiseFrequency->init(NumericUnit::Hertz, 2, NumericScale::Logarithmic, 0, 1000, 5, 1);
    m_editSpinNoiseAmplitude->init(NumericUnit::Percent, 2, NumericScale::Linear, 0, 1200, 1, 0.1);
    m_editSpinNumHarmonics->init(NumericUnit::None, 0, NumericScale::Linear, 1, 20, 1, 1);
    m_editSpinLacunarity->init(NumericUnit::None, 2, NumericScale::Linear, 0, 10, 2, 0.1);
    m_editSpinAmplitudeDBDelta->init(NumericUnit::Decibel, 2, NumericScale::Linear, -32, 32, -6, 1);
    const Options::SineWaveParam& vibrato
        = Tone::getModifierParam(m_options->sineWaveParams, Options::PitchTarget);
    // The range of 0 to 20 Hz stays for each sine wave, since onSineWaveParam only sets a new
    // frequency value. The amplitude field is different: its unit and range are chosen again there
    // for each target.
    m_editSpinSineFrequency->init(NumericUnit::Hertz, 2, NumericScale::Linear, 0, 20, vibrato.frequency, 0.1);
    m_editSpinSineAmplitude->init(NumericUnit::Cent, 0, NumericScale::Linear, 0, 1200, vibrato.amplitude, 1);
    m_editSpinScaleMin->init(NumericUnit::Percent, 0, NumericScale::Linear, 1, 1000, 1, 1);
    m_editSpinScaleMax->init(NumericUnit::Percent, 0, NumericScale::Linear, 1, 1000, 100, 1);
    m_editSpinNumSteps->init(NumericUnit::None, 0, NumericScale::Linear, 1, 100, 1, 1);
    m_editSpinStepSize->init(NumericUnit::None, 2, NumericScale::Linear, 0, 1, 0, 0.1);
    m_targetMagnitude->init(
        NumericUnit::Decibel, 1, NumericScale::Linear, -100, 0, m_options->fromMagnitude, 0.1);
    m_normalizationInterval->init(
        NumericUnit::Second, 2, NumericScale::Logarithmic, 0, 120, m_options->normalizationInterval, 0.1);

    // The slots are connected after the fields and the tree have their start values, so that the
    // setup above cannot run them and write half-filled pages into the options.
    connect(m_uncheckAll, &ClickableLabel::clicked, this, [this] { uncheckAll(); });
    connect(m_noiseTarget, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* item) { onNodeSelected(item); });
    connect(m_noiseTarget, &QTreeWidget::itemChanged, this,
        [this](QTreeWidgetItem* item) { onItemChanged(item); });
    // The overtone count needs two handlers: the first only enables or disables the fields that
    // depend on the count, the second stores the whole noise page.
    connect(m_editSpinNumHarmonics, &NumericEditWidget::valueChanged, this, [this](double value) {
        onOvertonesChanged(value);
        onIrregularityEdited();
    });
    for (NumericEditWidget* field : { m_editSpinNoiseFrequency, m_editSpinNoiseAmplitude,
             m_editSpinLacunarity, m_editSpinAmplitudeDBDelta })
        connect(field, &NumericEditWidget::valueChanged, this, [this] { onIrregularityEdited(); });
    for (NumericEditWidget* field : { m_editSpinSineFrequency, m_editSpinSineAmplitude })
        connect(field, &NumericEditWidget::valueChanged, this, [this] { onSineWaveEdited(); });
    connect(m_gradientTypeCombo, &QComboBox::currentIndexChanged, this,
        [this](int index) { onGradientTypeChanged(index); });
    // The clicked signal comes from the user and not from setChecked, so loading the settings does
    // not run this handler.
    connect(m_returnToStart, &QCheckBox::clicked, this, [this] { applyGradient(); });
    // Both scale buttons share a parent and exclude each other, so a switch in either direction
    // toggles this one, and one connection runs the handler once. Unlike clicked, toggled also
    // reacts to code, which is why fillGradientWidgets blocks it.
    connect(m_linButton, &QRadioButton::toggled, this, [this] { onScaleSwitched(); });
    // The position in this array is the field number handed to onGradientValueEdited and on to
    // setStepsGradient: 0 is from, 1 is to, 2 is the number of steps and 3 is the step size.
    // swapFromTo uses 0 and 1 directly.
    const std::array<NumericEditWidget*, 4> gradientFields { m_editSpinScaleMin, m_editSpinScaleMax,
        m_editSpinNumSteps, m_editSpinStepSize };
    for (int field = 0; field < 4; ++field)
        connect(gradientFields[size_t(field)], &NumericEditWidget::valueChanged, this,
            [this, field] { onGradientValueEdited(field); });
    connect(m_swapFromToButtonMac, &QPushButton::clicked, this, [this] { swapFromTo(); });
    connect(m_compressDynamicRange, &QCheckBox::clicked, this, [this] { onCompressionSwitched(); });
    connect(
        m_normalizationButtonGroup, &QButtonGroup::idClicked, this, [this] { onNormalizationModeClicked(); });
    // The combo box starts with the straight line, which has no steps. updateStepsRows brings
    // these rows back for the Steps type.
    for (QWidget* w : { static_cast<QWidget*>(m_numStepsLabel), static_cast<QWidget*>(m_editSpinNumSteps),
             static_cast<QWidget*>(m_stepSizeLabel), static_cast<QWidget*>(m_editSpinStepSize) })
        w->hide();
}

// Lays out the tree on the left and the description above the page stack on the right. It only
// creates widgets and texts; number ranges, tree items and connections follow in the constructor.
void ToneGeneratorModulation::buildForm()
{
    setObjectName(QStringLiteral("ToneGeneratorModulation"));
    setWindowTitle(tr("Modulation"));
    resize(751, 373);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);

    auto* left = new QVBoxLayout;
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(tr("Modifiers:"), this));
    m_uncheckAll = new ClickableLabel(this);
    m_uncheckAll->setObjectName(QStringLiteral("m_uncheckAll"));
    m_uncheckAll->setText(tr("uncheck all"));
    header->addStretch();
    header->addWidget(m_uncheckAll);
    left->addLayout(header);
    m_noiseTarget = new QTreeWidget(this);
    m_noiseTarget->setObjectName(QStringLiteral("m_noiseTarget"));
    m_noiseTarget->setColumnCount(2);
    m_noiseTarget->setHeaderHidden(true);
    m_noiseTarget->setAlternatingRowColors(true);
    m_noiseTarget->setIndentation(16);
    m_noiseTarget->setUniformRowHeights(true);
    m_noiseTarget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_noiseTarget->setDropIndicatorShown(false);
    m_noiseTarget->setAutoScrollMargin(18);
    m_noiseTarget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_noiseTarget->setFixedWidth(375);
    m_noiseTarget->setToolTip(
        tr("Check a modifier to apply it to the generated sound, and select it to change its settings."));
    left->addWidget(m_noiseTarget);
    outer->addLayout(left);

    auto* right = new QVBoxLayout;
    m_breadCrumbLabel = new QLabel(this);
    m_breadCrumbLabel->setObjectName(QStringLiteral("m_breadCrumbLabel"));
    right->addWidget(m_breadCrumbLabel);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    // The build methods return pages without a parent and the stack takes ownership of them. The
    // index from addWidget is kept under the page constant, so lookups in onNodeSelected and
    // helpAnchor do not depend on the order of insertion.
    m_pageIndices[NoisePage] = m_stackedWidget->addWidget(buildNoisePage());
    m_pageIndices[SinePage] = m_stackedWidget->addWidget(buildSinePage());
    m_pageIndices[GradientPage] = m_stackedWidget->addWidget(buildGradientPage());
    m_pageIndices[NormalizationPage] = m_stackedWidget->addWidget(buildNormalizationPage());
    // An empty page, so that a node without settings of its own, such as the pitch root, does not
    // leave the fields of another node in view.
    auto* summary = new QWidget(m_stackedWidget);
    summary->setObjectName(QStringLiteral("m_summaryPage"));
    m_pageIndices[SummaryPage] = m_stackedWidget->addWidget(summary);
    right->addWidget(m_stackedWidget, 1);
    outer->addLayout(right, 1);
}

// Builds the page for irregularity nodes of all targets. Its five fields are shared, so they show
// one node at a time and onNoiseParam refills them.
QWidget* ToneGeneratorModulation::buildNoisePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("m_noisePage"));
    auto* grid = new QGridLayout(page);
    m_editSpinNoiseFrequency = numberField(page, "m_editSpinNoiseFrequency",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Frequency of the generated coherent noise."));
    m_editSpinNoiseAmplitude = numberField(page, "m_editSpinNoiseAmplitude",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation",
            "Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in "
            "percent for "
            "an amplitude."));
    m_editSpinNumHarmonics = numberField(page, "m_editSpinNumHarmonics",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation",
            "Number of overtones of the noise, for example to combine low and high frequency noise."));
    m_editSpinLacunarity = numberField(page, "m_editSpinLacunarity",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation",
            "Frequency ratio of successive overtones, like <b>multiply by</b> for the fundamental."));
    m_editSpinAmplitudeDBDelta = numberField(page, "m_editSpinAmplitudeDBDelta",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation",
            "Intensity change from one noise overtone to the next, in dB, like <b>dB / Overtone</b> for the "
            "fundamental."));
    // QT_TR_NOOP only marks the labels for extraction, as the array holds plain strings; the loop
    // below translates them when it creates the label widgets.
    const std::pair<const char*, NumericEditWidget*> rows[] = { { QT_TR_NOOP("Frequency:"), m_editSpinNoiseFrequency },
        { QT_TR_NOOP("Range:"), m_editSpinNoiseAmplitude }, { QT_TR_NOOP("Overtones:"), m_editSpinNumHarmonics },
        { QT_TR_NOOP("Lacunarity:"), m_editSpinLacunarity }, { QT_TR_NOOP("dB Delta:"), m_editSpinAmplitudeDBDelta } };
    int row = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(new QLabel(tr(label), page), row, 0);
        grid->addWidget(field, row++, 1);
    }
    // After five rows the counter is 5, the first empty row. Giving it the stretch keeps the
    // fields together at the top when the page is taller than they need.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* ToneGeneratorModulation::buildSinePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("m_sinePage"));
    auto* grid = new QGridLayout(page);
    m_editSpinSineFrequency = numberField(page, "m_editSpinSineFrequency",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Frequency of the generated sine wave."));
    // Has no tool tip yet because the unit differs by target: onSineWaveParam sets a text for
    // cents, dB or percent together with the range.
    m_editSpinSineAmplitude = numberField(page, "m_editSpinSineAmplitude", nullptr);
    grid->addWidget(new QLabel(tr("Frequency:"), page), 0, 0);
    grid->addWidget(m_editSpinSineFrequency, 0, 1);
    grid->addWidget(new QLabel(tr("Amplitude:"), page), 1, 0);
    grid->addWidget(m_editSpinSineAmplitude, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

// Builds the page shared by the gradient nodes. Texts that depend on the selected node or on the
// pitch settings stay empty here and are filled in by updateStepsRows and updateEffectiveRange.
QWidget* ToneGeneratorModulation::buildGradientPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("m_gradientPage"));
    auto* grid = new QGridLayout(page);
    m_gradientTypeCombo = new QComboBox(page);
    m_gradientTypeCombo->setObjectName(QStringLiteral("m_gradientTypeCombo"));
    m_gradientTypeCombo->setToolTip(
        tr("Select the movement of the gradient curve between the <b>from</b> and the <b>to</b> values."));
    m_returnToStart = new QCheckBox(tr("Return to start"), page);
    m_returnToStart->setObjectName(QStringLiteral("m_returnToStart"));
    m_returnToStart->setToolTip(tr("Move back to the <b>from</b> value after reaching the <b>to</b> value."));
    m_linButton = new QRadioButton(tr("Lin (%)"), page);
    m_linButton->setObjectName(QStringLiteral("m_linButton"));
    m_linButton->setToolTip(tr("Linear: percent of the value; 100% leaves it unchanged."));
    // Created without a text, since the logarithmic unit depends on the node: updateStepsRows
    // writes, for example, log (dB) or log (cent).
    m_logButton = new QRadioButton(page);
    m_logButton->setObjectName(QStringLiteral("m_logButton"));
    m_logButton->setToolTip(tr("Logarithmic: dB for the volume, cents for a frequency."));
    m_editSpinScaleMin = numberField(page, "m_editSpinScaleMin",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Set the value where the gradient curve starts."));
    m_editSpinScaleMax = numberField(page, "m_editSpinScaleMax",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Set the value where the gradient curve ends."));
    m_swapFromToButtonMac = new QPushButton(page);
    m_swapFromToButtonMac->setObjectName(QStringLiteral("m_swapFromToButtonMac"));
    m_swapFromToButtonMac->setMaximumWidth(28);
    m_swapFromToButtonMac->setToolTip(tr("Swap from and to"));
    m_swapFromToButtonWin = new QToolButton(page);
    m_swapFromToButtonWin->setObjectName(QStringLiteral("m_swapFromToButtonWin"));
    m_swapFromToButtonWin->setToolTip(tr("Swap from and to"));
    m_numStepsLabel = new QLabel(tr("Steps:"), page);
    m_numStepsLabel->setObjectName(QStringLiteral("m_numStepsLabel"));
    m_editSpinNumSteps = numberField(page, "m_editSpinNumSteps", nullptr);
    m_stepSizeLabel = new QLabel(tr("Size:"), page);
    m_stepSizeLabel->setObjectName(QStringLiteral("m_stepSizeLabel"));
    m_editSpinStepSize = numberField(page, "m_editSpinStepSize",
        QT_TRANSLATE_NOOP(
            "ToneGeneratorModulation", "The size of each step, in the unit of <b>from</b> and <b>to</b>."));
    m_effectiveRangeLabel = new QLabel(page);
    m_effectiveRangeLabel->setObjectName(QStringLiteral("m_effectiveRangeLabel"));

    grid->addWidget(new QLabel(tr("Type:"), page), 0, 0);
    grid->addWidget(m_gradientTypeCombo, 0, 1);
    grid->addWidget(m_returnToStart, 0, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Scale:"), page), 1, 0);
    grid->addWidget(m_linButton, 1, 1);
    grid->addWidget(m_logButton, 1, 2);
    grid->addWidget(new QLabel(tr("Range:"), page), 2, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("from:"), page));
    range->addWidget(m_editSpinScaleMin);
    range->addWidget(m_swapFromToButtonWin);
    range->addWidget(m_swapFromToButtonMac);
    range->addWidget(new QLabel(tr("to:"), page));
    range->addWidget(m_editSpinScaleMax);
    grid->addLayout(range, 2, 1, 1, 3);
    grid->addWidget(m_numStepsLabel, 3, 0);
    grid->addWidget(m_editSpinNumSteps, 3, 1);
    grid->addWidget(m_stepSizeLabel, 4, 0);
    grid->addWidget(m_editSpinStepSize, 4, 1);
    grid->addWidget(new QLabel(tr("Effective Range:"), page), 5, 0);
    grid->addWidget(m_effectiveRangeLabel, 5, 1, 1, 3);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* ToneGeneratorModulation::buildNormalizationPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("m_normalizationPage"));
    auto* grid = new QGridLayout(page);
    m_normalizeBeforeFilterButton = new QRadioButton(tr("Normalize before resonance filters"), page);
    m_normalizeBeforeFilterButton->setObjectName(QStringLiteral("m_normalizeBeforeFilterButton"));
    m_normalizeBeforeFilterButton->setToolTip(
        tr("Compare resonance settings by their relative strength. Start "
           "with a low level, such as -40 dB, to avoid clipping."));
    m_normalizeAfterFilterButton = new QRadioButton(tr("Normalize after resonance filters"), page);
    m_normalizeAfterFilterButton->setObjectName(QStringLiteral("m_normalizeAfterFilterButton"));
    m_dontNormalizeButton = new QRadioButton(tr("Don't normalize"), page);
    m_dontNormalizeButton->setObjectName(QStringLiteral("m_dontNormalizeButton"));
    m_normalizationButtonGroup = new QButtonGroup(page);
    m_normalizationButtonGroup->setObjectName(QStringLiteral("m_normalizationButtonGroup"));
    // The ids match the values of magnitudeType: 0 after the filters, 1 before them, 2 no
    // normalization. readFromOptions and storeNormalization spell out the same mapping by button,
    // so the three places must stay in step.
    m_normalizationButtonGroup->addButton(m_normalizeBeforeFilterButton, 1);
    m_normalizationButtonGroup->addButton(m_normalizeAfterFilterButton, 0);
    m_normalizationButtonGroup->addButton(m_dontNormalizeButton, 2);
    m_targetMagnitude = numberField(page, "m_targetMagnitude",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation", "Target level of the normalization, in dB."));
    m_compressDynamicRange = new QCheckBox(tr("Compress dynamic range"), page);
    m_compressDynamicRange->setObjectName(QStringLiteral("m_compressDynamicRange"));
    m_compressDynamicRange->setToolTip(tr("Normalize the volume over the interval below."));
    m_normalizationInterval = numberField(page, "m_normalizationInterval",
        QT_TRANSLATE_NOOP("ToneGeneratorModulation",
            "Time over which the volume is normalized: short flattens the volume, long keeps the dynamics."));
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(m_normalizeBeforeFilterButton, 0, 0, 1, 2);
    grid->addWidget(m_normalizeAfterFilterButton, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Level:"), page), 2, 0);
    grid->addWidget(m_targetMagnitude, 2, 1);
    grid->addWidget(m_dontNormalizeButton, 3, 0, 1, 2);
    grid->addWidget(line, 4, 0, 1, 2);
    grid->addWidget(m_compressDynamicRange, 5, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Interval:"), page), 6, 0);
    grid->addWidget(m_normalizationInterval, 6, 1);
    grid->setRowStretch(7, 1);
    return page;
}

// Creates the items in node order and then, in a second pass, opens the branches that hold enabled
// modifiers. The second pass has to wait until the items exist and collapseAll has run, or its
// work would be undone.
void ToneGeneratorModulation::buildTree()
{
    const QSignalBlocker blocker(m_noiseTarget);
    for (int node = 0; node < Entry::kCount; ++node) {
        const Entry& entry = Entry::at(node);
        const int parent = parentOf(node);
        // A child is created under the item of its parent, so a parent must have a lower node
        // number than its children; otherwise the parent's item would not exist yet.
        auto* item = parent < 0 ? new QTreeWidgetItem(m_noiseTarget)
                                : new QTreeWidgetItem(m_treeItems[size_t(parent)].item);
        TreeItem& record = m_treeItems[size_t(node)];
        record.item = item;
        QString label;
        switch (entry.kind) {
        case Entry::PitchRoot:
            label = tr("Frequency (Pitch)");
            record.page = SummaryPage;
            break;
        case Entry::VolumeRoot:
            label = tr("Amplitude (Volume)");
            record.page = NormalizationPage;
            break;
        case Entry::Noise:
            label = tr("Irregularity");
            record.page = NoisePage;
            record.checkable = true;
            break;
        case Entry::SineWithChildren:
        case Entry::Sine:
            label = tr("Sine Wave");
            record.page = SinePage;
            record.checkable = true;
            break;
        // The two groups only sort the modifiers below them: they get no check box, and the loops
        // that climb the tree to check parents pass over them.
        case Entry::FrequencyGroup:
            label = tr("Frequency");
            break;
        case Entry::AmplitudeGroup:
            label = tr("Amplitude");
            break;
        case Entry::Gradient:
            label = tr("Gradient");
            record.page = GradientPage;
            record.checkable = true;
            break;
        }
        item->setText(0, label);
        // The node number travels with the item, and onNodeSelected and onItemChanged read it back
        // from the same column and role to find the record and the parameter.
        item->setData(0, Qt::UserRole, node);
        if (record.checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Setting a check state is what makes a box appear, so items that are not checkable
            // are left without one.
            item->setCheckState(0, m_options->isModifierEnabled(node) ? Qt::Checked : Qt::Unchecked);
        }
        if (parent < 0) {
            QFont bold = item->font(0);
            bold.setWeight(QFont::Bold);
            item->setFont(0, bold);
        }
    }
    m_noiseTarget->collapseAll();
    for (int node = 0; node < Entry::kCount; ++node) {
        if (parentOf(node) < 0)
            m_treeItems[size_t(node)].item->setExpanded(true);
        if (!m_options->isModifierEnabled(node))
            continue;
        // Opens each ancestor but not the node itself. For an enabled gradient on the frequency of
        // the pitch sine wave, this opens the Frequency group, then the Sine Wave, then the pitch
        // root.
        for (int up = parentOf(node); up >= 0; up = parentOf(up))
            m_treeItems[size_t(up)].item->setExpanded(true);
    }
}

// A number outside the tree gives an empty text instead of reading past the table.
QString ToneGeneratorModulation::nodeDescription(int node)
{
    return Entry::isValidIndex(node) ? tr(kDescriptions[node]) : QString();
}

// Handlers end here rather than emitting directly, so that the ones which run while
// readFromOptions fills the widgets do not report the loaded settings as an edit.
void ToneGeneratorModulation::emitChanged()
{
    if (!m_updating)
        emit hasChanged();
}

// The selection lives in the options and not in the tree, so it is saved with them and the tree
// item merely follows it. The number may lie outside the tree, which is why selectedIsGradient
// tests it before looking up the entry.
int ToneGeneratorModulation::selectedNode() const
{
    return m_options->selectedModifier;
}

bool ToneGeneratorModulation::selectedIsGradient() const
{
    return Entry::isValidIndex(selectedNode()) && Entry::at(selectedNode()).kind == Entry::Gradient;
}

// Returns the parameter held by the options, so writing through the pointer changes the settings
// at once. The result is null when another kind of node is selected, and callers have to test for
// that.
Options::GradientParam* ToneGeneratorModulation::selectedGradient()
{
    if (!selectedIsGradient())
        return nullptr;
    return dynamic_cast<Options::GradientParam*>(m_options->modifierParam(selectedNode()));
}

// Loads the normalization page, the selection and the check marks, then shows the selected node.
// m_updating silences hasChanged, while the blocker keeps the tree from running its own handlers;
// both are needed, as a handler would also write to the options.
void ToneGeneratorModulation::readFromOptions()
{
    m_updating = true;
    {
        const QSignalBlocker blocker(m_noiseTarget);
        // Mode 0 is after the filters and 2 is none; any other value counts as before the filters.
        // The level field is disabled for mode 2, where there is no target to reach.
        const int mode = m_options->magnitudeType;
        (mode == 0          ? m_normalizeAfterFilterButton
                : mode == 2 ? m_dontNormalizeButton
                            : m_normalizeBeforeFilterButton)
            ->setChecked(true);
        m_targetMagnitude->setValue(m_options->fromMagnitude);
        m_targetMagnitude->setEnabled(mode != 2);
        m_normalizationInterval->setValue(m_options->normalizationInterval);
        m_compressDynamicRange->setChecked(m_options->compressDynamicRange);
        m_normalizationInterval->setEnabled(m_options->compressDynamicRange);
        // With an invalid stored selection the tree keeps its current item, and the onNodeSelected
        // call below then stores that item's node as the selection.
        if (Entry::isValidIndex(m_options->selectedModifier))
            m_noiseTarget->setCurrentItem(m_treeItems[size_t(m_options->selectedModifier)].item);
        // Without the blocker, each box that becomes checked would run onItemChanged, which checks
        // the parents and moves the selection to that item.
        for (int node = 0; node < Entry::kCount; ++node) {
            if (m_treeItems[size_t(node)].checkable)
                m_treeItems[size_t(node)].item->setCheckState(
                    0, m_options->isModifierEnabled(node) ? Qt::Checked : Qt::Unchecked);
        }
        updatePitchModifiersEnabled();
        // The blocked tree does not announce its new current item, so the page is shown by hand.
        // This also refreshes the fields when the selection is the same as before but its values
        // have changed.
        onNodeSelected(m_noiseTarget->currentItem());
    }
    m_updating = false;
}

// Walks the whole pitch branch with an explicit stack, starting at node 0, the pitch root, and
// enables or disables each item. Check marks stay as they are, so they are still there when the
// tone has a pitch again.
void ToneGeneratorModulation::updatePitchModifiersEnabled()
{
    const bool allowed = m_options->hasPitch();
    // Changing flags makes the tree send itemChanged, and onItemChanged would take it for a click
    // on the check box.
    const QSignalBlocker blocker(m_noiseTarget);
    std::vector<QTreeWidgetItem*> pending { m_treeItems[0].item };
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        item->setFlags(allowed ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
        for (int i = 0; i < item->childCount(); ++i)
            pending.push_back(item->child(i));
    }
}

// Runs when the user or onItemChanged moves the selection, and is called directly by
// readFromOptions. A missing item or an invalid node number leaves page and selection alone.
void ToneGeneratorModulation::onNodeSelected(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int node = item->data(0, Qt::UserRole).toInt();
    if (!Entry::isValidIndex(node))
        return;
    m_stackedWidget->setCurrentIndex(m_pageIndices[size_t(m_treeItems[size_t(node)].page)]);
    // Must come before showModifier: onGradientParam and updateStepsRows ask selectedNode for the
    // node, and later edits are stored under it.
    m_options->selectedModifier = node;
    m_breadCrumbLabel->setText(nodeDescription(node));
    m_options->showModifier(node, *this);
    if (Entry::at(node).kind == Entry::Gradient)
        updateStepsRows();
}

// Checking a modifier also checks the sine waves above it, because a modifier of a sine wave needs
// that wave to be on. Unchecking touches neither parents nor children.
void ToneGeneratorModulation::onItemChanged(QTreeWidgetItem* item)
{
    const int node = item ? item->data(0, Qt::UserRole).toInt() : -1;
    if (Entry::isValidIndex(node) && m_treeItems[size_t(node)].checkable) {
        const bool on = item->checkState(0) == Qt::Checked;
        m_options->setModifierEnabled(node, on);
        if (on) {
            {
                const QSignalBlocker blocker(m_noiseTarget);
                // For a gradient on the frequency of the volume sine wave, the loop skips the
                // Frequency group, which has no box, and checks the Sine Wave; the volume root is
                // skipped as well. Signals are blocked so that a checked parent does not start
                // this method again.
                for (int up = parentOf(node); up >= 0; up = parentOf(up)) {
                    if (!m_treeItems[size_t(up)].checkable)
                        continue;
                    m_treeItems[size_t(up)].item->setCheckState(0, Qt::Checked);
                    m_options->setModifierEnabled(up, true);
                }
            }
            // Stands outside the blocked scope on purpose: the tree has to announce the new
            // current item so that onNodeSelected shows the page of the modifier just checked.
            m_noiseTarget->setCurrentItem(item);
        }
    }
    emitChanged();
}

// Clears the settings first and then the boxes with signals blocked, so the whole action is
// reported once and not once for each box. The selected node and its page stay.
void ToneGeneratorModulation::uncheckAll()
{
    m_options->disableAllModifiers();
    {
        const QSignalBlocker blocker(m_noiseTarget);
        for (const TreeItem& record : m_treeItems) {
            if (record.checkable)
                record.item->setCheckState(0, Qt::Unchecked);
        }
    }
    emitChanged();
}

// Shows the irregularity settings of a target. The amplitude field gets its unit again each time,
// because the page is shared: whole cents up to 2400 for a frequency, percent up to 1000
// otherwise.
void ToneGeneratorModulation::onNoiseParam(int target)
{
    {
        const QSignalBlocker tree(m_noiseTarget);
        // An edit signal from a single field would make onIrregularityEdited store all five,
        // including those that still show the previous node, so they are blocked until the last
        // one is set.
        const Blockers fields { m_editSpinNoiseFrequency, m_editSpinNoiseAmplitude, m_editSpinNumHarmonics,
            m_editSpinLacunarity, m_editSpinAmplitudeDBDelta };
        const Options::NoiseParam& noise = Tone::getModifierParam(m_options->noiseParams, target);
        if (isFrequencyTarget(target))
            m_editSpinNoiseAmplitude->init(
                NumericUnit::Cent, 0, NumericScale::Linear, 0, 2400, noise.amplitude, 1);
        else
            m_editSpinNoiseAmplitude->init(
                NumericUnit::Percent, 2, NumericScale::Linear, 0, 1000, noise.amplitude, 0.1);
        m_editSpinNoiseFrequency->setValue(noise.frequency);
        m_editSpinNumHarmonics->setValue(noise.numOvertones);
        m_editSpinLacunarity->setValue(noise.lacunarity);
        m_editSpinAmplitudeDBDelta->setValue(noise.dbDelta);
        // Lacunarity and dB delta describe the step from one overtone to the next, so they have no
        // effect with a single overtone.
        m_editSpinLacunarity->setEnabled(noise.numOvertones > 1);
        m_editSpinAmplitudeDBDelta->setEnabled(noise.numOvertones > 1);
    }
    emitChanged();
}

// Only switches the two dependent fields: a value of 1 disables them and 2 enables them. The count
// itself is stored by onIrregularityEdited, which the same connection calls next.
void ToneGeneratorModulation::onOvertonesChanged(double value)
{
    m_editSpinLacunarity->setEnabled(value > 1);
    m_editSpinAmplitudeDBDelta->setEnabled(value > 1);
    emitChanged();
}

// Copies the whole page whichever field was edited, so the fields must all belong to the selected
// node. If another kind of node is selected, the cast gives null and nothing is stored.
void ToneGeneratorModulation::onIrregularityEdited()
{
    if (auto* noise = dynamic_cast<Options::NoiseParam*>(m_options->modifierParam(selectedNode()))) {
        noise->frequency = fieldValue(m_editSpinNoiseFrequency);
        noise->amplitude = fieldValue(m_editSpinNoiseAmplitude);
        noise->numOvertones = static_cast<int>(fieldValue(m_editSpinNumHarmonics));
        noise->lacunarity = fieldValue(m_editSpinLacunarity);
        noise->dbDelta = fieldValue(m_editSpinAmplitudeDBDelta);
    }
    emitChanged();
}

// Shows the sine wave of a target with a matching amplitude unit: cents up to 1200 for a
// frequency, dB up to 40 for the volume, and percent up to 1000 for the amplitude of another sine
// wave. The fields are blocked because onSineWaveEdited stores both at once.
void ToneGeneratorModulation::onSineWaveParam(int target)
{
    const Options::SineWaveParam& sine = Tone::getModifierParam(m_options->sineWaveParams, target);
    const Blockers fields { m_editSpinSineFrequency, m_editSpinSineAmplitude };
    if (isFrequencyTarget(target)) {
        m_editSpinSineAmplitude->init(NumericUnit::Cent, 0, NumericScale::Linear, 0, 1200, sine.amplitude, 1);
        m_editSpinSineAmplitude->setToolTip(
            toRichToolTip(tr("How far the frequency goes up and down, in cents (1 octave = 1200 cents).")));
    } else if (target == Options::VolumeTarget) {
        m_editSpinSineAmplitude->init(
            NumericUnit::Decibel, 1, NumericScale::Linear, 0, 40, sine.amplitude, 0.1);
        m_editSpinSineAmplitude->setToolTip(toRichToolTip(tr("How far the volume goes up and down, in dB.")));
    } else {
        m_editSpinSineAmplitude->init(
            NumericUnit::Percent, 2, NumericScale::Linear, 0, 1000, sine.amplitude, 0.1);
        m_editSpinSineAmplitude->setToolTip(
            toRichToolTip(tr("How far the amplitude goes up and down, in percent.")));
    }
    m_editSpinSineFrequency->setValue(sine.frequency);
    m_editSpinSineAmplitude->setValue(sine.amplitude);
}

// Stores both fields in the selected sine wave; the cast gives null for other nodes, which are
// then left unchanged.
void ToneGeneratorModulation::onSineWaveEdited()
{
    if (auto* sine = dynamic_cast<Options::SineWaveParam*>(m_options->modifierParam(selectedNode()))) {
        sine->frequency = fieldValue(m_editSpinSineFrequency);
        sine->amplitude = fieldValue(m_editSpinSineAmplitude);
    }
    emitChanged();
}

// Works on a copy, so that setting modifierIndex does not touch the stored settings. The widgets
// must be filled before updateStepsRows, which reads the type from the combo box.
void ToneGeneratorModulation::onGradientParam(int target)
{
    Options::GradientParam gradient = Tone::getModifierParam(m_options->gradientParams, target);
    // The unit of a gradient depends on its node as well as on its scale, so the node has to be
    // known before fillGradientWidgets asks for the unit.
    gradient.modifierIndex = selectedNode();
    fillGradientWidgets(gradient);
    updateEffectiveRange();
    updateStepsRows();
}

// Sets type, scale, ranges and values without running the edit handlers. Both scale buttons are
// blocked, since checking one also unchecks the other.
void ToneGeneratorModulation::fillGradientWidgets(const Options::GradientParam& gradient)
{
    const Blockers blockers { m_gradientTypeCombo, m_linButton, m_logButton, m_returnToStart,
        m_editSpinScaleMin, m_editSpinScaleMax, m_editSpinNumSteps, m_editSpinStepSize };
    m_gradientTypeCombo->setCurrentIndex(gradient.type);
    (gradient.isLog ? m_logButton : m_linButton)->setChecked(true);
    // The starting values are for percent, 0 to 1000, and the switch replaces them for dB and
    // cents. The span is the width of the range, for example 2400 - (-2400) = 4800 for cents.
    NumericUnit unit = NumericUnit::Percent;
    int decimals = 1;
    double minimum = 0.0;
    double maximum = 1000.0;
    double span = 1000.0;
    switch (gradient.unit()) {
    case Options::DecibelUnit:
        unit = NumericUnit::Decibel;
        minimum = -150.0;
        maximum = 0.0;
        span = 150.0;
        break;
    case Options::CentsUnit:
        unit = NumericUnit::Cent;
        decimals = 0;
        minimum = -2400.0;
        maximum = 2400.0;
        span = 4800.0;
        break;
    default:
        break;
    }
    m_editSpinScaleMin->init(unit, decimals, NumericScale::Linear, minimum, maximum, gradient.from, 1);
    m_editSpinScaleMax->init(unit, decimals, NumericScale::Linear, minimum, maximum, gradient.to, 1);
    // A step may be negative, for a gradient that falls, so its range runs from minus the full
    // span to plus the full span. It gets one decimal more than the ends because dividing a range
    // into steps seldom gives a round number.
    m_editSpinStepSize->init(
        unit, decimals + 1, NumericScale::Logarithmic, -span, span, gradient.stepSize, 0.1);
    // With a stepped fundamental the gradient follows the pitch, so the step count and the return
    // flag shown are those of the pitch settings. The limit of 100 is also the upper end of the
    // steps field.
    if (m_options->hasPitchSteps()) {
        m_returnToStart->setChecked(m_options->returnToStart);
        m_editSpinNumSteps->setValue(m_options->numberOfSteps(100));
    } else {
        m_returnToStart->setChecked(gradient.returnToStart);
        m_editSpinNumSteps->setValue(gradient.numSteps());
    }
}

// Adapts the gradient page to the chosen type: the step rows are visible only for Steps, and the
// step count and return box are locked while the pitch determines them. It also names the unit on
// the logarithmic button.
void ToneGeneratorModulation::updateStepsRows()
{
    const bool steps = m_gradientTypeCombo->currentIndex() == Options::GradientParam::Steps;
    for (QWidget* w : { static_cast<QWidget*>(m_numStepsLabel), static_cast<QWidget*>(m_editSpinNumSteps),
             static_cast<QWidget*>(m_stepSizeLabel), static_cast<QWidget*>(m_editSpinStepSize) })
        w->setVisible(steps);
    if (steps) {
        const bool fromPitch = m_options->hasPitchSteps();
        m_editSpinNumSteps->setEnabled(!fromPitch);
        m_returnToStart->setEnabled(!fromPitch);
        m_numStepsLabel->setText(fromPitch ? tr("Steps (from pitch):") : tr("Steps:"));
        const QString tip = fromPitch ? tr("Number of steps is determined by the Fundamental Pitch Type.")
                                      : tr("Number of discrete steps in the gradient.");
        m_numStepsLabel->setToolTip(tip);
        m_editSpinNumSteps->setToolTip(tip);
    } else {
        // The box may still be locked from an earlier Steps gradient, so the other types have to
        // unlock it.
        m_returnToStart->setEnabled(true);
    }
    // A temporary gradient with the logarithmic scale forced on tells which unit this node would
    // use, even while the linear scale is selected.
    Options::GradientParam asLog;
    asLog.modifierIndex = selectedNode();
    asLog.isLog = true;
    const int logUnit = asLog.unit();
    const QString unitName = logUnit == Options::DecibelUnit ? QStringLiteral("dB")
        : logUnit == Options::CentsUnit                      ? tr("cent")
                                                             : tr("%");
    m_logButton->setText(tr("log (%1)").arg(unitName));
}

// The type is stored first and a number outside the known types, such as -1 for no item, becomes
// 0. The rows are then shown or hidden, and applyGradient stores the remaining settings for the
// new type.
void ToneGeneratorModulation::onGradientTypeChanged(int index)
{
    if (Options::GradientParam* gradient = selectedGradient())
        gradient->type = index >= 0 && index < Options::GradientParam::kTypeCount ? index : 0;
    updateStepsRows();
    applyGradient();
}

// Stores the widgets in the selected gradient after a change of type or return flag. For Steps,
// the range and the step size are left alone, because setStepsGradient keeps them and the step
// count consistent when a value is edited.
void ToneGeneratorModulation::applyGradient()
{
    if (Options::GradientParam* gradient = selectedGradient()) {
        gradient->returnToStart = m_returnToStart->isChecked();
        gradient->isLog = m_logButton->isChecked();
        if (m_gradientTypeCombo->currentIndex() != Options::GradientParam::Steps) {
            gradient->setRange(fieldValue(m_editSpinScaleMin), fieldValue(m_editSpinScaleMax));
            gradient->stepSize = fieldValue(m_editSpinStepSize);
        }
    }
    updateEffectiveRange();
    emitChanged();
}

// Changes between the linear and the logarithmic scale and keeps the step count. Nothing is
// converted if the unit stays the same.
void ToneGeneratorModulation::onScaleSwitched()
{
    if (Options::GradientParam* gradient = selectedGradient()) {
        // Both values must be read before isLog changes: changeUnit needs the old unit, and the
        // count belongs to the step size in that unit.
        const int oldUnit = gradient->unit();
        const int steps = gradient->numSteps();
        gradient->isLog = m_logButton->isChecked();
        if (gradient->unit() != oldUnit) {
            gradient->changeUnit(oldUnit);
            // The old step size has no meaning in the new unit, so it is derived again. A range of
            // -40 to 0 dB with 4 steps gives 10 dB for each step.
            gradient->stepSize = (gradient->to - gradient->from) / steps;
            fillGradientWidgets(*gradient);
            updateEffectiveRange();
        }
    }
    emitChanged();
}

// Stores an edited value. For the straight line and the bell curve the fields are independent and
// are copied as they are; for Steps, range, size and count depend on each other, so
// setStepsGradient gets the number of the edited field and all four values.
void ToneGeneratorModulation::onGradientValueEdited(int field)
{
    Options::GradientParam* gradient = selectedGradient();
    if (!gradient)
        return;
    gradient->returnToStart = m_returnToStart->isChecked();
    gradient->isLog = m_logButton->isChecked();
    if (m_gradientTypeCombo->currentIndex() != Options::GradientParam::Steps) {
        gradient->from = fieldValue(m_editSpinScaleMin);
        gradient->to = fieldValue(m_editSpinScaleMax);
        gradient->stepSize = fieldValue(m_editSpinStepSize);
        updateEffectiveRange();
        emitChanged();
        return;
    }
    // Writing the results back below changes the fields and can start this method again; the flag
    // ends that inner call before it would compute from half-updated fields.
    if (m_updating)
        return;
    m_options->setStepsGradient(field, static_cast<int>(fieldValue(m_editSpinNumSteps)),
        fieldValue(m_editSpinScaleMin), fieldValue(m_editSpinScaleMax), fieldValue(m_editSpinStepSize));
    m_updating = true;
    m_editSpinScaleMin->setValue(gradient->from);
    m_editSpinScaleMax->setValue(gradient->to);
    m_editSpinStepSize->setValue(gradient->stepSize);
    // With pitch steps the count again comes from the fundamental, so a different number typed or
    // computed here does not stay in the field.
    m_editSpinNumSteps->setValue(
        m_options->hasPitchSteps() ? m_options->numberOfSteps(100) : gradient->numSteps());
    updateEffectiveRange();
    m_updating = false;
    // Emitted once, after the four fields and the range text agree with the settings.
    emit hasChanged();
}

// Both values are read before either field changes, since for Steps the first call may rewrite the
// other field. With 20 and 80, the from field gets 80 and is stored, then the to field gets 20.
void ToneGeneratorModulation::swapFromTo()
{
    if (!selectedIsGradient())
        return;
    const double from = fieldValue(m_editSpinScaleMin);
    const double to = fieldValue(m_editSpinScaleMax);
    m_editSpinScaleMin->setValue(to);
    onGradientValueEdited(0);
    m_editSpinScaleMax->setValue(from);
    onGradientValueEdited(1);
}

// Describes what the selected gradient does in real terms: the range in its own unit and, where
// one applies, a second line in Hz, cents or dB. For other nodes the label is cleared.
void ToneGeneratorModulation::updateEffectiveRange()
{
    const int node = selectedNode();
    if (!selectedIsGradient()) {
        m_effectiveRangeLabel->clear();
        return;
    }
    Options::GradientParam gradient
        = Tone::getModifierParam(m_options->gradientParams, Entry::at(node).target);
    gradient.modifierIndex = node;
    const QString minusInfinity = QStringLiteral("-\u221e");
    // The value -150 dB is the lower end of the dB fields and stands for silence, so it is written
    // as minus infinity.
    const auto dbText = [&](double value, int decimals) {
        return value <= -150.0 ? minusInfinity : number(value, decimals);
    };
    // Turns an amplitude factor into dB: 0.5 gives -6.02 and 1 gives 0.00. Zero and negative
    // factors have no logarithm and are shown as minus infinity.
    const auto factorDb
        = [&](double factor) { return factor <= 0.0 ? minusInfinity : number(20.0 * std::log10(factor), 2); };
    // The sine wave that a gradient below a sine wave modulates.
    const auto modulatedSine = [&]() -> const Options::SineWaveParam& {
        // The parent is usually a Frequency or Amplitude group, which has no parameter of its own,
        // so one more step leads to the sine wave.
        int up = parentOf(node);
        const int kind = up >= 0 ? Entry::at(up).kind : -1;
        if (kind == Entry::FrequencyGroup || kind == Entry::AmplitudeGroup)
            up = parentOf(up);
        return Tone::getModifierParam(m_options->sineWaveParams, up >= 0 ? Entry::at(up).target : 0);
    };
    QString text;
    switch (gradient.unit()) {
    case Options::DecibelUnit:
        text = tr("%1 dB to %2 dB").arg(dbText(gradient.from, 1), dbText(gradient.to, 1));
        break;
    case Options::CentsUnit: {
        // Cents are relative to the frequency of the modulated sine wave, and 1200 cents double
        // it: with 5 Hz, a range of -1200 to 1200 cents means 2.50 to 10.00 Hz.
        const double f = modulatedSine().frequency;
        text = tr("%1 cent to %2 cent").arg(number(gradient.from, 0), number(gradient.to, 0))
            + QStringLiteral("\n")
            + tr("(%1 Hz to %2 Hz)")
                  .arg(number(f * std::exp2(gradient.from / 1200.0), 2),
                      number(f * std::exp2(gradient.to / 1200.0), 2));
        break;
    }
    default: {
        // Percentages become factors, where 100% leaves the value unchanged. For the volume
        // gradient, 50% to 100% is shown as -6.02 to 0.00 dB.
        const double a = gradient.from / 100.0;
        const double b = gradient.to / 100.0;
        text = tr("%1% to %2%").arg(number(gradient.from, 1), number(gradient.to, 1));
        QString second;
        if (node == Entry::kVolumeGradient) {
            second = tr("(%1 to %2 dB)").arg(factorDb(a), factorDb(b));
        } else if (isFrequencyTarget(Entry::at(node).target)) {
            // The factors apply to the frequency of the sine wave, so 50% to 200% of 5 Hz is 2.50
            // to 10.00 Hz.
            const double f = modulatedSine().frequency;
            second = tr("(%1 Hz to %2 Hz)").arg(number(a * f, 2), number(b * f, 2));
        } else if (Entry::at(node).target == Options::PitchSineAmplitudeTarget) {
            // The amplitude of the pitch sine wave is in cents: 50% to 100% of 40 cents gives 20
            // to 40 cents.
            const double amplitude = modulatedSine().amplitude;
            second = tr("(%1 cent to %2 cent)").arg(number(a * amplitude, 0), number(b * amplitude, 0));
        } else if (Entry::at(node).target == Options::VolumeSineAmplitudeTarget) {
            // The amplitude of the volume sine wave is already in dB, so it is scaled directly and
            // not through factorDb: 50% of 6 dB is 3.00 dB.
            const double amplitude = modulatedSine().amplitude;
            second = tr("(%1 to %2 dB)").arg(number(a * amplitude, 2), number(b * amplitude, 2));
        }
        if (!second.isEmpty())
            text += QStringLiteral("\n") + second;
        break;
    }
    }
    m_effectiveRangeLabel->setText(text);
}

// Updates the level field and reports the change, but the mode itself is put into the options by
// storeNormalization.
void ToneGeneratorModulation::onNormalizationModeClicked()
{
    m_targetMagnitude->setEnabled(!m_dontNormalizeButton->isChecked());
    emitChanged();
}

// The switch is stored at once, and the interval field follows it because the interval is only
// used for compression.
void ToneGeneratorModulation::onCompressionSwitched()
{
    m_options->compressDynamicRange = m_compressDynamicRange->isChecked();
    m_normalizationInterval->setEnabled(m_options->compressDynamicRange);
    emitChanged();
}

// Copies the normalization page into the options. The level and interval fields have no edit
// handler here, so their values are stored by this call, and readFromOptions before it would
// overwrite them with the old settings.
void ToneGeneratorModulation::storeNormalization()
{
    // Uses the same numbers as the button ids; if neither of the two tested buttons is checked,
    // the mode is 0, after the filters.
    m_options->setMagnitudeType(m_normalizeBeforeFilterButton->isChecked() ? 1
            : m_dontNormalizeButton->isChecked()                           ? 2
                                                                           : 0);
    m_options->fromMagnitude = fieldValue(m_targetMagnitude);
    m_options->normalizationInterval = fieldValue(m_normalizationInterval);
    m_options->compressDynamicRange = m_compressDynamicRange->isChecked();
}

// A stepped fundamental determines the step count and return flag of a gradient, so a gradient on
// view is shown again. The fields of the other pages do not depend on it.
void ToneGeneratorModulation::onFundamentalTypeChanged()
{
    if (selectedIsGradient())
        m_options->showModifier(selectedNode(), *this);
}

// Chooses the help section by the visible page and not by the node, so nodes that share a page
// share a section. The summary page has no test of its own and ends at the section on the tree.
QString ToneGeneratorModulation::helpAnchor() const
{
    const int page = m_stackedWidget->currentIndex();
    if (page == m_pageIndices[NormalizationPage])
        return QStringLiteral("sg-modulation-normalization");
    if (page == m_pageIndices[NoisePage])
        return QStringLiteral("sg-modulation-irregularity");
    if (page == m_pageIndices[SinePage])
        return QStringLiteral("sg-modulation-sine");
    if (page == m_pageIndices[GradientPage])
        return QStringLiteral("sg-modulation-gradient");
    return QStringLiteral("sg-modulation-tree");
}
