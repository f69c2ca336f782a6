#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// Paints a single image under ":/res/light/" or ":/res/dark/", whichever the
// current appearance asks for, rebuilt lazily when the appearance changed.
//
// Threads: main thread only.
class ThemedStandaloneIconEngine : public QIconEngine {
public:
    explicit ThemedStandaloneIconEngine(const QString& fileName);
    ~ThemedStandaloneIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;

private:
    const QIcon& currentIcon();

    QString m_fileName;
    QIcon m_icon;
    bool m_valid = false;
    bool m_dark = false;
};
