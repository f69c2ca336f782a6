#pragma once

#include <QIcon>
#include <QSize>
#include <QWidget>

// A widget that shows one icon, aligned left and vertically centred, at the
// icon's actual size for the requested size (used on the main tool bar).
//
// Threads: main thread only.
class ThemedIconWidget : public QWidget {
public:
    ThemedIconWidget(const QIcon& icon, const QSize& size, QWidget* parent = nullptr);
    ~ThemedIconWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QSize m_sizeHint;
};
