#pragma once

#include <QDoubleSpinBox>

// A double spin box that reads either decimal mark: under a locale with "."
// it also takes "," and the other way round, except where the typed text is a
// valid number with a group separator.
//
// Threads: main thread only.
class LenientDoubleSpinBox : public QDoubleSpinBox {
public:
    explicit LenientDoubleSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;

private:
    // The text to read: the typed one, or the one with the other mark
    // replaced by the locale's decimal point.
    QString chooseText(const QString& text) const;
    bool readsAsGroupedNumber(const QString& text) const;
};
