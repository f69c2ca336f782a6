#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

// A tip window that looks like the system tool tip but is placed, shown and
// hidden by its owner for as long as the owner needs (live values while a
// slider is dragged).
//
// Threads: main thread only.
class ToolTipLabel : public QLabel {
public:
    explicit ToolTipLabel(QWidget* parent = nullptr);
    ~ToolTipLabel() override;

    // Sets the text and fits the label to it, wrapping at maximumWidth when
    // that is at least 1 and narrower than the text.
    void setTipText(const QString& text, int maximumWidth);
    // Moves the tip to the point, kept inside the available area of its screen.
    void placeTip(const QPoint& globalPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The available geometry of the screen holding the point, else of the first
// screen.
QRect availableGeometryAt(const QPoint& globalPoint);
