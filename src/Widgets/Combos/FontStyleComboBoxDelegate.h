#pragma once

#include <QItemDelegate>

class FontStyleComboBox;

// Paints the rows of a FontStyleComboBox: fonts, colours, headers and secondary texts.
class FontStyleComboBoxDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit FontStyleComboBoxDelegate(FontStyleComboBox* combo);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int nameWidth = 0;

private:
    FontStyleComboBox* m_combo;
};
