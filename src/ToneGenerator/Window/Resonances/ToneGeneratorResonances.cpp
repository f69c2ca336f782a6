/*
 * Edits the resonance filters of one node at a time and keeps them in the shared options object.
 * refresh() copies options into the widgets and the table model; an edit in the table goes the
 * other way, through storeFilters() into the options and then through applyToEngine() to the host.
 * Selecting a node on the timeline reloads the table from that node. While refresh() runs,
 * m_updating stops the change handlers from announcing the reload as a user's change.
 */
#include "ToneGenerator/Window/Resonances/ToneGeneratorResonances.h"

#include "Core/Text/LocaleNumberText.h"
#include "Guides/PathTimeline/SelectedPathNodeImage.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Modifiers/StepCurve.h"
#include "ToneGenerator/Table/FilterParamEditor.h"
#include "ToneGenerator/Window/Resonances/ResonancePathTimeline.h"
#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pitch step curve is measured over this many frames.
constexpr uint32_t kPitchCurveFrames = 1000;

} // namespace

// The options are dereferenced at once and used for the page's whole life, so they must exist and
// outlive it. The table model is still empty at the end; its rows arrive with refresh() or with a
// node selection.
ToneGeneratorResonances::ToneGeneratorResonances(
    ToneGeneratorWindowHost& host, Options::ToneGeneratorOptions* options, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_options(options)
{
    // Everything below works on widgets made here, so this call has to stay first.
    buildForm();
    m_filterEditor = std::make_unique<FilterParamEditor>(
        &m_editorData, m_filterParamsTable, m_options->formantModelType);
    m_filterParamsTable->setMinimumWidth(300);
    m_filterEditor->setAutoMinimumWidth(true);
    m_filterParamsTable->setMinimumHeight(250);
    setRetainSizeWhenHidden(m_selectedNodeLabel, true, false);
    setRetainSizeWhenHidden(m_selectedNodeImage, true, false);
    // The host may supply no timeline, so each use of it is guarded and the rest of the page works
    // without one.
    if (m_formantPathTimeline) {
        m_formantPathTimeline->layoutTimeline();
        // The icon is drawn as high as a line of text, and at least 1 pixel, to sit within the
        // sentence. It is saved as PNG into memory and embedded as base64, so the tooltip needs no
        // image file.
        const int h = std::max(1, fontMetrics().height());
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        style()->standardIcon(QStyle::SP_FileDialogNewFolder).pixmap(h, h).save(&buffer, "PNG");
        const QString image = QStringLiteral("<img src='data:image/png;base64, %1'/>")
                                  .arg(QString::fromLatin1(png.toBase64()));
        m_formantPathTimeline->widget()->setToolTip(
            tr("<p>To create resonance path nodes, click the %1 icon, then the "
               "<b>Vowel Chart</b>. Click a node to set its resonances.</p>")
                .arg(image));
    }

    // Starting values are set before the signals are connected further down, so filling the form
    // does not run the page's own handlers.
    m_editSpinTransitionSmoothness->init(
        NumericUnit::Percent, 0, NumericScale::Linear, 0, 100, m_options->transitionFraction, 1);
    m_applyFormantFilter->setChecked(m_options->applyFormantFilter);
    m_showSpectralEnvelope->setChecked(m_host.resonanceCurveShown());
    // Both actions exist as a tool button and a push button. Only the push buttons remain visible,
    // but both variants are connected, so showing the other pair needs no new wiring.
    m_showVowelChartButtonWin->hide();
    m_applyPitchTimeStepsWin->hide();
    m_showVowelChartButtonMac->setAttribute(Qt::WA_MacSmallSize);
    m_applyPitchTimeStepsMac->setAttribute(Qt::WA_MacSmallSize);

    for (QAbstractButton* button : { static_cast<QAbstractButton*>(m_showVowelChartButtonWin),
             static_cast<QAbstractButton*>(m_showVowelChartButtonMac) })
        connect(button, &QAbstractButton::clicked, this, [this] { m_host.showVowelChart(); });
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(m_applyPitchTimeStepsWin),
             static_cast<QAbstractButton*>(m_applyPitchTimeStepsMac) })
        connect(button, &QAbstractButton::clicked, this, [this] { loadPitchSteps(); });
    // The clicked signal comes from the user's action and not from setChecked(), so a reload of
    // the box does not call back into the host.
    connect(
        m_showSpectralEnvelope, &QCheckBox::clicked, this, [this](bool on) { m_host.setResonanceCurve(on); });
    // By the time this runs the current node index already names the new node. The table still
    // holds the former node's rows, so storing them here would overwrite the new node's filters;
    // they are reloaded instead.
    if (m_formantPathTimeline)
        m_formantPathTimeline->setSelectionHandler([this] {
            showSelectedNode();
            applyToEngine();
        });
    connect(m_editSpinTransitionSmoothness, &NumericEditWidget::valueChanged, this,
        [this](double value) { onSmoothnessChanged(value); });
    // An edit is at first only in m_editorData. It has to be stored in the options before the host
    // is asked to apply them.
    const auto storeAndApply = [this] {
        storeFilters();
        applyToEngine();
    };
    connect(m_filterEditor.get(), &FilterParamEditor::filterParamChanged, this, storeAndApply);
    connect(m_filterEditor.get(), &FilterParamEditor::allFilterParamsChanged, this, storeAndApply);
    connect(m_filterEditor.get(), &FilterParamEditor::filterModelChanged, this,
        [this](int model) { onModelChanged(model); });

    // The button does not take ownership of a menu given to setMenu(), so the menu is made a child
    // of the button to be deleted with it.
    auto* menu = new QMenu(m_manageCurveButton);
    m_matchSpectrumAction = menu->addAction(tr("Match smoothed spectrum"));
    m_loadDefaultsAction = menu->addAction(tr("Load default resonances"));
    menu->addSeparator();
    m_resetBandwidthsAction = menu->addAction(tr("Reset Bandwidths"));
    m_resetGainsAction = menu->addAction(tr("Reset Gains"));
    m_manageCurveButton->setMenu(menu);
    connect(m_matchSpectrumAction, &QAction::triggered, this, [this] { matchSpectrum(); });
    connect(m_loadDefaultsAction, &QAction::triggered, this, [this] { m_host.loadDefaultResonances(); });
    connect(
        m_resetBandwidthsAction, &QAction::triggered, this, [this] { m_filterEditor->resetBandwidths(); });
    connect(m_resetGainsAction, &QAction::triggered, this, [this] { m_filterEditor->resetGains(); });
}

ToneGeneratorResonances::~ToneGeneratorResonances() = default;

// Creates and lays out the widgets without connecting them. Qt parents own them, so the members
// are plain pointers that must not be deleted by hand.
void ToneGeneratorResonances::buildForm()
{
    setObjectName(QStringLiteral("ToneGeneratorResonances"));
    setWindowTitle(tr("Resonances"));
    resize(789, 430);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);

    auto* topRow = new QHBoxLayout;
    m_applyFormantFilter = new QCheckBox(tr("Apply resonances"), this);
    m_applyFormantFilter->setObjectName(QStringLiteral("m_applyFormantFilter"));
    m_applyFormantFilter->setToolTip(tr("Filter the generated sound through these resonances."));
    m_showVowelChartButtonWin = new QToolButton(this);
    m_showVowelChartButtonWin->setObjectName(QStringLiteral("m_showVowelChartButtonWin"));
    m_showVowelChartButtonWin->setText(tr("Show Vowel Chart"));
    m_showVowelChartButtonMac = new QPushButton(tr("Show Vowel Chart"), this);
    m_showVowelChartButtonMac->setObjectName(QStringLiteral("m_showVowelChartButtonMac"));
    topRow->addWidget(m_applyFormantFilter);
    topRow->addStretch();
    topRow->addWidget(m_showVowelChartButtonWin);
    topRow->addWidget(m_showVowelChartButtonMac);
    outer->addLayout(topRow);

    auto* group = new QGroupBox(tr("Timeline"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* nodeRow = new QHBoxLayout;
    m_selectedNodeLabel = new QLabel(tr("Selected:"), group);
    m_selectedNodeLabel->setObjectName(QStringLiteral("m_selectedNodeLabel"));
    m_selectedNodeImage = new SelectedPathNodeImage(group);
    m_selectedNodeImage->setObjectName(QStringLiteral("m_selectedNodeImage"));
    // This text is a placeholder: showSelectedNode() replaces it with the node's time or hides the
    // label.
    m_selectedNodeTime = new QLabel(tr("(5.0 s)"), group);
    m_selectedNodeTime->setObjectName(QStringLiteral("m_selectedNodeTime"));
    auto* smoothnessLabel = new QLabel(tr("Transition Smoothness:"), group);
    smoothnessLabel->setObjectName(QStringLiteral("m_transitionSmoothnessLabel"));
    m_editSpinTransitionSmoothness = new NumericEditWidget(group);
    m_editSpinTransitionSmoothness->setObjectName(QStringLiteral("m_editSpinTransitionSmoothness"));
    m_editSpinTransitionSmoothness->setToolTip(
        tr("How gradually the resonances change from this node to the next."));
    m_applyPitchTimeStepsWin = new QToolButton(group);
    m_applyPitchTimeStepsWin->setObjectName(QStringLiteral("m_applyPitchTimeStepsWin"));
    m_applyPitchTimeStepsWin->setText(tr("Load Pitch Steps"));
    m_applyPitchTimeStepsMac = new QPushButton(tr("Load Pitch Steps"), group);
    m_applyPitchTimeStepsMac->setObjectName(QStringLiteral("m_applyPitchTimeStepsMac"));
    nodeRow->addWidget(m_selectedNodeLabel);
    nodeRow->addWidget(m_selectedNodeImage);
    nodeRow->addWidget(m_selectedNodeTime);
    nodeRow->addSpacing(12);
    nodeRow->addWidget(smoothnessLabel);
    nodeRow->addWidget(m_editSpinTransitionSmoothness);
    nodeRow->addStretch();
    nodeRow->addWidget(m_applyPitchTimeStepsWin);
    nodeRow->addWidget(m_applyPitchTimeStepsMac);
    groupLayout->addLayout(nodeRow);
    // The timeline's widget belongs to the group box passed as its parent, and the timeline object
    // lives as long as that widget.
    m_formantPathTimeline = m_host.createPathTimeline(group);
    if (m_formantPathTimeline) {
        m_formantPathTimeline->widget()->setObjectName(QStringLiteral("m_formantPathTimeline"));
        groupLayout->addWidget(m_formantPathTimeline->widget());
    }
    outer->addWidget(group);

    auto* curveRow = new QHBoxLayout;
    m_showSpectralEnvelope = new QCheckBox(tr("Show resonance curve"), this);
    m_showSpectralEnvelope->setObjectName(QStringLiteral("m_showSpectralEnvelope"));
    m_showSpectralEnvelope->setToolTip(
        tr("Show rulers for the resonances on the Frequency Scale; drag them to change the resonances."));
    m_manageCurveButton = new QPushButton(tr("Manage Resonances"), this);
    m_manageCurveButton->setObjectName(QStringLiteral("m_manageCurveButton"));
    curveRow->addWidget(m_showSpectralEnvelope);
    curveRow->addStretch();
    curveRow->addWidget(m_manageCurveButton);
    outer->addLayout(curveRow);

    m_filterParamsTable = new QTableWidget(this);
    m_filterParamsTable->setObjectName(QStringLiteral("m_filterParamsTable"));
    m_filterParamsTable->setAlternatingRowColors(true);
    // The stretch factor gives the table the extra height when the page grows.
    outer->addWidget(m_filterParamsTable, 1);
}

// Brings the page in line with options that were changed elsewhere. Edits not yet stored are lost,
// because the model is filled anew from the current node.
void ToneGeneratorResonances::refresh()
{
    m_updating = true;
    {
        // The blockers keep listeners from taking the reload for a change by the user. They end
        // with this inner block, so later clicks are reported as usual.
        const QSignalBlocker apply(m_applyFormantFilter);
        const QSignalBlocker curve(m_showSpectralEnvelope);
        m_applyFormantFilter->setChecked(m_options->applyFormantFilter);
        m_showSpectralEnvelope->setChecked(m_host.resonanceCurveShown());
    }
    // The table is filled here as well as in showSelectedNode(), because that method returns early
    // without a valid node index, while currentNode() can still yield the default node. The model
    // must be loaded before updateTable() displays it.
    m_editorData.setFilterParams(m_options->currentNode());
    m_filterEditor->updateTable(m_options->formantModelType);
    m_filterEditor->scrollToProxy(m_options->selectedFilterIndex);
    if (m_formantPathTimeline)
        m_formantPathTimeline->layoutTimeline();
    showSelectedNode();
    m_updating = false;
}

// Shows colour, time, smoothness and filters of the current node. It serves both refresh() and the
// timeline's selection handler.
void ToneGeneratorResonances::showSelectedNode()
{
    const int index = m_options->currentNodeIndex;
    // A negative index or one past the end means no node is selected. The table is left alone in
    // that case.
    if (index < 0 || size_t(index) >= m_options->nodes.size()) {
        m_selectedNodeImage->hide();
        m_selectedNodeTime->hide();
        m_editSpinTransitionSmoothness->setEnabled(false);
        return;
    }
    const Options::ToneGeneratorNode& node = m_options->nodes[size_t(index)];
    // The mask keeps the low 24 bits, the red, green and blue parts: 0xff336699 becomes 0x336699.
    m_selectedNodeImage->m_color = QColor::fromRgb(node.color & 0xffffffu);
    m_selectedNodeImage->update();
    // The node stores its place as a fraction of the duration. At a duration of 4 and a fraction
    // of 0.25 the label shows 1.00s, with the decimal sign of the number locale.
    m_selectedNodeTime->setText(
        tr("%1s").arg(numberLocale().toString(m_options->duration * node.timeFraction, 'f', 2)));
    m_editSpinTransitionSmoothness->setValue(node.smoothness);
    m_selectedNodeImage->show();
    m_selectedNodeTime->show();
    // Smoothness describes the way to the next node, so the last one has nothing to set. With 3
    // nodes, index 1 enables the field and index 2 disables it.
    m_editSpinTransitionSmoothness->setEnabled(size_t(index) + 1 < m_options->nodes.size());
    m_editorData.setFilterParams(node);
    m_filterEditor->updateTable(m_options->formantModelType);
    m_filterEditor->scrollToProxy(m_options->selectedFilterIndex);
}

// Writes the page's state into the options: first the current node, then the default node, and the
// sync last, once both are up to date.
void ToneGeneratorResonances::storeFilters()
{
    m_options->applyFormantFilter = m_applyFormantFilter->isChecked();
    Options::ToneGeneratorNode& current = m_options->currentNode();
    m_editorData.writeFilterParams(current);
    // currentNode() may be the default node itself, in which case there is nothing to copy.
    if (&current != &m_options->defaultNode)
        m_options->defaultNode.filters = current.filters;
    // Taken from the node and not from the model, because writeFilterParams() leaves the node's
    // lip diameter alone when the node has more filters than the model.
    m_options->defaultNode.lipdiameter = current.lipdiameter;
    m_options->syncNodeFilters();
}

// Passes this page along as the origin of the change. Table edits must have gone through
// storeFilters() before.
void ToneGeneratorResonances::applyToEngine()
{
    m_host.applyToneGeneratorOptionsFrom(this);
}

// The value is written to the node even during a refresh; only the signal is held back then.
// Without a valid node index nothing is stored.
void ToneGeneratorResonances::onSmoothnessChanged(double value)
{
    const int index = m_options->currentNodeIndex;
    if (index >= 0 && size_t(index) < m_options->nodes.size())
        m_options->nodes[size_t(index)].setTransition(value, 0.0);
    if (!m_updating)
        emit hasChanged();
}

// Stores the model chosen in the table editor, with the same guard against signals during a
// refresh.
void ToneGeneratorResonances::onModelChanged(int model)
{
    m_options->setFormantModelType(model);
    if (!m_updating)
        emit hasChanged();
}

// Moves the path nodes to the times at which the pitch steps occur. Without a stepwise pitch there
// are no such times, so the user gets a message and the options stay as they are.
void ToneGeneratorResonances::loadPitchSteps()
{
    if (!m_options->hasPitchSteps()) {
        QMessageBox::information(this, QApplication::applicationName(),
            tr("To use this button, select a stepwise fundamental pitch type."), QMessageBox::Ok);
        return;
    }
    SoundGeneratorPolicies::StepCurve curve;
    // The curve is a temporary used for timing: only its step times and frame counts are read
    // afterwards.
    curve.buildPitchCurve(kPitchCurveFrames, m_options->returnToStart, m_options->fundamentalType,
        &m_options->customSteps, 100.0, 200.0, m_options->transitionFraction);
    // A curve without transition frames has no transition to spread the nodes over.
    const double transition = curve.totalFrames > 1
        ? std::max(0, curve.transitionFrames - 1) / double(curve.totalFrames - 1)
        : 0.0;
    // The transition is a share of the curve measured in gaps between frames, hence one less than
    // each frame count. With 112 transition frames out of 1000 it is 111 / 999, about 0.11. With 0
    // transition frames the lower bound gives 0 instead of a negative share.
    m_options->setNodeTimes(curve.stepTimes, m_options->transitionFraction, transition);
    m_host.toneGeneratorOptionsChanged();
}

void ToneGeneratorResonances::matchSpectrum()
{
    // When the host reports no match, the table and the engine are left untouched.
    if (!m_host.matchResonancesToSpectrum())
        return;
    // The match changed the options directly, so storeFilters() must not run first: it would put
    // the table's old rows back over the new ones. refresh() then loads the result into the table.
    applyToEngine();
    refresh();
    // Scrolling to the end comes last, since refresh() itself scrolls to the selected filter and
    // would undo it.
    if (QScrollBar* bar = m_filterParamsTable->verticalScrollBar())
        bar->setValue(bar->maximum());
}
