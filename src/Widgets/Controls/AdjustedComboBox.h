#pragma once

#include "Widgets/Combos/FontStyleComboBox.h"

class QPixmap;

// A FontStyleComboBox painted off-screen and placed at a fractional offset on high-resolution
// screens.
class AdjustedComboBox : public FontStyleComboBox {
    Q_OBJECT
public:
    explicit AdjustedComboBox(QWidget* parent = nullptr);
    ~AdjustedComboBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_image = nullptr;
};
