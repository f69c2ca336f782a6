#pragma once

#include <QStyledItemDelegate>

// Paints the toolbar editor's lists: headings light on a dark band, separators and spacers in
// bold italic mid tones, elements as usual.
//
// Threads: main thread only.
class CustomDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
