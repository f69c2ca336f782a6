#pragma once

#include <QPointer>
#include <QWidget>

// Holds one child centred in its area at a width-to-height ratio, as large as fits.
//
// Threads: main thread only. The box becomes the child's parent.
class AspectRatioBox : public QWidget {
public:
    explicit AspectRatioBox(QWidget* parent = nullptr);

    QSize sizeHint() const override { return { 160, 90 }; }
    QSize minimumSizeHint() const override { return { 160, 90 }; }

    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }
    // Ratios of 0 or less are ignored.
    void setRatio(double ratio);
    double ratio() const { return m_ratio; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChild();

    QPointer<QWidget> m_child;
    double m_ratio = 16.0 / 9.0;
};
