/*
 * Builds the form of group boxes for range, relief, control points and generator, then gives most
 * of the widgets their start values, icons, tool tips and connections. Construction runs in two
 * steps, and the second dereferences widgets that the first creates. User input leaves by two
 * routes: the range editors signal the owner directly, while the control point buttons and the
 * interpolation list pass through slots here that call the owner. Nothing is stored back from
 * here; the widgets themselves hold the edited values. Enabling follows the function check box,
 * but only when updateEnabledState is called.
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeSettingsPage.h"

#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A theme glyph scaled into a square of side pixels; null without the icon.
QPixmap glyph(const char* themeName, int side)
{
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(themeName));
    if (icon.isNull())
        return {};
    // The large request gives the scaler a detailed source where the theme has one. The aspect
    // ratio is kept, so with a side of 16 a 256 by 128 source becomes 16 by 8 and not a stretched
    // square.
    return icon.pixmap(256, 256).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The width is a minimum only: short captions line up at 75 pixels, while a longer translated
// caption can still widen its column.
QLabel* fixedWidthLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setMinimumWidth(75);
    return label;
}

} // namespace

ColorSchemeSettingsPage::ColorSchemeSettingsPage(ColorSchemeDialog* owner, QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
{
    // This order is required, because setUp uses the widget pointers that buildForm assigns.
    buildForm();
    setUp();
}

ColorSchemeSettingsPage::~ColorSchemeSettingsPage() = default;

void ColorSchemeSettingsPage::buildForm()
{
    setObjectName(QStringLiteral("ColorSchemeSettingsPage"));
    resize(575, 437);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    groupBox = new QGroupBox(tr("Displayed Dynamic Range"), this);
    auto* rangeLayout = new QHBoxLayout(groupBox);
    rangeLayout->setContentsMargins(6, 0, 6, 4);
    auto* rangeGrid = new QGridLayout;
    rangeGrid->setObjectName(QStringLiteral("m_gridlayout_DynamicRange"));
    rangeLayout->addLayout(rangeGrid);
    m_labelMaxPixmap = new QLabel(groupBox);
    m_labelMax = fixedWidthLabel(tr("Brightness:"), groupBox);
    m_colorMapTop = new NumericEditWidget(groupBox);
    m_labelRangePixmap = new QLabel(groupBox);
    m_labelRange = fixedWidthLabel(tr("Contrast:"), groupBox);
    m_colorMapRange = new NumericEditWidget(groupBox);
    m_labelSpectrumExtraRangePixmap = new QLabel(groupBox);
    m_labelSpectrumExtraRange = fixedWidthLabel(tr("Noise Floor:"), groupBox);
    m_spectrumExtraRange = new NumericEditWidget(groupBox);
    rangeGrid->addWidget(m_labelMaxPixmap, 0, 0);
    rangeGrid->addWidget(m_labelMax, 0, 1);
    rangeGrid->addWidget(m_colorMapTop, 0, 2);
    rangeGrid->addWidget(m_labelRangePixmap, 1, 0);
    rangeGrid->addWidget(m_labelRange, 1, 1);
    rangeGrid->addWidget(m_colorMapRange, 1, 2);
    rangeGrid->addWidget(m_labelSpectrumExtraRangePixmap, 2, 0);
    rangeGrid->addWidget(m_labelSpectrumExtraRange, 2, 1);
    rangeGrid->addWidget(m_spectrumExtraRange, 2, 2);
    // The expanding spacer takes the spare width to the right of the editors, so that they stay
    // beside their captions when the page is widened. The layout owns the spacer item, which has
    // no parent widget.
    rangeGrid->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    layout->addWidget(groupBox);

    groupBox_2 = new QGroupBox(tr("Height Shading"), this);
    auto* shadingGrid = new QGridLayout(groupBox_2);
    m_spectrogramShadeEffect = new QCheckBox(tr("Use shaded relief"), groupBox_2);
    m_reliefSpacerWidget = new NumericEditWidget(groupBox_2);
    shadingGrid->addWidget(m_spectrogramShadeEffect, 0, 0, 1, 3);
    shadingGrid->addWidget(m_reliefSpacerWidget, 1, 0);
    shadingGrid->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    layout->addWidget(groupBox_2);

    m_controlPointsGroup = new QGroupBox(tr("Control Points"), this);
    auto* pointsGrid = new QGridLayout(m_controlPointsGroup);
    m_spaceEvenlyButton = new QPushButton(tr("Space Evenly"), m_controlPointsGroup);
    m_spaceEvenlyButton->setMinimumWidth(125);
    m_reverseOrderButton = new QPushButton(tr("Reverse Order"), m_controlPointsGroup);
    m_reverseOrderButton->setMinimumWidth(125);
    m_interpolationMethod = new QComboBox(m_controlPointsGroup);
    pointsGrid->addWidget(m_spaceEvenlyButton, 0, 0);
    pointsGrid->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    pointsGrid->addWidget(new QLabel(tr("Interpolation:"), m_controlPointsGroup), 0, 2);
    pointsGrid->addWidget(m_interpolationMethod, 0, 3);
    pointsGrid->addWidget(m_reverseOrderButton, 1, 0);
    layout->addWidget(m_controlPointsGroup);

    m_generatorGroup = new QGroupBox(tr("Generate"), this);
    auto* generatorGrid = new QGridLayout(m_generatorGroup);
    m_useFunction = new QCheckBox(tr("Use function:"), m_generatorGroup);
    m_generatorFunction = new QComboBox(m_generatorGroup);
    // The three editors and their captions share one container so that updateEnabledState can
    // switch them with a single call, while the check box and the function list stay outside it.
    m_generatorControlsWidget = new QWidget(m_generatorGroup);
    auto* generatorRow = new QHBoxLayout(m_generatorControlsWidget);
    // Without its own margins the nested row starts at the same left edge as the check box above
    // it.
    generatorRow->setContentsMargins(0, 0, 0, 0);
    m_gammaEdit = new NumericEditWidget(m_generatorControlsWidget);
    m_offsetEdit = new NumericEditWidget(m_generatorControlsWidget);
    m_rangeEdit = new NumericEditWidget(m_generatorControlsWidget);
    generatorRow->addWidget(new QLabel(tr("Gamma:"), m_generatorControlsWidget));
    generatorRow->addWidget(m_gammaEdit);
    generatorRow->addWidget(new QLabel(tr("Offset:"), m_generatorControlsWidget));
    generatorRow->addWidget(m_offsetEdit);
    generatorRow->addWidget(new QLabel(tr("Range:"), m_generatorControlsWidget));
    generatorRow->addWidget(m_rangeEdit);
    generatorGrid->addWidget(m_useFunction, 0, 0, 1, 2);
    generatorGrid->addWidget(m_generatorFunction, 0, 2, 1, 2);
    generatorGrid->addWidget(m_generatorControlsWidget, 1, 0, 1, 5);
    layout->addWidget(m_generatorGroup);
    // The stretch at the end takes the spare height, which keeps the groups at the top instead of
    // spreading them down the page.
    layout->addStretch(1);
}

void ColorSchemeSettingsPage::setUp()
{
    const Options::AnalyzerData& analyzer = Options::KalventGraphOptions::global().analyzerData;
    // The three range values start from the global options, converted to whole decibels; the
    // conversion drops a fraction towards zero, so -20.7 would become -20. With a top of -20 and a
    // range of 60 the display covers -80 to -20, and an extra range of 10 extends the spectrum
    // alone down to -90.
    m_colorMapTop->initInteger(-100, 0, int(analyzer.colorMapTop), NumericUnit::Decibel);
    m_colorMapRange->initInteger(5, 200, int(analyzer.colorMapRange), NumericUnit::Decibel);
    m_spectrumExtraRange->initInteger(0, 100, int(analyzer.spectrumExtraRange), NumericUnit::Decibel);
    // The generator editors start from fixed values and not from a colour map, so the map's own
    // values have to be put in afterwards. The range editor accepts negative values because the
    // sign carries the direction of the colours.
    m_gammaEdit->init(NumericUnit::None, 2, NumericScale::Linear, 0.0, 3.0, 1.0, 0.01);
    m_offsetEdit->init(NumericUnit::None, 2, NumericScale::Linear, 0.0, 1.0, 0.92, 0.01);
    m_rangeEdit->init(NumericUnit::None, 2, NumericScale::Linear, -1.0, 1.0, 1.0, 0.01);

    // The icons take the text height of the caption font, so they follow the font size. The labels
    // get that square size even when the theme has no icon, which keeps the rows alike.
    const int side = QFontMetrics(m_labelMax->font()).height();
    for (QLabel* label : { m_labelMaxPixmap, m_labelRangePixmap, m_labelSpectrumExtraRangePixmap })
        label->setFixedSize(side, side);
    m_brightnessPixmap = glyph("display-brightness-symbolic", side);
    m_contrastPixmap = glyph("view-reveal-symbolic", side);
    m_labelMaxPixmap->setPixmap(m_brightnessPixmap);
    m_labelRangePixmap->setPixmap(m_contrastPixmap);

    m_interpolationMethod->clear();
    // The order of the items matters: None, Linear and Smooth get the indices 0, 1 and 2. No item
    // data is attached and the texts are translated, so the index is the stable way to read or set
    // the choice.
    m_interpolationMethod->addItems({ tr("None"), tr("Linear"), tr("Smooth") });
    m_generatorFunction->clear();
    m_generatorFunction->addItem(tr("Sinebow"));

    // The connections come after the start values and list items are set, so that this filling
    // does not reach the owner as edits; adding items to the empty list already moves its index
    // from -1 to 0. The function check box, the function list, the generator editors and the
    // relief switch are not connected here.
    connect(
        m_colorMapTop, &NumericEditWidget::valueChanged, m_owner, &ColorSchemeDialog::onChangeColorMapTop2);
    connect(m_colorMapRange, &NumericEditWidget::valueChanged, m_owner,
        &ColorSchemeDialog::onChangeColorMapRange2);
    connect(m_spectrumExtraRange, &NumericEditWidget::valueChanged, m_owner,
        &ColorSchemeDialog::onChangeSpectrumExtraRange);
    connect(
        m_spaceEvenlyButton, &QPushButton::clicked, this, &ColorSchemeSettingsPage::OnBnClickedSpaceEvenly);
    connect(
        m_reverseOrderButton, &QPushButton::clicked, this, &ColorSchemeSettingsPage::OnBnClickedReverseOrder);
    connect(m_interpolationMethod, &QComboBox::currentIndexChanged, this,
        &ColorSchemeSettingsPage::OnBnClickedInterpolateColors);

    m_colorMapTop->setToolTip(tr("<b>Dynamic Range Top (Brightness)</b><br/>Intensities above this value are "
                                 "shown at full brightness."));
    m_colorMapRange->setToolTip(
        tr("<b>Displayed Dynamic Range (Contrast)</b><br/>A wide range shows loud and "
           "quiet parts together; a narrow range shows only the louder parts, with more "
           "contrast."));
    m_spectrumExtraRange->setToolTip(
        tr("<b>Spectrum Noise Floor</b><br/>Extends the spectrum below the dynamic "
           "range by this many dB, so its noise floor stays visible. The spectrogram "
           "and the normalized spectrum are not affected."));
    m_spectrogramShadeEffect->setToolTip(
        tr("Shade the spectrogram like a relief map, with intensity as height."));
    m_spaceEvenlyButton->setToolTip(tr("Space the control points evenly across the colormap."));
    m_reverseOrderButton->setToolTip(tr("Click to reverse the order of the control points."));
    m_interpolationMethod->setToolTip(
        tr("How colors blend between control points: None (hard edges), Linear or Smooth (cubic)."));
    m_useFunction->setToolTip(tr("Generate the colormap from a function instead of control points."));
    m_generatorFunction->setToolTip(tr("Function that generates the colormap."));
    m_gammaEdit->setToolTip(
        tr("Gamma exponent applied to the generator function. Values below 1 brighten the "
           "colormap; values above 1 darken it."));
    m_offsetEdit->setToolTip(
        tr("Phase offset of the generator function. Shifts the colormap along the hue cycle."));
    m_rangeEdit->setToolTip(
        tr("Range covered by the generator function. Negative values reverse the color order."));
}

// Turning the function on disables the control point tools and enables gamma, offset and range;
// turning it off does the opposite. The check box is in neither set, so the user can always switch
// back. No connection in this class calls this, so it must be called after the box changes,
// whether by a click or from code.
void ColorSchemeSettingsPage::updateEnabledState()
{
    const bool generated = m_useFunction->isChecked();
    m_controlPointsGroup->setEnabled(!generated);
    m_generatorControlsWidget->setEnabled(generated);
}

// Runs on index changes made by code as well as by the user, so filling the list from a map also
// reaches the owner unless the signals are blocked.
void ColorSchemeSettingsPage::OnBnClickedInterpolateColors()
{
    m_owner->OnBnClickedInterpolateColors();
}

void ColorSchemeSettingsPage::OnBnClickedSpaceEvenly()
{
    m_owner->OnBnClickedSpaceEvenly();
}

void ColorSchemeSettingsPage::OnBnClickedReverseOrder()
{
    m_owner->OnBnClickedReverseOrder();
}
