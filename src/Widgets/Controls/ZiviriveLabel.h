#pragma once

#include <QLabel>

// A 24 x 24 label showing one music symbol in the compiled-in notation font "Zivirive".
class ZiviriveLabel : public QLabel {
public:
    explicit ZiviriveLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
