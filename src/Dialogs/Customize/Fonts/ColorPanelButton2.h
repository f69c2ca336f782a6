#pragma once

#include <QLabel>

#include <cstdint>

// A swatch of one entry of the user-interface colour table that edits it in
// place: a click opens the colour dialog (or, for entries with a line width,
// the line-properties dialog), and the choice goes at once into the current
// fonts-and-colours scheme and the live colour table, after which every view
// redraws. A read-only scheme is never changed: the first edit makes an
// editable copy under a unique name, which becomes current.
//
// Threads: main thread only. A line-properties dialog is the button's child
// and deletes itself when closed.
class ColorPanelButton2 : public QLabel {
    Q_OBJECT

public:
    explicit ColorPanelButton2(QWidget* parent = nullptr);

    int colorId() const { return m_colorId; }
    void setColorId(int id);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateToolTip();
    // Into a copy of the current scheme, its list and the live table; then tells the program.
    void applyColor(uint32_t color, const float* lineWidth);

    int32_t m_colorId = 15;
};
