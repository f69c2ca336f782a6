#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QVideoSink>
#include <QWidget>

class QVideoFrame;

// Paints the latest frame of a video sink, fitted to its area without cropping, turned by a
// rotation and mirrored about the picture's own vertical axis first; black where it does not fill.
//
// Threads: main thread. Frames may come from other threads; the connection has this widget as its
// context, so they are handled here. The sink belongs to the camera, not to the widget.
class CameraPreviewWidget : public QWidget {
public:
    explicit CameraPreviewWidget(QWidget* parent = nullptr);
    ~CameraPreviewWidget() override;

    QSize sizeHint() const override { return { 160, 90 }; }
    QSize minimumSizeHint() const override { return { 160, 90 }; }

    // Follows sink (null: none); the same sink again changes nothing.
    void setSink(QVideoSink* sink);
    void detach();
    QVideoSink* sink() const { return m_sink; }
    const QImage& image() const { return m_image; }

    // Shows frame (an invalid one clears the picture); the sink's frames arrive here.
    void presentFrame(const QVideoFrame& frame);

    void setMirrored(bool mirrored);
    void setRotation(double degrees);
    bool mirrored() const { return m_mirrored; }
    double rotation() const { return m_rotation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_connection;
    QImage m_image;
    bool m_mirrored = false;
    double m_rotation = 0.0;
};
