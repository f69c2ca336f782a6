#pragma once

#include <QWidget>

class CustomizeLinkedColorsCtrl;

// The "Linked UI Colors" tab of the colour map page: the grid of the
// user-interface colours that the current colour map overrides.
//
// Threads: main thread only. The grid is a child of the tab.
class ColorSchemeLinkedColors : public QWidget {
    Q_OBJECT

public:
    explicit ColorSchemeLinkedColors(QWidget* parent = nullptr);
    ~ColorSchemeLinkedColors() override;

    CustomizeLinkedColorsCtrl* control() const { return m_control; }

private:
    CustomizeLinkedColorsCtrl* m_control;
};
