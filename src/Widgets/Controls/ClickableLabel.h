#pragma once

#include <QLabel>

// A label that acts like a link: pointing-hand cursor and underline while hovered, clicked()
// when pressed.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHoverUnderline(bool underline);
};
