#pragma once

#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QVariant>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// A combo box whose rows may be bold or italic, coloured, headers or carry a secondary text; it
// widens its list to the measured rows before the list opens.
// Threads: main thread only.
class FontStyleComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontStyleComboBox(QWidget* parent = nullptr);
    ~FontStyleComboBox() override;

    void addStyledItem(const QString& text, bool bold, bool italic, const QVariant& userData = QVariant());
    void setItemFontStyle(int index, bool bold, bool italic);
    // Widths of the widest name, the widest secondary text and the gap between the columns.
    void measureItemColumns(int* nameWidth, int* secondaryWidth, int* gap) const;
    // Pulls light tones towards a dark base colour; unchanged on a light base.
    static QColor adjustColorToBase(const QColor& color, const QPalette& palette);

    void showPopup() override;

    virtual void adjustPopupSize();
    virtual void drawItemExtras(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    virtual void onItemHighlighted(int row);

    bool twoColumnLayout = false;

protected:
    // The larger of the free heights above and below the combo on its screen.
    int popupSpace() const;
};
