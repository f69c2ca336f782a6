#pragma once

#include <QPushButton>

class QPixmap;

// A push button whose bevel is painted off-screen on high-resolution screens and whose text then
// wraps inside a 7-pixel inset. A text that the inset cannot hold whole (a button no taller than
// the style makes it, or one that leaves room for its menu's arrow) is drawn as the style draws its
// label instead, so that it is never cut.
class AdjustedPushButton2 : public QPushButton {
    Q_OBJECT
public:
    explicit AdjustedPushButton2(QWidget* parent = nullptr);
    ~AdjustedPushButton2() override;

    // The rectangle the text wraps in, within target: 7 pixels in on every side, and clear of the
    // menu's arrow; empty when the wrapped text does not fit in it whole.
    QRectF insetTextRect(const QRectF& target) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_image = nullptr;
};
