/*
 * Edits colour maps through three layers of state: the working map in the gradient editor, the
 * dialog's own list behind manager(), and the program's options and shared list. Control handlers
 * change the working map and call onGradientChanged(), which copies it into the list's current
 * entry, or into a new entry if that one is read-only. loadColorMap() goes the other way and shows
 * a map in the controls. OnOK() carries the map, the list and the dB range to the options and the
 * shared list; the shade effect and the view state are written directly.
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"

#include "Dialogs/Customize/ColourMaps/ColorSchemeLinkedColors.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeSettingsPage.h"
#include "Dialogs/Customize/ColourMaps/CustomizeLinkedColorsCtrl.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/SchemaEditorTexts.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kExpansionNode = "LinkedColors";
constexpr int kGeneratedControlPoints = 16;
constexpr int kShadeUpdateLevel = 4;

Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

double editorValue(const NumericEditWidget* editor)
{
    return editor->spinBox()->value();
}

} // namespace

ColorSchemeDialog::ColorSchemeDialog(QWidget* parent)
    : OptionsPage(parent)
    , SchemaEditorBase(ColorMapTable::instance())
{
    m_settingsTab = new ColorSchemeSettingsPage(this, this);
    m_linkedColorsTab = new ColorSchemeLinkedColors(this);
    // buildForm() creates the tab widget, the buttons and schemeList, so the calls that add tabs
    // and register controls have to follow it. initialize() comes last because it fills these
    // widgets.
    buildForm();
    m_tabWidget->addTab(m_settingsTab, m_settingsTab->windowTitle());
    m_tabWidget->addTab(m_linkedColorsTab, m_linkedColorsTab->windowTitle());

    Controls controls;
    controls.deleteButton = deleteSchemeButton;
    controls.renameCopyButton = saveSchemeButton;
    controls.readOnlyCheckBox = isReadOnlyCheckBox;
    setControls(controls);
    setComboBox(schemeList);
    schemeList->setSchemaList(&manager());
    linkedColorsControl()->setClient(this);

    setTitleLabel(m_titleLabel);
    m_tabWidget->setCurrentIndex(0);
    initialize();
}

ColorSchemeDialog::~ColorSchemeDialog()
{
    // The child widgets are deleted by the QWidget base destructor, after this body has run. They
    // must not hold pointers to the dialog or to its list until then.
    linkedColorsControl()->setClient(nullptr);
    m_colorGradientEditor->setListener(nullptr);
    schemeList->setSchemaList(nullptr);
}

void ColorSchemeDialog::buildForm()
{
    setObjectName(QStringLiteral("ColorSchemeDialog"));
    setWindowTitle(tr("Colormap Editor"));
    resize(586, 337);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(12, 0, 0, 6);
    m_titleLabel = new QLabel(tr("Colormap Editor"), frame);
    m_titleLabel->setFrameShadow(QFrame::Sunken);
    titleRow->addWidget(m_titleLabel);
    frameLayout->addLayout(titleRow);

    auto* body = new QHBoxLayout;
    frameLayout->addLayout(body, 1);
    auto* editorContainer = new QVBoxLayout;
    editorContainer->setContentsMargins(0, 0, 0, 1);
    auto* editorFrame = new QFrame(frame);
    editorFrame->setFrameShape(QFrame::Box);
    editorFrame->setFrameShadow(QFrame::Plain);
    editorFrame->setStyleSheet(QStringLiteral("border: 1px solid rgb(173,173,173)"));
    auto* editorLayout = new QHBoxLayout(editorFrame);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    m_colorGradientEditor = new ColorGradientEditor(editorFrame);
    m_colorGradientEditor->setObjectName(QStringLiteral("m_colorGradientEditor"));
    editorLayout->addWidget(m_colorGradientEditor);
    editorContainer->addWidget(editorFrame);
    body->addLayout(editorContainer);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(12, 0, 0, 0);
    body->addLayout(right, 1);
    groupBox = new QGroupBox(tr("Selected Colormap"), frame);
    auto* groupLayout = new QVBoxLayout(groupBox);
    groupLayout->setContentsMargins(3, 0, 3, 0);
    groupLayout->setSpacing(0);
    schemeList = new ColorSchemeCombo(groupBox);
    schemeList->setObjectName(QStringLiteral("schemeList"));
    groupLayout->addWidget(schemeList);
    auto* buttons = new QGridLayout;
    buttons->setContentsMargins(5, 0, 0, 0);
    buttons->setHorizontalSpacing(10);
    saveSchemeButton = new QPushButton(groupBox);
    deleteSchemeButton = new QPushButton(groupBox);
    isReadOnlyCheckBox = new QCheckBox(groupBox);
    buttons->addWidget(saveSchemeButton, 0, 0);
    buttons->addWidget(deleteSchemeButton, 0, 1);
    buttons->addWidget(isReadOnlyCheckBox, 0, 2);
    buttons->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    groupLayout->addLayout(buttons);
    right->addWidget(groupBox);
    right->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_tabWidget = new QTabWidget(frame);
    right->addWidget(m_tabWidget, 1);

    schemeList->setToolTip(tr("Select the current colormap."));
    saveSchemeButton->setToolTip(tr("Save current colormap under a new name."));
    deleteSchemeButton->setToolTip(tr("Delete current colormap."));
    isReadOnlyCheckBox->setToolTip(
        tr("Make current color profile read-only to prevent accidental changes or deletion."));
    SchemaEditorTexts::setButtonTexts(saveSchemeButton, deleteSchemeButton, isReadOnlyCheckBox);
}

// Loads the state first and connects the signals last, so that filling the widgets does not run
// the slots connected below.
void ColorSchemeDialog::initialize()
{
    clearModified();
    // The working map has to be in the editor before populate(), which is given its linked
    // colours.
    m_colorGradientEditor->model() = options().colorGradient();
    linkedColorsControl()->populate(ColorTable::instance(), m_colorGradientEditor->model().linkedColors);
    m_colorGradientEditor->setListener(this);
    m_colorGradientEditor->updateLayout();
    linkedColorsControl()->RestoreState(options().expansionState().find(kExpansionNode));
    reload(true);
    setAxisFromEditors();
    m_settingsTab->m_spectrogramShadeEffect->setChecked(
        options().analyzerDisplayType().useSpectrogramShadeEffect);
    // A hidden widget normally gives up its place in the layout; retaining the size keeps the rest
    // of the page from moving.
    QSizePolicy keepSpace = m_settingsTab->m_reliefSpacerWidget->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    m_settingsTab->m_reliefSpacerWidget->setSizePolicy(keepSpace);
    m_settingsTab->m_reliefSpacerWidget->hide();
    // Drops any modified mark left by the filling above; with the mark set, OnOK() would write
    // everything back without an edit.
    clearModified();
    setCurrentTab(options().activeColorSchemeTab);

    connect(saveSchemeButton, &QPushButton::clicked, this, &ColorSchemeDialog::OnBnClickedColorSaveScheme);
    connect(
        deleteSchemeButton, &QPushButton::clicked, this, &ColorSchemeDialog::OnBnClickedDeleteColorScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &ColorSchemeDialog::OnBnClickedReadOnly);
    connect(schemeList, &QComboBox::currentIndexChanged, this, &ColorSchemeDialog::OnCbnSelchangeColorScheme);
    // clicked() comes from user action and not from setChecked(), so loadColorMap() can set the
    // box without entering onUseFunctionClicked().
    connect(
        m_settingsTab->m_useFunction, &QCheckBox::clicked, this, &ColorSchemeDialog::onUseFunctionClicked);
    for (NumericEditWidget* editor :
        { m_settingsTab->m_gammaEdit, m_settingsTab->m_offsetEdit, m_settingsTab->m_rangeEdit })
        connect(editor, &NumericEditWidget::valueChanged, this, &ColorSchemeDialog::onGeneratorValueChanged);
    connect(m_settingsTab->m_spectrogramShadeEffect, &QCheckBox::clicked, this,
        &ColorSchemeDialog::onShadeEffectClicked);
}

CustomizeLinkedColorsCtrl* ColorSchemeDialog::linkedColorsControl() const
{
    return m_linkedColorsTab->control();
}

int ColorSchemeDialog::tabCount() const
{
    return m_tabWidget->count();
}

OptionsPage* ColorSchemeDialog::tabWidget(int index) const
{
    return qobject_cast<OptionsPage*>(m_tabWidget->widget(index));
}

QString ColorSchemeDialog::tabText(int index) const
{
    return m_tabWidget->tabText(index);
}

// An index that does not fit is ignored and the current tab stays, for example a stored index of 2
// with two tabs.
void ColorSchemeDialog::setCurrentTab(int index)
{
    if (index >= 0 && index < m_tabWidget->count())
        m_tabWidget->setCurrentIndex(index);
}

void ColorSchemeDialog::readOptions()
{
    readDynamicRange();
}

void ColorSchemeDialog::setAxisFromEditors()
{
    m_colorGradientEditor->setAxisTop(editorValue(m_settingsTab->m_colorMapTop));
    m_colorGradientEditor->setAxisRange(editorValue(m_settingsTab->m_colorMapRange));
}

// Shows a map in the editor and the controls. Normally the argument replaces the working map.
// While m_keepEditorMap is set it is ignored and the controls follow the working map, so that the
// reload in onGradientChanged() does not discard the edit just made. onUseFunctionClicked() passes
// the working map itself, just to refresh the controls.
void ColorSchemeDialog::loadColorMap(const ColorGradientModel& map)
{
    ColorGradientModel& model = m_colorGradientEditor->model();
    if (!m_keepEditorMap)
        model = map;
    linkedColorsControl()->refreshValues(ColorTable::instance(), model.linkedColors);
    {
        const QSignalBlocker interpolation(m_settingsTab->m_interpolationMethod);
        const QSignalBlocker useFunction(m_settingsTab->m_useFunction);
        // The combo's row number is the stored interpolation value, and
        // OnBnClickedInterpolateColors() relies on this too, so the rows must keep their order.
        m_settingsTab->m_interpolationMethod->setCurrentIndex(int(model.interpolateColors));
        m_settingsTab->m_useFunction->setChecked(model.useGenerator);
        m_settingsTab->updateEnabledState();
    }
    m_settingsTab->m_gammaEdit->setValue(model.gamma);
    m_settingsTab->m_offsetEdit->setValue(model.offset);
    m_settingsTab->m_rangeEdit->setValue(model.range);
    m_colorGradientEditor->update();
}

// Copies the working map into the dialog's list. A read-only entry is not overwritten: the edit
// goes into a new entry, under a unique name derived from the current one. Without a current entry
// nothing is stored and the dialog is not marked as modified.
void ColorSchemeDialog::onGradientChanged()
{
    ColorGradientModel* current = manager().current();
    if (!current)
        return;
    ColorGradientModel& map = m_colorGradientEditor->model();
    if (current->readOnly) {
        std::string name = manager().uniqueName(manager().currentName());
        manager().addSchema(name, map, false);
        m_keepEditorMap = true;
        reload(true);
        m_keepEditorMap = false;
    } else {
        *current = map;
        current->readOnly = false;
        current->isDefault = false;
    }
    // The working map is now an editable entry of its own.
    map.readOnly = false;
    map.isDefault = false;
    SetModified();
    m_colorGradientEditor->update();
    // The entry's colours can change without a change of index, so the combo has to be told to
    // redraw its strip.
    schemeList->update();
}

void ColorSchemeDialog::onLinkedColorsChanged()
{
    linkedColorsControl()->storeValues(m_colorGradientEditor->model().linkedColors);
    onGradientChanged();
}

void ColorSchemeDialog::onCustomUIChanged()
{
    // A tab page is visible only while its tab is current, so this refresh runs only with the
    // linked colours tab in front.
    if (!isVisible() || !m_colorGradientEditor->isVisible() || !m_linkedColorsTab->isVisible())
        return;
    m_colorGradientEditor->updateScaleFont();
    linkedColorsControl()->refreshValues(ColorTable::instance(), m_colorGradientEditor->model().linkedColors);
    m_colorGradientEditor->update();
}

void ColorSchemeDialog::OnBnClickedSpaceEvenly()
{
    m_colorGradientEditor->model().spaceSlidersEvenly();
    onGradientChanged();
}

void ColorSchemeDialog::OnBnClickedReverseOrder()
{
    m_colorGradientEditor->model().reverseSliderColors();
    onGradientChanged();
}

void ColorSchemeDialog::OnBnClickedInterpolateColors()
{
    m_colorGradientEditor->model().setInterpolation(
        uint32_t(m_settingsTab->m_interpolationMethod->currentIndex()));
    onGradientChanged();
}

// Switches between a map computed by a function and one made of control points. Switching on drops
// the points; switching off samples the function's 4096 colours into 16 points. Unticking a map
// that already uses points changes no colours.
void ColorSchemeDialog::onUseFunctionClicked(bool checked)
{
    ColorGradientModel& model = m_colorGradientEditor->model();
    if (!checked && model.useGenerator) {
        // The generated colours, sampled into evenly spaced control points.
        ColorGradientTable generated(4096, 0);
        // The table has to be filled while useGenerator is still set; once the flag is cleared,
        // the model no longer stands for the function.
        model.fillTable(generated, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
        model.useGenerator = false;
        model.setSlidersFromTable(generated, kGeneratedControlPoints);
        loadColorMap(model);
    } else if (checked) {
        model.useGenerator = true;
        model.clearSliders();
    }
    m_settingsTab->updateEnabledState();
    onGradientChanged();
}

void ColorSchemeDialog::onGeneratorValueChanged()
{
    // All three values are read whichever editor changed, so the model takes over the editors'
    // state as a set.
    ColorGradientModel& model = m_colorGradientEditor->model();
    model.gamma = editorValue(m_settingsTab->m_gammaEdit);
    model.offset = editorValue(m_settingsTab->m_offsetEdit);
    model.range = editorValue(m_settingsTab->m_rangeEdit);
    onGradientChanged();
}

void ColorSchemeDialog::onShadeEffectClicked(bool checked)
{
    // Written straight to the options and not held back until OnOK(), so OnCancel() leaves it in
    // place.
    options().analyzerDisplayType().useSpectrogramShadeEffect = checked;
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->requestUpdate(kShadeUpdateLevel, false);
}

void ColorSchemeDialog::onChangeColorMapTop2(double value)
{
    // The top changes the dB labels beside the bar and on the markers; the map's positions and
    // colours stay as they are. The option itself is written in OnOK().
    m_colorGradientEditor->setAxisTop(value);
    m_colorGradientEditor->update();
    SetModified();
}

void ColorSchemeDialog::onChangeColorMapRange2(double value)
{
    m_colorGradientEditor->setAxisRange(value);
    m_colorGradientEditor->update();
    SetModified();
}

void ColorSchemeDialog::onChangeSpectrumExtraRange(double)
{
    SetModified();
}

void ColorSchemeDialog::readDynamicRange()
{
    const Options::AnalyzerData& analyzer = options().analyzerData;
    m_settingsTab->m_colorMapTop->setValue(analyzer.colorMapTop);
    m_settingsTab->m_colorMapRange->setValue(analyzer.colorMapRange);
    m_settingsTab->m_spectrumExtraRange->setValue(analyzer.spectrumExtraRange);
    m_colorGradientEditor->setAxisTop(analyzer.colorMapTop);
    m_colorGradientEditor->setAxisRange(analyzer.colorMapRange);
    m_colorGradientEditor->update();
}

void ColorSchemeDialog::OnCbnSelchangeColorScheme()
{
    select(false);
}

void ColorSchemeDialog::OnBnClickedColorSaveScheme()
{
    // Entries of this kind have no description or category to edit.
    renameOrCopy(false);
}

void ColorSchemeDialog::OnBnClickedDeleteColorScheme()
{
    deleteCurrent();
}

void ColorSchemeDialog::OnBnClickedReadOnly()
{
    ColorGradientModel* current = manager().current();
    if (!current)
        return;
    // A default entry stays read-only whatever the box says: unticked gives false || true.
    current->readOnly = isReadOnlyCheckBox->isChecked() || current->isDefault;
    deleteSchemeButton->setEnabled(!current->readOnly);
    reload(true);
    SetModified();
}

void ColorSchemeDialog::OnOK()
{
    if (isModified()) {
        Options::KalventGraphOptions& o = options();
        // The map is stored before applySchemeColors(), which takes the linked colours from the
        // options. publish() follows once the map, the list, the colours and the range are in
        // place.
        o.colorGradient() = m_colorGradientEditor->model();
        // Assigns the ColorMapManager part: ColorMapTable's own assignment operator takes a
        // ColorMapTable and hides the one of its base.
        static_cast<ColorMapManager&>(ColorMapTable::instance()) = manager();
        const FontAndColorSchema* scheme = FontAndColorSchema::globalManager().current();
        ColorTable::applySchemeColors(scheme ? scheme->colors : FontAndColorSchema::standardColorTable(),
            o.colorGradient().linkedColors);
        Options::AnalyzerData& analyzer = o.analyzerData;
        // The editors' values are limited before they are stored: a top of 5 becomes 0, a top of
        // -60 becomes -50, and a range of 3 becomes 5.
        analyzer.colorMapTop = std::clamp(editorValue(m_settingsTab->m_colorMapTop), -50.0, 0.0);
        analyzer.colorMapRange = std::clamp(editorValue(m_settingsTab->m_colorMapRange), 5.0, 200.0);
        analyzer.spectrumExtraRange
            = std::clamp(editorValue(m_settingsTab->m_spectrumExtraRange), 0.0, 100.0);
        CustomizeUIChanges::publish();
        o.notifyColorMapRangeChanged();
        clearModified();
    }
    storeViewState();
}

void ColorSchemeDialog::OnCancel()
{
    // The working map and the dialog's list are simply not written back; the open tab and the
    // expansion state are kept even so.
    storeViewState();
}

// Counterpart of the restore in initialize(), which reads the same node name and tab index.
void ColorSchemeDialog::storeViewState()
{
    linkedColorsControl()->SaveState(options().expansionState().node(kExpansionNode));
    options().activeColorSchemeTab = m_tabWidget->currentIndex();
}
