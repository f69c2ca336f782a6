#pragma once

#include <QPushButton>

class QPixmap;

// A push button whose bevel is painted off-screen on high-resolution screens and whose text then
// wraps inside a 7-pixel inset.
class AdjustedPushButton2 : public QPushButton {
    Q_OBJECT
public:
    explicit AdjustedPushButton2(QWidget* parent = nullptr);
    ~AdjustedPushButton2() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_image = nullptr;
};
