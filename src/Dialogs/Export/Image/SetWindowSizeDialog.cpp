/*
 * Lets the user pick a preset size or enter a custom one, with width, height and aspect ratio tied
 * together. The constructor builds the form, fills it from the stored options and connects the
 * handlers last. From then on a change to one field works out the others and selects the Custom
 * button. m_aspectRatio holds the exact ratio, while its editor shows a rounded one. On OK,
 * accept() first takes in text still being typed, and the accepted signal then makes
 * storeOptions() write everything back.
 */
#include "Dialogs/Export/Image/SetWindowSizeDialog.h"

#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Halves go away from zero: 499.5 becomes 500.
int roundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

// A current size with a side below 1 is replaced by QSize(), which is invalid. QSize counts 0 x 0
// as valid, so without this isValid() could not guard the division by the height in
// updateCurrentSize().
SetWindowSizeDialog::SetWindowSizeDialog(
    QWidget* parent, const QSize& currentSize, int step, Options::ImageExportOptions& options)
    : QDialog(parent)
    , m_options(options)
    , m_currentSize(currentSize.width() >= 1 && currentSize.height() >= 1 ? currentSize : QSize())
    , m_sizeStep(step < 2 ? 1 : step)
{
    // Creates the widgets that everything below uses.
    buildForm();
    // The start size is the stored custom size if there is one, else the current size, else 1920 x
    // 1080.
    QSize custom(1920, 1080);
    if (options.customSize.width >= 1 && options.customSize.height >= 1)
        custom = QSize(int(options.customSize.width), int(options.customSize.height));
    else if (m_currentSize.isValid())
        custom = m_currentSize;
    m_width->init(NumericUnit::None, 0, NumericScale::Linear, 16, 16384, custom.width(), m_sizeStep);
    m_height->init(NumericUnit::None, 0, NumericScale::Linear, 16, 16384, custom.height(), m_sizeStep);
    m_keepAspectRatio->setChecked(options.keepCustomAspectRatio);
    // A stored ratio is used only if it was being kept. Otherwise the ratio comes from the two
    // fields, which therefore have to be initialized first: 1920 / 1080 gives 1.7777...
    m_aspectRatio = options.keepCustomAspectRatio && options.customAspectRatio > 0.0
        ? options.customAspectRatio
        : double(roundedWidth()) / double(roundedHeight());
    m_aspectRatioEdit->init(NumericUnit::None, 4, NumericScale::Linear, 0.01, 100.0, m_aspectRatio, 0.01);

    // The preset is found by its size, so a custom 1920 x 1080 comes back as Full HD the next
    // time. A size that matches no preset selects Custom.
    const Options::ImageExportOptions::Size last = options.lastRequestedSize;
    if (last == Options::ImageExportOptions::Size { 3840, 2160 })
        m_4kRadio->setChecked(true);
    else if (last == Options::ImageExportOptions::Size { 1920, 1080 })
        m_fullHDRadio->setChecked(true);
    else if (last == Options::ImageExportOptions::Size { 1280, 720 })
        m_hdRadio->setChecked(true);
    else
        m_customRadio->setChecked(true);
    updateCurrentSize();
    m_width->spinBox()->selectAll();
    m_width->spinBox()->setFocus();

    // Connected after the start values are in place; otherwise filling the fields could run the
    // handlers, which select Custom and, for the ratio, tick Keep.
    connect(this, &QDialog::accepted, this, &SetWindowSizeDialog::storeOptions);
    connect(m_width, &NumericEditWidget::valueChanged, this, &SetWindowSizeDialog::onWidthChanged);
    connect(m_height, &NumericEditWidget::valueChanged, this, &SetWindowSizeDialog::onHeightChanged);
    connect(m_aspectRatioEdit, &NumericEditWidget::valueChanged, this, &SetWindowSizeDialog::onAspectRatioChanged);
    connect(m_swapDimensionsButton, &QToolButton::clicked, this, &SetWindowSizeDialog::swapDimensions);
    connect(m_useCurrentSizeButton, &QPushButton::clicked, this, &SetWindowSizeDialog::useCurrentSize);
    connect(m_fitToCurrentSizeButton, &QPushButton::clicked, this, &SetWindowSizeDialog::fitToCurrentSize);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
}

void SetWindowSizeDialog::buildForm()
{
    setObjectName(QStringLiteral("SetWindowSizeDialog"));
    setWindowTitle(tr("Set Window Size"));
    resize(398, 475);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(4);
    outer->setContentsMargins(6, 6, 6, 6);
    // The dialog follows the size hint of its layout and cannot be resized by the user, so longer
    // translated texts make it larger.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_currentSizeLabel = new QLabel(this);
    m_currentSizeLabel->setObjectName(QStringLiteral("m_currentSizeLabel"));
    m_currentSizeLabel->setToolTip(tr("Size in pixels of the area that will be exported, as it is now."));
    outer->addWidget(m_currentSizeLabel);
    outer->addSpacerItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* radios = new QVBoxLayout;
    radios->setObjectName(QStringLiteral("verticalLayout"));
    radios->setSpacing(6);
    // The buttons share the dialog as their parent, and Qt makes radio buttons with the same
    // parent exclusive. That is why no button group is needed.
    auto radio = [this, radios](const char* name, const QString& text) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        radios->addWidget(button);
        return button;
    };
    m_hdRadio = radio("m_hdRadio", tr("HD: 1280x720"));
    m_fullHDRadio = radio("m_fullHDRadio", tr("Full HD: 1920x1080"));
    m_4kRadio = radio("m_4kRadio", tr("4K: 3840x2160"));
    m_customRadio = radio("m_customRadio", tr("Custom:"));
    m_customRadio->setToolTip(tr("Resize to the width and height below."));
    outer->addLayout(radios);

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("m_customLayout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(20, 2, 0, 0);
    auto* widthLabel = new QLabel(tr("Width:"), this);
    widthLabel->setObjectName(QStringLiteral("m_widthLabel"));
    m_width = new NumericEditWidget(this);
    m_width->setObjectName(QStringLiteral("m_width"));
    widthLabel->setBuddy(m_width);
    m_swapDimensionsButton = new QToolButton(this);
    m_swapDimensionsButton->setObjectName(QStringLiteral("m_swapDimensionsButton"));
    m_swapDimensionsButton->setIcon(createStandaloneThemedIcon(QStringLiteral("swap@2x.png")));
    m_swapDimensionsButton->setToolTip(tr("Swap width and height"));
    auto* heightLabel = new QLabel(tr("Height:"), this);
    heightLabel->setObjectName(QStringLiteral("m_heightLabel"));
    m_height = new NumericEditWidget(this);
    m_height->setObjectName(QStringLiteral("m_height"));
    heightLabel->setBuddy(m_height);
    auto* ratioLabel = new QLabel(tr("Aspect Ratio:"), this);
    ratioLabel->setObjectName(QStringLiteral("m_aspectRatioLabel"));
    m_aspectRatioEdit = new NumericEditWidget(this);
    m_aspectRatioEdit->setObjectName(QStringLiteral("m_aspectRatioEdit"));
    m_aspectRatioEdit->setToolTip(tr("Width divided by height, such as 1.7778 for 16:9."));
    ratioLabel->setBuddy(m_aspectRatioEdit);
    m_keepAspectRatio = new QCheckBox(tr("Keep"), this);
    m_keepAspectRatio->setObjectName(QStringLiteral("m_keepAspectRatio"));
    m_keepAspectRatio->setToolTip(tr("Keep the aspect ratio when the width or height changes: the other one "
                                     "follows.\nEntering an aspect ratio ticks this."));
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_swapDimensionsButton, 0, 2);
    grid->addWidget(heightLabel, 0, 3);
    grid->addWidget(m_height, 0, 4);
    grid->addWidget(ratioLabel, 1, 0);
    grid->addWidget(m_aspectRatioEdit, 1, 1);
    grid->addWidget(m_keepAspectRatio, 1, 2, 1, 3);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("m_currentSizeButtonsLayout"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(20, 4, 0, 0);
    m_useCurrentSizeButton = new QPushButton(tr("Use Current Size"), this);
    m_useCurrentSizeButton->setObjectName(QStringLiteral("m_useCurrentSizeButton"));
    // A focused auto-default button would take the Return key from OK; the same goes for the
    // button below.
    m_useCurrentSizeButton->setAutoDefault(false);
    m_useCurrentSizeButton->setToolTip(tr("Fill in the current size and its aspect ratio."));
    m_fitToCurrentSizeButton = new QPushButton(tr("Fit to Current Size"), this);
    m_fitToCurrentSizeButton->setObjectName(QStringLiteral("m_fitToCurrentSizeButton"));
    m_fitToCurrentSizeButton->setAutoDefault(false);
    m_fitToCurrentSizeButton->setToolTip(tr("The largest size with this aspect ratio that fits in the current "
                                            "size:\none side stays as it is, the other gets shorter."));
    buttons->addWidget(m_useCurrentSizeButton);
    buttons->addWidget(m_fitToCurrentSizeButton);
    buttons->addStretch();
    outer->addLayout(buttons);
    outer->addSpacerItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::accepted, this, &SetWindowSizeDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(box);

    QWidget* order[] = { m_hdRadio, m_fullHDRadio, m_4kRadio, m_customRadio, m_width->spinBox(),
        m_swapDimensionsButton, m_height->spinBox(), m_aspectRatioEdit->spinBox(), m_keepAspectRatio,
        m_useCurrentSizeButton, m_fitToCurrentSizeButton };
    // Each call puts one widget right after the one before it, so the pairs have to be linked from
    // front to back.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int SetWindowSizeDialog::roundedWidth() const { return roundHalfAway(m_width->spinBox()->value()); }

int SetWindowSizeDialog::roundedHeight() const { return roundHalfAway(m_height->spinBox()->value()); }

void SetWindowSizeDialog::accept()
{
    // Text still being typed counts: Return does not leave the field first.
    for (NumericEditWidget* editor : { m_width, m_height, m_aspectRatioEdit })
        editor->spinBox()->interpretText();
    // Emits accepted, which runs storeOptions(). The fields must be interpreted by then, or the
    // options would get the values from before the last typing.
    QDialog::accept();
}

// A preset wins over the fields, which keep their own values meanwhile. Without a checked preset
// the rounded fields count.
QSize SetWindowSizeDialog::requestedSize() const
{
    if (m_hdRadio->isChecked())
        return { 1280, 720 };
    if (m_fullHDRadio->isChecked())
        return { 1920, 1080 };
    if (m_4kRadio->isChecked())
        return { 3840, 2160 };
    return { roundedWidth(), roundedHeight() };
}

// The custom fields are stored even when a preset was chosen, so they come back the next time. The
// ratio is stored unrounded, not worked out again from the whole-pixel size.
void SetWindowSizeDialog::storeOptions()
{
    const QSize requested = requestedSize();
    m_options.lastRequestedSize = { requested.width(), requested.height() };
    m_options.customSize = { roundedWidth(), roundedHeight() };
    m_options.customAspectRatio = m_aspectRatio;
    m_options.keepCustomAspectRatio = m_keepAspectRatio->isChecked();
}

void SetWindowSizeDialog::updateCurrentSize()
{
    const bool known = m_currentSize.isValid();
    if (known)
        m_currentSizeLabel->setText(tr("Current size: %1 x %2 (aspect ratio %3)")
                                        .arg(m_currentSize.width())
                                        .arg(m_currentSize.height())
                                        .arg(Options::ImageExportOptions::formatRatio(
                                            double(m_currentSize.width()) / double(m_currentSize.height()))));
    else
        m_currentSizeLabel->setText(tr("Current size: empty"));
    // The handlers of these buttons use m_currentSize without checking it, so the buttons must
    // stay disabled while it is invalid.
    m_useCurrentSizeButton->setEnabled(known);
    m_fitToCurrentSizeButton->setEnabled(known);
}

// The editor is set up with four decimals: 1920 / 1080 appears as 1.7778, while m_aspectRatio
// keeps the full value for later calculations.
void SetWindowSizeDialog::showRatio() { m_aspectRatioEdit->setValue(m_aspectRatio); }

// With Keep ticked the height follows the width; otherwise the ratio follows both.
void SetWindowSizeDialog::onWidthChanged()
{
    m_customRadio->setChecked(true);
    if (m_keepAspectRatio->isChecked() && m_aspectRatio > 0.0) {
        // The ratio itself is left alone, so that rounding does not build up. At 1.7778 a width of
        // 100 gives 56.25 and so a height of 56; a ratio taken from those two would already be
        // 1.7857.
        m_height->setValue(roundHalfAway(roundedWidth() / m_aspectRatio));
    } else {
        // The height editor starts at 16, which keeps the divisor above zero.
        m_aspectRatio = double(roundedWidth()) / double(roundedHeight());
        showRatio();
    }
}

// The mirror image of onWidthChanged(): the width is the side that follows. At a ratio of 1.5 a
// height of 333 gives 499.5, which becomes 500.
void SetWindowSizeDialog::onHeightChanged()
{
    m_customRadio->setChecked(true);
    if (m_keepAspectRatio->isChecked()) {
        m_width->setValue(roundHalfAway(m_aspectRatio * roundedHeight()));
    } else {
        m_aspectRatio = double(roundedWidth()) / double(roundedHeight());
        showRatio();
    }
}

// Entering a ratio means wanting to keep it, so Keep is ticked. The width stays and the height
// follows: 1920 at a ratio of 2 gives 960. Zero or less is ignored, since the ratio is used as a
// divisor.
void SetWindowSizeDialog::onAspectRatioChanged(double ratio)
{
    if (ratio <= 0.0)
        return;
    m_aspectRatio = ratio;
    m_keepAspectRatio->setChecked(true);
    m_customRadio->setChecked(true);
    m_height->setValue(roundHalfAway(roundedWidth() / m_aspectRatio));
}

void SetWindowSizeDialog::swapDimensions()
{
    // Both values are read before either is set, as setting one may change what the other field
    // holds.
    const int width = roundedWidth();
    const int height = roundedHeight();
    m_width->setValue(height);
    m_height->setValue(width);
    // Inverted rather than divided anew from the fields, so a kept ratio does not pick up their
    // rounding: 1.6 becomes 0.625.
    if (m_aspectRatio > 0.0)
        m_aspectRatio = 1.0 / m_aspectRatio;
    showRatio();
    m_customRadio->setChecked(true);
}

void SetWindowSizeDialog::useCurrentSize()
{
    m_width->setValue(m_currentSize.width());
    m_height->setValue(m_currentSize.height());
    // Taken from the fields after they are set, so the ratio matches what they now hold. Keep
    // stays as it was.
    m_aspectRatio = double(roundedWidth()) / double(roundedHeight());
    showRatio();
    m_customRadio->setChecked(true);
}

// The ratio is only an input here. Unlike useCurrentSize(), this does not work it out again from
// the result, so a fitted size in whole pixels leaves it exact.
void SetWindowSizeDialog::fitToCurrentSize()
{
    const Options::ImageExportOptions::Size fitted = Options::ImageExportOptions::fitToAspect(
        { m_currentSize.width(), m_currentSize.height() }, m_sizeStep, m_aspectRatio);
    m_width->setValue(double(fitted.width));
    m_height->setValue(double(fitted.height));
    m_customRadio->setChecked(true);
}
