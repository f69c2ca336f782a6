/*
 * Maps a pair of radio buttons and an editable combo box to one number, where 0 stands for the
 * source's own rate. setup fills the combo box and must run once before setFrameRate shows a
 * stored value. After that, user changes in either control are reported through frameRateChanged,
 * with the value that frameRate reads from the widgets.
 */
#include "Dialogs/Export/Video/ExportFrameRateController.h"

#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Export/Video/LenientDoubleValidator.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

ExportFrameRateController::ExportFrameRateController(
    QObject* parent, QRadioButton* sourceRadio, QRadioButton* customRadio, QComboBox* rateCombo, QLabel* sourceLabel)
    : QObject(parent)
    , m_sourceRadio(sourceRadio)
    , m_customRadio(customRadio)
    , m_rateCombo(rateCombo)
    , m_sourceLabel(sourceLabel)
{
}

// Five significant digits keep the usual fractional rates readable: 23.976024 becomes "23.976" and
// 30.0 becomes "30".
QString ExportFrameRateController::formatRate(double value) { return numberLocale().toString(value, 'g', 5); }

void ExportFrameRateController::setup()
{
    m_rateCombo->addItems({ QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("60") });
    auto* validator = new LenientDoubleValidator(0.0, 1000.0, 3, m_rateCombo);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(numberLocale());
    m_rateCombo->setValidator(validator);
    // A typed rate is used as the current text but is not added to the list of presets.
    m_rateCombo->setInsertPolicy(QComboBox::NoInsert);
    // The two radio buttons exclude each other, so watching one of them catches both choices and
    // reports each change once.
    connect(m_sourceRadio, &QRadioButton::toggled, this, [this] {
        updateEnabled();
        emit frameRateChanged(frameRate());
    });
    connect(m_rateCombo, &QComboBox::currentTextChanged, this, [this] { emit frameRateChanged(frameRate()); });
    updateEnabled();
}

void ExportFrameRateController::setFrameRate(double rate)
{
    // With signals blocked the toggled handler does not run, which is why updateEnabled is called
    // by hand at the end.
    const QSignalBlocker blockSource(m_sourceRadio);
    const QSignalBlocker blockCustom(m_customRadio);
    const QSignalBlocker blockCombo(m_rateCombo);
    if (rate > 0.0) {
        m_customRadio->setChecked(true);
        m_rateCombo->setCurrentText(formatRate(rate));
    } else {
        m_sourceRadio->setChecked(true);
    }
    updateEnabled();
}

// Text that does not parse, or a rate of 0 or less, also gives 0, so a half-typed custom rate
// counts as the source's rate.
double ExportFrameRateController::frameRate() const
{
    if (m_sourceRadio->isChecked())
        return 0.0;
    bool ok = false;
    const double rate = parseLocaleDouble(m_rateCombo->currentText().trimmed(), &ok);
    return ok && rate > 0.0 ? rate : 0.0;
}

void ExportFrameRateController::updateSourceLabel(bool hasDocument, double sourceRate, double speed)
{
    if (!hasDocument || sourceRate <= 0.0) {
        m_sourceLabel->setText(tr("(no source video)"));
        return;
    }
    // Compares with a relative tolerance of 1e-12, so rounding noise around 1 does not bring up
    // the speed text. A 30 fps source at speed 1.5 reads "45 fps  (source 30, 1.5x speed)", and at
    // speed 1 just "30 fps".
    const bool unitSpeed = std::fabs(speed - 1.0) * 1e12 <= std::min(speed, 1.0);
    if (speed > 0.0 && !unitSpeed)
        m_sourceLabel->setText(tr("%1 fps  (source %2, %3x speed)")
                                   .arg(formatRate(sourceRate * speed), formatRate(sourceRate), formatRate(speed)));
    else
        m_sourceLabel->setText(tr("%1 fps").arg(formatRate(sourceRate)));
}

void ExportFrameRateController::updateEnabled() { m_rateCombo->setEnabled(m_customRadio->isChecked()); }
