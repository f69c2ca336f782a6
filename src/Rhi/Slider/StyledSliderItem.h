#pragma once

// The QML element "StyledSlider" (module "RhiViewport" 1.0): a horizontal
// slider that looks exactly like the widget sliders, because it owns a hidden
// StyledSliderTemplate and paints it through the widget style into an image
// whenever its value, range, size, style or palette changes. Mouse input is
// forwarded to the hidden slider, so dragging and paging are the slider's own.
//
// Threads: main thread only, like the widget it owns. paint() runs on the
// render thread while the main thread is blocked, and only reads the image.

#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>

#include <memory>
#include <optional>

class StyledSliderTemplate;

class StyledSliderItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(int from READ from WRITE setFrom NOTIFY rangeChanged)
    Q_PROPERTY(int to READ to WRITE setTo NOTIFY rangeChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
    Q_PROPERTY(double knobCenterX READ knobCenterX NOTIFY knobCenterXChanged)

public:
    explicit StyledSliderItem(QQuickItem* parent = nullptr);
    ~StyledSliderItem() override;

    int from() const;
    void setFrom(int minimum);
    int to() const;
    void setTo(int maximum);
    int value() const;
    // Never emits moved: that is for values the user sets with the mouse.
    void setValue(int newValue);
    bool down() const;
    double knobCenterX() const { return m_knobCenterX; }

    // The last rendering; null while the item has no area.
    const QImage& image() const { return m_image; }
    StyledSliderTemplate* slider() const { return m_slider.get(); }

    void paint(QPainter* painter) override;

signals:
    void rangeChanged();
    void valueChanged();
    void downChanged();
    void knobCenterXChanged();
    void moved(int value);

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void forwardMouseEvent(QMouseEvent* event);

    std::unique_ptr<StyledSliderTemplate> m_slider;
    QImage m_image;
    double m_knobCenterX = 0.0;
    bool m_settingValue = false;
    QPointF m_lastPosition;
    // A value set while QML builds the item, set again once its range is known.
    std::optional<int> m_valueBeforeComplete;
};
