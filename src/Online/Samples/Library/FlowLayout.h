#pragma once

// Places its items left to right in insertion order and begins a new line
// when the next item does not fit the remaining width; reports the height it
// needs for a width. Items are never shrunk: one wider than the layout
// stands alone at the start of its line. The gap between neighbours in a
// line is the spacing factor times the style's horizontal layout spacing.
//
// Threads: main thread only. The layout owns its items.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int spacingFactor);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    // The height used; items are moved only when place is true.
    int doLayout(const QRect& rect, bool place) const;
    int styleSpacing(QStyle::PixelMetric metric, Qt::Orientation orientation) const;

    QList<QLayoutItem*> m_items;
    int m_spacingFactor;
};
