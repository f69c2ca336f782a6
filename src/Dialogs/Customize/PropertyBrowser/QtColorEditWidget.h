#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QToolButton;

// The in-place editor of a colour row: a swatch, the colour's text and a
// "..." button (also a double click) that opens the colour dialog.
//
// Threads: main thread only.
class QtColorEditWidget : public QWidget {
    Q_OBJECT

public:
    explicit QtColorEditWidget(QWidget* parent = nullptr);

    QColor value() const { return m_color; }
    bool hasAlphaChannel() const { return m_hasAlpha; }
    QLabel* swatchLabel() const { return m_swatch; }
    QLabel* textLabel() const { return m_text; }
    QToolButton* button() const { return m_button; }

public slots:
    void setValue(const QColor& value);
    void setHasAlphaChannel(bool hasAlpha);

signals:
    void valueChanged(const QColor& value);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The dialog; returns an invalid colour when cancelled.
    virtual QColor askForColor(const QColor& initial, bool offerAlpha);

private slots:
    void buttonClicked();

private:
    QColor m_color;
    QLabel* m_swatch;
    QLabel* m_text;
    QToolButton* m_button;
    bool m_hasAlpha = false;
};
