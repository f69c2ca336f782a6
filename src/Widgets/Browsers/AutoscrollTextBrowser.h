#pragma once

#include <QPropertyAnimation>
#include <QTextBrowser>

// A rich-text browser that starts scrolling slowly by itself 12 s after it is made and stops
// for good as soon as the user presses in it, on its scroll bar or turns the wheel.
// Main thread only.
class AutoscrollTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit AutoscrollTextBrowser(QWidget* parent = nullptr);

    QPropertyAnimation& animation() { return m_animation; }

public slots:
    void scrollbarPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPropertyAnimation m_animation;
};
