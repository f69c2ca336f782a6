/*
 * Declares an item delegate that holds on to its combo box and takes the column layout from there.
 */
#pragma once

#include <QItemDelegate>

class MediaFormatComboBox;

// Paints the table rows of a MediaFormatComboBox.
class MediaFormatComboBoxDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit MediaFormatComboBoxDelegate(MediaFormatComboBox* combo);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int tableWidth() const;

    // Not owned; the combo is also this delegate's QObject parent.
    MediaFormatComboBox* m_combo;
};
