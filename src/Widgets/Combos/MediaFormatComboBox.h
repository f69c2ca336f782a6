#pragma once

#include "Widgets/Combos/FontStyleComboBox.h"

#include <QList>
#include <QStringList>

// A combo box laid out as a table: every column as wide as its widest cell, bold header rows that
// cannot be chosen and italic note rows spanning the table.
// Threads: main thread only.
class MediaFormatComboBox : public FontStyleComboBox {
    Q_OBJECT
public:
    explicit MediaFormatComboBox(QWidget* parent = nullptr);

    void addFormatItem(const QStringList& columns, const QVariant& userData = QVariant());
    void addNoteItem(const QString& text, const QVariant& userData = QVariant());
    void addHeaderItem(const QStringList& columns);
    int firstSelectableIndex() const;

    void adjustPopupSize() override;

    QList<int> columnWidths;
    int gap = 0;
};
