#pragma once

#include <QColor>
#include <QComboBox>

// A combo box painted as a rounded field with the current item's icon and text and a down arrow;
// the field colour is sampled from the style's own combo box.
// Threads: main thread only.
class IconComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit IconComboBox(QWidget* parent = nullptr);

    int minimumHeightForIcon() const { return iconSize().height() + 12; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The style's combo-box field colour, else the palette's button colour.
    QColor sampleFieldColor() const;
    bool isFieldColorValid() const { return m_fieldColorValid; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor m_fieldColor;
    bool m_fieldColorValid = false;
};
