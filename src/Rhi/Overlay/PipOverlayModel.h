#pragma once

// The frame of the floating (picture-in-picture) video of one pane (context
// properties "pipOverlayData0" and "pipOverlayData1"). The frame is pinned to
// the top-right corner of the container rectangle, inset by the margin; its
// size is the remembered frame size, or a third of the container's width at
// 16:9, never below 80 x 80.
//
// Threads: main thread; written by the graph window's synchronisation while
// the main thread is blocked.

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QSizeF>

class PipOverlayModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRectF containerRect READ containerRect WRITE setContainerRect NOTIFY changed)
    Q_PROPERTY(QRectF clipRect READ clipRect NOTIFY changed)
    Q_PROPERTY(double margin READ margin NOTIFY changed)
    Q_PROPERTY(double radius READ radius NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY changed)
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QColor placeholderColor READ placeholderColor NOTIFY changed)

public:
    static constexpr double kMinimumSize = 80.0;

    explicit PipOverlayModel(QObject* parent = nullptr);

    // The floating video rectangle in container for a requested size; a
    // dimension of 0 or less takes the default (a third of the width, 16:9).
    static QRectF frameRect(const QRectF& container, double margin, QSizeF requested);
    // The default requested size for a container.
    static QSizeF defaultSize(const QRectF& container);

    QRectF containerRect() const { return m_containerRect; }
    QRectF clipRect() const;
    double margin() const { return m_margin; }
    double radius() const { return m_radius; }
    QColor borderColor() const { return m_borderColor; }
    bool isVisible() const { return m_visible; }
    bool placeholder() const { return m_placeholder; }
    QColor placeholderColor() const { return m_placeholderColor; }
    // The stored frame size (0 x 0 until known); clipRect clamps it.
    QSizeF frameSize() const { return QSizeF(m_width, m_height); }

    void setContainerRect(const QRectF& rect);
    void setVisible(bool on);
    void setPlaceholder(bool on, const QColor& color);
    // Stores the size without a request.
    void setFrameSize(double width, double height);

    // From the scene's resize handles.
    Q_INVOKABLE void setSize(double width, double height);
    Q_INVOKABLE void beginResize(int mode);
    Q_INVOKABLE void endResize();

signals:
    void changed();
    void resizeRequested(double width, double height);
    // 0 crop from an edge, 1 zoom from the corner.
    void resizeBegan(int mode);
    void resizeEnded();

private:
    QRectF m_containerRect { 0, 0, 1000, 600 };
    double m_margin = 16.0;
    double m_radius = 4.0;
    QColor m_borderColor { 245, 245, 245, 220 };
    bool m_visible = false;
    bool m_placeholder = false;
    QColor m_placeholderColor;
    double m_width = 0.0;
    double m_height = 0.0;
};
