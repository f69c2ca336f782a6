#pragma once

#include "Dialogs/Options/Selector/OptionsSelectorItem.h"

#include <QColor>
#include <QItemDelegate>

#include <vector>

// Paints the rows of the settings window's page list: a dark sidebar row with
// its icon and its title in semi-bold, shaded for hover and selection.
//
// Threads: main thread only.
class OptionsSelectorDelegate : public QItemDelegate {
public:
    struct Colors {
        QColor background;
        QColor hover;
        QColor selected;
        QColor upperEdge;
        QColor lowerEdge;
    };
    // The scheme for a palette whose window colour is window: the fixed dark
    // sidebar when that colour is light, shades of it when it is dark.
    static Colors colorsFor(const QColor& window);

    explicit OptionsSelectorDelegate(QObject* parent = nullptr);

    void setItems(std::vector<OptionsSelectorItem> items) { m_items = std::move(items); }
    int preferredWidth(const QWidget* widget) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::vector<OptionsSelectorItem> m_items;
};
