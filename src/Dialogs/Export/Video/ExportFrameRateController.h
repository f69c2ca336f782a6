#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QRadioButton;

// Drives a frame-rate group: the source video's own rate or a custom rate picked or typed in an
// editable combo box (fractional rates and either decimal separator accepted). The chosen rate
// is 0 for the source's own. Main thread only; the widgets belong to the dialog's form.
class ExportFrameRateController : public QObject {
    Q_OBJECT
public:
    ExportFrameRateController(
        QObject* parent, QRadioButton* sourceRadio, QRadioButton* customRadio, QComboBox* rateCombo, QLabel* sourceLabel);

    void setup();
    // Shows a stored rate (0 or less: the source's) without emitting anything.
    void setFrameRate(double rate);
    double frameRate() const;
    // sourceRate: the document's video frame rate, 0 or less without one.
    void updateSourceLabel(bool hasDocument, double sourceRate, double speed);
    void updateEnabled();

    // The 'g' format with 5 significant digits of the number locale.
    static QString formatRate(double value);

signals:
    void frameRateChanged(double fps);

private:
    QRadioButton* m_sourceRadio;
    QRadioButton* m_customRadio;
    QComboBox* m_rateCombo;
    QLabel* m_sourceLabel;
};
