#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

struct IconTile;

// Paints one cell of an icon strip in the variant of the current appearance;
// the cell icon is cut again lazily whenever the appearance it was made for
// differs from the current one.
//
// Threads: main thread only. The tile record is not owned (it lives until the
// process ends).
class ThemedIconEngine : public QIconEngine {
public:
    ThemedIconEngine(IconTile* tile, int cell);
    ~ThemedIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;

private:
    const QIcon& currentIcon();

    IconTile* m_tile;
    int m_cell;
    QIcon m_icon;
    bool m_valid = false;
    bool m_dark = false;
};
