/*
 * Builds a dialog that keeps up to two frequency rows in step: the fundamental, and the one
 * harmonic or subharmonic the reference names. The constructor makes all three rows, hides those
 * that do not apply and gives each visible row a controller that joins its note box to its number
 * field. Each controller reports an edit to a handler, which first stores the fundamental in the
 * private slider and then works out the other row from it. The slider is thus the single source
 * for both rows and for the result the caller reads.
 */
#include "ToneGenerator/Window/SetSliderFrequencyDialog.h"

#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Ranges/FreqRangeWidgetController.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kDecimals = 3;
// Upper limit in Hz for the fundamental and subharmonic rows at opening; the harmonic row gets a
// multiple of it.
constexpr double kFrequencyBound = 20000.0;

} // namespace

// The layout and all widgets come first, because the controllers are handed widgets that must
// already exist. Each controller is filled before its signal is connected, so the starting values
// do not run the handlers.
SetSliderFrequencyDialog::SetSliderFrequencyDialog(const SliderHarmonicRef& ref, QWidget* parent)
    : QDialog(parent)
    , m_harmonicLabel(new QLabel(QStringLiteral("TextLabel"), this))
    , m_fundamentalLabel(new QLabel(tr("Fundamental:"), this))
    , m_subHarmonicLabel(new QLabel(QStringLiteral("TextLabel"), this))
    , m_harmonicNote(new FontStyleComboBox(this))
    , m_fundamentalNote(new FontStyleComboBox(this))
    , m_subHarmonicNote(new FontStyleComboBox(this))
    , m_harmonicFrequency(new NumericEditWidget(this))
    , m_fundamentalFrequency(new NumericEditWidget(this))
    , m_subHarmonicFrequency(new NumericEditWidget(this))
    , m_harmonic(ref.harmonic)
{
    // Only the frequency is taken over from the referenced slider; the rest of the private one
    // stays as reset() leaves it.
    m_slider.reset();
    m_slider.setFrequency(false, ref.slider->frequency);

    setObjectName(QStringLiteral("SetSliderFrequencyDialog"));
    setWindowTitle(tr("Set Slider Frequency"));
    m_harmonicLabel->setObjectName(QStringLiteral("m_harmonicLabel"));
    m_fundamentalLabel->setObjectName(QStringLiteral("m_fundamentalLabel"));
    m_subHarmonicLabel->setObjectName(QStringLiteral("m_subHarmonicLabel"));
    m_harmonicNote->setObjectName(QStringLiteral("m_harmonicNote"));
    m_fundamentalNote->setObjectName(QStringLiteral("m_fundamentalNote"));
    m_subHarmonicNote->setObjectName(QStringLiteral("m_subHarmonicNote"));
    m_harmonicFrequency->setObjectName(QStringLiteral("m_harmonicFrequency"));
    m_fundamentalFrequency->setObjectName(QStringLiteral("m_fundamentalFrequency"));
    m_subHarmonicFrequency->setObjectName(QStringLiteral("m_subHarmonicFrequency"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 12, 12);
    auto* noteHeader = new QLabel(tr("Note:"), this);
    noteHeader->setObjectName(QStringLiteral("m_noteHeader"));
    auto* frequencyHeader = new QLabel(tr("Frequency:"), this);
    frequencyHeader->setObjectName(QStringLiteral("m_frequencyHeader"));
    grid->addWidget(noteHeader, 0, 1);
    grid->addWidget(frequencyHeader, 0, 2);
    grid->addWidget(m_harmonicLabel, 1, 0);
    grid->addWidget(m_harmonicNote, 1, 1);
    grid->addWidget(m_harmonicFrequency, 1, 2);
    grid->addWidget(m_fundamentalLabel, 2, 0);
    grid->addWidget(m_fundamentalNote, 2, 1);
    grid->addWidget(m_fundamentalFrequency, 2, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 3);
    grid->addWidget(m_subHarmonicLabel, 3, 0);
    grid->addWidget(m_subHarmonicNote, 3, 1);
    grid->addWidget(m_subHarmonicFrequency, 3, 2);
    layout->addLayout(grid);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttonBox);
    resize(438, 194);
    resize(minimumSize());

    // Read back from the private slider, so the rows show what setFrequency stored.
    const float f = m_slider.frequency;
    m_fundamentalController
        = std::make_unique<FreqRangeWidgetController>(nullptr, m_fundamentalNote, m_fundamentalFrequency);
    m_fundamentalController->initSingle(kDecimals, f, kFrequencyBound);
    connect(m_fundamentalController.get(), &FreqRangeWidgetController::hasChanged, this,
        &SetSliderFrequencyDialog::onFundamentalChanged);

    const auto hideRow = [](QLabel* label, QWidget* note, QWidget* editor) {
        label->hide();
        note->hide();
        editor->hide();
    };
    // At most one of the two optional controllers is created, and the other pointer stays null.
    // The handlers test both the sign and the pointer before using one.
    if (m_harmonic > 0) {
        // The stored index is one less than the multiple: m_harmonic 2 gives factor 3, so a
        // fundamental of 440 Hz shows as 1320 Hz.
        const int factor = m_harmonic + 1;
        m_harmonicLabel->setText(QStringLiteral("Harmonic %1:").arg(factor));
        hideRow(m_subHarmonicLabel, m_subHarmonicNote, m_subHarmonicFrequency);
        m_harmonicController
            = std::make_unique<FreqRangeWidgetController>(nullptr, m_harmonicNote, m_harmonicFrequency);
        // The bound grows with the factor, here up to 60000 for factor 3, so that a fundamental at
        // its own limit still has a harmonic within range.
        m_harmonicController->initSingle(kDecimals, f * static_cast<float>(factor), factor * kFrequencyBound);
        connect(m_harmonicController.get(), &FreqRangeWidgetController::hasChanged, this,
            &SetSliderFrequencyDialog::onHarmonicChanged);
    } else if (m_harmonic < 0) {
        // The negative index counts downwards from the fundamental: m_harmonic -1 gives divisor 2,
        // so 440 Hz shows as 220 Hz.
        const int divisor = 1 - m_harmonic;
        m_subHarmonicLabel->setText(QStringLiteral("Subharmonic 1/%1:").arg(divisor));
        hideRow(m_harmonicLabel, m_harmonicNote, m_harmonicFrequency);
        m_subharmonicController
            = std::make_unique<FreqRangeWidgetController>(nullptr, m_subHarmonicNote, m_subHarmonicFrequency);
        m_subharmonicController->initSingle(kDecimals, f / static_cast<float>(divisor), kFrequencyBound);
        connect(m_subharmonicController.get(), &FreqRangeWidgetController::hasChanged, this,
            &SetSliderFrequencyDialog::onHarmonicChanged);
    } else {
        hideRow(m_harmonicLabel, m_harmonicNote, m_harmonicFrequency);
        hideRow(m_subHarmonicLabel, m_subHarmonicNote, m_subHarmonicFrequency);
    }
}

// Defined here because the header only declares the controller type, and unique_ptr needs the
// complete type to delete it.
SetSliderFrequencyDialog::~SetSliderFrequencyDialog() = default;

// Runs when the fundamental row is edited and brings the visible harmonic or subharmonic row, if
// there is one, in line with it.
void SetSliderFrequencyDialog::onFundamentalChanged()
{
    m_slider.setFrequency(false, static_cast<float>(m_fundamentalController->from()));
    const float f = m_slider.frequency;
    if (m_harmonic > 0 && m_harmonicController) {
        const double h = f * static_cast<float>(m_harmonic + 1);
        // While the harmonic stays within the tracked maximum only its value is set; beyond that
        // the row is set up again with a bound half as high again as the new value.
        if (h > m_harmonicMaximum) {
            m_harmonicMaximum = 1.5 * h;
            m_harmonicController->initSingle(kDecimals, h, m_harmonicMaximum);
        } else {
            m_harmonicController->setSingleValue(h);
        }
    } else if (m_harmonic < 0 && m_subharmonicController) {
        m_subharmonicController->setSingleValue(f / static_cast<float>(1 - m_harmonic));
    }
}

// Serves both the harmonic and the subharmonic controller. It converts the edited value back to
// the fundamental, the inverse of the constructor's conversion, and then updates the fundamental
// row.
void SetSliderFrequencyDialog::onHarmonicChanged()
{
    if (m_harmonic > 0 && m_harmonicController) {
        m_slider.setFrequency(
            false, static_cast<float>(m_harmonicController->from()) / static_cast<float>(m_harmonic + 1));
    } else if (m_harmonic < 0 && m_subharmonicController) {
        // A subharmonic is multiplied back up: 220 Hz with m_harmonic -1 gives 440 Hz.
        m_slider.setFrequency(
            false, static_cast<float>(m_subharmonicController->from()) * static_cast<float>(1 - m_harmonic));
    } else {
        return;
    }
    const double f = m_slider.frequency;
    // A subharmonic can lead to a fundamental above the opening limit: 10000 Hz in a 1/3 row gives
    // 30000 Hz, so the row is set up again with a bound of 45000.
    if (f > m_fundamentalMaximum) {
        m_fundamentalMaximum = 1.5 * f;
        m_fundamentalController->initSingle(kDecimals, f, m_fundamentalMaximum);
    } else {
        m_fundamentalController->setSingleValue(f);
    }
}
