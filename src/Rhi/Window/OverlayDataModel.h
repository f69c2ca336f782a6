#pragma once

// A tinted band that the QML scene draws over the views (the export area,
// the pane divider while it is dragged), in logical window coordinates. Its
// colour comes from a colour table entry; the text properties describe a
// text band that the scene does not draw.
//
// Threads: main thread.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

class OverlayDataModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString fontFace READ fontFace WRITE setFontFace NOTIFY fontFaceChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QRectF clipRect READ clipRect WRITE setClipRect NOTIFY clipRectChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)

public:
    OverlayDataModel(QObject* parent, int colorEntry);

    QString text() const { return m_text; }
    int fontSize() const { return m_fontSize; }
    QString fontFace() const { return m_fontFace; }
    bool bold() const { return m_bold; }
    QColor color() const { return m_color; }
    QPointF position() const { return m_position; }
    QRectF clipRect() const { return m_clipRect; }
    bool isVisible() const { return m_visible; }

    void setText(const QString& text);
    void setFontSize(int size);
    void setFontFace(const QString& face);
    void setBold(bool on);
    void setColor(const QColor& color);
    void setPosition(const QPointF& position);
    void setClipRect(const QRectF& rect);
    void setVisible(bool on);
    // The colour entry's colour and the font-table entry "Text Display".
    void applyStyle();

signals:
    void textChanged();
    void fontSizeChanged();
    void fontFaceChanged();
    void boldChanged();
    void colorChanged();
    void positionChanged();
    void clipRectChanged();
    void visibleChanged();

private:
    int m_colorEntry;
    QString m_text;
    int m_fontSize = 12;
    QString m_fontFace;
    bool m_bold = false;
    QColor m_color;
    QPointF m_position { 10, 10 };
    QRectF m_clipRect { 100, 100, 200, 100 };
    bool m_visible = false;
};
