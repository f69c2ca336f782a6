#pragma once

#include "ToneGenerator/Table/FilterParamProxy.h"

#include <QTableWidgetItem>

#include <functional>

// One numeric cell of the resonance table: how its value is read from and
// written to the row's proxy, its editing range and its text. Its user-role
// data is always a pointer to the item itself.
// Threads: main thread only.
class NumericTableItem : public QTableWidgetItem {
public:
    using Getter = std::function<double(const FilterParamProxy&)>;
    using Setter = std::function<void(const FilterParamProxy&, double)>;

    NumericTableItem(Getter getter, Setter setter, double minimum, double maximum, double step, int unit,
        int decimals, bool readOnly);
    ~NumericTableItem() override;

    // The user role keeps the self pointer whatever is given.
    void setData(int role, const QVariant& value) override;
    // The text: the value in fixed notation with the item's decimals (numberLocale).
    void setValue(double value);

    static NumericTableItem* fromVariant(const QVariant& value);

    Getter getter;
    Setter setter;
    double minimum;
    double maximum;
    double step;
    int unit;
    int decimals;
    bool readOnly;
};

Q_DECLARE_METATYPE(NumericTableItem*)
