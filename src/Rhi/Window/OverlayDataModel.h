#pragma once

// A tinted rectangle that the QML scene draws over the views (the export
// area, the pane resize band), in logical window coordinates.
//
// Threads: main thread.

#include <QColor>
#include <QObject>
#include <QRectF>

class OverlayDataModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QRectF clipRect READ clipRect NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    OverlayDataModel(const QColor& color, QObject* parent);

    bool isVisible() const { return m_visible; }
    QRectF clipRect() const { return m_clipRect; }
    QColor color() const { return m_color; }
    void setVisible(bool on);
    void setClipRect(const QRectF& rect);
    void setColor(const QColor& color);

signals:
    void changed();

private:
    QColor m_color;
    QRectF m_clipRect;
    bool m_visible = false;
};
