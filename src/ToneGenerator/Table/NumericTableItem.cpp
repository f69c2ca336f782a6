/*
 * Ties a table cell to the functions that read and write its value, and lets code that holds only
 * cell data reach the item through the user role.
 */
#include "ToneGenerator/Table/NumericTableItem.h"

#include "Core/Text/LocaleNumberText.h"

NumericTableItem::NumericTableItem(Getter getter, Setter setter, double minimum, double maximum, double step,
    int unit, int decimals, bool readOnly)
    : getter(std::move(getter))
    , setter(std::move(setter))
    , minimum(minimum)
    , maximum(maximum)
    , step(step)
    , unit(unit)
    , decimals(decimals)
    , readOnly(readOnly)
{
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The empty value is ignored; the call makes the override store the self pointer.
    setData(Qt::UserRole, QVariant());
    if (readOnly)
        setFlags(flags() & ~Qt::ItemIsEditable);
}

NumericTableItem::~NumericTableItem() = default;

void NumericTableItem::setData(int role, const QVariant& value)
{
    if (role == Qt::UserRole) {
        QTableWidgetItem::setData(role, QVariant::fromValue(this));
        return;
    }
    QTableWidgetItem::setData(role, value);
}

void NumericTableItem::setValue(double value)
{
    setText(numberLocale().toString(value, 'f', decimals));
}

NumericTableItem* NumericTableItem::fromVariant(const QVariant& value)
{
    // Null when the variant holds something else, such as an ordinary cell's data.
    return value.canConvert<NumericTableItem*>() ? value.value<NumericTableItem*>() : nullptr;
}
